/*
 * Computes zoomed sizes from a control's start-level values, never from its current ones; the
 * level itself moves by one per step within 0..maxZoomLevel.
 */
#include "viewer/ZoomRules.h"

#include <algorithm>

std::optional<int> zoomLevelAfter(int level, int step)
{
    // Only the sign of step counts: a step of +3 still moves one level.
    const int next = level + (step < 0 ? -1 : 1);
    if (next < 0 || next > maxZoomLevel)
        return std::nullopt;
    return next;
}

int zoomedLength(int startLength, int level)
{
    // Every level below the start gets one zoom-out factor: a start length of 100 gives 92.
    if (level < startZoomLevel)
        return static_cast<int>(static_cast<float>(startLength) * zoomOutFactor);
    int length = startLength;
    // Levels above maxZoomLevel are capped; truncating after each step, 100 at level 3 goes to 110
    // and then 121.
    for (int step = startZoomLevel; step < std::min(level, maxZoomLevel); ++step)
        length = static_cast<int>(static_cast<float>(length) * zoomInFactor);
    return length;
}

int zoomedFontSize(int startSize, int level)
{
    // With the level clamped to 0..maxZoomLevel, a start size of 8 gives 7 at level 0 and 28 at
    // level 30.
    return std::max(1, startSize + std::clamp(level, 0, maxZoomLevel) - startZoomLevel);
}

int zoomedItemHeight(int startHeight, int level)
{
    return zoomedLength(startHeight, level) + (level < startZoomLevel ? 1 : 0);
}

ZoomBounds zoomedBounds(ZoomRule rule, const ZoomBounds& start, int level, const std::optional<ZoomBounds>& heading)
{
    ZoomBounds bounds{zoomedLength(start.left, level), zoomedLength(start.top, level), zoomedLength(start.width, level),
                      zoomedLength(start.height, level)};
    if ((rule == ZoomRule::Label || rule == ZoomRule::Button) && level < startZoomLevel)
        ++bounds.height;
    if (rule == ZoomRule::ListBox && heading)
        bounds.top = heading->top + heading->height;
    return bounds;
}

int driveChartsFontSize(bool anyGraphic, int textFontSize)
{
    return anyGraphic ? driveGraphicFontSize : textFontSize;
}
