#pragma once

// How big a window's image is printed: about its size on the screen, unless
// the printable area is smaller, so that the whole window is on the page.

// A width and a height, in screen pixels or in printer dots.
struct PrintSize {
    double width = 0;
    double height = 0;

    bool operator==(const PrintSize&) const = default;
};

// Screen pixels to the inch, the size a window is taken to have on a screen.
inline constexpr double screenDotsPerInch = 96.0;

// The size in printer dots of an image of the given screen size on a page
// whose printable area is given in dots: its screen size at the printer's
// resolution when that fits inside the area, else scaled down by one factor
// for both width and height to fit inside it. An empty image or area, or a
// resolution of zero, gives an empty size.
PrintSize printedImageSize(const PrintSize& image, double printerDotsPerInch, const PrintSize& printableArea);
