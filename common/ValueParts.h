#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Attribute values that hold several fields: numbers with a separator
// ("7:32", "3-1-0") and comma-separated parts ("KO,1,15:00,35"), read as the
// scoring program's formats are read with sscanf, but into bounded fields.

// Reads integers separated by one separator character, as sscanf reads
// "%d<sep>%d...": each number may have leading white space and a sign; the
// scan stops at the first number or separator that is not there. Returns how
// many numbers were stored in out (the rest untouched). Numbers saturate.
inline int scanInts(std::string_view text, char separator, int32_t* out, int maxCount);

// scanInts for any text.
int scanIntsInFull(std::string_view text, char separator, int32_t* out, int maxCount);

inline int scanInts(std::string_view text, char separator, int32_t* out, int maxCount)
{
    // Plain digits between the separators, as nearly every value has, are
    // read here; a blank, a sign or a long number sends the text to the full reader.
    const char* p = text.data();
    const char* const end = p + text.size();
    int stored = 0;
    while (stored < maxCount) {
        const char* const digits = p;
        uint32_t value = 0;
        while (p != end && static_cast<unsigned char>(*p - '0') <= 9)
            value = value * 10 + static_cast<uint32_t>(*p++ - '0');
        if (p == digits || p - digits > 9)
            return scanIntsInFull(text, separator, out, maxCount);
        out[stored++] = static_cast<int32_t>(value);
        if (p == end || *p != separator)
            break;
        ++p;
    }
    return stored;
}

namespace valueparts_detail {

template <size_t N> std::array<std::string_view, N> split(std::string_view text, size_t maxLength, bool emptyPartEnds)
{
    std::array<std::string_view, N> parts{};
    const char* p = text.data();
    const char* const end = p + text.size();
    for (size_t i = 0; i < N; ++i) {
        const char* comma = p;
        while (comma != end && *comma != ',')
            ++comma;
        if (comma == p && emptyPartEnds)
            break;
        parts[i] = std::string_view(p, std::min(static_cast<size_t>(comma - p), maxLength));
        if (comma == end)
            break;
        p = comma + 1;
    }
    return parts;
}

} // namespace valueparts_detail

// Splits a comma-separated value into parts (each the text up to the next
// comma, cut to maxLength), as views into the value. The split stops at the
// first empty part; what follows it stays empty.
template <size_t N> std::array<std::string_view, N> splitParts(std::string_view text, size_t maxLength = 11)
{
    return valueparts_detail::split<N>(text, maxLength, true);
}

// splitParts where an empty part is only that part: the parts after it are
// still read. Parts past the Nth are not read.
template <size_t N> std::array<std::string_view, N> splitEveryPart(std::string_view text, size_t maxLength = 11)
{
    return valueparts_detail::split<N>(text, maxLength, false);
}
