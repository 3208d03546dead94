#pragma once

#include <QColor>
#include <QLabel>

class QPainter;

namespace ostrel {

// One percentage as a ring: a strong arc for the used share, clockwise from
// twelve o'clock, a thinner light arc for the rest, and the number in the
// middle. The label's own text (two decimals) is kept for readers but not
// drawn.
class CUsageRateChart : public QLabel
{
    Q_OBJECT
public:
    explicit CUsageRateChart(QWidget* parent = nullptr);

    // Clamps to 0..100, keeps the value, sets the label text and repaints.
    void setValue(double value);
    double value() const { return m_value; }

    // The text painted in the centre ("12.5%", "45%").
    static QString paintedText(double value);

protected:
    void paintEvent(QPaintEvent* event) override;

    // One ring segment: the pie wedge of the square (-R, -R, 2R, 2R) from
    // `startAngle` over `spanAngle` degrees, less the ellipse shrunk by
    // `thickness`.
    static void drawRing(QPainter& painter, int outerRadius, int startAngle, int spanAngle, int thickness,
                         const QColor& colour);

private:
    double m_value = 0.0;
};

} // namespace ostrel
