#include "reports/xml/ReportXmlWriter.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct ReportXml : testing::Test {
    RpxWriter w;
    std::ostringstream out;

    ReportXml() { rpxWriterInit(w); }

    // Writes one element inside a report and returns its line.
    template <class Write> std::string inReport(Write write)
    {
        rpxWriterReset(w);
        rpxReportBegin(w, out);
        out.str("");
        write();
        const std::string line = out.str();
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
    EXPECT_EQ(w.xml.depth, 0);
}

TEST_F(ReportXml, FontAttributesAreWrittenOnceByTheNextElementThatCarriesThem)
{
    rpxReportBegin(w, out);
    rpxFont(w, out, "Arial Narrow", 9, 0, -1, -1);
    rpxRowBegin(w, out);
    rpxCell(w, out, "A", "", 0);
    rpxRowEnd(w, out);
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

TEST_F(ReportXml, FontWithAllFiveAttributes)
{
    EXPECT_EQ(inReport([&] { rpxFont(w, out, "Arial", 12, 1, 1, 0); }),
              "  <font font=\"Arial\" size=\"12\" bold italic nounderline/>\n");
    EXPECT_EQ(inReport([&] { rpxFont(w, out, "", 12, -1, -1, -1); }), "  <font size=\"12\"/>\n");
}

TEST_F(ReportXml, TheReportStartTagCarriesItsOptions)
{
    w.fontName = "Arial";
    w.bold = 1;
    const RpxMargins margins{"0.5", "0.25", "", " "};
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
    rpxReportBegin(w, out, nullptr, &paper, &pen);
    rpxReportEnd(w, out);
    EXPECT_EQ(out.str(), "<report>\n</report>\n");
}

struct CenterCase {
    const char* name;
    const char* center;
    bool caption;
    const char* line;
};

class TitleCenter : public ReportXml, public testing::WithParamInterface<CenterCase> {};

TEST_P(TitleCenter, Line)
{
    const CenterCase& c = GetParam();
    EXPECT_EQ(inReport([&] { rpxTitle(w, out, "T", c.center, c.caption); }), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TitleCenter,
    testing::Values(CenterCase{"oneIsHalf", "1", false, "  <title center=\"1/2\" text=\"T\"/>\n"},
                    CenterCase{"noIsEmpty", "no", false, "  <title center=\"\" text=\"T\"/>\n"},
                    CenterCase{"emptyIsLeftOut", "", false, "  <title text=\"T\"/>\n"},
                    CenterCase{"blanksAreLeftOut", "   ", false, "  <title text=\"T\"/>\n"},
                    CenterCase{"otherUnchanged", "3.8", false, "  <title center=\"3.8\" text=\"T\"/>\n"},
                    CenterCase{"caption", "1", true, "  <title center=\"1/2\" caption text=\"T\"/>\n"}),
    [](const testing::TestParamInfo<CenterCase>& info) { return info.param.name; });

TEST_F(ReportXml, TextWithCenterAndHover)
{
    EXPECT_EQ(inReport([&] { rpxText(w, out, "LONGEST", true, "1"); }),
              "  <text center=\"1\" hover text=\"LONGEST\"/>\n");
    EXPECT_EQ(inReport([&] { rpxText(w, out, "", false, ""); }), "  <text text=\"\"/>\n");
}

struct TabCase {
    const char* name;
    int code;
    const char* line;
};

class TabAlignment : public ReportXml, public testing::WithParamInterface<TabCase> {};

TEST_P(TabAlignment, Line)
{
    EXPECT_EQ(inReport([&] { rpxTab(w, out, 35, GetParam().code); }), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Codes, TabAlignment,
                         testing::Values(TabCase{"left", 256, "  <tab align=\"left\" width=\"35\"/>\n"},
                                         TabCase{"center", 1024, "  <tab align=\"center\" width=\"35\"/>\n"},
                                         TabCase{"otherIsRight", 512, "  <tab align=\"right\" width=\"35\"/>\n"},
                                         TabCase{"zeroIsRight", 0, "  <tab align=\"right\" width=\"35\"/>\n"}),
                         [](const testing::TestParamInfo<TabCase>& info) { return info.param.name; });

struct CoordCase {
    const char* name;
    bool restore;
    int flags;
    int slot;
    int count;
    const char* line;
};

class Coord : public ReportXml, public testing::WithParamInterface<CoordCase> {};

TEST_P(Coord, Line)
{
    const CoordCase& c = GetParam();
    EXPECT_EQ(inReport([&] {
                  if (c.restore)
                      rpxCoordRestore(w, out, c.flags, c.slot, c.count);
                  else
                      rpxCoordSave(w, out, c.flags, c.slot);
              }),
              c.line);
}

INSTANTIATE_TEST_SUITE_P(Flags, Coord,
                         testing::Values(CoordCase{"saveY", false, 2, 1, 0, "  <coord save y=\"1\"/>\n"},
                                         CoordCase{"saveXY", false, 3, 4, 0, "  <coord save x=\"4\" y=\"4\"/>\n"},
                                         CoordCase{"saveNothing", false, 8, 1, 0, "  <coord save/>\n"},
                                         CoordCase{"restoreY", true, 2, 1, 0, "  <coord restore y=\"1\"/>\n"},
                                         CoordCase{"restoreMaxY", true, 8, 2, 2,
                                                   "  <coord restore num=\"2\" ymax=\"2\"/>\n"},
                                         CoordCase{"restoreAll", true, 11, 3, 5,
                                                   "  <coord restore x=\"3\" y=\"3\" num=\"5\" ymax=\"3\"/>\n"}),
                         [](const testing::TestParamInfo<CoordCase>& info) { return info.param.name; });

TEST_F(ReportXml, SmallElements)
{
    EXPECT_EQ(inReport([&] { rpxLpi(w, out, 0); }), "  <lpi/>\n");
    EXPECT_EQ(inReport([&] { rpxLpi(w, out, 8); }), "  <lpi lpi=\"8\"/>\n");
    EXPECT_EQ(inReport([&] { rpxIndent(w, out, "4.50"); }), "  <indent x=\"4.50\"/>\n");
    EXPECT_EQ(inReport([&] { rpxPage(w, out, false); }), "  <page/>\n");
    EXPECT_EQ(inReport([&] { rpxPage(w, out, true); }), "  <page titles/>\n");
    EXPECT_EQ(inReport([&] { rpxHeaderCell(w, out, "Yds", "silver"); }),
              "  <th shadecolor=\"silver\" text=\"Yds\"/>\n");
    EXPECT_EQ(inReport([&] { rpxCell(w, out, "x", "", 12); }), "  <td maxwidth=\"12\" text=\"x\"/>\n");
    EXPECT_EQ(inReport([&] { rpxCellInt(w, out, -7, "", 0); }), "  <td text=\"-7\"/>\n");
    EXPECT_EQ(inReport([&] {
                  rpxRulerBegin(w, out, 3);
                  rpxRulerEnd(w, out);
              }),
              "  <ruler lines=\"3\">\n  </ruler>\n");
}

struct EscapeCase {
    const char* name;
    std::string text;
    std::string line;
};

class CellText : public ReportXml, public testing::WithParamInterface<EscapeCase> {};

TEST_P(CellText, Escaped)
{
    EXPECT_EQ(inReport([&] { rpxCell(w, out, GetParam().text, "", 0); }), "  <td " + GetParam().line + "/>\n");
}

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
    [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

TEST_F(ReportXml, OutsideAReportNothingIsEscaped)
{
    w.xml.escaping = false;
    EXPECT_FALSE(rpxInsideReport(w));
    rpxText(w, out, "a&b <c>", false, "");
    EXPECT_EQ(out.str(), "<text text=\"a&b <c>\"/>\n");

    rpxReportBegin(w, out);
    EXPECT_TRUE(rpxInsideReport(w));
    EXPECT_TRUE(w.xml.escaping);
    rpxReportEnd(w, out);
    EXPECT_FALSE(rpxInsideReport(w));
    EXPECT_FALSE(w.xml.escaping);
}

TEST_F(ReportXml, ResetClearsWhatIsPendingAndTheDepth)
{
    w.fontName = "Arial";
    w.size = 10;
    w.bold = 1;
    w.xml.depth = 5;
    rpxWriterReset(w);
    EXPECT_EQ(w.fontName, "");
    EXPECT_EQ(w.size, -1);
    EXPECT_EQ(w.bold, -1);
    EXPECT_EQ(w.italic, -1);
    EXPECT_EQ(w.underline, -1);
    EXPECT_EQ(w.reserved, 0);
    EXPECT_EQ(w.xml.depth, 0);
    rpxRowBegin(w, out);
    rpxRowEnd(w, out);
    EXPECT_EQ(out.str(), "<tr>\n</tr>\n");
}

TEST_F(ReportXml, AttributeRecords)
{
    RpxTableAttrs table{5, 3, 1, 0, "all", "gray"};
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
    rpxReruler(w, out, rules);
    rpxLpi(w, out, 6);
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
    const RpxRerulerAttrs rules{"box", "all", "all", "1", "2", "3", "4"};
    EXPECT_EQ(inReport([&] { rpxReruler(w, out, rules); }),
              "  <reruler scheme=\"box\" top=\"all\" bot=\"all\" ls=\"1\" rs=\"2\" vert=\"3\" horiz=\"4\"/>\n");
}

} // namespace
