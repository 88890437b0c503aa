#pragma once

#include "viewer/Colors.h"

#include <QColor>

// The one crossing between the 0x00BBGGRR colours of the settings and Qt's.
inline QColor toQColor(TColor c)
{
    return QColor(colorRed(c), colorGreen(c), colorBlue(c));
}

inline TColor fromQColor(const QColor& c)
{
    return colorFromRgb(c.red(), c.green(), c.blue());
}
