/*
 * Converts ASCII case, decodes XML entities in attribute values only when one is present, and
 * reads separated integers from a text.
 */
#include "gamedata/ReadHelpers.h"

#include "common/GalXml.h"

#include <limits>

std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string asciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string_view DecodedValue::operator()(std::string_view raw)
{
    // A value without '&' comes back as the same view; otherwise the view points into buffer_ and
    // holds only until the next decoding call on this object.
    if (raw.find('&') == std::string_view::npos)
        return raw;
    buffer_ = GalXmlDecode(raw);
    return buffer_;
}

namespace {

bool isScanSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

int scanInts(std::string_view text, char separator, int32_t* out, int maxCount)
{
    size_t i = 0;
    int stored = 0;
    while (stored < maxCount) {
        if (stored > 0) {
            // The separator must follow the previous number directly; "3 ,4" gives only 3, since
            // blanks are skipped only before a number.
            if (i >= text.size() || text[i] != separator)
                break;
            ++i;
        }
        while (i < text.size() && isScanSpace(text[i]))
            ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        // A sign with no digit after it ends the scan without storing anything.
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            break;
        // Digits saturate at one past INT32_MAX so that a minus sign still reaches INT32_MIN:
        // "-2147483648" gives INT32_MIN, while "99999999999" clamps to INT32_MAX.
        constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
        int64_t value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value = std::min(value * 10 + (text[i] - '0'), limit);
            ++i;
        }
        if (negative)
            value = -value;
        out[stored++] = static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
    }
    return stored;
}
