#include "common/GalXml.h"

#include "common/GalText.h"

#include <optional>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int hexValue(char c) { return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

struct CharRef {
    size_t length;  // of the whole reference, "&#" to ";"
    int value;
};

// A complete character reference at pos ("&#65;" or "&#x41;"), if there is one.
std::optional<CharRef> charRefAt(std::string_view text, size_t pos)
{
    size_t i = pos + 2;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex)
        ++i;
    const size_t digitsStart = i;
    long value = 0;
    while (i < text.size() && (hex ? isHexDigit(text[i]) : isDigit(text[i]))) {
        value = value * (hex ? 16 : 10) + (hex ? hexValue(text[i]) : text[i] - '0');
        if (value > 0xFFFFFF)
            value = 0xFFFFFF;
        ++i;
    }
    if (i == digitsStart || i >= text.size() || text[i] != ';')
        return std::nullopt;
    return CharRef{i + 1 - pos, static_cast<int>(value)};
}

// The first character reference that decodes to one byte, from the start.
std::optional<std::pair<size_t, CharRef>> firstByteRef(std::string_view text)
{
    for (size_t pos = text.find("&#"); pos != std::string_view::npos; pos = text.find("&#", pos + 1)) {
        if (auto ref = charRefAt(text, pos); ref && ref->value <= 255)
            return std::make_pair(pos, *ref);
    }
    return std::nullopt;
}

struct Entity {
    std::string_view name;
    char character;
};
constexpr Entity entityTable[] = {{"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};

bool startsCompleteReference(std::string_view text, size_t pos)
{
    if (text.substr(pos, 5) == "&amp;")
        return true;
    return text.substr(pos, 2) == "&#" && charRefAt(text, pos).has_value();
}

}  // namespace

std::string GalXmlDecode(std::string_view input)
{
    std::string text(input);
    while (text.find('&') != std::string::npos) {
        if (auto ref = firstByteRef(text)) {
            const auto [pos, r] = *ref;
            if (r.value == 0)
                text.erase(pos, r.length);
            else
                text.replace(pos, r.length, 1, static_cast<char>(r.value));
            continue;
        }
        bool changed = false;
        for (const Entity& entity : entityTable) {
            const auto pos = text.find(entity.name);
            if (pos != std::string::npos) {
                text.replace(pos, entity.name.size(), 1, entity.character);
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    return text;
}

GalXmlWriterState& galXmlWriter()
{
    static GalXmlWriterState state;
    return state;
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

void GalXmlIndent(std::ostream& out)
{
    const int depth = galXmlWriter().depth;
    if (depth > 1)
        out << std::string(static_cast<size_t>(depth - 1) * 2, ' ');
}

void GalXmlOpen(std::ostream& out, std::string_view name)
{
    ++galXmlWriter().depth;
    GalXmlIndent(out);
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

void GalXmlAttr(std::ostream& out, std::string_view name, std::string_view value)
{
    std::string escaped = GalXmlEscape(value, galXmlWriter().escaping);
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

void GalXmlClose(std::ostream& out, std::string_view name)
{
    if (GalIsBlank(name))
        out << "/>\n";
    else
        out << "</" << name << ">\n";
    --galXmlWriter().depth;
}
