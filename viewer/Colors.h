#pragma once

#include <cstdint>

// Colours as the settings file keeps them: 0x00BBGGRR.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clNavy = 0x800000;   // dark blue
inline constexpr TColor clMaroon = 0x000080; // dark red

constexpr int colorRed(TColor c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int colorGreen(TColor c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int colorBlue(TColor c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr TColor colorFromRgb(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The five colours the viewer draws with.
struct ViewerPalette {
    TColor pageColor = 0xE1FFFF;
    TColor visBackColor = 0xEBEBEB;
    TColor homeBackColor = 0xEBEBEB;
    TColor visTextColor = 0x800000;
    TColor homeTextColor = 0x000080;
};

// The two owner-drawn lists of the viewer.
enum class MarkedList { Plays, Scoring };

// How one marked line is drawn: its colours (or the list's own, which are the
// selection colours on a selected line) and its font. The marker is never
// shown: the text is drawn from the second character.
struct MarkedLineStyle {
    bool listColors = true; // the list's own colours; back and text unused
    TColor back = 0;
    TColor text = 0;
    bool boldItalic = false;
};

// The style of a line by its first character (the marker, not shown): "V" and
// "H" the teams' colours; on the play list ">" a drive start, "<" a drive
// summary, "c" a comment and "s" a score line; anything else plain.
MarkedLineStyle markedLineStyle(char marker, MarkedList list, const ViewerPalette& palette);
