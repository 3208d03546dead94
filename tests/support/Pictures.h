#pragma once

// Reading rendered pictures: widgets are checked by what they draw.

#include <QImage>

namespace ostrel_test {

// How many colours a grid of every `step`-th pixel shows: enough of them
// tell a drawn window from a blank.
int distinctColours(const QImage& image, int step = 3);

// The pixels in which two pictures differ (their colours compared without
// alpha); every pixel of the larger one when their sizes differ or one is
// empty.
int differingPixels(const QImage& a, const QImage& b);

} // namespace ostrel_test
