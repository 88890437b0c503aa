/*
 * Checks how big an image prints: its screen size in printer dots when that fits the printable
 * area, otherwise shrunk by one factor on both sides until it fits, and nothing when the image has
 * a zero side, the area is empty or the resolution is zero. A table covers each branch, and single
 * tests cover proportions at a real page size and a zero resolution.
 */
#include "viewer/PrintedImageSize.h"

#include <gtest/gtest.h>

#include <ostream>

// Failures show both numbers.
void PrintTo(const PrintSize& s, std::ostream* out)
{
    *out << s.width << " x " << s.height;
}

namespace {

// At 192 dots to the inch a screen pixel is two dots.
TEST(PrintedImageSize, ScreenSizeWhenItFitsElseScaledDownEvenlyToFit)
{
    struct Case {
        const char* name;
        PrintSize image;
        PrintSize area;
        PrintSize printed;
    };
    // Scaled example: 800 by 100 pixels is 1600 by 200 dots, too wide by 1000/1600, so both sides
    // take that factor and give 1000 by 125. In the height-tighter case, 1600/2000 is smaller than
    // 1000/1200, so 1200 by 2000 becomes 960 by 1600.
    for (const Case& c : {
             Case{"fits: its screen size", {300, 200}, {1000, 1000}, {600, 400}},
             Case{"too wide: the area's width", {800, 100}, {1000, 1000}, {1000, 125}},
             Case{"too tall: the area's height", {100, 800}, {1000, 1000}, {125, 1000}},
             Case{"both, the width the tighter", {1000, 600}, {1000, 1000}, {1000, 600}},
             Case{"both, the height the tighter", {600, 1000}, {1000, 1600}, {960, 1600}},
             Case{"exactly fitting: unchanged", {500, 400}, {1000, 800}, {1000, 800}},
             Case{"a zero-size image", {0, 0}, {1000, 1000}, {0, 0}},
             Case{"an image of no width", {0, 300}, {1000, 1000}, {0, 0}},
             Case{"no printable area", {300, 200}, {0, 0}, {0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printedImageSize(c.image, 192, c.area), c.printed);
    }
}

TEST(PrintedImageSize, ScaledDownItKeepsItsProportionsAndStaysInside)
{
    // A start-size window on about the printable area of an A4 portrait page
    // at 1200 dots to the inch.
    const PrintSize area{9354, 13464};
    const PrintSize printed = printedImageSize({800, 600}, 1200, area);
    EXPECT_EQ(printed.width, area.width);
    EXPECT_DOUBLE_EQ(printed.height / printed.width, 600.0 / 800.0);
    EXPECT_LE(printed.height, area.height);
}

TEST(PrintedImageSize, NoResolutionGivesNothing)
{
    EXPECT_EQ(printedImageSize({300, 200}, 0, {1000, 1000}), (PrintSize{0, 0}));
}

} // namespace
