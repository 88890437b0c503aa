#pragma once

#include "common/XmlEventParser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The conventions every game-file element reader follows: attributes in
// document order, names lower-cased, values decoded, numbers as their leading
// integer, flags yes when the value begins with an upper-case 'Y'.

// ASCII lower case; other bytes unchanged.
std::string asciiLower(std::string_view text);
// ASCII upper case; other bytes unchanged.
std::string asciiUpper(std::string_view text);

// One attribute of the element being read: the lower-cased name and the
// decoded value. Both views are valid only inside the call that gets them.
struct ElementAttr {
    std::string_view name;
    std::string_view value;
};

// Lower-cases a name into a small buffer and gives a view of it. A name too
// long for the buffer comes back as written: it matches no known name anyway.
class LowerName {
public:
    std::string_view operator()(std::string_view name)
    {
        if (name.size() > buffer_.size())
            return name;
        for (size_t i = 0; i < name.size(); ++i) {
            const char c = name[i];
            buffer_[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return std::string_view(buffer_.data(), name.size());
    }

private:
    std::array<char, 32> buffer_;
};

// Decodes a value, in a buffer of its own only when it holds a reference.
class DecodedValue {
public:
    std::string_view operator()(std::string_view raw);

private:
    std::string buffer_;
};

// Calls f(const ElementAttr&) for each attribute of the current element, in
// document order.
template <class F> void forEachAttr(const TXmlEventParser& parser, F&& f)
{
    LowerName lower;
    DecodedValue decode;
    const int count = parser.GetAttrCount();
    for (int i = 1; i <= count; ++i) {
        const ElementAttr attr{lower(parser.GetAttrName(i)), decode(parser.GetAttrValue(i))};
        f(attr);
    }
}

// A flag: yes when the value begins with an upper-case 'Y'.
inline bool isYes(std::string_view value)
{
    return !value.empty() && value[0] == 'Y';
}

// Side of a vh value: the visitor only when it begins with an upper-case 'V'.
inline int32_t sideOf(std::string_view value)
{
    return !value.empty() && value[0] == 'V' ? 0 : 1;
}

// The value's low eight bits, as a byte field keeps a number.
inline uint8_t lowByte(int32_t value)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
}

// Reads integers separated by one separator character, as sscanf reads
// "%d<sep>%d...": each number may have leading white space and a sign; the
// scan stops at the first number or separator that is not there. Returns how
// many numbers were stored in out (the rest untouched). Numbers saturate.
int scanInts(std::string_view text, char separator, int32_t* out, int maxCount);

// Splits a comma-separated value into parts (each the text up to the next
// comma, cut to maxLength), as views into the value. The split stops at the
// first empty part; what follows it stays empty.
template <size_t N> std::array<std::string_view, N> splitParts(std::string_view text, size_t maxLength = 11)
{
    std::array<std::string_view, N> parts{};
    size_t pos = 0;
    for (size_t i = 0; i < N && pos <= text.size(); ++i) {
        const size_t comma = text.find(',', pos);
        const size_t end = comma == std::string_view::npos ? text.size() : comma;
        const std::string_view part = text.substr(pos, end - pos);
        if (part.empty())
            break;
        parts[i] = part.substr(0, std::min(part.size(), maxLength));
        pos = end + 1;
    }
    return parts;
}
