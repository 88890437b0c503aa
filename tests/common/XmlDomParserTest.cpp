/*
 * Tests xmlParseString on in-memory text, its column counting with and without UTF-8 stepping,
 * reference decoding by xmlDecodeText, and the error-text table. Each parse row gives the input,
 * the tag wanted as root, the expected code and position, and the tree flattened by dump. An empty
 * tag asks for the whole document, which is shown as #doc or as a declaration holding the rest.
 * Several tests feed a million nested elements, and the result is walked in a loop rather than
 * through the recursive dump.
 */
#include "common/XmlDomParser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// googletest calls this overload when it prints an XmlError in a failure message, so a failure
// shows the number together with its text.
void PrintTo(XmlError code, std::ostream* os)
{
    *os << static_cast<int>(code) << " (" << xmlErrorText(code) << ")";
}

namespace {

// The tree in document order: name ("?" for a declaration), then its items
// in brackets: @name=value (@name alone when it has no value), "text",
// {opening|clear text} and child elements.
std::string dump(const XmlElement& e)
{
    if (xmlIsEmpty(e))
        return "(empty)";
    // An element without a name is the document node, printed as #doc.
    std::string out(xmlElementName(e).value_or("#doc"));
    if (xmlIsDeclaration(e))
        out += "?";
    // Each order entry packs one item: the remainder by 4 gives its kind and the quotient gives
    // its index among items of that kind, so 9 means item 2 of kind 1.
    const auto order = xmlOrder(e);
    if (order.empty())
        return out;
    out += "[";
    for (size_t k = 0; k < order.size(); ++k) {
        if (k > 0)
            out += " ";
        const int index = order[k] / 4;
        switch (order[k] % 4) {
        case XmlKindChild:
            out += dump(xmlChildAt(e, index));
            break;
        case XmlKindAttribute:
            out += "@" + std::string(*xmlAttributeName(e, index));
            if (const auto v = xmlAttributeValue(e, index))
                out += "=" + std::string(*v);
            break;
        case XmlKindText:
            out += "\"" + std::string(*xmlTextAt(e, index)) + "\"";
            break;
        case XmlKindClear:
            out += "{" + std::string(xmlClearAt(e, index)->opening) + "|" + xmlClearAt(e, index)->text + "}";
            break;
        }
    }
    return out + "]";
}

// line and column hold the expected position, and tree holds dump's output, which is "(empty)" for
// the empty element.
struct ParseCase {
    const char* name;
    std::string_view input;
    std::string_view tag;
    XmlError code;
    int line;
    int column;
    const char* tree;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

class XmlParseStringTest : public ::testing::TestWithParam<ParseCase> {};

using E = XmlError;

// Positions are 1-based and point just past the end tag that raised the code. "<a><b></a>" is ten
// characters long and reports column 11, and a second line "  <b></a>" reports column 10. A
// warning still returns a tree, while an error returns the empty element. Line and column stay 0
// when no position applies. End tags match names in any letter case.
const ParseCase parseCases[] = {
    {"QuotedValuesAndText", "<a x=\"1\" y='2'>hi</a>", "a", E::None, 0, 0, "a[@x=1 @y=2 \"hi\"]"},
    {"UnquotedValueAndNoValue", "<a x=1 y>", "a", E::None, 0, 0, "a[@x=1 @y]"},
    {"AttributeWithoutValueBeforeClose", "<drive vh=\"V\" plays/>", "drive", E::None, 0, 0, "drive[@vh=V @plays]"},
    {"TrailingBlankSpaceOfTextIsTrimmed", "<a>  hi there \r\n\t</a>", "a", E::None, 0, 0, "a[\"hi there\"]"},
    {"UnmatchedEndTagClosesEnclosing", "<a><b></a>", "a", E::UnmatchedEndTagWarning, 1, 11, "a[b]"},
    {"UnmatchedEndTagClosesSeveral", "<a><b><c></a>", "a", E::UnmatchedEndTagWarning, 1, 14, "a[b[c]]"},
    {"UnmatchedEndTagPositionOnLaterLine", "<a>\n  <b></a>", "a", E::UnmatchedEndTagWarning, 2, 10, "a[b]"},
    {"UnmatchedEndTagParsingGoesOn", "<a><b></a><c/>", "", E::UnmatchedEndTagWarning, 1, 11, "#doc[a[b] c]"},
    {"EndTagMatchingNothingAtDocument", "<a></b>", "a", E::UnmatchedEndTag, 1, 8, "(empty)"},
    {"EndTagMatchingNothingUnwinds", "<a>\n<b>\n</c>", "a", E::UnmatchedEndTag, 3, 5, "(empty)"},
    {"EndTagInOtherLetterCase", "<drive></Drive>", "drive", E::None, 0, 0, "drive"},
    {"EndTagWithBlankBeforeClose", "<a><b></b ></a >", "a", E::None, 0, 0, "a[b]"},
    {"EndTagLongerThanName", "<a><ab></abc></a>", "a", E::UnmatchedEndTag, 1, 14, "(empty)"},
    {"NeverClosedRoot", "<a><b>x", "a", E::None, 0, 0, "a[b]"},
    {"TruncatedInsideStartTag", "<a><b x=", "a", E::None, 0, 0, "a[b]"},
    {"UnknownEntityInValue", "<a x='&foo;'/>", "a", E::UnknownCharacterEntity, 1, 13, "(empty)"},
    {"UnknownEntityInText", "<a>x &foo; y</a>", "a", E::UnknownCharacterEntity, 1, 15, "(empty)"},
    {"DecimalReferenceInValue", "<a x=\"&#233;\"/>", "a", E::None, 0, 0, "a[@x=\xE9]"},
    {"NamedEntitiesAnyCase", "<a x=\"&AMP;&Lt;&gT;&quot;&APOS;\"/>", "a", E::None, 0, 0, "a[@x=&<>\"']"},
    {"ReferencesInText", "<a>x &lt; y &#x41;&#X62;&#65;</a>", "a", E::None, 0, 0, "a[\"x < y AbA\"]"},
    {"ReferenceToZeroAddsNothing", "<a v=\"p&#0;q\">x&#0;y&#x00;z</a>", "a", E::None, 0, 0, "a[@v=pq \"xyz\"]"},
    {"ReferenceWithoutDigitsAddsNothing", "<a>x&#;y&#x;z</a>", "a", E::None, 0, 0, "a[\"xyz\"]"},
    {"ReferenceModulo256", "<a>&#321;&#x141;</a>", "a", E::None, 0, 0, "a[\"AA\"]"},
    {"ReferenceWithBadDigit", "<a>&#12a;</a>", "a", E::UnknownCharacterEntity, 1, 12, "(empty)"},
    {"ReferenceWithoutSemicolon", "<a x=\"&#65\"/>", "a", E::UnknownCharacterEntity, 1, 12, "(empty)"},
    {"TextBeforeCommentKeptAsWritten", "<a>a &amp; b<!--c--></a>", "a", E::None, 0, 0, "a[\"a &amp; b\" {<!--|c}]"},
    {"TextBeforeTagDecoded", "<a>a &amp; b<b/></a>", "a", E::None, 0, 0, "a[\"a & b\" b]"},
    {"CommentWithoutEnd", "<a><!-- x", "a", E::UnmatchedClearTagEnd, 1, 8, "(empty)"},
    {"EmptyComment", "<a><!----></a>", "a", E::None, 0, 0, "a[{<!--|}]"},
    {"CharacterDataSection", "<a><![CDATA[<b>&x;]]></a>", "a", E::None, 0, 0, "a[{<![CDATA[|<b>&x;}]"},
    {"PreBlockInAnyCase", "<a><pre>x <y></pre></a>", "a", E::None, 0, 0, "a[{<PRE>|x <y>}]"},
    {"ScriptBlock", "<a><SCRIPT>if (a<b) x();</script></a>", "a", E::None, 0, 0, "a[{<Script>|if (a<b) x();}]"},
    {"DoctypeBeforeRoot", "<!DOCTYPE fbgame><fbgame/>", "fbgame", E::None, 0, 0, "fbgame"},
    {"DocumentNodeWhenSeveralItems", "<!DOCTYPE fbgame><fbgame/>", "", E::None, 0, 0,
     "#doc[{<!DOCTYPE| fbgame} fbgame]"},
    {"RootInsideDeclaration", "<?xml version=\"1.0\" encoding='ISO-8859-1'?>\n<fbgame><venue/></fbgame>", "fbgame",
     E::None, 0, 0, "fbgame[venue]"},
    {"DeclarationHoldsTheRest", "<?xml version=\"1.0\" encoding='ISO-8859-1'?>\n<fbgame><venue/></fbgame>", "", E::None,
     0, 0, "xml?[@version=1.0 @encoding=ISO-8859-1 fbgame[venue]]"},
    {"DeclarationUnquotedValue", "<?xml version=1.0?>", "", E::None, 0, 0, "xml?[@version=1.0]"},
    {"DeclarationFlagLosesQuestionMark", "<?xml standalone?>", "", E::None, 0, 0, "xml?[@standalone]"},
    {"DeclarationLoneQuestionMarkDropped", "<?xml v='1' ?>", "", E::None, 0, 0, "xml?[@v=1]"},
    {"RootSearchedThroughNestedDeclarations", "<?xml a='1'?><?style b='2'?><x/><fbgame/>", "fbgame", E::None, 0, 0,
     "fbgame"},
    {"RootTagMatchesInAnyCase", "<FBGame id=\"1\"/>", "fbgame", E::None, 0, 0, "FBGame[@id=1]"},
    {"RootMissing", "<other><inner/></other>", "fbgame", E::FirstTagNotFound, 0, 0, "(empty)"},
    {"RootOnlyDeeperDoesNotCount", "<other><fbgame/></other><x/>", "fbgame", E::FirstTagNotFound, 0, 0, "(empty)"},
    {"RootAfterWarningKeepsWarning", "<other><b></other><fbgame/>", "fbgame", E::UnmatchedEndTagWarning, 1, 19,
     "fbgame"},
    {"TextOutsideRoot", "hello<a/>", "a", E::None, 0, 0, "a"},
    {"EmptyText", "", "a", E::FirstTagNotFound, 0, 0, "(empty)"},
    {"EmptyTextNoTag", "", "", E::None, 0, 0, "#doc"},
    {"TextEndsAtZeroByte", std::string_view("<a/>\0<b>", 8), "", E::None, 0, 0, "a"},
    {"MissingStartTagName", "<a>< >", "a", E::MissingStartTagName, 1, 7, "(empty)"},
    {"StartTagAtEnd", "<a><", "a", E::MissingStartTagName, 1, 5, "(empty)"},
    {"MissingEndTagName", "<a></>", "a", E::MissingEndTagName, 1, 7, "(empty)"},
    {"EndTagCutShort", "<a></a", "a", E::MissingEndTagName, 1, 7, "(empty)"},
    {"UnexpectedTokenForName", "<a =>", "a", E::UnexpectedToken, 1, 5, "(empty)"},
    {"UnexpectedTokenForValue", "<a x=<b>", "a", E::UnexpectedToken, 1, 7, "(empty)"},
    {"UnexpectedTokenAfterName", "<a x <b>", "a", E::UnexpectedToken, 1, 7, "(empty)"},
    {"UnterminatedQuoteReadAsText", "<a x=\"1 y=2>", "a", E::None, 0, 0, "a[@x=\"1 @y=2]"},
    {"QuoteEndedByTag", "<a>\"x<b/></a>", "a", E::None, 0, 0, "a[\"\"x\" b]"},
    {"SlashInsideTextIsText", "<a>1/2 and 3/></a>", "a", E::None, 0, 0, "a[\"1/2 and 3/>\"]"},
    {"LeadByteWithoutContinuationBeforeTag", "<a>\xC3</a>", "a", E::None, 0, 0, "a[\"\xC3\"]"},
};

TEST_P(XmlParseStringTest, GivesCodePositionAndTree)
{
    const ParseCase& c = GetParam();
    XmlParseResult result;
    const XmlElement e = xmlParseString(c.input, c.tag, result);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.line, c.line);
    EXPECT_EQ(result.column, c.column);
    EXPECT_EQ(dump(e), c.tree);
    // A result converts to true only for no error and for the unmatched end tag warning, the two
    // codes that still come with a tree.
    EXPECT_EQ(static_cast<bool>(result), c.code == E::None || c.code == E::UnmatchedEndTagWarning);
    // The growth step must read zero after every parse, whatever the input.
    EXPECT_EQ(xmlGrowthStep(), 0);
}

// Each instance is named after its row, so a failing case is reported by name.
INSTANTIATE_TEST_SUITE_P(Cases, XmlParseStringTest, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Columns count characters: UTF-8 sequences are one column each when the
// text is read as UTF-8, but only over real continuation bytes.
struct ColumnCase {
    const char* name;
    std::string_view input;
    bool utf8;
    int column;
};

void PrintTo(const ColumnCase& c, std::ostream* out)
{
    *out << c.name;
}

class XmlColumnTest : public ::testing::TestWithParam<ColumnCase> {};

// The first row is fourteen bytes long, so counting bytes puts the column past "</r>" at 15. With
// UTF-8 stepping, each two-byte sequence counts once, giving 13. A lead byte followed by only one
// real continuation byte counts as one column and the x counts as another, giving 13 instead of
// 14.
const ColumnCase columnCases[] = {
    {"Utf8TwoByteCharacters", "<r><a>\xC3\xA9\xC3\xA9</r>", true, 13},
    {"SingleByteCountsBytes", "<r><a>\xC3\xA9\xC3\xA9</r>", false, 15},
    {"Utf8ThreeByteCharacter", "<r><a>\xE2\x82\xAC</r>", true, 12},
    {"Utf8LeadWithoutContinuation", "<r><a>\xE2<b/></r>", true, 16},
    {"Utf8LeadWithOneOfThree", "<r><a>\xE2\x82x</r>", true, 13},
};

TEST_P(XmlColumnTest, CountsColumnsByCharacter)
{
    const ColumnCase& c = GetParam();
    XmlParseResult result;
    // Every row ends with </r> while <a> is still open, so each parse reports the unmatched end
    // tag warning and its column.
    xmlParseString(c.input, "r", result, XmlParserOptions{true, c.utf8});
    EXPECT_EQ(result.code, E::UnmatchedEndTagWarning);
    EXPECT_EQ(result.line, 1);
    EXPECT_EQ(result.column, c.column);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlColumnTest, ::testing::ValuesIn(columnCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A million unclosed <a> tags must all be kept as levels. The check walks down through first
// children in a loop, because dump would recurse a million calls deep.
TEST(XmlParseString, MillionNestedNeverClosedElements)
{
    std::string text;
    for (int i = 0; i < 1'000'000; ++i)
        text += "<a>";
    XmlParseResult result;
    XmlElement e = xmlParseString(text, "a", result);
    EXPECT_EQ(result.code, E::None);
    int depth = 0;
    while (!xmlIsEmpty(e)) {
        ++depth;
        e = xmlChildAt(e, 0);
    }
    EXPECT_EQ(depth, 1'000'000);
}

TEST(XmlParseString, MillionNestedClosedByOneForeignEndTag)
{
    std::string text;
    for (int i = 0; i < 1'000'000; ++i)
        text += "<a>";
    text += "</b>";
    XmlParseResult result;
    const XmlElement e = xmlParseString(text, "a", result);
    EXPECT_EQ(result.code, E::UnmatchedEndTag);
    // A million "<a>" make 3,000,000 characters and "</b>" adds four more, so the column just past
    // it is 3,000,005. No open element matches b, so the parse fails and returns the empty
    // element.
    EXPECT_EQ(result.column, 3'000'005);
    EXPECT_TRUE(xmlIsEmpty(e));
}

TEST(XmlParseString, MillionNestedAllClosed)
{
    std::string text;
    for (int i = 0; i < 1'000'000; ++i)
        text += "<a x=1>";
    for (int i = 0; i < 1'000'000; ++i)
        text += "</a>";
    XmlParseResult result;
    const XmlElement e = xmlParseString(text, "a", result);
    EXPECT_EQ(result.code, E::None);
    // Closing all million levels still leaves the root's attribute in place.
    EXPECT_EQ(xmlAttributeValue(e, 0), "1");
}

// Every prefix of the document, cut at every byte, must give a non-empty element exactly when the
// result converts to true. The full text is then checked item by item.
TEST(XmlParseString, EveryPrefixOfADocumentParsesSafely)
{
    const std::string doc = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                            "<!DOCTYPE fbgame>\n"
                            "<fbgame source='test'>\n"
                            "  <venue gameid=\"G1\" visid=\"AAA\" homeid=\"BBB\" neutral/>\n"
                            "  <!-- drives -->\n"
                            "  <drive vh=\"V\" plays=5 yards='&#52;&#x32;'>Caf\xE9 &amp; more<![CDATA[x]]></drive>\n"
                            "</fbgame>\n";
    for (size_t n = 0; n <= doc.size(); ++n) {
        XmlParseResult result;
        const XmlElement e = xmlParseString(std::string_view(doc).substr(0, n), "fbgame", result);
        if (result)
            EXPECT_FALSE(xmlIsEmpty(e)) << n;
        else
            EXPECT_TRUE(xmlIsEmpty(e)) << n;
    }
    XmlParseResult result;
    const XmlElement e = xmlParseString(doc, "fbgame", result);
    EXPECT_EQ(result.code, E::None);
    // The drive's text stays as written, "&amp;" included, because a CDATA section follows it
    // rather than a tag, as in the TextBeforeCommentKeptAsWritten row. The references in yards
    // decode to "42".
    EXPECT_EQ(dump(e), "fbgame[@source=test venue[@gameid=G1 @visid=AAA @homeid=BBB @neutral] {<!--| drives } "
                       "drive[@vh=V @plays=5 @yards=42 \"Caf\xE9 &amp; more\" {<![CDATA[|x}]]");
}

struct DecodeCase {
    const char* name;
    std::string_view input;
    // No value means xmlDecodeText rejects the text.
    std::optional<std::string> expected;
};

void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << c.name;
}

class XmlDecodeTextTest : public ::testing::TestWithParam<DecodeCase> {};

// Numeric references wrap modulo 256, so &#256; becomes zero and, like &#0;, adds nothing. A
// reference with more digits than any integer holds gives 0xFF. An ampersand that does not begin a
// complete reference ending in a semicolon makes the whole decode fail.
const DecodeCase decodeCases[] = {
    {"Plain", "no references", "no references"},
    {"Named", "&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
    {"NamedUpperCase", "&AMP;&LT;", "&<"},
    {"DecimalHighByte", "&#233;", "\xE9"},
    {"Hexadecimal", "&#x41;&#XfF;", "A\xFF"},
    {"ZeroAddsNothing", "a&#0;b&#256;c", "abc"},
    {"ManyDigitsStayInRange", "&#99999999999999999999999999999999;", "\xFF"},
    {"NoDigits", "a&#;b", "ab"},
    {"DecodedAmpersandNotDecodedAgain", "&amp;lt;", "&lt;"},
    {"UnknownName", "&foo;", std::nullopt},
    {"LoneAmpersand", "a & b", std::nullopt},
    {"AmpersandAtEnd", "a&", std::nullopt},
    {"HashAtEnd", "a&#", std::nullopt},
    {"NoSemicolon", "&#65", std::nullopt},
    {"BadDecimalDigit", "&#6F;", std::nullopt},
    {"BadHexDigit", "&#xG;", std::nullopt},
};

TEST_P(XmlDecodeTextTest, Decodes)
{
    EXPECT_EQ(xmlDecodeText(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlDecodeTextTest, ::testing::ValuesIn(decodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Codes index a table of texts. Code 22 is the first past its end and, like -1, gives "Unknown".
TEST(XmlErrorText, TableAndUnknownCodes)
{
    EXPECT_EQ(xmlErrorText(0), "No error");
    EXPECT_EQ(xmlErrorText(1), "Warning: Unmatched end tag");
    EXPECT_EQ(xmlErrorText(13), "Error: First Tag not found");
    EXPECT_EQ(xmlErrorText(15), "Error: unable to convert between UNICODE and MultiByte chars");
    EXPECT_EQ(xmlErrorText(21), "Error: Base64 decode output buffer is too small");
    EXPECT_EQ(xmlErrorText(22), "Unknown");
    EXPECT_EQ(xmlErrorText(-1), "Unknown");
    EXPECT_EQ(xmlErrorText(XmlError::UnknownCharacterEntity), "Error: Unknown character entity");
}

} // namespace
