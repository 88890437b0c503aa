/*
 * Checks the report mark-up helpers against fixed inputs. It covers how one line is classed as a
 * directive or as printable text, and how numbers and image paths are read from directive lines.
 * It also covers how lines and pages are counted and labelled, how a report becomes copy text or
 * save text with CR LF endings, how text and files are split into lines, and how a path gives a
 * file name, a folder and a PDF name. Most checks are table-driven: each case struct carries a
 * name that reportcases::caseName turns into the test's name.
 */
#include "reports/markup/ReportMarkup.h"

#include "tests/reports/CaseName.h"
#include "tests/support/SpecialFileCases.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

using reportcases::operator<<;

// Builds a GalList in the order given, so a test can write a whole report as one brace list.
GalList<std::string> linesOf(std::initializer_list<std::string> texts)
{
    GalList<std::string> list;
    for (const std::string& t : texts)
        list.add(t);
    return list;
}

// Copies a GalList into a vector so that EXPECT_EQ can compare it with a brace-list vector.
std::vector<std::string> toVector(const GalList<std::string>& list)
{
    std::vector<std::string> out;
    for (const std::string& s : list)
        out.push_back(s);
    return out;
}

// One classification case: name becomes the test name, line is the raw report line and kind is
// what classifyMarkupLine must return for it.
struct KindCase {
    const char* name;
    const char* line;
    MarkupKind kind;
};

class MarkupKinds : public testing::TestWithParam<KindCase> {};

TEST_P(MarkupKinds, Classify)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(classifyMarkupLine(c.line), c.kind);
    // A line is printable exactly when it is classed as Text, so every directive, a page break
    // included, is kept out of the printable count.
    EXPECT_EQ(isPrintableLine(c.line), c.kind == MarkupKind::Text);
}

// Matching is exact and case-sensitive from the first character. A leading blank, upper case, a
// blank after an alias, an unknown alias or an unclosed <bold gives plain text. Text after a
// complete <page>, or a <size= with no number, still gives the directive.
INSTANTIATE_TEST_SUITE_P(
    Lines, MarkupKinds,
    testing::Values(
        KindCase{"size", "<size=12>", MarkupKind::Size}, KindCase{"lpi", "<lpi=8>", MarkupKind::Lpi},
        KindCase{"boldOn", "<bold>", MarkupKind::BoldOn}, KindCase{"boldOff", "</bold>", MarkupKind::BoldOff},
        KindCase{"centerOn", "<center>", MarkupKind::CenterOn},
        KindCase{"centerOff", "</center>", MarkupKind::CenterOff},
        KindCase{"image", "<img src=\"logo.bmp\">", MarkupKind::Image}, KindCase{"page", "<page>", MarkupKind::Page},
        KindCase{"pageWithMoreText", "<page> and more", MarkupKind::Page},
        KindCase{"sizeWithoutNumber", "<size=", MarkupKind::Size}, KindCase{"aliasCpi10", "<cpi10>", MarkupKind::Size},
        KindCase{"aliasCpi12", "<cpi12>", MarkupKind::Size}, KindCase{"aliasCpi17", "<cpi17>", MarkupKind::Size},
        KindCase{"aliasLpi6", "<lpi6>", MarkupKind::Lpi}, KindCase{"aliasLpi9", "<lpi9>", MarkupKind::Lpi},
        KindCase{"empty", "", MarkupKind::Text}, KindCase{"plain", "RUSHING", MarkupKind::Text},
        KindCase{"leadingBlank", " <page>", MarkupKind::Text}, KindCase{"upperCase", "<PAGE>", MarkupKind::Text},
        KindCase{"aliasWithTrailingBlank", "<lpi6> ", MarkupKind::Text},
        KindCase{"unknownAlias", "<cpi13>", MarkupKind::Text}, KindCase{"aliasLpi4", "<lpi4>", MarkupKind::Text},
        KindCase{"boldWithoutClose", "<bold", MarkupKind::Text}),
    reportcases::caseName);

// Reads the integer after '=': no digits or a non-digit give 0, a minus sign is kept, and a value
// past the int range stops at 2147483647.
TEST(MarkupNumber, LeadingIntegerAfterTheEqualsSign)
{
    EXPECT_EQ(markupNumber("<size=12>"), 12);
    EXPECT_EQ(markupNumber("<lpi=8>"), 8);
    EXPECT_EQ(markupNumber("<size=>"), 0);
    EXPECT_EQ(markupNumber("<size=x>"), 0);
    EXPECT_EQ(markupNumber("<lpi=-3>"), -3);
    EXPECT_EQ(markupNumber("<size=99999999999>"), 2147483647);
    // An alias has no '=', and the value it reads as is not simply the digits in its name: <cpi12>
    // gives 10 and <cpi15> gives 8, while <lpi7> gives 7.
    EXPECT_EQ(markupNumber("<cpi12>"), 10);
    EXPECT_EQ(markupNumber("<cpi15>"), 8);
    EXPECT_EQ(markupNumber("<lpi7>"), 7);
}

struct ImageCase {
    const char* name;
    const char* line;
    const char* path;
};

class ImagePaths : public testing::TestWithParam<ImageCase> {};

// Each case compares the path taken from an <img> line with the expected text.
TEST_P(ImagePaths, Path)
{
    EXPECT_EQ(markupImagePath(GetParam().line), GetParam().path);
}

// The path runs from after src= to the next double quote. Without quotes, or without a closing
// one, the rest of the line is kept with its closing bracket. Only the first src counts, and
// nothing after src= gives an empty path.
INSTANTIATE_TEST_SUITE_P(
    Lines, ImagePaths,
    testing::Values(ImageCase{"quoted", "<img src=\"logo.bmp\">", "logo.bmp"},
                    ImageCase{"quotedWithFolder", "<img src=\"c:\\art\\logo.bmp\">", "c:\\art\\logo.bmp"},
                    ImageCase{"noClosingQuote", "<img src=\"logo.bmp>", "logo.bmp>"},
                    ImageCase{"unquotedKeepsTheBracket", "<img src=logo.bmp>", "logo.bmp>"},
                    ImageCase{"firstSrcCounts", "<img src=\"a.bmp\" src=\"b.bmp\">", "a.bmp"},
                    ImageCase{"emptyQuotes", "<img src=\"\">", ""}, ImageCase{"nothingAfter", "<img src=", ""}),
    reportcases::caseName);

TEST(ReportCounts, LinesAndPagesLabel)
{
    GalList<std::string> lines;
    lines.add("<lpi6>");
    lines.add("<bold>");
    for (int i = 0; i < 45; ++i) {
        if (i == 15 || i == 30)
            lines.add("<page>");
        lines.add("line " + std::to_string(i));
    }
    const ReportCounts counts = countReport(lines);
    EXPECT_EQ(counts.printableLines, 45);
    EXPECT_EQ(counts.pages, 3);
    EXPECT_EQ(reportCountLabel(counts), "45 lines 3 pages");
    EXPECT_EQ(reportPositionLabel(10, counts.printableLines), "Line 11 of 45");
}

// An empty line is printable and an empty report still has one page. A <page> with trailing text
// still breaks, while one with a leading blank is one printable line. Only the page word drops its
// plural; 1 lines stays as it is.
TEST(ReportCounts, OnePageHasNoPluralAndAnEmptyReportCountsOnePage)
{
    EXPECT_EQ(reportCountLabel(countReport(linesOf({"a", "", "<size=7>", "b"}))), "3 lines 1 page");
    EXPECT_EQ(reportCountLabel(countReport(GalList<std::string>{})), "0 lines 1 page");
    EXPECT_EQ(reportCountLabel(countReport(linesOf({"<page>", "<page> x", " <page>"}))), "1 lines 3 pages");
}

TEST(ReportCopyText, PrintableLinesWithCrLfTabsKept)
{
    const auto lines = linesOf({"<cpi12>", "<lpi6>", "TITLE", "", "\tA\tB", "<img src=\"x.bmp\">", "<page>", "END"});
    // Directives and the image line are dropped, while empty lines and tabs stay. Every kept line,
    // the last one included, ends in CR LF.
    EXPECT_EQ(reportCopyText(lines), "TITLE\r\n\r\n\tA\tB\r\nEND\r\n");
}

TEST(ReportCopyText, OnlyDirectivesGiveTheEmptyText)
{
    // With no printable line nothing is written, not even a line end.
    EXPECT_EQ(reportCopyText(linesOf({"<size=10>", "<lpi8>", "<page>"})), "");
}

TEST(ReportSaveText, EveryLineWithCrLfMarkupIncluded)
{
    // Every line, directives included, is written with CR LF and its trailing tab kept; an empty
    // list gives empty text.
    EXPECT_EQ(reportSaveText(linesOf({"<lpi8>", "A", "", "B\t"})), "<lpi8>\r\nA\r\n\r\nB\t\r\n");
    EXPECT_EQ(reportSaveText(GalList<std::string>{}), "");
}

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class SplitLines : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, Lines)
{
    GalList<std::string> lines;
    splitReportLines(GetParam().text, lines);
    EXPECT_EQ(toVector(lines), GetParam().lines);
}

// LF and CR LF both end a line, and a last line without an end is kept. An empty text gives no
// lines, while a lone LF gives one empty line. A CR not followed by LF stays inside the line, and
// a 600-character line is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitLines,
    testing::Values(SplitCase{"lf", "a\nb\n", {"a", "b"}}, SplitCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"lastLineWithoutEnd", "a\nb", {"a", "b"}}, SplitCase{"empty", "", {}},
                    SplitCase{"oneEmptyLine", "\n", {""}},
                    SplitCase{"emptyLinesInside", "a\n\n\nb\n", {"a", "", "", "b"}},
                    SplitCase{"loneCrKept", "a\rb\n", {"a\rb"}},
                    SplitCase{"longLineWhole", std::string(600, 'x') + "\n", {std::string(600, 'x')}}),
    reportcases::caseName);

// The CR LF endings in the file are removed as splitReportLines removes them. A missing file or a
// folder makes the read return false and leaves the list empty.
TEST(ReadReportLines, ReadsAFileAndRefusesAMissingOne)
{
    TempDir dir;
    dir.write("long.sum", "<lpi8>\r\nA\r\n\tB\r\n");
    GalList<std::string> lines;
    EXPECT_TRUE(readReportLines(dir.file("long.sum"), lines));
    EXPECT_EQ(toVector(lines), (std::vector<std::string>{"<lpi8>", "A", "\tB"}));

    GalList<std::string> none;
    EXPECT_FALSE(readReportLines(dir.file("missing.sum"), none));
    EXPECT_FALSE(readReportLines(dir.path(), none));
    EXPECT_EQ(none.count(), 0);
}

TEST(ReadReportLines, ASpecialFileIsAMissingReport)
{
    // For each kind of special file made under the name long.sum, the read is refused as for a
    // missing report and the list stays empty.
    forEachSpecialFile("long.sum", [](const SpecialFile&) {
        GalList<std::string> lines;
        EXPECT_FALSE(readReportLines("long.sum", lines));
        EXPECT_EQ(lines.count(), 0);
    });
}

// The name part is what follows the last slash, or the whole path when there is none. The folder
// part keeps a lone root slash and is empty for a bare name.
TEST(ReportPaths, FileNameAndFolder)
{
    EXPECT_EQ(reportFileNamePart("/data/reports/long.sum"), "long.sum");
    EXPECT_EQ(reportFileNamePart("long.sum"), "long.sum");
    EXPECT_EQ(reportFileNamePart(""), "");
    EXPECT_EQ(reportFolderPart("/d/out/x.txt"), "/d/out");
    EXPECT_EQ(reportFolderPart("/x.txt"), "/");
    EXPECT_EQ(reportFolderPart("x.txt"), "");
}

// The PDF name appends .pdf to the whole file name, its extension included. A dot in a folder name
// does not count, and an empty path gives report.pdf.
TEST(ReportPaths, ThePdfOfAReportHasItsWholeFileName)
{
    EXPECT_EQ(reportPdfFileName("/data/reports/money.tem"), "money.tem.pdf");
    EXPECT_EQ(reportPdfFileName("/data/reports/money.cnf"), "money.cnf.pdf");
    EXPECT_EQ(reportPdfFileName("/data/v1.2/drives"), "drives.pdf");
    EXPECT_EQ(reportPdfFileName("long.sum"), "long.sum.pdf");
    EXPECT_EQ(reportPdfFileName(""), "report.pdf");
}

} // namespace
