/*
 * Checks the RTF reader on small documents, each turned by describe into a compact picture of
 * paragraphs, alignment and run formats and compared with the expected one. A parameter table
 * covers text, formats, colours, alignment, characters, skipped destinations and cut or malformed
 * endings. Single tests cover tab stops, run merging, plain-text input, and limits on nesting,
 * word length and random input that must neither crash nor hang.
 */
#include "viewer/RtfReader.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace {

// A compact picture of a document: paragraphs on lines, a paragraph's
// alignment as <c>, <r> or <j> in front, a run with a format other than the
// default as {flags:text} (b, i, u, sN for N half points, #rrggbb), and a
// line break inside a paragraph as <br>.
std::string describe(const RtfDocument& doc)
{
    std::string out;
    for (size_t p = 0; p < doc.paragraphs.size(); ++p) {
        const RtfParagraph& para = doc.paragraphs[p];
        // A newline goes between paragraphs, not after each, so an empty paragraph shows as an
        // empty line: A, an empty paragraph and B give A\n\nB.
        if (p > 0)
            out += '\n';
        switch (para.align) {
        case RtfAlign::Center:
            out += "<c>";
            break;
        case RtfAlign::Right:
            out += "<r>";
            break;
        case RtfAlign::Justify:
            out += "<j>";
            break;
        case RtfAlign::Left:
            break;
        }
        for (const RtfRun& run : para.runs) {
            std::string text;
            for (char c : run.text)
                text += c == '\n' ? std::string("<br>") : std::string(1, c);
            const RtfCharFormat& f = run.format;
            std::string flags;
            if (f.bold)
                flags += 'b';
            if (f.italic)
                flags += 'i';
            if (f.underline)
                flags += 'u';
            // 24 half points is the size a run has unless told otherwise, so only other sizes are
            // flagged: \fs40 shows as s40.
            if (f.halfPoints != 24)
                flags += 's' + std::to_string(f.halfPoints);
            if (f.color) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "#%02x%02x%02x", f.color->red, f.color->green, f.color->blue);
                flags += hex;
            }
            // Runs of the default format appear as bare text, so an unformatted document reads as
            // its plain text.
            out += flags.empty() ? text : "{" + flags + ":" + text + "}";
        }
    }
    return out;
}

struct RtfCase {
    const char* name;
    std::string input;
    std::string expected;
};

// Shown as its name in the test list.
void PrintTo(const RtfCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfReaderTable : public ::testing::TestWithParam<RtfCase> {};

TEST_P(RtfReaderTable, Reads)
{
    const RtfDocument doc = readRtf(GetParam().input);
    // Every table input starts with the RTF opening, so each must be read as RTF and not fall back
    // to plain text.
    EXPECT_TRUE(doc.isRtf);
    EXPECT_EQ(describe(doc), GetParam().expected);
}

const RtfCase cases[] = {
    // Paragraphs
    {"paragraphs", R"({\rtf1 One\par Two\par})", "One\nTwo"},
    {"last_paragraph_without_par", R"({\rtf1 One\par Two})", "One\nTwo"},
    {"empty_paragraphs_kept", R"({\rtf1 A\par\par B})", "A\n\nB"},
    {"line_ends_in_the_file_are_not_text", "{\\rtf1 Two\r\nwords\n here}", "Twowords here"},
    {"escaped_line_end_is_a_paragraph", "{\\rtf1 A\\\nB}", "A\nB"},
    {"line_break_stays_in_the_paragraph", R"({\rtf1 a\line b})", "a<br>b"},
    {"tabs", R"({\rtf1 Key\tab Meaning\par})", "Key\tMeaning"},
    {"page_and_section_breaks", R"({\rtf1 a\page b\sect c})", "a\nb\nc"},
    // Character formats
    {"bold_on_and_off", R"({\rtf1 a\b b\b0 c})", "a{b:b}c"},
    {"group_restores_the_format", R"({\rtf1 {\i x}y})", "{i:x}y"},
    {"underline_and_ulnone", R"({\rtf1 \ul u\ulnone n\ul0 m})", "{u:u}nm"},
    {"other_underlines", R"({\rtf1 \uldb d\ul0 x})", "{u:d}x"},
    {"font_size", R"({\rtf1 \fs40 big\fs24 normal})", "{s40:big}normal"},
    {"font_size_without_value_is_twelve_points", R"({\rtf1 \fs30 a\fs b})", "{s30:a}b"},
    {"font_size_held_up", R"({\rtf1 \fs99999999999 huge})", "{s400:huge}"},
    {"font_size_held_down", R"({\rtf1 \fs0 tiny})", "{s2:tiny}"},
    {"plain_resets", R"({\rtf1 \b\i\fs36 x\plain y})", "{bis36:x}y"},
    {"formats_combine", R"({\rtf1 \b\i\ul all})", "{biu:all}"},
    // Colours
    {"colour_table",
     R"({\rtf1{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;}\cf1 red\cf2 blue\cf0 auto\cf9 none})",
     "{#ff0000:red}{#0000ff:blue}autonone"},
    {"colour_table_without_auto_entry", R"({\rtf1{\colortbl\red0\green128\blue0;}\cf0 green})", "{#008000:green}"},
    {"colour_component_held", R"({\rtf1{\colortbl ;\red999\green-5\blue7;}\cf1 x})", "{#ff0007:x}"},
    // Alignment
    {"alignment", R"({\rtf1 \qc centre\par\pard left\par\qr right\par\qj just})", "<c>centre\nleft\n<r>right\n<j>just"},
    {"alignment_at_the_paragraph_mark", R"({\rtf1 {\qc inside}\par})", "inside"},
    {"last_paragraph_keeps_its_alignment", R"({\rtf1 \qc only})", "<c>only"},
    // Characters
    {"hex_characters", R"({\rtf1 caf\'e9 \'80 \'93q\'94})", "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"},
    {"raw_high_bytes_are_windows_1252", "{\\rtf1 na\xEFve}", "na\xC3\xAFve"},
    {"unicode_with_fallback", R"({\rtf1 \u233?t\u233?})", "\xC3\xA9t\xC3\xA9"},
    {"unicode_negative", R"({\rtf1 \u-3?})", "\xEF\xBF\xBD"},
    {"unicode_fallback_of_two", R"({\rtf1 \uc2\u8364\'80\'80x})",
     "\xE2\x82\xAC"
     "x"},
    {"unicode_without_fallback", R"({\rtf1 \uc0\u8364 x})",
     "\xE2\x82\xAC"
     "x"},
    {"unicode_fallback_is_scoped", R"({\rtf1 {\uc2 \u8364 ab}\u8364 cd})",
     "\xE2\x82\xAC\xE2\x82\xAC"
     "d"},
    {"unicode_fallback_ends_with_the_group", R"({\rtf1 {\u233}x})", "\xC3\xA9x"},
    {"unicode_surrogate_pair", R"({\rtf1 \u-10179?\u-8704?})", "\xF0\x9F\x98\x80"},
    {"unicode_lone_surrogate", R"({\rtf1 \u-10179?x})", "\xEF\xBF\xBDx"},
    {"escaped_braces_and_backslash", R"({\rtf1 \\ \{ \}})", "\\ { }"},
    {"non_breaking_space_and_hyphens", R"({\rtf1 a\~b\-c\_d})",
     "a\xC2\xA0"
     "bc\xE2\x80\x91"
     "d"},
    {"symbol_words", R"({\rtf1 \lquote x\rquote\emdash\bullet})", "\xE2\x80\x98x\xE2\x80\x99\xE2\x80\x94\xE2\x80\xA2"},
    // Destinations that are not text
    {"font_table_and_style_sheet",
     R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1 Courier;}}{\stylesheet{\s0 Normal;}}\f0 Text})", "Text"},
    {"document_information", R"({\rtf1{\info{\title Secret}{\author Me}}Body})", "Body"},
    {"picture_data", R"({\rtf1 a{\pict\pngblip 89504e470d0a}b})", "ab"},
    {"ignorable_unknown_destination", R"({\rtf1 a{\*\generator Writer 1.0;}{\*\unknownthing x}b})", "ab"},
    {"field_shows_its_result", R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
    {"header_and_footer", R"({\rtf1{\header Page head}{\footer Foot}Body})", "Body"},
    {"binary_data_passed_over", "{\\rtf1 a\\bin3 {}}after}", "aafter"},
    {"unknown_words_ignored", R"({\rtf1 \nosuchword12 a\widowctrl b})", "ab"},
    // Ends
    {"text_after_the_document_ignored", R"({\rtf1 a}b)", "a"},
    {"unclosed_groups", R"({\rtf1 {\b a)", "{b:a}"},
    {"stray_closing_braces", R"({\rtf1 a}}}})", "a"},
    {"cut_after_a_backslash", "{\\rtf1 a\\", "a"},
    {"cut_inside_a_hex_character", R"({\rtf1 a\'4)", "a"},
    {"hex_control_characters_dropped_tab_kept", R"({\rtf1 a\'0d\'00\'09b})", "a\tb"},
    {"hex_without_digits", R"({\rtf1 a\'zz)", "azz"},
    {"empty_document", R"({\rtf1})", ""},
};

// Each case is named by its name field, so names must be unique and made only of letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderTable, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, TabStopsBelongToTheParagraphUntilPard)
{
    // Stops 2000, 720 and 2000 come out sorted with the duplicate gone. They carry into the next
    // paragraph after \par and are cleared only by \pard.
    const RtfDocument doc = readRtf(R"({\rtf1 \tx2000\tx720\tx2000 a\tab b\par c\par\pard d})");
    ASSERT_EQ(doc.paragraphs.size(), 3u);
    EXPECT_EQ(doc.paragraphs[0].tabStops, (std::vector<int>{720, 2000}));
    EXPECT_EQ(doc.paragraphs[1].tabStops, (std::vector<int>{720, 2000}));
    EXPECT_TRUE(doc.paragraphs[2].tabStops.empty());
}

TEST(RtfReader, TabStopsAreBounded)
{
    // -5 and 99999999 lie outside the allowed range, and with the 1000 more, the paragraph asks
    // for over rtfMaxTabStops stops.
    std::string input = "{\\rtf1 \\tx-5\\tx99999999 ";
    for (int i = 1; i <= 1000; ++i)
        input += "\\tx" + std::to_string(i);
    input += " a}";
    const RtfDocument doc = readRtf(input);
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& tabs = doc.paragraphs[0].tabStops;
    EXPECT_EQ(tabs.size(), static_cast<size_t>(rtfMaxTabStops));
    // The first stop is the -5 held up to 0 and the last is the huge value held down to
    // rtfMaxTabTwips, so both clamped extremes survive the cut to the cap.
    EXPECT_EQ(tabs.front(), 0);
    EXPECT_EQ(tabs.back(), rtfMaxTabTwips);
}

TEST(RtfReader, AdjacentRunsOfOneFormatMerge)
{
    // Bold text split by a group and a repeated \b still forms one run, since the format is the
    // same throughout.
    const RtfDocument doc = readRtf(R"({\rtf1 \b a{\b b}\b c})");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].text, "abc");
}

struct PlainCase {
    const char* name;
    std::string input;
    std::string expected;
};

// Shown as its name in the test list.
void PrintTo(const PlainCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfReaderPlain : public ::testing::TestWithParam<PlainCase> {};

TEST_P(RtfReaderPlain, NonRtfIsPlainText)
{
    const RtfDocument doc = readRtf(GetParam().input);
    // Input without the RTF opening at its first byte is plain text, and every run keeps the
    // default format.
    EXPECT_FALSE(doc.isRtf);
    EXPECT_EQ(doc.plainText(), GetParam().expected);
    for (const auto& p : doc.paragraphs)
        for (const auto& r : p.runs)
            EXPECT_EQ(r.format, RtfCharFormat{});
}

// Plain text keeps blank lines, turns CRLF into LF, drops a trailing line end and drops control
// bytes but keeps tabs. A leading space, or a brace followed by another word, is enough to make
// RTF-looking text plain.
INSTANTIATE_TEST_SUITE_P(Plain, RtfReaderPlain,
                         ::testing::Values(PlainCase{"lines", "line one\r\nline two\n", "line one\nline two"},
                                           PlainCase{"blank_lines_kept", "a\n\nb", "a\n\nb"},
                                           PlainCase{"windows_1252", "caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
                                           PlainCase{"rtf_braces_as_text", "{\\b not rtf}", "{\\b not rtf}"},
                                           PlainCase{"rtf_tag_not_at_the_start", " {\\rtf1 x}", " {\\rtf1 x}"},
                                           PlainCase{"control_bytes_dropped_tabs_kept", std::string("a\0b\tc", 5),
                                                     "ab\tc"},
                                           PlainCase{"empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, DeepNestingIsBoundedAndBracesStillPair)
{
    // This is far deeper than rtfMaxGroupDepth. The checked result shows that groups past the
    // limit still pair their braces, so y after all the closes is plain again.
    const int depth = 200000;
    std::string input = "{\\rtf1 ";
    for (int i = 0; i < depth; ++i)
        input += "{\\b ";
    input += "x";
    for (int i = 0; i < depth; ++i)
        input += "}";
    input += "y}";

    const RtfDocument doc = readRtf(input);

    EXPECT_EQ(describe(doc), "{b:x}y");
}

TEST(RtfReader, FormatsBelowTheDepthLimitAreRestored)
{
    std::string input = "{\\rtf1 ";
    // Two short of the limit so that, with the outer group, every level stays inside it and its
    // format is saved and restored.
    for (int i = 0; i < rtfMaxGroupDepth - 2; ++i)
        input += "{";
    input += "\\i a";
    for (int i = 0; i < rtfMaxGroupDepth - 2; ++i)
        input += "}";
    input += "b}";

    EXPECT_EQ(describe(readRtf(input)), "{i:a}b");
}

TEST(RtfReader, OverlongWordsAndNumbersAreHarmless)
{
    // A 100000-letter text run, a 100000-letter control word, a 5000-digit \fs argument and a \bin
    // count beyond any 32-bit integer. The checks stop before the \bin, whose count runs past the
    // end of the input.
    const std::string input = "{\\rtf1 " + std::string(100000, 'a') + "b\\" + std::string(100000, 'z') + " c\\fs" +
                              std::string(5000, '9') + " d\\bin99999999999999 e}";
    const RtfDocument doc = readRtf(input);
    EXPECT_EQ(doc.plainText().substr(0, 3), "aaa");
    EXPECT_NE(doc.plainText().find("c"), std::string::npos);
}

// Any input gives a document in one pass; a crash or a hang fails the run.
TEST(RtfReader, RandomTokenSoupNeverBreaksTheReader)
{
    // Fragments of control words, numbers, braces, a high byte and a line end, chosen so random
    // sequences reach the reader's cut, malformed and limit paths.
    const std::vector<std::string> tokens = {"{",    "}",      "\\",    "\\'",       "\\'a",       "\\u",   "\\u-",
                                             "\\uc", "\\bin",  "\\par", "\\*",       "\\colortbl", "\\red", ";",
                                             "\\fs", "\\cf",   "\\b",   "9",         "-",          " ",     "x",
                                             "\xFF", "\\pict", "\\~",   "\\fonttbl", "\r\n",       "\\qc"};
    // A fixed seed gives every run the same inputs, so a failure printed with its input can be
    // reproduced.
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        std::string input = "{\\rtf1";
        const int length = static_cast<int>(rng() % 200);
        for (int i = 0; i < length; ++i)
            input += tokens[rng() % tokens.size()];
        const RtfDocument doc = readRtf(input);
        size_t total = 0;
        for (const auto& p : doc.paragraphs)
            for (const auto& r : p.runs)
                total += r.text.size();
        // The bound allows four output bytes per input byte, the longest UTF-8 character; a larger
        // total would mean runaway output.
        EXPECT_LE(total, input.size() * 4) << input;
    }
}

} // namespace
