/*
 * Parses a leading integer and adds two 32-bit integers, both clamping to the int32 limits instead
 * of overflowing.
 */
#include "platform/Numbers.h"

#include <limits>

int32_t leadingInt(std::string_view text)
{
    size_t i = 0;
    // The blanks skipped are space and TAB through CR (TAB, LF, VT, FF, CR).
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The cap is 2^31 = 2147483648. Then "-9999999999" gives exactly -2147483648, while
    // "+9999999999" is cut to 2147483647 below.
    constexpr int64_t maxMagnitude = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Clamping after each digit keeps value*10 far inside int64.
        if (value > maxMagnitude)
            value = maxMagnitude;
        ++i;
    }
    if (negative)
        return static_cast<int32_t>(-value);
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

int32_t saturatingAdd(int32_t a, int32_t b)
{
    const int64_t sum = int64_t{a} + int64_t{b};
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}
