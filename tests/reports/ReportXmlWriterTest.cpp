/*
 * Checks that the report XML writer turns calls on an RpxWriter and an output stream into indented
 * XML elements. Each test writes into one ostringstream and compares either the whole text or,
 * through inReport, only the lines one element produces one level inside a report. The writer
 * holds pending font attributes, a nesting depth that indents two blanks per level, and an
 * escaping flag that rpxReportBegin turns on and rpxReportEnd turns off. Parameterised suites
 * cover single-element attributes and cell-text escaping. The last tests cover the attribute
 * records and a whole nested table.
 */
#include "reports/xml/ReportXmlWriter.h"
#include "tests/reports/CaseName.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using reportcases::operator<<;

// Fixture for the tests here: a writer prepared by rpxWriterInit and a string stream that collects
// what each call writes.
struct ReportXml : testing::Test {
    RpxWriter w;
    std::ostringstream out;

    ReportXml() { rpxWriterInit(w); }

    // Writes one element inside a report and returns its line.
    template <class Write> std::string inReport(Write write)
    {
        // Resetting first clears pending font attributes and sets the depth to zero, so the
        // element sits exactly one level deep and carries only its own attributes.
        rpxWriterReset(w);
        rpxReportBegin(w, out);
        // Emptying the stream after the start tag leaves only what write produces, with its
        // two-blank indent.
        out.str("");
        write();
        const std::string line = out.str();
        // Closing after the capture brings the depth back to zero and turns escaping off, and the
        // end tag stays out of the returned text.
        rpxReportEnd(w, out);
        return line;
    }
};

TEST_F(ReportXml, AReportOfOneTitleHasFiveLines)
{
    rpxReportBegin(w, out);
    rpxTitlesBegin(w, out);
    rpxTitle(w, out, "Long Plays", "3.8", false);
    rpxTitlesEnd(w, out);
    rpxReportEnd(w, out);
    EXPECT_EQ(out.str(), "<report>\n"
                         "  <titles>\n"
                         "    <title center=\"3.8\" text=\"Long Plays\"/>\n"
                         "  </titles>\n"
                         "</report>\n");
    // Each begin call raises the depth and each end call lowers it, so this balanced sequence must
    // return it to zero.
    EXPECT_EQ(w.xml.depth, 0);
}

TEST_F(ReportXml, FontAttributesAreWrittenOnceByTheNextElementThatCarriesThem)
{
    rpxReportBegin(w, out);
    // rpxFont writes its element at once: 0 gives nobold, the two -1 values are left out, and
    // nothing stays pending for the tr that follows.
    rpxFont(w, out, "Arial Narrow", 9, 0, -1, -1);
    rpxRowBegin(w, out);
    rpxCell(w, out, "A", "", 0);
    rpxRowEnd(w, out);
    // Fields set on the writer are pending: the next element writes them in bold, italic,
    // underline order and clears them, so C carries none; 1 gives the bare name, 0 the no form.
    w.bold = 1;
    w.italic = 0;
    w.underline = 1;
    rpxText(w, out, "B", false, "");
    rpxText(w, out, "C", false, "");
    rpxReportEnd(w, out);
    EXPECT_EQ(out.str(), "<report>\n"
                         "  <font font=\"Arial Narrow\" size=\"9\" nobold/>\n"
                         "  <tr>\n"
                         "    <td text=\"A\"/>\n"
                         "  </tr>\n"
                         "  <text bold noitalic underline text=\"B\"/>\n"
                         "  <text text=\"C\"/>\n"
                         "</report>\n");
}

TEST_F(ReportXml, TheReportStartTagCarriesItsOptions)
{
    // Pending font name and bold go onto the report start tag, ahead of the margins.
    w.fontName = "Arial";
    w.bold = 1;
    // Empty and blank-only margins are left out, so only margintop and marginleft appear.
    const RpxMargins margins{"0.5", "0.25", "", " "};
    // Paper {1, 1} gives landscape and paper="legal", and pen {5, 2} gives shadeval and penwidth.
    const RpxPaper paper{1, 1};
    const RpxPen pen{5, 2};
    rpxReportBegin(w, out, &margins, &paper, &pen);
    rpxReportEnd(w, out);
    EXPECT_EQ(out.str(), "<report font=\"Arial\" bold margintop=\"0.5\" marginleft=\"0.25\" landscape "
                         "paper=\"legal\" shadeval=\"5\" penwidth=\"2\">\n"
                         "</report>\n");
}

TEST_F(ReportXml, ZeroOptionsAreLeftOut)
{
    const RpxPaper paper{0, 0};
    const RpxPen pen{0, 0};
    // A null margins pointer is accepted, and zero paper and pen values write no attribute.
    rpxReportBegin(w, out, nullptr, &paper, &pen);
    rpxReportEnd(w, out);
    EXPECT_EQ(out.str(), "<report>\n</report>\n");
}

// One element written inside a report, and its line.
struct ElementCase {
    const char* name;
    // Called with the fixture's writer and stream once the report is open.
    void (*write)(RpxWriter&, std::ostream&);
    // Expected text at depth one: two leading blanks, the element and a newline.
    std::string line;
};

class OneElement : public ReportXml, public testing::WithParamInterface<ElementCase> {};

TEST_P(OneElement, Line)
{
    // inReport returns every line the case writes, so a case with several lines, such as a ruler,
    // is compared whole.
    EXPECT_EQ(inReport([&] { GetParam().write(w, out); }), GetParam().line);
}

using W = RpxWriter&;
using O = std::ostream&;

// A font value of 1 writes the bare name and 0 the no form; an empty name and -1 values write
// nothing, so size alone remains.
INSTANTIATE_TEST_SUITE_P(Fonts, OneElement,
                         testing::Values(ElementCase{"allFive", [](W w, O o) { rpxFont(w, o, "Arial", 12, 1, 1, 0); },
                                                     "  <font font=\"Arial\" size=\"12\" bold italic nounderline/>\n"},
                                         ElementCase{"sizeOnly", [](W w, O o) { rpxFont(w, o, "", 12, -1, -1, -1); },
                                                     "  <font size=\"12\"/>\n"}),
                         reportcases::caseName);

// A centre of "1" becomes "1/2" and "no" becomes an empty value; empty or blank centres drop the
// attribute, other values are written as given, and caption follows centre.
INSTANTIATE_TEST_SUITE_P(
    TitleCenter, OneElement,
    testing::Values(
        ElementCase{"oneIsHalf", [](W w, O o) { rpxTitle(w, o, "T", "1", false); },
                    "  <title center=\"1/2\" text=\"T\"/>\n"},
        ElementCase{"noIsEmpty", [](W w, O o) { rpxTitle(w, o, "T", "no", false); },
                    "  <title center=\"\" text=\"T\"/>\n"},
        ElementCase{"emptyIsLeftOut", [](W w, O o) { rpxTitle(w, o, "T", "", false); }, "  <title text=\"T\"/>\n"},
        ElementCase{"blanksAreLeftOut", [](W w, O o) { rpxTitle(w, o, "T", "   ", false); }, "  <title text=\"T\"/>\n"},
        ElementCase{"otherUnchanged", [](W w, O o) { rpxTitle(w, o, "T", "3.8", false); },
                    "  <title center=\"3.8\" text=\"T\"/>\n"},
        ElementCase{"caption", [](W w, O o) { rpxTitle(w, o, "T", "1", true); },
                    "  <title center=\"1/2\" caption text=\"T\"/>\n"}),
    reportcases::caseName);

// Unlike a title, a text keeps a centre of "1" as given; hover is a bare flag, and an empty text
// still writes text="".
INSTANTIATE_TEST_SUITE_P(
    Texts, OneElement,
    testing::Values(ElementCase{"centerAndHover", [](W w, O o) { rpxText(w, o, "LONGEST", true, "1"); },
                                "  <text center=\"1\" hover text=\"LONGEST\"/>\n"},
                    ElementCase{"empty", [](W w, O o) { rpxText(w, o, "", false, ""); }, "  <text text=\"\"/>\n"}),
    reportcases::caseName);

// 256 gives left and 1024 centre; other alignments, such as 512 and 0, are written as right.
INSTANTIATE_TEST_SUITE_P(
    TabAlignment, OneElement,
    testing::Values(
        ElementCase{"left", [](W w, O o) { rpxTab(w, o, 35, 256); }, "  <tab align=\"left\" width=\"35\"/>\n"},
        ElementCase{"center", [](W w, O o) { rpxTab(w, o, 35, 1024); }, "  <tab align=\"center\" width=\"35\"/>\n"},
        ElementCase{"otherIsRight", [](W w, O o) { rpxTab(w, o, 35, 512); }, "  <tab align=\"right\" width=\"35\"/>\n"},
        ElementCase{"zeroIsRight", [](W w, O o) { rpxTab(w, o, 35, 0); }, "  <tab align=\"right\" width=\"35\"/>\n"}),
    reportcases::caseName);

// In these cases 1 adds x and 2 adds y, both from the second argument, and 8 adds nothing to a
// save; on restore 8 adds num from the third argument and ymax from the second, so 11 gives all
// four.
INSTANTIATE_TEST_SUITE_P(
    Coord, OneElement,
    testing::Values(
        ElementCase{"saveY", [](W w, O o) { rpxCoordSave(w, o, 2, 1); }, "  <coord save y=\"1\"/>\n"},
        ElementCase{"saveXY", [](W w, O o) { rpxCoordSave(w, o, 3, 4); }, "  <coord save x=\"4\" y=\"4\"/>\n"},
        ElementCase{"saveNothing", [](W w, O o) { rpxCoordSave(w, o, 8, 1); }, "  <coord save/>\n"},
        ElementCase{"restoreY", [](W w, O o) { rpxCoordRestore(w, o, 2, 1, 0); }, "  <coord restore y=\"1\"/>\n"},
        ElementCase{"restoreMaxY", [](W w, O o) { rpxCoordRestore(w, o, 8, 2, 2); },
                    "  <coord restore num=\"2\" ymax=\"2\"/>\n"},
        ElementCase{"restoreAll", [](W w, O o) { rpxCoordRestore(w, o, 11, 3, 5); },
                    "  <coord restore x=\"3\" y=\"3\" num=\"5\" ymax=\"3\"/>\n"}),
    reportcases::caseName);

// Zero values are left out, so lpi 0 writes a bare lpi and a cell maxwidth of 0 writes none; a
// negative integer cell keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    SmallElements, OneElement,
    testing::Values(ElementCase{"lpiZero", [](W w, O o) { rpxLpi(w, o, 0); }, "  <lpi/>\n"},
                    ElementCase{"lpiEight", [](W w, O o) { rpxLpi(w, o, 8); }, "  <lpi lpi=\"8\"/>\n"},
                    ElementCase{"indent", [](W w, O o) { rpxIndent(w, o, "4.50"); }, "  <indent x=\"4.50\"/>\n"},
                    ElementCase{"page", [](W w, O o) { rpxPage(w, o, false); }, "  <page/>\n"},
                    ElementCase{"pageWithTitles", [](W w, O o) { rpxPage(w, o, true); }, "  <page titles/>\n"},
                    ElementCase{"headerCellShaded", [](W w, O o) { rpxHeaderCell(w, o, "Yds", "silver"); },
                                "  <th shadecolor=\"silver\" text=\"Yds\"/>\n"},
                    ElementCase{"cellMaxWidth", [](W w, O o) { rpxCell(w, o, "x", "", 12); },
                                "  <td maxwidth=\"12\" text=\"x\"/>\n"},
                    ElementCase{"cellInt", [](W w, O o) { rpxCellInt(w, o, -7, "", 0); }, "  <td text=\"-7\"/>\n"},
                    ElementCase{"rulerLines",
                                [](W w, O o) {
                                    // A ruler takes a start and an end line, and lines goes on the
                                    // start tag.
                                    rpxRulerBegin(w, o, 3);
                                    rpxRulerEnd(w, o);
                                },
                                "  <ruler lines=\"3\">\n  </ruler>\n"}),
    reportcases::caseName);

// A cell's text, escaped.
struct EscapeCase {
    const char* name;
    std::string text;
    std::string line;
};

class CellText : public ReportXml, public testing::WithParamInterface<EscapeCase> {};

TEST_P(CellText, Escaped)
{
    // The expected text is wrapped in the td element here, so each case gives only the attribute
    // with its quotes.
    EXPECT_EQ(inReport([&] { rpxCell(w, out, GetParam().text, "", 0); }), "  <td " + GetParam().line + "/>\n");
}

// Cell text loses trailing blanks and escapes &, < and >; &amp; and complete decimal or hex
// references ending in ; are kept, while other named entities, unterminated ones and &#; are
// escaped. Tabs and bytes above 127 become decimal references, so 0xE9 gives &#233;. Values are
// double-quoted unless they hold a double quote, which switches to single quotes with &quot;, and
// then any single quote becomes &apos;.
INSTANTIATE_TEST_SUITE_P(
    Values, CellText,
    testing::Values(EscapeCase{"markupCharacters", "R&D <b>", "text=\"R&amp;D &lt;b&gt;\""},
                    EscapeCase{"trailingBlanksDropped", "TOTALS   ", "text=\"TOTALS\""},
                    EscapeCase{"ampersandEntityKept", "R&amp;D", "text=\"R&amp;D\""},
                    EscapeCase{"characterReferenceKept", "R&#38;D", "text=\"R&#38;D\""},
                    EscapeCase{"hexReferenceKept", "R&#x26;D", "text=\"R&#x26;D\""},
                    EscapeCase{"incompleteAmp", "R&ampD", "text=\"R&amp;ampD\""},
                    EscapeCase{"incompleteReference", "R&#38D", "text=\"R&amp;#38D\""},
                    EscapeCase{"emptyReference", "&#;", "text=\"&amp;#;\""},
                    EscapeCase{"otherEntityEscaped", "&lt;", "text=\"&amp;lt;\""},
                    EscapeCase{"controlAndHighBytes", "a\tb\xe9", "text=\"a&#9;b&#233;\""},
                    EscapeCase{"singleQuoteInDoubleQuotes", "O'Neil", "text=\"O'Neil\""},
                    EscapeCase{"doubleQuotesInSingleQuotes", "the \"Z\"", "text='the &quot;Z&quot;'"},
                    EscapeCase{"bothQuotes", "say \"don't\"", "text='say &quot;don&apos;t&quot;'"}),
    reportcases::caseName);

TEST_F(ReportXml, OutsideAReportNothingIsEscaped)
{
    // Clearing the flag sets the state outside a report; at depth zero the text line also has no
    // indent.
    w.xml.escaping = false;
    EXPECT_FALSE(rpxInsideReport(w));
    rpxText(w, out, "a&b <c>", false, "");
    // Markup characters pass through unchanged while escaping is off.
    EXPECT_EQ(out.str(), "<text text=\"a&b <c>\"/>\n");

    rpxReportBegin(w, out);
    EXPECT_TRUE(rpxInsideReport(w));
    EXPECT_TRUE(w.xml.escaping);
    rpxReportEnd(w, out);
    EXPECT_FALSE(rpxInsideReport(w));
    // Ending the report switches escaping off again, so later writes outside a report are not
    // escaped.
    EXPECT_FALSE(w.xml.escaping);
}

TEST_F(ReportXml, ResetClearsWhatIsPendingAndTheDepth)
{
    w.fontName = "Arial";
    w.size = 10;
    w.bold = 1;
    w.xml.depth = 5;
    // Reset sets the font name empty, size and the three styles to -1, reserved to 0 and the depth
    // to 0.
    rpxWriterReset(w);
    EXPECT_EQ(w.fontName, "");
    EXPECT_EQ(w.size, -1);
    EXPECT_EQ(w.bold, -1);
    EXPECT_EQ(w.italic, -1);
    EXPECT_EQ(w.underline, -1);
    EXPECT_EQ(w.reserved, 0);
    EXPECT_EQ(w.xml.depth, 0);
    // With nothing pending and the depth at zero, the row tags carry no attributes and no indent.
    rpxRowBegin(w, out);
    rpxRowEnd(w, out);
    EXPECT_EQ(out.str(), "<tr>\n</tr>\n");
}

TEST_F(ReportXml, AttributeRecords)
{
    RpxTableAttrs table{5, 3, 1, 0, "all", "gray"};
    // Init overwrites every field whatever it held: counts and shading to 0, padding to 2, border
    // to none and the shade colour empty.
    rpxTableAttrsInit(table);
    EXPECT_EQ(table.rows, 0);
    EXPECT_EQ(table.cols, 0);
    EXPECT_EQ(table.shading, 0);
    EXPECT_EQ(table.padding, 2);
    EXPECT_EQ(table.border, "none");
    EXPECT_EQ(table.shadecolor, "");

    RpxRerulerAttrs rules{"none", "a", "b", "c", "d", "e", "f"};
    rpxRerulerAttrsInit(rules);
    EXPECT_EQ(rules.scheme, "none");
    EXPECT_EQ(rules.top + rules.bot + rules.ls + rules.rs + rules.vert + rules.horiz, "");
    rules.bot = "all";
    // Reset takes the scheme to use and clears the rules, so the bot set above is gone.
    rpxRerulerReset(rules, "grid");
    EXPECT_EQ(rules.scheme, "grid");
    EXPECT_EQ(rules.bot, "");
}

// A table as the long plays report writes it: the start tag at 2 blanks,
// ruler, header row and rows at 4, tabs and cells at 6.
TEST_F(ReportXml, ATableNestsItsRowsAndCells)
{
    RpxTableAttrs table;
    rpxTableAttrsInit(table);
    // Padding 0 keeps it off the start tag, as zero rows, cols and shading and an empty shade
    // colour are, while border none is written.
    table.padding = 0;
    RpxRerulerAttrs rules;
    rpxRerulerReset(rules, "none");

    rpxReportBegin(w, out);
    rpxTableBegin(w, out, table);
    rpxRulerBegin(w, out, 0);
    rpxTab(w, out, 3, rpxAlignRight);
    rpxTab(w, out, 35, rpxAlignLeft);
    rpxRulerEnd(w, out);
    rules.bot = "all";
    // Reruler always writes the scheme, then only the rules that are not empty.
    rpxReruler(w, out, rules);
    rpxLpi(w, out, 6);
    // Bold set before the header row goes onto trh; bold 0 set before the data row gives nobold on
    // tr, and each is written once.
    w.bold = 1;
    rpxHeaderRowBegin(w, out);
    rpxHeaderCell(w, out, "Yds", "");
    rpxHeaderCell(w, out, "Player(s)", "");
    rpxHeaderRowEnd(w, out);
    w.bold = 0;
    rules.bot = "";
    rpxReruler(w, out, rules);
    rpxRowBegin(w, out);
    rpxCellInt(w, out, 87, "", 0);
    rpxCell(w, out, "Smith from O'Neil", "", 0);
    rpxRowEnd(w, out);
    rpxTableEnd(w, out);
    rpxReportEnd(w, out);

    EXPECT_EQ(out.str(), "<report>\n"
                         "  <table border=\"none\">\n"
                         "    <ruler>\n"
                         "      <tab align=\"right\" width=\"3\"/>\n"
                         "      <tab align=\"left\" width=\"35\"/>\n"
                         "    </ruler>\n"
                         "    <reruler scheme=\"none\" bot=\"all\"/>\n"
                         "    <lpi lpi=\"6\"/>\n"
                         "    <trh bold>\n"
                         "      <th text=\"Yds\"/>\n"
                         "      <th text=\"Player(s)\"/>\n"
                         "    </trh>\n"
                         "    <reruler scheme=\"none\"/>\n"
                         "    <tr nobold>\n"
                         "      <td text=\"87\"/>\n"
                         "      <td text=\"Smith from O'Neil\"/>\n"
                         "    </tr>\n"
                         "  </table>\n"
                         "</report>\n");
}

TEST_F(ReportXml, TableAttributesWhenSet)
{
    // Every set field is written, in rows, cols, shading, padding, border, shadecolor order.
    const RpxTableAttrs table{4, 5, 1, 2, "all", "silver"};
    EXPECT_EQ(inReport([&] {
                  rpxTableBegin(w, out, table);
                  rpxTableEnd(w, out);
              }),
              "  <table rows=\"4\" cols=\"5\" shading=\"1\" padding=\"2\" border=\"all\" shadecolor=\"silver\">\n"
              "  </table>\n");
}

TEST_F(ReportXml, RerulerWritesEveryRuleThatIsSet)
{
    // The rules follow the scheme in top, bot, ls, rs, vert, horiz order.
    const RpxRerulerAttrs rules{"box", "all", "all", "1", "2", "3", "4"};
    EXPECT_EQ(inReport([&] { rpxReruler(w, out, rules); }),
              "  <reruler scheme=\"box\" top=\"all\" bot=\"all\" ls=\"1\" rs=\"2\" vert=\"3\" horiz=\"4\"/>\n");
}

} // namespace
