/*
 * Keeps a clamped percentage and paints it as two ring segments around a number. setValue stores
 * the value, sets the label text and schedules a paint; paintEvent then derives the geometry from
 * the stored value and the current widget size, and drawRing cuts each segment from a pie wedge.
 */
#include "ui/UsageRateChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ostrel {

namespace {

const QColor kUsedColour(0, 122, 254);
const QColor kRestColour(174, 206, 254);
const QColor kTextColour(230, 230, 230);

// Every product with the radius is cut to whole pixels.
int scaled(double factor, int radius)
{
    return static_cast<int>(factor * radius);
}

} // namespace

CUsageRateChart::CUsageRateChart(QWidget* parent)
    : QLabel(parent)
{
    setStyleSheet(QStringLiteral("QLabel {background-color: transparent;}"));
    setAlignment(Qt::AlignCenter);
}

void CUsageRateChart::setValue(double value)
{
    // NaN compares false both ways and would pass a plain clamp.
    if (!(value >= 0.0))
        value = 0.0;
    m_value = std::min(value, 100.0);
    setText(QString::number(m_value, 'f', 2) + QLatin1Char('%'));
    update();
}

QString CUsageRateChart::paintedText(double value)
{
    // Six significant digits without trailing zeros: 12.5 gives "12.5%" here but "12.50%" in the
    // label text.
    return QString::number(value, 'g', 6) + QLatin1Char('%');
}

void CUsageRateChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const int radius = std::min(width(), height()) / 2;
    painter.translate(radius, radius);

    // Qt counts angles counterclockwise from three o'clock, so the used arc starts at its far end
    // and sweeps back to twelve: 50 percent gives 180 degrees from -90. The rest takes 360 minus
    // the truncated degrees, leaving no gap.
    const int used = static_cast<int>(m_value * 0.01 * 360);
    drawRing(painter, radius, 90 - used, used, scaled(0.37, radius), kUsedColour);
    drawRing(painter, scaled(0.9, radius), 90, 360 - used, scaled(0.22, radius), kRestColour);

    painter.setPen(kTextColour);
    painter.drawText(QRect(-radius, -radius, 2 * radius, 2 * radius), Qt::AlignCenter, paintedText(m_value));
}

void CUsageRateChart::drawRing(QPainter& painter, int outerRadius, int startAngle, int spanAngle, int thickness,
                               const QColor& colour)
{
    const QRectF square(-outerRadius, -outerRadius, 2 * outerRadius, 2 * outerRadius);
    painter.setBrush(QBrush(colour, Qt::SolidPattern));

    QPainterPath wedge;
    wedge.moveTo(0, 0);
    wedge.arcTo(square, startAngle, spanAngle);

    QPainterPath hole;
    hole.addEllipse(square.adjusted(thickness, thickness, -thickness, -thickness));

    // Without this the segment would get an outline in the painter's current pen.
    painter.setPen(Qt::NoPen);
    painter.drawPath(wedge.subtracted(hole));
}

} // namespace ostrel
