/*
 * Brings an image's screen size to printer dots at the printer's resolution, then shrinks both
 * edges by one common factor only when needed to fit the printable area.
 */
#include "viewer/PrintedImageSize.h"

#include <algorithm>

PrintSize printedImageSize(const PrintSize& image, double printerDotsPerInch, const PrintSize& printableArea)
{
    if (image.width <= 0 || image.height <= 0 || printerDotsPerInch <= 0 || printableArea.width <= 0 ||
        printableArea.height <= 0)
        return {};
    const double screenScale = printerDotsPerInch / screenDotsPerInch;
    const PrintSize onScreen{image.width * screenScale, image.height * screenScale};
    // E.g. 960 by 480 at 600 dots per inch is 6000 by 3000; in a 4800 by 6000 area the factor is
    // 0.8, giving 4800 by 2400.
    const double fit = std::min({1.0, printableArea.width / onScreen.width, printableArea.height / onScreen.height});
    // The factor's rounding must not push an edge past the area.
    return {std::min(onScreen.width * fit, printableArea.width), std::min(onScreen.height * fit, printableArea.height)};
}
