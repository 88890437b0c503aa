/*
 * Blank trimming, file-stamp change tests and zero tests of raw byte blocks.
 */
#include "gamedata/ViewerLib.h"

#include "common/GalText.h"
#include "platform/Files.h"

std::string& GalTrimLeft(std::string& text)
{
    if (GalIsBlank(text))
        return text;
    if (text.size() > 1 && text[0] == ' ')
        text.erase(0, text.find_first_not_of(' '));
    return GalTrimRight(text);
}

bool GalFileTimeChanged(const std::string& path, uint32_t& stamp)
{
    const auto fileStamp = fileDosStamp(path);
    // An unreadable stamp leaves the stored one, so the next readable stamp is still compared to
    // the last good value.
    if (!fileStamp || *fileStamp == stamp)
        return false;
    stamp = *fileStamp;
    return true;
}

bool GalIsAllZero(const void* bytes, int n)
{
    if (bytes == nullptr || n <= 0)
        return true;
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (int i = 0; i < n; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

bool GalIsNonZero(const void* bytes, int n)
{
    return !GalIsAllZero(bytes, n);
}
