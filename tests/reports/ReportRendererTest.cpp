/*
 * Drives PaintReport, PrintReportPages and the print-range helpers against a RecordingCanvas, then
 * compares the text, red text, font and image events it records with their pixel positions. The
 * Renderer fixture owns the report lines, a ReportView pointing at them and the image paths the
 * renderer reports through its callback; screen and printer each run one paint in their mode.
 * Screen painting honours scrolling and adds page markers and an end marker, while printer
 * painting draws only the lines of one page. Images and its parameterised children add a temporary
 * folder holding a small file the canvas is told to treat as a 200×100 bitmap.
 */
#include "reports/markup/ReportRenderer.h"

#include "tests/reports/CaseName.h"
#include "tests/reports/RecordingCanvas.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

using reportcases::operator<<;

using Events = std::vector<std::string>;

// Screen painting ends every report with this line in red, one line below the last line drawn.
const std::string endMarker = "========== End of report ==========";

GalList<std::string> linesOf(std::initializer_list<std::string> texts)
{
    GalList<std::string> list;
    for (const std::string& t : texts)
        list.add(t);
    return list;
}

// The window as the renderer sees it on a 96 dpi screen: a 25-pixel button
// panel, no margins, so the first line stands at (2, 27) and lines are 16
// pixels apart.
struct Renderer : testing::Test {
    // The view keeps a pointer to this member, so setLines replaces the contents in place and the
    // pointer stays valid.
    GalList<std::string> lines;
    ReportView view;
    // Filled by the callback given to PaintReport, one entry for each image path the renderer
    // reports.
    std::vector<std::string> badImages;

    Renderer()
    {
        view.lines = &lines;
        view.fontName = "Lucida";
        // The panel only moves screen drawing down: printer pages start at 0,0, as the printer
        // tests expect.
        view.panelHeight = 25;
    }

    void setLines(std::initializer_list<std::string> texts) { lines = linesOf(texts); }

    // Paints page 1 in screen mode. drawn() leaves out the font events, so tests that check fonts
    // read canvas.events instead.
    Events screen(RecordingCanvas& canvas)
    {
        PaintReport(canvas, view, PaintMode::Screen, 1, [this](const std::string& p) { badImages.push_back(p); });
        return canvas.drawn();
    }
    Events screen(int dpi = 96)
    {
        RecordingCanvas canvas(dpi);
        return screen(canvas);
    }
    // Paints one page in printer mode; no end marker is drawn, and a page beyond the last draws
    // nothing.
    Events printer(RecordingCanvas& canvas, int page)
    {
        PaintReport(canvas, view, PaintMode::Printer, page, [this](const std::string& p) { badImages.push_back(p); });
        return canvas.drawn();
    }
    // The default is 300 dpi, where the default spacing is 50 dots, six lines per inch.
    Events printer(int page, int dpi = 300)
    {
        RecordingCanvas canvas(dpi);
        return printer(canvas, page);
    }
};

// The first event is the starting font at size 10, set before any line is drawn.
TEST_F(Renderer, DrawsTextLinesDownTheScreenThenTheEndMarker)
{
    setLines({"A", "B"});
    RecordingCanvas canvas;
    screen(canvas);
    EXPECT_EQ(canvas.events, (Events{"font Lucida 10", "text 2,27 A", "text 2,43 B", "red 2,59 " + endMarker}));
}

TEST_F(Renderer, AnEmptyReportDrawsOnlyTheEndMarker)
{
    // A view with no line list is painted like an empty report.
    EXPECT_EQ(screen(), (Events{"red 2,27 " + endMarker}));
    view.lines = nullptr;
    EXPECT_EQ(screen(), (Events{"red 2,27 " + endMarker}));
}

// The scroll position counts printable lines, so three are skipped and L4 is drawn at the top.
// Directives before it still apply: <size=9> changes the font and <lpi=8> makes L5 12 pixels
// lower.
TEST_F(Renderer, ScrolledLinesTakeNoSpaceButTheirDirectivesStillWork)
{
    setLines({"<size=9>", "L1", "L2", "L3", "<lpi=8>", "L4", "L5"});
    view.verticalPosition = 3;
    RecordingCanvas canvas;
    screen(canvas);
    EXPECT_EQ(canvas.events,
              (Events{"font Lucida 10", "font Lucida 9", "text 2,27 L4", "text 2,39 L5", "red 2,51 " + endMarker}));
}

// Each tab shows as one tilde, and only the first 500 characters of a line are drawn.
TEST_F(Renderer, TabsShowAsTildesAndLongLinesAreCutAt500)
{
    setLines({"A\tB\t", std::string(600, 'x')});
    EXPECT_EQ(screen(), (Events{"text 2,27 A~B~", "text 2,43 " + std::string(500, 'x'), "red 2,59 " + endMarker}));
}

// A <page> line, even with text after it, takes a line of its own on screen as a red marker naming
// the page it starts.
TEST_F(Renderer, PageBreaksShowAMarkerOnTheScreen)
{
    setLines({"A", "<page> with more text", "B"});
    EXPECT_EQ(screen(),
              (Events{"text 2,27 A", "red 2,43 ========== Page 2 ==========", "text 2,59 B", "red 2,75 " + endMarker}));
}

// Only printable lines count toward the position. At 2, C is the first line shown and its page
// marker is drawn above it; at 3, D is first and the marker before C is not drawn.
TEST_F(Renderer, APageMarkerShowsOnlyFromTheScrollPositionOn)
{
    setLines({"A", "B", "<page>", "C", "D"});
    view.verticalPosition = 2;
    EXPECT_EQ(screen(),
              (Events{"red 2,27 ========== Page 2 ==========", "text 2,43 C", "text 2,59 D", "red 2,75 " + endMarker}));
    view.verticalPosition = 3;
    EXPECT_EQ(screen(), (Events{"text 2,27 D", "red 2,43 " + endMarker}));
}

// dpi is the canvas resolution, directive is the line under test and lineHeight is the expected
// distance from A down to B.
struct SpacingCase {
    const char* name;
    int dpi;
    const char* directive;
    int lineHeight;
};

class LineSpacing : public Renderer, public testing::WithParamInterface<SpacingCase> {};

// Spacing is the resolution over the lines per inch, truncated: 96/7 gives 13, <lpi5> gives 96/5 =
// 19 and 120/6 gives 20. The <lpi=8> put first sets 12, which zero, negative, missing or
// non-numeric values leave in place, while 96/1000 truncates to 0.
TEST_P(LineSpacing, HeightIsTheResolutionOverTheLinesPerInch)
{
    const SpacingCase& c = GetParam();
    setLines({"<lpi=8>", c.directive, "A", "B"});
    const Events drawn = screen(c.dpi);
    // A, B and the end marker; there are no font events in drawn().
    ASSERT_EQ(drawn.size(), 3u);
    const int y0 = 27;
    EXPECT_EQ(drawn[0], "text 2," + std::to_string(y0) + " A");
    EXPECT_EQ(drawn[1], "text 2," + std::to_string(y0 + c.lineHeight) + " B");
}

INSTANTIATE_TEST_SUITE_P(Directives, LineSpacing,
                         testing::Values(SpacingCase{"lpi8", 96, "<lpi=8>", 12},
                                         SpacingCase{"lpi7Truncates", 96, "<lpi=7>", 13},
                                         SpacingCase{"alias5", 96, "<lpi5>", 19},
                                         SpacingCase{"lpi6At120", 120, "<lpi6>", 20},
                                         SpacingCase{"sizeKeepsTheSpacing", 96, "<size=9>", 12},
                                         SpacingCase{"zeroKeepsThePrevious", 96, "<lpi=0>", 12},
                                         SpacingCase{"negativeKeepsThePrevious", 96, "<lpi=-4>", 12},
                                         SpacingCase{"noNumberKeepsThePrevious", 96, "<lpi=>", 12},
                                         SpacingCase{"wordKeepsThePrevious", 96, "<lpi=x>", 12},
                                         SpacingCase{"hugeGivesZero", 96, "<lpi=1000>", 0}),
                         reportcases::caseName);

struct SizeCase {
    const char* name;
    const char* directive;
    const char* lastFont;
};

class TypeSize : public Renderer, public testing::WithParamInterface<SizeCase> {};

// The font set just before A shows the size the directive left. <cpi10> gives 12, <cpi12> gives 10
// and <cpi16> gives 7, while zero, negative or missing numbers keep the 9 set first.
TEST_P(TypeSize, LastFontBeforeTheText)
{
    setLines({"<size=9>", GetParam().directive, "A"});
    RecordingCanvas canvas;
    screen(canvas);
    ASSERT_GE(canvas.events.size(), 2u);
    // The end marker is last and A's text second to last, so the font change being checked is
    // third from the end.
    EXPECT_EQ(canvas.events[canvas.events.size() - 3], GetParam().lastFont);
    EXPECT_EQ(canvas.events[canvas.events.size() - 2], "text 2,27 A");
}

INSTANTIATE_TEST_SUITE_P(Directives, TypeSize,
                         testing::Values(SizeCase{"size12", "<size=12>", "font Lucida 12"},
                                         SizeCase{"cpi10", "<cpi10>", "font Lucida 12"},
                                         SizeCase{"cpi12", "<cpi12>", "font Lucida 10"},
                                         SizeCase{"cpi16", "<cpi16>", "font Lucida 7"},
                                         SizeCase{"zeroKeepsThePrevious", "<size=0>", "font Lucida 9"},
                                         SizeCase{"negativeKeepsThePrevious", "<size=-2>", "font Lucida 9"},
                                         SizeCase{"noNumberKeepsThePrevious", "<size=", "font Lucida 9"}),
                         reportcases::caseName);

TEST_F(Renderer, AnAliasIsADirectiveNotALine)
{
    // <cpi12> sets size 10 after <size=12> and takes no line of its own, so X is still drawn at y
    // 27.
    setLines({"<size=12>", "<cpi12>", "X"});
    RecordingCanvas canvas;
    screen(canvas);
    EXPECT_EQ(canvas.events,
              (Events{"font Lucida 10", "font Lucida 12", "font Lucida 10", "text 2,27 X", "red 2,43 " + endMarker}));
}

// Each bold switch is a font change of its own, made before the next text line.
TEST_F(Renderer, BoldDirectivesSwitchBold)
{
    setLines({"<bold>", "A", "</bold>", "B"});
    RecordingCanvas canvas;
    screen(canvas);
    EXPECT_EQ(canvas.events, (Events{"font Lucida 10", "font Lucida 10 bold", "text 2,27 A", "font Lucida 10",
                                     "text 2,43 B", "red 2,59 " + endMarker}));
}

// boldAll makes the starting font bold and keeps bold through size changes; </bold> turns nothing
// off.
TEST_F(Renderer, WithBoldAllTheBoldDirectivesDoNothing)
{
    view.boldAll = true;
    setLines({"</bold>", "A", "<size=8>", "B"});
    RecordingCanvas canvas;
    screen(canvas);
    EXPECT_EQ(canvas.events, (Events{"font Lucida 10 bold", "text 2,27 A", "font Lucida 8 bold", "text 2,43 B",
                                     "red 2,59 " + endMarker}));
}

// One character step is the resolution over ten, truncated. At 96 dpi it is 9 pixels, so position
// 3 gives 2 - 27 = -25. At 120 dpi it is 12, so position 1 gives -10, and the 20-pixel spacing
// there puts the marker at 47.
TEST_F(Renderer, HorizontalScrollMovesOneCharacterAtTenPerInch)
{
    setLines({"A"});
    view.horizontalPosition = 3;
    EXPECT_EQ(screen(96), (Events{"text -25,27 A", "red -25,43 " + endMarker}));
    view.horizontalPosition = 1;
    EXPECT_EQ(screen(120), (Events{"text -10,27 A", "red -10,47 " + endMarker}));
}

// A margin is inches times resolution, truncated. On screen, 0.5 × 96 = 48 plus 2 gives x 50, and
// 0.25 × 96 = 24 plus 27 gives y 51. At 300 dpi the same margins give 150 and 75, and 0.333 gives
// 99.9, cut to 99.
TEST_F(Renderer, MarginsAreInchesTruncatedToPixels)
{
    setLines({"A"});
    view.leftMargin = 0.5f;
    view.topMargin = 0.25f;
    EXPECT_EQ(screen(96), (Events{"text 50,51 A", "red 50,67 " + endMarker}));
    EXPECT_EQ(printer(1, 300), (Events{"text 150,75 A"}));
    view.leftMargin = 0.333f;
    view.topMargin = 0.0f;
    EXPECT_EQ(printer(1, 300), (Events{"text 99,0 A"}));
}

// Margins far beyond any sheet still give a finite coordinate, equal in size on both axes with
// each sign kept.
TEST_F(Renderer, OddMarginsStayOnTheDevicesScale)
{
    setLines({"A"});
    view.leftMargin = 1e30f;
    view.topMargin = -1e30f;
    const Events drawn = printer(1, 600);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], "text 536870911,-536870911 A");
}

// Each printed page starts at 0,0. Page 2 still applies the <size=8> set on page 1 before drawing,
// and a page past the end draws nothing.
TEST_F(Renderer, ThePrinterDrawsOnlyTheTextOfItsPage)
{
    setLines({"<size=8>", "P1a", "P1b", "<page>", "P2a", "P2b"});
    EXPECT_EQ(printer(1), (Events{"text 0,0 P1a", "text 0,50 P1b"}));
    RecordingCanvas canvas(300);
    printer(canvas, 2);
    EXPECT_EQ(canvas.events, (Events{"font Lucida 10", "font Lucida 8", "text 0,0 P2a", "text 0,50 P2b"}));
    EXPECT_EQ(printer(3), Events{});
}

// Every sheet of a range starts at the top margin, 0.5 × 300 = 150 dots, and a new page event
// separates the sheets.
TEST_F(Renderer, PrintingARangeStartsEachSheetAtTheTopMargin)
{
    setLines({"A", "<page>", "B", "B2", "<page>", "C"});
    view.topMargin = 0.5f;
    RecordingCanvas canvas(300);
    PrintReportPages(canvas, view, {2, 3});
    EXPECT_EQ(canvas.drawn(), (Events{"text 0,150 B", "text 0,200 B2", "new page", "text 0,150 C"}));
}

// A range of one page draws no new page event.
TEST_F(Renderer, PrintingOnePageNeedsNoNewSheet)
{
    setLines({"A", "<page>", "B"});
    RecordingCanvas canvas(300);
    PrintReportPages(canvas, view, {1, 1});
    EXPECT_EQ(canvas.drawn(), (Events{"text 0,0 A"}));
}

// from and to are the dialog's choice, pages is the report's page count and range is the expected
// first and last page.
struct RangeCase {
    const char* name;
    int from;
    int to;
    int pages;
    PageRange range;
};

class PrintRange : public testing::TestWithParam<RangeCase> {};

TEST_P(PrintRange, Resolve)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(resolvePrintRange(c.from, c.to, c.pages), c.range);
}

// 0 for both ends means all pages, and 0 for to alone means up to the last page. A start below 1
// becomes 1, a range past the end shrinks to the last page, and a report with no pages still
// prints page 1.
INSTANTIATE_TEST_SUITE_P(
    Choices, PrintRange,
    testing::Values(RangeCase{"allPages", 0, 0, 3, {1, 3}}, RangeCase{"twoToThree", 2, 3, 3, {2, 3}},
                    RangeCase{"allOfAnEmptyCount", 0, 0, 0, {1, 1}}, RangeCase{"pastTheEnd", 5, 9, 3, {3, 3}},
                    RangeCase{"belowTheStart", -1, 2, 3, {1, 2}}, RangeCase{"openEnd", 2, 0, 4, {2, 4}}),
    reportcases::caseName);

// copies is the count asked for, and sheets lists the pages in the order they go to the printer.
struct SheetCase {
    const char* name;
    PageRange range;
    int copies;
    bool collate;
    bool lastPageFirst;
    std::vector<int> sheets;
};

class PrintSheets : public testing::TestWithParam<SheetCase> {};

TEST_P(PrintSheets, OrderOfTheSheets)
{
    const SheetCase& c = GetParam();
    EXPECT_EQ(printSheetOrder(c.range, c.copies, c.collate, c.lastPageFirst), c.sheets);
}

// Collated copies repeat the whole range, while uncollated ones repeat each page in place.
// Last-page-first reverses the page order within either scheme, and fewer than one copy prints
// one.
INSTANTIATE_TEST_SUITE_P(Copies, PrintSheets,
                         testing::Values(SheetCase{"oneCopy", {1, 3}, 1, true, false, {1, 2, 3}},
                                         SheetCase{"noCopiesIsOne", {2, 3}, 0, false, false, {2, 3}},
                                         SheetCase{"twoCollated", {1, 3}, 2, true, false, {1, 2, 3, 1, 2, 3}},
                                         SheetCase{"twoUncollated", {1, 3}, 2, false, false, {1, 1, 2, 2, 3, 3}},
                                         SheetCase{"lastPageFirst", {1, 3}, 1, true, true, {3, 2, 1}},
                                         SheetCase{
                                             "twoCollatedLastPageFirst", {1, 3}, 2, true, true, {3, 2, 1, 3, 2, 1}},
                                         SheetCase{"twoUncollatedLastPageFirst", {2, 3}, 2, false, true, {3, 3, 2, 2}},
                                         SheetCase{"onePageThrice", {2, 2}, 3, true, true, {2, 2, 2}}),
                         reportcases::caseName);

// Member order matters: dir must exist before logo is written into it, and logoLine is built from
// logo's path.
struct Images : Renderer {
    TempDir dir;
    std::string logo = dir.write("logo.bmp", "BM");
    std::string logoLine = "<img src=\"" + logo + "\">";

    // Tells the canvas the logo is 200 by 100 pixels, so its draws can be checked without a real
    // bitmap.
    RecordingCanvas canvasWithLogo(int dpiX, int dpiY)
    {
        RecordingCanvas canvas(dpiX, dpiY);
        canvas.addBitmap(logo, 200, 100);
        return canvas;
    }
    RecordingCanvas canvasWithLogo(int dpi) { return canvasWithLogo(dpi, dpi); }
};

TEST_F(Images, ABitmapOnA96DpiScreenKeepsItsSizeAndMovesTheLinesDown)
{
    setLines({logoLine, "A"});
    RecordingCanvas canvas = canvasWithLogo(96);
    EXPECT_EQ(screen(canvas), (Events{"image 2,27 200x100 logo.bmp", "text 2,127 A", "red 2,143 " + endMarker}));
}

struct FactorCase {
    const char* name;
    int dpiX;
    int dpiY;
    const char* image;
};

class ImageFactor : public Images, public testing::WithParamInterface<FactorCase> {};

TEST_P(ImageFactor, DrawnSize)
{
    setLines({logoLine});
    RecordingCanvas canvas = canvasWithLogo(GetParam().dpiX, GetParam().dpiY);
    EXPECT_EQ(printer(canvas, 1), (Events{GetParam().image}));
}

// Drawn size is the bitmap size times each axis's resolution over 96, truncated and never below 1.
// So 120 and 72 dpi keep 200×100, 300 dpi triples it, 600 dpi multiplies it by 6, and 300 by 600
// dpi gives 600×600.
INSTANTIATE_TEST_SUITE_P(Devices, ImageFactor,
                         testing::Values(FactorCase{"screen96", 96, 96, "image 0,0 200x100 logo.bmp"},
                                         FactorCase{"screen120", 120, 120, "image 0,0 200x100 logo.bmp"},
                                         FactorCase{"screen72KeepsFactorOne", 72, 72, "image 0,0 200x100 logo.bmp"},
                                         FactorCase{"printer300", 300, 300, "image 0,0 600x300 logo.bmp"},
                                         FactorCase{"printer600", 600, 600, "image 0,0 1200x600 logo.bmp"},
                                         FactorCase{"unevenResolutions", 300, 600, "image 0,0 600x600 logo.bmp"}),
                         reportcases::caseName);

// At 300 dpi the centred image, 600 dots wide, has its middle at 4 × 300 = 1200, so it starts at
// 900. A follows 300 dots down, and after </center> the second image starts at the left edge, 50
// dots below A.
TEST_F(Images, ACentredBitmapHasItsMiddleFourInchesFromTheLeftEdge)
{
    setLines({"<center>", logoLine, "A", "</center>", logoLine});
    RecordingCanvas canvas = canvasWithLogo(300);
    EXPECT_EQ(printer(canvas, 1),
              (Events{"image 900,0 600x300 logo.bmp", "text 0,300 A", "image 0,350 600x300 logo.bmp"}));
}

// The centred start of 900 lies left of the 4-inch margin at 1200, so the image starts at the
// margin instead.
TEST_F(Images, ACentredBitmapNeverStartsLeftOfTheMargin)
{
    setLines({"<center>", logoLine});
    view.leftMargin = 4.0f;
    RecordingCanvas canvas = canvasWithLogo(300);
    EXPECT_EQ(printer(canvas, 1), (Events{"image 1200,0 600x300 logo.bmp"}));
}

// A missing file is drawn as its mark-up line in red, and the renderer neither loads it nor
// reports it.
TEST_F(Images, AMissingFileShowsItsLineInRed)
{
    const std::string line = "<img src=\"" + dir.file("nothere.bmp") + "\">";
    setLines({line, "A"});
    RecordingCanvas canvas;
    EXPECT_EQ(screen(canvas), (Events{"red 2,27 " + line, "text 2,43 A", "red 2,59 " + endMarker}));
    EXPECT_EQ(canvas.loads, 0);
    EXPECT_TRUE(badImages.empty());
}

// An existing file that does not load as a bitmap is loaded once, drawn as its red line and passed
// to the callback.
TEST_F(Images, AFileThatIsNotABitmapShowsItsLineInRedAndIsTold)
{
    const std::string other = dir.write("photo.jpg", "\xff\xd8\xff");
    const std::string line = "<img src=\"" + other + "\">";
    setLines({line, "A"});
    RecordingCanvas canvas;
    EXPECT_EQ(screen(canvas), (Events{"red 2,27 " + line, "text 2,43 A", "red 2,59 " + endMarker}));
    EXPECT_EQ(canvas.loads, 1);
    EXPECT_EQ(badImages, std::vector<std::string>{other});
}

// What the user is told of an image file that exists but is not drawn.
struct BadImageCase {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;
};

// Each case creates something at the path and names the reason the message should give.
// std::ofstream{path} with braces is a temporary that creates the empty file, where parentheses
// would declare a variable named path.
const BadImageCase badImageCases[] = {
    {"Folder", [](const std::string& path) { std::filesystem::create_directories(path); }, "is a folder, not a file"},
    {"Fifo", [](const std::string& path) { makeSpecialFile(SpecialKind::fifo, path); }, "is not a regular file"},
    {"NotABitmap", [](const std::string& path) { std::ofstream(path) << "\xff\xd8\xff"; }, "is not a Windows bitmap"},
    {"EmptyFile", [](const std::string& path) { std::ofstream{path}; }, "is not a Windows bitmap"},
};

class BadImage : public testing::TestWithParam<BadImageCase> {};

// The message quotes the path, adds the reason and says the mark-up line is shown instead.
TEST_P(BadImage, TheTextNamesWhy)
{
    const TempDir dir;
    const std::string path = dir.file("logo.bmp");
    GetParam().make(path);
    EXPECT_EQ(badImageText(path),
              "The image file \"" + path + "\" " + GetParam().reason + "; its mark-up line is shown instead.");
}

INSTANTIATE_TEST_SUITE_P(Files, BadImage, testing::ValuesIn(badImageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With every permission removed, opening the file fails for an ordinary account, and the message
// then carries the system's error text.
TEST(BadImageFile, OneThatCannotBeReadIsToldSo)
{
    const TempDir dir;
    const std::string path = dir.write("logo.bmp", "BM");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // A user who reads it anyway finds two bytes that make no bitmap.
    if (std::ifstream(path).good()) {
        EXPECT_EQ(badImageText(path),
                  "The image file \"" + path + "\" is not a Windows bitmap; its mark-up line is shown instead.");
        return;
    }
    EXPECT_EQ(badImageText(path),
              "The image file \"" + path + "\" cannot be read (Permission denied); its mark-up line is shown instead.");
}

// A folder named in src is reported like any bad image file, and its line is shown in red.
TEST_F(Images, AFolderShowsItsLineInRedAndIsTold)
{
    const std::string folder = dir.file("images");
    std::filesystem::create_directories(folder);
    const std::string line = "<img src=\"" + folder + "\">";
    setLines({line, "A"});
    RecordingCanvas canvas;
    EXPECT_EQ(screen(canvas), (Events{"red 2,27 " + line, "text 2,43 A", "red 2,59 " + endMarker}));
    EXPECT_EQ(badImages, std::vector<std::string>{folder});
}

// Images do not count toward the scroll position: the logo after the skipped A and B is drawn at
// the top and pushes C 100 pixels down.
TEST_F(Images, ImagesAreDrawnWhateverTheScrollPosition)
{
    setLines({"A", "B", logoLine, "C"});
    view.verticalPosition = 2;
    RecordingCanvas canvas = canvasWithLogo(96);
    EXPECT_EQ(screen(canvas), (Events{"image 2,27 200x100 logo.bmp", "text 2,127 C", "red 2,143 " + endMarker}));
}

// The logo placed on page 1 is also drawn at the top of page 2, before B, which then starts 300
// dots down.
TEST_F(Images, ImagesAreDrawnOnEveryPrintedPage)
{
    setLines({"A", logoLine, "<page>", "B"});
    RecordingCanvas page1 = canvasWithLogo(300);
    EXPECT_EQ(printer(page1, 1), (Events{"text 0,0 A", "image 0,50 600x300 logo.bmp"}));
    RecordingCanvas page2 = canvasWithLogo(300);
    EXPECT_EQ(printer(page2, 2), (Events{"image 0,0 600x300 logo.bmp", "text 0,300 B"}));
}

} // namespace
