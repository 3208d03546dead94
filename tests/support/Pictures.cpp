/*
 * Measures images pixel by pixel so that a test can judge a widget by its drawing.
 */
#include "Pictures.h"

#include <QSet>

#include <algorithm>

namespace ostrel_test {

int distinctColours(const QImage& image, int step)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

int differingPixels(const QImage& a, const QImage& b)
{
    // A null image has size 0 by 0: two nulls give 0, and a 4x3 against a 2x5 gives 12, the larger
    // area.
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
    return count;
}

} // namespace ostrel_test
