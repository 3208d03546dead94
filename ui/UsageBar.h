#pragma once

#include <QString>

class QLabel;
class QProgressBar;

namespace ostrel {

// One usage item of the device page: its name label, its thin bar and its
// value text, shown and hidden together. A view over widgets the page's
// form owns; it holds no state of its own.
class CUsageBar
{
public:
    CUsageBar(QLabel* name, QProgressBar* bar, QLabel* text);

    void setVisible(bool visible);

    // The bar shows the percentage held within 0 to 100 (a bar ignores a
    // value outside its range and would keep the old one); the text is
    // shown as given, so it keeps the device's own value.
    void setUsage(int percent, const QString& text);

    static int barValue(int percent);

private:
    QLabel* m_name;
    QProgressBar* m_bar;
    QLabel* m_text;
};

// part * 100 / whole in single precision, truncated towards zero and held
// within the int range (0 for a result that is no number).
int truncatedPercent(float part, float whole);

} // namespace ostrel
