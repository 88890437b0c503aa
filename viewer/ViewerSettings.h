#pragma once

#include <array>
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
