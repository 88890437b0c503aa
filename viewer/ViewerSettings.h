#pragma once

#include "viewer/Colors.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The viewer's keys in the program settings file, and what their values mean.

inline constexpr char controlsSection[] = "Controls";

// The status-line buttons a key of the Controls section can disable, in the
// order the keys are read; each defaults to "1".
enum class ViewerButton { Help, Plus, Minus, Copy, Print, Update, Colors, Pause };
struct ControlsKey {
    const char* key;
    ViewerButton button;
};
inline constexpr std::array<ControlsKey, 8> controlsKeys{{
    {"Help", ViewerButton::Help},
    {"Plus", ViewerButton::Plus},
    {"Minus", ViewerButton::Minus},
    {"Copy", ViewerButton::Copy},
    {"Print", ViewerButton::Print},
    {"Update", ViewerButton::Update},
    {"Colors", ViewerButton::Colors},
    {"Pause", ViewerButton::Pause},
}};
inline constexpr char controlsDefault[] = "1";

// Read on the first activation only.
inline constexpr char resizeKey[] = "Resize";
inline constexpr char resizeDefault[] = "0";

// A Controls value whose first character is "0" disables its button; any
// other value (the empty one too) enables it.
bool controlEnabled(std::string_view value);

// What the Resize value asks of the first activation.
struct ResizeChoice {
    bool maximise = false;
    int zoomSteps = 0;
};
// A leading integer above 0: maximised and that many zoom steps; otherwise
// a first character "*": maximised only; otherwise nothing.
ResizeChoice resizeChoice(std::string_view value);

// The five colours of the viewer, one key each, written as "0x%08x" of the
// 0x00BBGGRR value.
inline constexpr char colorsSection[] = "Colors";
struct ColorKey {
    const char* key;
    TColor ViewerPalette::*colour;
};
// The order they are read in.
inline constexpr std::array<ColorKey, 5> colorKeys{{
    {"ColorPageback", &ViewerPalette::pageColor},
    {"ColorVback", &ViewerPalette::visBackColor},
    {"ColorVtext", &ViewerPalette::visTextColor},
    {"ColorHback", &ViewerPalette::homeBackColor},
    {"ColorHtext", &ViewerPalette::homeTextColor},
}};
// The order they are written in.
inline constexpr std::array<ColorKey, 5> colorWriteOrder{
    {colorKeys[0], colorKeys[3], colorKeys[4], colorKeys[1], colorKeys[2]}};

// The colour a stored value gives: its hexadecimal number, with or without
// "0x"; nothing for a blank value or one that holds no such number (the
// colour then stays as it is).
std::optional<TColor> colorSettingValue(std::string_view value);
std::string colorSettingText(TColor colour);

// Reads the stored colours into the palette; a missing, blank or unreadable
// key leaves its colour.
void readViewerColors(ViewerPalette& palette);
// Writes all five keys.
void writeViewerColors(const ViewerPalette& palette);
