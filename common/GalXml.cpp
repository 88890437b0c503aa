#include "common/GalXml.h"

#include "common/GalText.h"

#include <algorithm>
#include <vector>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int hexValue(char c)
{
    return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

constexpr long largestCodePoint = 0x10FFFF;

// The value of a character reference "&#" digits ";" that fills the whole
// text, or -1. Values above the largest code point stay at one past it.
long decimalReference(std::string_view text)
{
    if (text.size() < 4 || text[0] != '&' || text[1] != '#' || text.back() != ';')
        return -1;
    long value = 0;
    for (const char c : text.substr(2, text.size() - 3)) {
        if (!isDigit(c))
            return -1;
        value = std::min(value * 10 + (c - '0'), largestCodePoint + 1);
    }
    return value;
}

struct Entity {
    std::string_view name;
    char character;
};
constexpr Entity entityTable[] = {{"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};

// What a complete reference (from its "&" to its ";") decodes to: one byte,
// nothing (a reference to 0), or no decoding at all (unknown, malformed, above 255).
enum class Decoded { Byte, Nothing, AsWritten };
Decoded decodeReference(std::string_view ref, char& byte)
{
    for (const Entity& entity : entityTable) {
        if (ref == entity.name) {
            byte = entity.character;
            return Decoded::Byte;
        }
    }
    const long value = decimalReference(ref);
    if (value < 0 || value > 255)
        return Decoded::AsWritten;
    if (value == 0)
        return Decoded::Nothing;
    byte = static_cast<char>(value);
    return Decoded::Byte;
}

// "&amp;" or a well-formed character reference (decimal or hexadecimal) at pos.
bool startsCompleteReference(std::string_view text, size_t pos)
{
    if (text.substr(pos, 5) == "&amp;")
        return true;
    if (text.substr(pos, 2) != "&#")
        return false;
    size_t i = pos + 2;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex)
        ++i;
    const size_t digitsStart = i;
    long value = 0;
    while (i < text.size() && (hex ? isHexDigit(text[i]) : isDigit(text[i]))) {
        value = std::min(value * (hex ? 16 : 10) + (hex ? hexValue(text[i]) : text[i] - '0'), largestCodePoint + 1);
        ++i;
    }
    return i > digitsStart && i < text.size() && text[i] == ';' && value <= largestCodePoint;
}

} // namespace

// Decoding pass after pass until nothing changes gives the same text whatever
// the order of the replacements (no two references can overlap, and each one
// shortens the text), so this works in one sweep instead: the output never
// holds a decodable reference, and a reference can only be completed by the
// ";" just appended, from the last "&" still in the output.
std::string GalXmlDecode(std::string_view input)
{
    if (input.find('&') == std::string_view::npos)
        return std::string(input);

    struct Amp {
        size_t pos;
        bool closed; // a ";" followed it: it can start no reference any more
    };
    std::string out;
    out.reserve(input.size());
    std::vector<Amp> amps;

    auto append = [&](char c) {
        for (;;) {
            out += c;
            if (c == '&') {
                amps.push_back({out.size() - 1, false});
                return;
            }
            if (c != ';' || amps.empty() || amps.back().closed)
                return;
            const size_t start = amps.back().pos;
            char byte = 0;
            const Decoded d = decodeReference(std::string_view(out).substr(start), byte);
            if (d == Decoded::AsWritten) {
                amps.back().closed = true;
                return;
            }
            out.resize(start);
            amps.pop_back();
            if (d == Decoded::Nothing)
                return;
            c = byte; // a decoded "&" or ";" may start or end another reference
        }
    };
    for (const char c : input)
        append(c);
    return out;
}

std::string GalXmlEscape(std::string_view value, bool escaping)
{
    std::string trimmed(value);
    GalTrimRight(trimmed);
    if (!escaping)
        return trimmed;
    std::string out;
    out.reserve(trimmed.size() + 16);
    for (size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&') {
            out += startsCompleteReference(trimmed, i) ? "&" : "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (byte < 32 || byte > 127) {
            out += "&#" + std::to_string(byte) + ";";
        } else {
            out += c;
        }
    }
    return out;
}

void GalXmlIndent(const GalXmlWriterState& state, std::ostream& out)
{
    const int depth = state.depth;
    if (depth > 1)
        out << std::string(static_cast<size_t>(depth - 1) * 2, ' ');
}

void GalXmlOpen(GalXmlWriterState& state, std::ostream& out, std::string_view name)
{
    ++state.depth;
    GalXmlIndent(state, out);
    out << '<' << name;
}

void GalXmlFlag(std::ostream& out, std::string_view name)
{
    out << ' ' << name;
}

void GalXmlIntAttr(std::ostream& out, std::string_view name, int value)
{
    out << ' ' << name << "=\"" << value << '"';
}

void GalXmlAttr(const GalXmlWriterState& state, std::ostream& out, std::string_view name, std::string_view value)
{
    std::string escaped = GalXmlEscape(value, state.escaping);
    if (value.find('"') == std::string_view::npos) {
        out << ' ' << name << "=\"" << escaped << '"';
        return;
    }
    // Between single quotes a single quote of the value must be escaped too.
    std::string quoted;
    quoted.reserve(escaped.size() + 8);
    for (const char c : escaped) {
        if (c == '\'')
            quoted += "&apos;";
        else
            quoted += c;
    }
    out << ' ' << name << "='" << quoted << '\'';
}

void GalXmlClose(GalXmlWriterState& state, std::ostream& out, std::string_view name)
{
    if (GalIsBlank(name))
        out << "/>\n";
    else
        out << "</" << name << ">\n";
    --state.depth;
}
