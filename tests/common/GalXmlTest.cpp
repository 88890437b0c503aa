/*
 * Tests GalXmlDecode, GalXmlEscape and the GalXmlWriterState writer. Each decode result is checked
 * against decodeByPasses, which works pass after pass, both on fixed cases and on 20000 random
 * texts, so the single call must reach the same end result. The writer tests trace attribute
 * quoting under both escaping settings. They also trace the indentation by nesting depth that each
 * document's own state carries.
 */
#include "common/GalXml.h"
#include "tests/support/DecodeByPasses.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>

TEST(GalXmlDecode, References)
{
    struct Case {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"named entity", "Smith &amp; Jones", "Smith & Jones"},
        {"character reference", "&#65;B", "AB"},
        {"reference to a high byte", "&#233;", "\xE9"},
        {"doubly escaped", "&amp;lt;", "<"},
        {"triply escaped ampersand", "&amp;amp;amp;", "&"},
        {"apos is not decoded", "O&apos;Neil", "O&apos;Neil"},
        {"no ampersand", "plain text", "plain text"},
        {"all four entities, every occurrence", "&quot;&lt;&gt;&amp;&quot;&lt;", "\"<>&\"<"},
        {"names match exactly", "&LT;&Amp;", "&LT;&Amp;"},
        {"reference to 0 adds nothing", "a&#0;b", "ab"},
        {"leading zeros", "&#0065;", "A"},
        {"above 255 stays, later ones decode", "&#256;&amp;&#66;", "&#256;&B"},
        {"huge number stays", "&#99999999999999999999;x&lt;", "&#99999999999999999999;x<"},
        {"hexadecimal stays", "&#x41;&#65;", "&#x41;A"},
        {"missing semicolon stays", "&#65 &#66;", "&#65 B"},
        {"no digits stays", "&#;&gt;", "&#;>"},
        {"unknown entity stays", "&nbsp;&amp;", "&nbsp;&"},
        {"lone ampersands stay", "a & b &", "a & b &"},
        {"decoded ampersand starts a reference", "&#38;lt;", "<"},
        {"decoded semicolon ends a reference", "&lt&#59;", "<"},
        {"decoded hash makes a character reference", "&&#35;65;", "A"},
        {"decoded ampersand and digits", "&amp;#&#54;&#53;;", "A"},
        {"nested escapes", "&amp;#38;amp;", "&"},
        {"reference to a semicolon alone", "&#59;", ";"},
    };
    // Decoding works on its own output: "&amp;lt;" becomes "&lt;" and then "<", and a decoded
    // "&#38;" starts a new reference. Only lower-case amp, lt, gt and quot decode; a character
    // reference must be decimal, end with ";" and stay at or below 255, and 0 adds no byte.
    for (const Case& c : cases) {
        EXPECT_EQ(GalXmlDecode(c.in), c.out) << c.name;
        EXPECT_EQ(decodeByPasses(c.in), c.out) << c.name << " (passes)";
    }
}

TEST(GalXmlDecode, SameResultAsPassAfterPass)
{
    // Random texts built from the pieces references are made of.
    static const char* const pieces[] = {"&", "#", ";",  "amp", "lt", "gt", "quot",  "apos", "0",     "3",     "5",
                                         "8", "6", "25", "x",   "a",  " ",  "&amp;", "&#",   "&#38;", "&#59;", "&#35;"};
    // The fixed seed makes every run test the same texts.
    std::mt19937 random(20140526);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[piece(random)];
        // ASSERT stops at the first differing text, which the message prints.
        ASSERT_EQ(GalXmlDecode(text), decodeByPasses(text)) << text;
    }
}

TEST(GalXmlDecode, LongTextsAreDecodedWhole)
{
    std::string in, out;
    for (int i = 0; i < 100000; ++i) {
        in += "&amp;amp;&#65;";
        out += "&A";
    }
    EXPECT_EQ(GalXmlDecode(in), out);
    // A reference with 200000 digits is too large for any number and is kept as written, while the
    // "&lt;" after it still decodes.
    EXPECT_EQ(GalXmlDecode("&#" + std::string(200000, '1') + ";&lt;"), "&#" + std::string(200000, '1') + ";<");
}

TEST(GalXmlEscape, Values)
{
    struct Case {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"ampersand", "R&D", "R&amp;D"},
        {"entity already escaped", "R&amp;D", "R&amp;D"},
        {"character reference already escaped", "R&#38;D", "R&#38;D"},
        {"hexadecimal reference already escaped", "R&#x26;D", "R&#x26;D"},
        {"angle brackets", "a<b>c", "a&lt;b&gt;c"},
        {"tab", "a\tb", "a&#9;b"},
        {"trailing blanks removed", "abc   ", "abc"},
        {"leading blanks kept", "  abc", "  abc"},
        {"double quote", "say \"hi\"", "say &quot;hi&quot;"},
        {"high byte", "Andr\xE9", "Andr&#233;"},
        {"byte 127 passes", "a\x7F", "a\x7F"},
        {"amp without its semicolon", "&ampx", "&amp;ampx"},
        {"hash without digits", "&#;", "&amp;#;"},
        {"reference without semicolon", "&#12 ", "&amp;#12"},
        {"other entity escaped", "&lt;", "&amp;lt;"},
        {"ampersand at the end", "a&", "a&amp;"},
        {"reference beyond Unicode", "&#99999999;", "&amp;#99999999;"},
    };
    // Well-formed references are left alone: a named amp, and decimal or hexadecimal references
    // within Unicode. Every other ampersand is escaped, tabs and bytes above 127 become decimal
    // references, byte 127 passes, and trailing blanks go.
    for (const Case& c : cases)
        EXPECT_EQ(GalXmlEscape(c.in, true), c.out) << c.name;
    // With escaping off only the trailing blanks are removed, and the tab ends the trimming.
    EXPECT_EQ(GalXmlEscape("R&D <x>\t  ", false), "R&D <x>\t");
}

TEST(GalXmlWriter, Attributes)
{
    struct Case {
        const char* name;
        bool escaping;
        std::string value, written;
    } cases[] = {
        {"plain value in double quotes", true, "Smith", " name=\"Smith\""},
        {"double quotes escaped, single quotes used", true, "6'2\" tall", " name='6&apos;2&quot; tall'"},
        {"double quotes between single quotes", true, "say \"hi\"", " name='say &quot;hi&quot;'"},
        {"escaping off keeps double quotes", false, "say \"hi\"", " name='say \"hi\"'"},
        {"escaping off, single quote escaped", false, "O'Neil \"Big\"", " name='O&apos;Neil \"Big\"'"},
        {"single quote in double quotes stays", true, "O'Neil", " name=\"O'Neil\""},
        {"escaping off trims only", false, "R&D  ", " name=\"R&D\""},
        {"empty value", true, "", " name=\"\""},
    };
    // A value with a double quote goes in single quotes, with its single quotes written as &apos;,
    // and with escaping its double quotes become &quot;. Otherwise double quotes surround it and
    // single quotes stay. Escaping off still trims trailing blanks.
    for (const Case& c : cases) {
        GalXmlWriterState writer;
        writer.escaping = c.escaping;
        std::ostringstream out;
        GalXmlAttr(writer, out, "name", c.value);
        EXPECT_EQ(out.str(), c.written) << c.name;
    }
}

TEST(GalXmlWriter, ElementsAndIndentation)
{
    GalXmlWriterState writer;
    std::ostringstream out;
    GalXmlOpen(writer, out, "empty");
    GalXmlIntAttr(out, "n", -12);
    GalXmlFlag(out, "final");
    // An empty name closes the open tag as an empty element and a name writes an end tag; either
    // way the depth drops back, here to 0.
    GalXmlClose(writer, out, "");
    EXPECT_EQ(writer.depth, 0);

    GalXmlOpen(writer, out, "report");
    out << ">\n";
    GalXmlOpen(writer, out, "row");
    GalXmlAttr(writer, out, "team", "Lions");
    // A blank name counts as empty, giving "/>".
    GalXmlClose(writer, out, "   ");
    GalXmlOpen(writer, out, "group");
    out << ">\n";
    GalXmlOpen(writer, out, "cell");
    GalXmlClose(writer, out, "");
    // Before an end tag the caller writes the indent itself, which lines the end tag up with its
    // start tag.
    GalXmlIndent(writer, out);
    GalXmlClose(writer, out, "group");
    GalXmlIndent(writer, out);
    GalXmlClose(writer, out, "report");
    EXPECT_EQ(writer.depth, 0);
    EXPECT_EQ(out.str(), "<empty n=\"-12\" final/>\n"
                         "<report>\n"
                         "  <row team=\"Lions\"/>\n"
                         "  <group>\n"
                         "    <cell/>\n"
                         "  </group>\n"
                         "</report>\n");
}

// Each document keeps its own depth and escaping: one written while another
// is open starts at the left margin and escapes by its own switch.
TEST(GalXmlWriter, TwoDocumentsKeepTheirOwnState)
{
    GalXmlWriterState first;
    std::ostringstream a;
    GalXmlOpen(first, a, "outer");
    a << ">\n";
    // Depth 0 with escaping on, kept apart from the first document, which is still open at depth
    // 1.
    GalXmlWriterState second{0, true};
    std::ostringstream b;
    GalXmlOpen(second, b, "e");
    GalXmlAttr(second, b, "v", "R&D");
    GalXmlClose(second, b, "");
    EXPECT_EQ(b.str(), "<e v=\"R&amp;D\"/>\n");
    EXPECT_EQ(first.depth, 1);
    EXPECT_EQ(second.depth, 0);
}
