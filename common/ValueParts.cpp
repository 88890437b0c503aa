/*
 * Reads separator-joined integers the way sscanf "%d<sep>%d" does, handling the blanks, signs and
 * long numbers that scanInts' fast loop passes on here. Values saturate at the int32 limits
 * instead of wrapping.
 */
#include "common/ValueParts.h"

#include <algorithm>
#include <limits>

namespace {

bool isScanSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

int scanIntsInFull(std::string_view text, char separator, int32_t* out, int maxCount)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    int stored = 0;
    while (stored < maxCount) {
        if (stored > 0) {
            // A separator must follow the previous number directly, with no blanks in between.
            if (p == end || *p != separator)
                break;
            ++p;
        }
        bool negative = false;
        // Blanks and a sign are only looked for when the first byte is not already a digit.
        if (p == end || !isDigit(*p)) { // most numbers start at once
            while (p != end && isScanSpace(*p))
                ++p;
            if (p != end && (*p == '+' || *p == '-')) {
                negative = *p == '-';
                ++p;
            }
            if (p == end || !isDigit(*p))
                break;
        }
        // Past the limit the value only has to stay there.
        constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
        int64_t value = *p++ - '0';
        // Digits are still consumed once the limit is reached, so a long number ends at its last
        // digit.
        for (; p != end && isDigit(*p); ++p)
            if (value < limit)
                value = value * 10 + (*p - '0');
        // Example: "-2147483649" clamps to 2147483648, and negating gives INT32_MIN.
        value = std::min(value, limit);
        if (negative)
            value = -value;
        // Example: "3000000000" clamps to 2147483648 and is stored as INT32_MAX.
        out[stored++] = static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
    }
    return stored;
}
