#pragma once

#include <QColor>
#include <cstdint>

// The one crossing between the 0x00BBGGRR colours of the settings and Qt's.
inline QColor toQColor(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

inline uint32_t fromQColor(const QColor& c)
{
    return static_cast<uint32_t>(c.red() & 0xFF) | (static_cast<uint32_t>(c.green() & 0xFF) << 8) |
           (static_cast<uint32_t>(c.blue() & 0xFF) << 16);
}
