/*
 * Checks QtReportCanvas by painting onto real QImage pages and reading the pixels back. page makes
 * a white image whose recorded resolution is a chosen dpi, inkedRows finds the first and last rows
 * holding ink, and drawOn paints one text through a short-lived painter and canvas. Tests cover
 * the reported resolution, font fallback and point-size limits, and where and in what colour text
 * lands. They also check which files load as bitmaps, bitmap stretching and a full renderer pass
 * in printer mode. Painters live in inner scopes, so painting is finished before any pixel is
 * read.
 */
#include "reports/ui/QtReportCanvas.h"

#include "reports/markup/ReportRenderer.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string_view>

using dunmarsh::QtReportCanvas;

namespace {

// A white image of the given resolution to paint on.
QImage page(int width, int height, int dpi)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Dots per inch divided by 0.0254 metres per inch, then rounded: 96 dpi gives 3779.53, stored
    // as 3780.
    const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// The rows holding a pixel that is not white.
std::pair<int, int> inkedRows(const QImage& image)
{
    // Both stay -1 on an all-white image; the inner loop stops at a row's first inked pixel
    // because the row is then known to hold ink.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

struct QtCanvas : testing::Test {
    TempDir dir;

    // One text drawn through the canvas onto the image.
    static void drawOn(QImage& image, const ReportFont& font, int x, int y, std::string_view text, ReportColour colour)
    {
        // The painter is a local, so painting ends when drawOn returns and the image can then be
        // read.
        QPainter painter(&image);
        QtReportCanvas canvas(painter);
        canvas.setFont(font);
        canvas.drawText(x, y, text, colour);
    }
};

TEST_F(QtCanvas, TheResolutionIsTheDevicesOwn)
{
    QImage image = page(10, 10, 300);
    QPainter painter(&image);
    QtReportCanvas canvas(painter);
    EXPECT_EQ(canvas.dpiX(), 300);
    EXPECT_EQ(canvas.dpiY(), 300);
}

TEST_F(QtCanvas, TheReportFontFallsBackToAFixedPitchFamily)
{
    for (const char* family : {"Lucida sans typewriter", "Lucida Sans Typewriter", "No Such Font At All"}) {
        // Each family, including one that does not exist, must come back fixed-pitch, bold and at
        // 10 points.
        const QFont font = QtReportCanvas::qtFont({family, 10, true});
        EXPECT_TRUE(QFontInfo(font).fixedPitch()) << family;
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.pointSize(), 10);
    }
    // Out-of-range sizes are limited: 0 becomes 1 and 2000000 becomes 1000.
    EXPECT_EQ(QtReportCanvas::qtFont({"x", 0, false}).pointSize(), 1);
    EXPECT_EQ(QtReportCanvas::qtFont({"x", 2000000, false}).pointSize(), 1000);
}

TEST_F(QtCanvas, TextIsDrawnBelowItsTopLeftCorner)
{
    QImage image = page(200, 100, 96);
    // y is the top of the text, so ink must start at or below row 30 and stay within 16 rows of
    // it; "Hg" has parts above and below the baseline, so it spans more than one row.
    drawOn(image, {"Lucida sans typewriter", 10, false}, 10, 30, "Hg", ReportColour::Black);
    const auto [first, last] = inkedRows(image);
    EXPECT_GE(first, 30);
    EXPECT_LE(last, 30 + 16);
    EXPECT_GT(last, first);
}

TEST_F(QtCanvas, RedTextIsRed)
{
    QImage image = page(100, 40, 96);
    drawOn(image, {"Lucida sans typewriter", 20, true}, 0, 0, "==========", ReportColour::Red);
    bool red = false;
    // Stops at the first pixel exactly equal to Qt::red; blended edge pixels do not count.
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(red);
}

TEST_F(QtCanvas, LoadsWindowsBitmapsOnly)
{
    QImage bitmap(20, 10, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    ASSERT_TRUE(bitmap.save(QString::fromStdString(dir.file("logo.bmp")), "BMP"));
    ASSERT_TRUE(bitmap.save(QString::fromStdString(dir.file("logo.png")), "PNG"));
    ASSERT_TRUE(bitmap.save(QString::fromStdString(dir.file("png-named.bmp")), "PNG"));
    dir.write("broken.bmp", "BM but nothing more");
    dir.write("text.bmp", "plain text");

    QImage image = page(10, 10, 96);
    QPainter painter(&image);
    QtReportCanvas canvas(painter);
    const auto logo = canvas.loadBitmap(dir.file("logo.bmp"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width(), 20);
    EXPECT_EQ(logo->height(), 10);
    // Only BMP content loads: PNG data under either name, a bare "BM" with no body, plain text and
    // a missing file all give nullptr.
    for (const char* name : {"logo.png", "png-named.bmp", "broken.bmp", "text.bmp", "missing.bmp"})
        EXPECT_EQ(canvas.loadBitmap(dir.file(name)), nullptr) << name;
}

TEST_F(QtCanvas, ASpecialFileIsNoBitmap)
{
    QImage image = page(10, 10, 96);
    QPainter painter(&image);
    QtReportCanvas canvas(painter);
    for (const SpecialFile& special : specialFiles) {
        // Names the special file in any failure from this iteration.
        SCOPED_TRACE(special.name);
        const std::string path = dir.file(std::string(special.name) + ".bmp");
        makeSpecialFile(special.kind, path);
        const Deadline deadline(std::string("loading ") + special.name);
        EXPECT_EQ(canvas.loadBitmap(path), nullptr);
    }
}

TEST_F(QtCanvas, ABitmapIsStretchedIntoItsRectangle)
{
    QImage bitmap(2, 2, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    ASSERT_TRUE(bitmap.save(QString::fromStdString(dir.file("dot.bmp")), "BMP"));

    QImage image = page(40, 40, 96);
    {
        QPainter painter(&image);
        QtReportCanvas canvas(painter);
        const auto dot = canvas.loadBitmap(dir.file("dot.bmp"));
        ASSERT_NE(dot, nullptr);
        // The 2 by 2 bitmap is stretched to 20 by 20 at (10, 10), so pixels 10 to 29 turn blue;
        // the checks sit just inside and just outside the opposite corners.
        canvas.drawImage(*dot, 10, 10, 20, 20);
        // newPage is called before the pixels are read, and they still hold the bitmap afterwards.
        canvas.newPage();
    }
    EXPECT_EQ(image.pixelColor(9, 9), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(29, 29), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
}

TEST_F(QtCanvas, ARendererPassOnAnImageOfAPrintedPage)
{
    QImage bitmap(10, 5, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    const std::string logo = dir.file("logo.bmp");
    ASSERT_TRUE(bitmap.save(QString::fromStdString(logo), "BMP"));
    GalList<std::string> lines;
    lines.add("<img src=\"" + logo + "\">");
    ReportView view;
    // The view points at the one-line markup list; the font name is the only other field set.
    view.lines = &lines;
    view.fontName = "Lucida sans typewriter";

    QImage image = page(100, 100, 300);
    {
        QPainter painter(&image);
        QtReportCanvas canvas(painter);
        PaintReport(canvas, view, PaintMode::Printer, 1);
    }
    // 10 by 5 pixels at factor 3.
    EXPECT_EQ(image.pixelColor(29, 14), QColor(Qt::blue));
    // The next column and the next row are white, so the logo covers exactly columns 0 to 29 and
    // rows 0 to 14.
    EXPECT_EQ(image.pixelColor(30, 14), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(29, 15), QColor(Qt::white));
}

} // namespace
