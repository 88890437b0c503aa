#include "viewer/RtfReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Arbitrary bytes through the help window's RTF reader, as they are and behind an RTF header.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    (void)readRtf(input).plainText();
    std::string wrapped = "{\\rtf1 ";
    wrapped.append(input);
    (void)readRtf(wrapped).plainText();
    return 0;
}
