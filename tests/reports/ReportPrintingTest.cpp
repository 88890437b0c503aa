#include "reports/ui/ReportPrinting.h"

#include "reports/ui/QtReportCanvas.h"
#include "tests/reports/CaseName.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Where a report page lands on the sheet: drawn on an A4 sheet at 100 dots
// per inch, its half-inch margin 50 dots wide.

namespace {

using dunmarsh::printReportSheets;
using reportcases::operator<<;

constexpr int sheetWidth = 827;
constexpr int sheetHeight = 1169;
constexpr int margin = 50;
const QRectF area(margin, margin, sheetWidth - 2 * margin, sheetHeight - 2 * margin);

QImage blankSheet()
{
    QImage sheet(sheetWidth, sheetHeight, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(3937); // 100 dots per inch
    sheet.setDotsPerMeterY(3937);
    sheet.fill(Qt::white);
    return sheet;
}

// The smallest rectangle holding every pixel that is not white.
QRect inkOf(const QImage& sheet)
{
    QRect ink;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            if (sheet.pixel(x, y) != qRgb(255, 255, 255))
                ink = ink.united(QRect(x, y, 1, 1));
        }
    }
    return ink;
}

ReportView viewOf(const GalList<std::string>& lines)
{
    ReportView view;
    view.lines = &lines;
    view.fontName = "Liberation Mono";
    return view;
}

QImage printed(const GalList<std::string>& lines, int page = 1)
{
    QImage sheet = blankSheet();
    QPainter painter(&sheet);
    // One page printed as a job of its own.
    printReportSheets(painter, area, viewOf(lines), {page}, [] {});
    painter.end();
    return sheet;
}

struct OversizeCase {
    const char* name;
    int lineLength;
    int lineCount;
    bool widthLimits; // the width, else the height, decides the scale
};

class ReportPrintingOversize : public testing::TestWithParam<OversizeCase> {};

TEST_P(ReportPrintingOversize, APageLargerThanTheAreaIsScaledIntoIt)
{
    const OversizeCase& c = GetParam();
    GalList<std::string> lines;
    lines.add("<size=10>");
    lines.add("<lpi=6>");
    for (int i = 0; i < c.lineCount; ++i)
        lines.add(std::string(static_cast<size_t>(c.lineLength), 'M'));
    const QRect ink = inkOf(printed(lines));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), margin);
    EXPECT_GE(ink.top(), margin);
    EXPECT_LT(ink.right(), sheetWidth - margin);
    EXPECT_LT(ink.bottom(), sheetHeight - margin);
    // Scaled no further than it must: the limiting side reaches its margin.
    if (c.widthLimits)
        EXPECT_GT(ink.right(), sheetWidth - margin - 15);
    else
        EXPECT_GT(ink.bottom(), sheetHeight - margin - 30);
}

INSTANTIATE_TEST_SUITE_P(ReportPrinting, ReportPrintingOversize,
                         testing::Values(OversizeCase{"wide", 200, 3, true}, OversizeCase{"long", 20, 150, false}),
                         reportcases::caseName);

TEST(ReportPrinting, APageThatFitsIsDrawnAsItIsInsideTheMargin)
{
    GalList<std::string> lines;
    lines.add("<size=10>");
    lines.add("Long Plays By Yards  No.  TD");
    lines.add("100+................   1   1");

    // The renderer's own pass, moved by the margin and not scaled.
    QImage expected = blankSheet();
    QPainter painter(&expected);
    painter.translate(margin, margin);
    dunmarsh::QtReportCanvas canvas(painter);
    PaintReport(canvas, viewOf(lines), PaintMode::Printer, 1);
    painter.end();

    const QImage sheet = printed(lines);
    EXPECT_EQ(inkOf(sheet), inkOf(expected));
    EXPECT_TRUE(sheet == expected);
    EXPECT_GE(inkOf(sheet).left(), margin);
}

// A line twice as wide as the area on page 1, four letters on page 2.
GalList<std::string> aWideFirstPage()
{
    GalList<std::string> lines;
    lines.add(std::string(175, 'M'));
    lines.add("<page>");
    lines.add("MMMM");
    return lines;
}

TEST(ReportPrinting, AJobHasTheSmallestScaleAnyOfItsPagesNeeds)
{
    const GalList<std::string> lines = aWideFirstPage();
    QImage sheet = blankSheet();
    QPainter painter(&sheet);
    const double wide = dunmarsh::reportPrintScale(painter, area, viewOf(lines), {1});
    EXPECT_GT(wide, 0.45);
    EXPECT_LT(wide, 0.55);
    EXPECT_EQ(dunmarsh::reportPrintScale(painter, area, viewOf(lines), {2}), 1.0);
    EXPECT_EQ(dunmarsh::reportPrintScale(painter, area, viewOf(lines), {1, 2}), wide);
    EXPECT_EQ(dunmarsh::reportPrintScale(painter, area, viewOf(lines), {2, 1, 2, 1}), wide);
}

TEST(ReportPrinting, EverySheetOfAJobIsPrintedAtOneScale)
{
    const GalList<std::string> lines = aWideFirstPage();
    // The two sheets one below the other on one image.
    QImage sheets(sheetWidth, 2 * sheetHeight, QImage::Format_RGB32);
    sheets.setDotsPerMeterX(3937);
    sheets.setDotsPerMeterY(3937);
    sheets.fill(Qt::white);
    QPainter painter(&sheets);
    int newSheets = 0;
    dunmarsh::printReportSheets(painter, area, viewOf(lines), {1, 2}, [&] {
        ++newSheets;
        painter.translate(0, sheetHeight);
    });
    painter.end();
    EXPECT_EQ(newSheets, 1);

    const QRect first = inkOf(sheets.copy(0, 0, sheetWidth, sheetHeight));
    const QRect second = inkOf(sheets.copy(0, sheetHeight, sheetWidth, sheetHeight));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_LT(first.right(), sheetWidth - margin);
    // The same letters at the same size on both sheets.
    EXPECT_EQ(second.top(), first.top());
    EXPECT_EQ(second.height(), first.height());
    // Page 2 alone is a job of its own, at full size.
    EXPECT_GT(inkOf(printed(lines, 2)).height(), second.height() * 3 / 2);
}

} // namespace
