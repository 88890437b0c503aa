/*
 * Interprets the viewer's stored setting strings and writes colours back. Colour keys map to
 * palette fields through member pointers: reading sets a field only when its stored value parses
 * as hexadecimal, and writing formats every field as eight hex digits.
 */
#include "viewer/ViewerSettings.h"

#include "common/Settings.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <charconv>

bool controlEnabled(std::string_view value)
{
    // value[0] is read only after empty() is false, so an empty value enables the control.
    return value.empty() || value[0] != '0';
}

ResizeChoice resizeChoice(std::string_view value)
{
    ResizeChoice choice;
    const int steps = leadingInt(value);
    if (steps > 0) {
        choice.maximise = true;
        choice.zoomSteps = steps;
    } else if (!value.empty() && value[0] == '*') {
        choice.maximise = true;
    }
    return choice;
}

std::optional<TColor> colorSettingValue(std::string_view value)
{
    const size_t start = value.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    value.remove_prefix(start);
    if (value.size() >= 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
        value.remove_prefix(2);
    TColor colour = 0;
    // from_chars takes no "0x" prefix, which is why it is stripped first; it stops at the first
    // non-hex character, so "ff zz" gives 0xff, and a number too large for TColor fails.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), colour, 16);
    if (error != std::errc() || end == value.data())
        return std::nullopt;
    return colour;
}

std::string colorSettingText(TColor colour)
{
    return strFormat("0x%08x", static_cast<unsigned>(colour));
}

void readViewerColors(ViewerPalette& palette)
{
    for (const ColorKey& key : colorKeys)
        if (const std::optional<TColor> colour = colorSettingValue(readSetting(colorsSection, key.key, "")))
            palette.*key.colour = *colour;
}

void writeViewerColors(const ViewerPalette& palette)
{
    for (const ColorKey& key : colorWriteOrder)
        writeSetting(colorsSection, key.key, colorSettingText(palette.*key.colour));
}
