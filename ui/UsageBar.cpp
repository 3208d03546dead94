/*
 * Feeds a bar and its text from one reading, clamping only what the bar gets, and turns a float
 * ratio into an int percentage that is defined for every input.
 */
#include "ui/UsageBar.h"

#include <QLabel>
#include <QProgressBar>

#include <climits>
#include <cmath>

namespace ostrel {

CUsageBar::CUsageBar(QLabel* name, QProgressBar* bar, QLabel* text)
    : m_name(name)
    , m_bar(bar)
    , m_text(text)
{
}

void CUsageBar::setVisible(bool visible)
{
    m_name->setVisible(visible);
    m_bar->setVisible(visible);
    m_text->setVisible(visible);
}

void CUsageBar::setUsage(int percent, const QString& text)
{
    m_bar->setValue(barValue(percent));
    m_text->setText(text);
}

int CUsageBar::barValue(int percent)
{
    return percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}

int truncatedPercent(float part, float whole)
{
    // A nonzero part over a zero whole gives infinity, which ends as INT_MAX or INT_MIN by sign;
    // 0/0 is the NaN case. 1 of 3 gives 33.
    const float v = part * 100.0f / whole;
    if (std::isnan(v))
        return 0;
    // INT_MAX is not a float; 2^31 is the first value above the range.
    if (v >= 2147483648.0f)
        return INT_MAX;
    if (v <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace ostrel
