#pragma once

#include <string>

class QWidget;

// Writes [Window] name = top,left,width,height when the window is in its
// normal state (neither minimised, maximised nor full screen).
void saveWindowPlacement(const QWidget& form, const std::string& name);
// Sets top, left, width and height from [Window] name; a blank value does nothing.
void restoreWindowPlacement(QWidget& form, const std::string& name);
