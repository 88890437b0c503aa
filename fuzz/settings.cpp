// The settings reader and writer (profile-string rules) over arbitrary files.
#include "platform/AsciiCase.h"
#include "platform/IniFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string section = in.ConsumeRandomLengthString(24);
    const std::string key = in.ConsumeRandomLengthString(24);
    const std::string value = in.ConsumeRandomLengthString(64);
    const std::string otherSection = in.ConsumeRandomLengthString(24);
    const std::string otherKey = in.ConsumeRandomLengthString(24);
    const std::string content = in.ConsumeRemainingBytesAsString();

    const std::string before = iniLookup(content, otherSection, otherKey, "\x01");
    const std::string updated = iniUpdate(content, section, key, value);

    // Writing the same again changes nothing.
    if (iniUpdate(updated, section, key, value) != updated)
        std::abort();

    // A name that can be read back is written and reads back as written;
    // any other leaves the text as it was.
    const std::string_view s = iniTakenText(section), k = iniTakenText(key);
    const bool writable = iniWritableName(s, k);
    if (writable && iniLookup(updated, section, key, "\x01") != iniTakenText(value))
        std::abort();
    if (!writable && updated != content)
        std::abort();

    // Every other key reads as before.
    const bool sameKey =
        asciiEqualsNoCase(s, iniTakenText(otherSection)) && asciiEqualsNoCase(k, iniTakenText(otherKey));
    if (writable && !sameKey && iniLookup(updated, otherSection, otherKey, "\x01") != before)
        std::abort();
    return 0;
}
