/*
 * Tests TXmlEventParser, which scans text handed to setInputText and calls a begin, empty or end
 * handler for each tag it finds, exposing that tag's attributes through 1-based GetAttrName and
 * GetAttrValue. EventLog binds chosen handlers and writes every event into one string, so a table
 * of cases compares a whole parse against its expected log. The table shows that well-formedness
 * is never checked, that comments, CDATA, declarations and cut-off tags fire nothing, and that
 * values stay raw. Further tests cover the 64-attribute limit, index errors, handler exceptions,
 * rebinding handlers during a parse and nested parses started from a handler.
 */
#include "common/XmlEventParser.h"

#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace std::string_literals;
using namespace std::string_view_literals;

namespace {

// Bit flags choosing which of the three handlers EventLog binds; kAll binds every one.
constexpr unsigned kBegin = 1, kEmpty = 2, kEnd = 4, kAll = 7;

// Writes every event as "<name a=[value]>", "<name a=[value]/>" or "</name>",
// separated by blanks, so one string shows the whole parse.
class EventLog {
public:
    // Handlers left unbound stay empty, so the parser drops those events and the log never shows
    // them.
    explicit EventLog(std::string extraNameChars = "", unsigned bound = kAll)
    {
        parser.ExtraNameChars = std::move(extraNameChars);
        if (bound & kBegin)
            parser.OnBeginElement = [this](TXmlEventParser& p, std::string_view name) { add("<", p, name, ">"); };
        if (bound & kEmpty)
            parser.OnEmptyElement = [this](TXmlEventParser& p, std::string_view name) { add("<", p, name, "/>"); };
        if (bound & kEnd)
            parser.OnEndElement = [this](TXmlEventParser& p, std::string_view name) { add("</", p, name, ">"); };
    }

    // Sets the same options before every parse so one test's changes do not carry over;
    // setInputText runs the whole parse before returning, so the log is complete here.
    std::string parse(std::string_view text)
    {
        log_.clear();
        parser.Reset = true;
        parser.FlushOnEOL = false;
        parser.PreserveWhiteSpace = false;
        parser.setInputText(text);
        return log_;
    }

    TXmlEventParser parser;

private:
    // Attributes are read while the event is current, from index 1 through GetAttrCount; each
    // value is bracketed so an empty or missing value shows as [].
    void add(const char* open, TXmlEventParser& p, std::string_view name, const char* close)
    {
        if (!log_.empty())
            log_ += ' ';
        log_ += open;
        log_ += name;
        for (int i = 1; i <= p.GetAttrCount(); ++i)
            log_ += " "s.append(p.GetAttrName(i)).append("=[").append(p.GetAttrValue(i)).append("]");
        log_ += close;
    }

    std::string log_;
};

// One table row; extraNameChars defaults to empty so most rows give only three fields.
struct Case {
    const char* name;
    std::string_view input;
    std::string expected;
    std::string extraNameChars = "";
};

// gtest calls this overload to print a parameter, so failures show the case name instead of the
// raw struct bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class XmlEventParserCases : public testing::TestWithParam<Case> {};

TEST_P(XmlEventParserCases, GivesTheEventsTheTextSpells)
{
    EventLog log(GetParam().extraNameChars);
    EXPECT_EQ(log.parse(GetParam().input), GetParam().expected);
}

// Each name also becomes its test's suffix through the generator below, so names must be unique
// and use only letters, digits and underscores. In NulInValue the sv and s suffixes keep the
// embedded NUL, which a plain C string would cut off.
const Case kCases[] = {
    // Events, in document order.
    {"BeginAndEnd", "<a></a>", "<a> </a>"},
    {"EmptyElementHasNoBeginOrEnd", "<a/><b />", "<a/> <b/>"},
    {"Nested", "<fbgame><team vh=\"V\"><player uni=\"7\"><rush att=\"3\"/></player></team></fbgame>",
     "<fbgame> <team vh=[V]> <player uni=[7]> <rush att=[3]/> </player> </team> </fbgame>"},
    {"NameCaseKept", "<RUSH ATT=\"2\"></Rush>", "<RUSH ATT=[2]> </Rush>"},
    {"CrLfAndTextBetweenTags", "<a>\r\n  text\r\n  <b/>\r\n</a>\r\n", "<a> <b/> </a>"},
    {"StartTagOverSeveralLines", "<player\r\n  uni=\"7\"\r\n\tname='Ann Lee'\r\n/>",
     "<player uni=[7] name=[Ann Lee]/>"},
    {"EmptyText", "", ""},
    {"TextOnly", "no mark-up here", ""},

    // Well-formedness is never checked.
    {"UnmatchedEndTag", "</b><a>", "</b> <a>"},
    {"Misnested", "<a><b></a></b>", "<a> <b> </a> </b>"},
    {"NeverClosed", "<fbgame><team>", "<fbgame> <team>"},
    {"TwoRoots", "<a/><a/>", "<a/> <a/>"},

    // Element names: ASCII letters, digits and the extra characters.
    {"NameEndsAtOtherCharacter", "<rush_detail att=\"3\">", "<rush _detail=[] att=[3]>"},
    {"NameEndsAtColon", "<ns:tag a=\"1\"/>", "<ns :tag=[] a=[1]/>"},
    {"NameEndsAtNonAsciiLetter", "<caf\xe9 x=1>", "<caf \xe9=[] x=[1]>"},
    {"NameWithDigits", "<h2 x=1></h2>", "<h2 x=[1]> </h2>"},
    {"EndTagNameEndsAtOtherCharacter", "</rush_detail></a b=\"1\">", "</rush> </a>"},
    {"ExtraNameChars", "<rush_detail att=3></rush_detail>", "<rush_detail att=[3]> </rush_detail>", "_"},
    {"ExtraNameCharFirst", "<_x/>", "<_x/>", "_"},
    {"NoExtraNameCharFirst", "<_x/>", ""},
    {"MarkupCharsNeverExtra", "<a/><b>x</b>", "<a/> <b> </b>", "/>< "},

    // Attribute names run to white space, '=', '/' or '>'.
    {"AttrNameWithHyphen", "<team conf-record=\"3-1\"/>", "<team conf-record=[3-1]/>"},
    {"AttrNameEndsAtSlash", "<a b/c=1>", "<a b=[] c=[1]>"},
    {"AttrWithoutValue", "<a checked y=1 last>", "<a checked=[] y=[1] last=[]>"},
    {"AttrWithEmptyName", "<a =\"x\">", "<a =[x]>"},
    {"DuplicateAttrsKept", "<a x=1 x=2>", "<a x=[1] x=[2]>"},

    // Values: double, single or no quotes, always raw.
    {"ThreeQuotings", "<a x=\"1\" y='2' z=3>", "<a x=[1] y=[2] z=[3]>"},
    {"OtherQuoteInside", "<a x=\"it's\" y='say \"hi\"'>", "<a x=[it's] y=[say \"hi\"]>"},
    {"MarkupInsideQuotes", "<a x=\"1>0\" y=\"a<b\" z='/>'>", "<a x=[1>0] y=[a<b] z=[/>]>"},
    {"SpacesAroundEquals", "<a x = \"1\"\t y =\r\n2>", "<a x=[1] y=[2]>"},
    {"EmptyValues", "<a x=\"\" y='' z= >", "<a x=[] y=[] z=[]>"},
    {"UnquotedEndsAtSlashGt", "<a x=1/>", "<a x=[1]/>"},
    {"UnquotedKeepsSlash", "<a p=a/b q=c/ r=d>", "<a p=[a/b] q=[c/] r=[d]>"},
    {"ReferencesNotDecoded", "<a name=\"Smith &amp; Sons\" v='&#65;&lt;'>",
     "<a name=[Smith &amp; Sons] v=[&#65;&lt;]>"},
    {"ValueOverLines", "<a x=\"1\r\n2\">", "<a x=[1\r\n2]>"},
    {"NulInValue", "<a x=\"\0\"/>"sv, "<a x=[\0]/>"s},

    // Comments, CDATA, processing instructions and declarations fire nothing.
    {"XmlDeclaration", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a/>", "<a/>"},
    {"CommentHidesTags", "<!-- <b> </b> --><a/>", "<a/>"},
    {"CommentWithGt", "<!-- a > b --><c/>", "<c/>"},
    {"CdataHidesTags", "<a><![CDATA[<b></b>]]></a>", "<a> </a>"},
    {"DoctypeWithSubset", "<!DOCTYPE fbgame [ <!ENTITY x \"<y>\"> ]><a/>", "<a/>"},
    {"UnterminatedCommentEndsAtGt", "<!-- never closed <a x=1> <b/>", "<b/>"},
    {"UnterminatedPiEndsAtGt", "<?xml version=\"1.0\"><a/>", "<a/>"},
    {"UnterminatedCdataEndsAtGt", "<![CDATA[ x > y <a/>", "<a/>"},
    {"UnterminatedDoctypeRunsToEnd", "<!DOCTYPE [ <a/>", ""},

    // Malformed input produces what it spells.
    {"StrayLt", "a < b <<a/> <=x> <> </> </ a> <", "<a/>"},
    {"LtBreaksStartTag", "<a x=1<b y=\"2\">", "<a x=[1]> <b y=[2]>"},
    {"LtBreaksEndTag", "</a<b>", "</a> <b>"},
    {"LoneSlashSkipped", "<a / x=1>", "<a x=[1]>"},
    {"UnterminatedQuoteEndsAtGt", "<a x=\"1><b/>", "<a x=[1]> <b/>"},
    {"UnterminatedQuoteEndsAtLt", "<a x='1<b/>", "<a x=[1]> <b/>"},
    {"StrayQuotePairsWithNext", "<a x=\"1><b y=\"2\"/>", "<a x=[1><b y=] 2\"=[]/>"},

    // A tag cut off by the end of the text fires nothing.
    {"CutInAttributes", "<fbgame><team vh=\"V\"", "<fbgame>"},
    {"CutInQuote", "<fbgame><team vh=\"V", "<fbgame>"},
    {"CutAfterEquals", "<a x=", ""},
    {"CutAfterSlash", "<a/", ""},
    {"CutEndTag", "<fbgame></fbgame", "<fbgame>"},
    {"CutAfterName", "<fbgame", ""},
};

// The lambda turns each row's name into the generated test name.
INSTANTIATE_TEST_SUITE_P(Texts, XmlEventParserCases, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoundCase {
    const char* name;
    unsigned bound;
    std::string expected;
};

void PrintTo(const BoundCase& c, std::ostream* out)
{
    *out << c.name;
}

class XmlEventParserBound : public testing::TestWithParam<BoundCase> {};

// The same text under four bindings shows the scan is unchanged; only events without a handler
// vanish from the log.
TEST_P(XmlEventParserBound, UnboundEventsAreDropped)
{
    EventLog log("", GetParam().bound);
    EXPECT_EQ(log.parse("<player name=\"A\"><rush att=\"1\"/></player>"), GetParam().expected);
}

const BoundCase kBoundCases[] = {
    {"BeginAndEnd", kBegin | kEnd, "<player name=[A]> </player>"},
    {"EmptyOnly", kEmpty, "<rush att=[1]/>"},
    {"EndOnly", kEnd, "</player>"},
    {"None", 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Handlers, XmlEventParserBound, testing::ValuesIn(kBoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Seventy attributes on one tag: only the first 64 are kept, and the following tag counts again
// from its own single attribute.
TEST(XmlEventParser, KeepsTheFirst64Attributes)
{
    std::string text = "<a";
    for (int i = 1; i <= 70; ++i)
        text += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    text += "><b x=1/>";
    TXmlEventParser parser;
    int count = 0;
    std::string last;
    // Records the count and the last kept attribute, read at the count's own index because indices
    // run from 1.
    parser.OnBeginElement = [&](TXmlEventParser& p, std::string_view) {
        count = p.GetAttrCount();
        last = std::string(p.GetAttrName(count)) + "=" + std::string(p.GetAttrValue(count));
    };
    std::string next;
    parser.OnEmptyElement = [&](TXmlEventParser& p, std::string_view name) {
        next = std::string(name) + " " + std::to_string(p.GetAttrCount());
    };
    parser.setInputText(text);
    EXPECT_EQ(count, 64);
    EXPECT_EQ(last, "a64=64");
    EXPECT_EQ(next, "b 1");
}

TEST(XmlEventParser, IndexOutsideTheAttributesRaises)
{
    TXmlEventParser parser;
    int checked = 0;
    parser.OnBeginElement = [&](TXmlEventParser& p, std::string_view) {
        ASSERT_EQ(p.GetAttrCount(), 2);
        // Index 0 is rejected because indices start at 1, 3 is one past the two attributes, and
        // both int extremes must raise as well.
        for (const int index : {0, -1, 3, INT_MIN, INT_MAX}) {
            EXPECT_THROW(p.GetAttrName(index), XmlEventParserError) << index;
            EXPECT_THROW(p.GetAttrValue(index), XmlEventParserError) << index;
        }
        EXPECT_EQ(p.GetAttrValue(2), "2");
        ++checked;
    };
    // An end tag carries no attributes, so any index raises.
    parser.OnEndElement = [&](TXmlEventParser& p, std::string_view) {
        EXPECT_EQ(p.GetAttrCount(), 0);
        EXPECT_THROW(p.GetAttrName(1), XmlEventParserError);
        ++checked;
    };
    parser.setInputText("<a x=1 y=2></a>");
    EXPECT_EQ(checked, 2);
    // Once the parse has returned no attributes remain, and reading one raises.
    EXPECT_EQ(parser.GetAttrCount(), 0);
    EXPECT_THROW(parser.GetAttrValue(1), XmlEventParserError);
}

TEST(XmlEventParser, IndexErrorHasItsMessage)
{
    TXmlEventParser parser;
    parser.OnEmptyElement = [](TXmlEventParser& p, std::string_view) { (void)p.GetAttrName(2); };
    try {
        parser.setInputText("<a x=1/>");
        FAIL() << "no error raised";
    } catch (const XmlEventParserError& e) {
        EXPECT_EQ(std::string(e.what()), "XmlEventParser. Attribute index out of range.");
    }
}

TEST(XmlEventParser, OutOfMemoryRaisesTheParserError)
{
    TXmlEventParser parser;
    // A bad_alloc thrown from a handler comes out of setInputText as XmlEventParserError with the
    // out-of-memory message, and the attributes are cleared.
    parser.OnBeginElement = [](TXmlEventParser&, std::string_view) { throw std::bad_alloc(); };
    try {
        parser.setInputText("<a x=1>");
        FAIL() << "no error raised";
    } catch (const XmlEventParserError& e) {
        EXPECT_EQ(std::string(e.what()), "XmlEventParser. Out of memory.");
    }
    EXPECT_EQ(parser.GetAttrCount(), 0);
}

TEST(XmlEventParser, HandlerExceptionEndsTheParseAndLeavesNoAttributes)
{
    EventLog log;
    int seen = 0;
    // Replaces EventLog's begin handler, so begin events are counted rather than logged; the
    // second one throws.
    log.parser.OnBeginElement = [&](TXmlEventParser&, std::string_view) {
        if (++seen == 2)
            throw std::runtime_error("stop");
    };
    // The handler's exception passes through setInputText unchanged, and c is never reached.
    EXPECT_THROW(log.parse("<a x=1><b y=2><c z=3>"), std::runtime_error);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(log.parser.GetAttrCount(), 0);
    EXPECT_THROW(log.parser.GetAttrName(1), XmlEventParserError);

    // With the throwing handler cleared, the same parser parses normally again.
    log.parser.OnBeginElement = nullptr;
    EXPECT_EQ(log.parse("<a/></a>"), "<a/> </a>");
}

TEST(XmlEventParser, HandlerRebindingCountsFromTheNextParse)
{
    EventLog log;
    std::string names;
    // Begin handlers are taken when a parse starts: clearing the field inside the handler still
    // lets b fire in the same parse, while the next parse sees no begin handler, so only </b> is
    // logged.
    log.parser.OnBeginElement = [&](TXmlEventParser& p, std::string_view name) {
        p.OnBeginElement = nullptr; // destroys the bound handler while it runs
        names += name;
    };
    log.parse("<a><b>");
    EXPECT_EQ(names, "ab");
    EXPECT_EQ(log.parse("<a><b></b>"), "</b>");
}

TEST(XmlEventParser, NestedParseFromAHandlerLeavesTheOuterOneAlone)
{
    EventLog log;
    // Keeps EventLog's logging begin handler so the replacement can call it and then bind it again
    // for the inner parse.
    auto outer = log.parser.OnBeginElement;
    int countAfter = -1;
    log.parser.OnBeginElement = [&](TXmlEventParser& p, std::string_view name) {
        outer(p, name);
        p.OnBeginElement = outer;
        p.ExtraNameChars = "_";
        // The inner parse changes the handler and the name characters, yet the outer parse keeps
        // its own: c_d is still split at '_', and the count read after the inner parse is 0 even
        // though the outer tag had x=1.
        p.setInputText("<b_e y=2/>");
        countAfter = p.GetAttrCount();
    };
    EXPECT_EQ(log.parse("<a x=1><c_d/>"), "<a x=[1]> <b_e y=[2]/> <c _d=[]/>");
    EXPECT_EQ(countAfter, 0);
}

TEST(XmlEventParser, EarlierParseLeavesNothingBehind)
{
    EventLog log;
    // An open quote, an open comment and a changed set of name characters each must not affect the
    // next parse.
    EXPECT_EQ(log.parse("<a x=\"1"), "");
    EXPECT_EQ(log.parse("<b/><!-- open"), "<b/>");
    EXPECT_EQ(log.parse("<c/><!-- closed --><d/>"), "<c/> <d/>");
    log.parser.ExtraNameChars = "_";
    EXPECT_EQ(log.parse("<e_f/>"), "<e_f/>");
    log.parser.ExtraNameChars.clear();
    EXPECT_EQ(log.parse("<e_f/>"), "<e _f=[]/>");
}

} // namespace
