/*
 * Converts between Windows-1252 bytes and QString one character at a time through the cp1252
 * tables, and between path bytes and QString through Qt's file-name encoding.
 */
#include "platform/qt/Encoding.h"

#include "platform/Cp1252.h"

#include <QFile>

QString toQString(std::string_view cp1252)
{
    QString out;
    // One QChar for each byte, so the final size is known ahead of the loop.
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (const char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        out.append(QChar(cp1252ToUnicode(b)));
    }
    return out;
}

std::string fromQString(const QString& text)
{
    std::string out;
    // At most one byte for each UTF-16 unit, so the text's size is an upper bound.
    out.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const char mapped = unicodeToCp1252(u);
        // A character beyond the 16-bit range is one character, so one '?'.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        out += mapped;
    }
    return out;
}

QString fromPathBytes(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string toPathBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
