#pragma once

#include <QString>
#include <string>
#include <string_view>

// Model and file texts are Windows-1252 bytes; widgets show QStrings. These
// two are the only crossing between them.
QString toQString(std::string_view cp1252);
std::string fromQString(const QString& text);

// Paths are file-system bytes; Qt's file functions take QStrings.
QString fromPathBytes(const std::string& path);
std::string toPathBytes(const QString& path);
