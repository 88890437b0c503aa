#include "viewer/ui/WindowPrinting.h"

#include "platform/qt/Printing.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"
#include "viewer/ViewerCommandTable.h"
#include "viewer/ui/PlayerWindow.h"

#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>
#include <QRectF>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// A page of the given size in dots at 192 dots to the inch (two dots to a
// screen pixel), white.
QImage blankPage(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.setDotsPerMeterX(static_cast<int>(std::lround(192 / 0.0254)));
    page.setDotsPerMeterY(page.dotsPerMeterX());
    page.fill(Qt::white);
    return page;
}

// A window's image: its left half red, its right half blue, so a cut-off
// right edge shows.
QImage halvedImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    return image;
}

QColor drawnAt(const QImage& page, int x, int y)
{
    return page.pixelColor(x, y);
}

TEST(WindowPrinting, AnImageWiderThanThePageIsDrawnWholeInsideIt)
{
    QImage page = blankPage(600, 800);
    ASSERT_EQ(page.logicalDpiX(), 192);
    {
        QPainter painter(&page);
        velmora::drawWindowImage(painter, halvedImage(1600, 400)); // 3200 dots wide at its screen size
    }
    // Scaled by 600/3200: 600 x 150 dots, its right half on the page's right half.
    EXPECT_EQ(drawnAt(page, 2, 2), QColor(Qt::red));
    EXPECT_EQ(drawnAt(page, 290, 75), QColor(Qt::red));
    EXPECT_EQ(drawnAt(page, 310, 75), QColor(Qt::blue));
    EXPECT_EQ(drawnAt(page, 599, 75), QColor(Qt::blue));
    EXPECT_EQ(drawnAt(page, 599, 147), QColor(Qt::blue));
    EXPECT_EQ(drawnAt(page, 300, 153), QColor(Qt::white));
}

TEST(WindowPrinting, AnImageThatFitsIsDrawnAtItsScreenSizeFromTheTopLeft)
{
    QImage page = blankPage(600, 800);
    {
        QPainter painter(&page);
        velmora::drawWindowImage(painter, halvedImage(200, 100));
    }
    EXPECT_EQ(drawnAt(page, 0, 0), QColor(Qt::red));
    EXPECT_EQ(drawnAt(page, 190, 100), QColor(Qt::red));
    EXPECT_EQ(drawnAt(page, 210, 100), QColor(Qt::blue));
    EXPECT_EQ(drawnAt(page, 399, 199), QColor(Qt::blue));
    EXPECT_EQ(drawnAt(page, 401, 100), QColor(Qt::white));
    EXPECT_EQ(drawnAt(page, 200, 201), QColor(Qt::white));
}

// The job the Print button makes (a PDF when no printer is installed) on an
// A4 portrait page: an image wider than the printable area is put inside it
// whole, in its proportions.
TEST(WindowPrinting, OnTheDefaultJobsA4PageAWideImageFitsThePrintableArea)
{
    TempDir dir;
    DefaultPrinter job("Wide window", "wide-window.pdf");
    QPrinter& printer = job.printer();
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QImage image(1200, 500, QImage::Format_RGB32);
    const QRectF area(0, 0, printer.width(), printer.height());
    ASSERT_GT(image.width() * printer.logicalDpiX() / 96.0, area.width()) << "the image must be wider than the page";

    const QRectF drawn = velmora::printedImageRect(image, printer);
    EXPECT_TRUE(area.contains(drawn)) << drawn.width() << " x " << drawn.height();
    EXPECT_EQ(drawn.topLeft(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(drawn.width(), area.width());
    EXPECT_DOUBLE_EQ(drawn.height() / drawn.width(), 500.0 / 1200.0);
}

// With no printer, the viewer window and the player sheet print to a PDF
// file; one whose name a special file holds is never opened: the print fails
// as a file that cannot be written.
TEST(WindowPrinting, APdfNameHeldByASpecialFileIsAFileThatCannotBeWritten)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    for (const char* pdf : {viewerPdfFile, velmora::playerSheetPdfFile}) {
        for (const SpecialFile& special : specialFiles) {
            SCOPED_TRACE(std::string(pdf) + " as " + special.name);
            TempDir dir;
            makeSpecialFile(special.kind, pdf);
            const Deadline deadline(std::string("printing to ") + special.name);
            try {
                velmora::printImageOnDefaultPrinter(halvedImage(200, 100), "Window", pdf);
                FAIL() << "no error raised";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), "the file " + dir.file(pdf) + " cannot be written.");
            }
            EXPECT_TRUE(specialFileIsThere(special.kind, pdf));
        }
    }
}

} // namespace
