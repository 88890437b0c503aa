#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A small reader of rich-text (RTF) files for the help window: the text with
// its paragraphs, alignment, tab stops, bold, italic, underline, font sizes,
// colours, tabs and line breaks. Everything else (fonts, style sheets, pictures,
// document information, fields' instructions, unknown "\*" destinations) is
// passed over. No Qt here: the window turns the result into its document.

struct RtfColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const RtfColor&) const = default;
};

struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;           // font size in half points (\fs), 12 pt unless set
    std::optional<RtfColor> color; // none: the default text colour (\cf0 or no \cf)
    bool operator==(const RtfCharFormat&) const = default;
};

enum class RtfAlign { Left, Center, Right, Justify };

// Text of one format. UTF-8; '\t' is a tab, '\n' a line break inside the paragraph.
struct RtfRun {
    std::string text;
    RtfCharFormat format;
    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    RtfAlign align = RtfAlign::Left;
    std::vector<int> tabStops; // left tab stops (\tx) in twips from the left margin, ascending
    std::vector<RtfRun> runs;  // adjacent runs always differ in format

    // The paragraph's text without formats.
    std::string text() const;
};

struct RtfDocument {
    // False when the input did not begin with "{\rtf": its lines were then
    // taken as plain Windows-1252 text, one paragraph per line, no formats.
    bool isRtf = false;
    std::vector<RtfParagraph> paragraphs;

    // The paragraphs' texts joined by '\n'.
    std::string plainText() const;
};

// Limits that keep hostile input harmless: groups nested deeper than
// rtfMaxGroupDepth share the state of the deepest group kept (their braces
// still pair up), and font sizes are held between rtfMinHalfPoints and
// rtfMaxHalfPoints.
inline constexpr int rtfMaxGroupDepth = 256;
inline constexpr int rtfMinHalfPoints = 2;
inline constexpr int rtfMaxHalfPoints = 400;
inline constexpr int rtfMaxTabStops = 64;
inline constexpr int rtfMaxTabTwips = 31680; // 22 inches

// Reads the bytes of a file. Never fails: any input gives a document, in
// one pass over the input. Code-page characters (\'hh and bytes above 127)
// are taken as Windows-1252; \uN as Unicode, skipping the \ucN fall-back
// characters that follow it.
RtfDocument readRtf(std::string_view input);
