/*
 * Saves a window's geometry under a name in the window placement section and puts it back. Save
 * skips minimised, maximised and full-screen windows, and restore does nothing when the setting is
 * blank.
 */
#include "common/qt/WindowPlacement.h"

#include "common/GalText.h"
#include "common/Settings.h"

#include <QWidget>

void saveWindowPlacement(const QWidget& form, const std::string& name)
{
    if (form.isMinimized() || form.isMaximized() || form.isFullScreen())
        return;
    const QRect g = form.geometry();
    writeSetting(windowPlacementSection, name, formatWindowPlacement({g.top(), g.left(), g.width(), g.height()}));
}

void restoreWindowPlacement(QWidget& form, const std::string& name)
{
    const std::string value = readSetting(windowPlacementSection, name, "");
    if (GalIsBlank(value))
        return;
    const WindowPlacement p = parseWindowPlacement(value);
    // The stored order is top, left, width, height, but setGeometry takes left first, so top and
    // left swap places here.
    form.setGeometry(p.left, p.top, p.width, p.height);
}
