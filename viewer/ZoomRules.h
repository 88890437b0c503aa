#pragma once

#include <optional>

// The viewer's zoom as numbers: the levels, the factor of a step and how a
// control's bounds, font size and item height follow the level. Every level
// is worked out from the bounds a control has at the start level, so going
// back to a level gives back exactly the bounds it had there.

inline constexpr int startZoomLevel = 1;
// Twenty steps in from the start, about 6.7 times the start size: further
// steps would only push the bounds past what a window can be.
inline constexpr int maxZoomLevel = startZoomLevel + 20;
inline constexpr float zoomInFactor = 1.1f;
inline constexpr float zoomOutFactor = 0.92f;

// The level a step (+1 or -1) leads to; nothing when it would go below 0 or
// above maxZoomLevel, and then nothing changes.
std::optional<int> zoomLevelAfter(int level, int step);

// How a kind of control grows: labels and buttons are a pixel taller below
// the start level; a list sits right under its heading label.
enum class ZoomRule { Label, Button, Panel, ListBox };

struct ZoomBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ZoomBounds&) const = default;
};

// A length at a level: from the start level, multiplied by the step's factor
// once for every step and truncated toward zero each time.
int zoomedLength(int startLength, int level);
// A font size: one point for every step, never below 1.
int zoomedFontSize(int startSize, int level);
// A list's item height: a length, and one pixel more below the start level.
int zoomedItemHeight(int startHeight, int level);
// A control's bounds at a level; a list with a heading goes under the
// heading's bounds at the same level.
ZoomBounds zoomedBounds(ZoomRule rule, const ZoomBounds& start, int level,
                        const std::optional<ZoomBounds>& heading = std::nullopt);

// The graphic drive chart's font size, which no zoom step changes.
inline constexpr int driveGraphicFontSize = 7;

// The drive charts' font size: the graphic chart's while either list shows
// bars, else the text size.
int driveChartsFontSize(bool anyGraphic, int textFontSize);
