#include "common/XmlEventParser.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Character classes, one table lookup per byte in the inner loops.
enum : uint8_t {
    kName = 1,        // element name: letters, digits, ExtraNameChars
    kSpace = 2,       // white space between attributes
    kAttrNameEnd = 4, // white space = / > <
    kValueEnd = 8,    // ends an unquoted value: white space > < (and "/>")
    kTagEnd = 16,     // < >
};

inline uint8_t byteOf(char c)
{
    return static_cast<uint8_t>(c);
}

const char* findByte(const char* from, const char* end, char c)
{
    return from == end ? nullptr : static_cast<const char*>(std::memchr(from, c, static_cast<size_t>(end - from)));
}

using ClassTable = std::array<uint8_t, 256>;

ClassTable makeClassTable(std::string_view extraNameChars)
{
    ClassTable table{};
    for (int c = 'a'; c <= 'z'; ++c)
        table[static_cast<size_t>(c)] |= kName;
    for (int c = 'A'; c <= 'Z'; ++c)
        table[static_cast<size_t>(c)] |= kName;
    for (int c = '0'; c <= '9'; ++c)
        table[static_cast<size_t>(c)] |= kName;
    // Mark-up characters never join a name, so tags keep their bounds.
    static constexpr std::string_view markup = "<>/!? \t\r\n";
    for (const char c : extraNameChars)
        if (markup.find(c) == std::string_view::npos)
            table[byteOf(c)] |= kName;
    for (const char c : {' ', '\t', '\r', '\n'})
        table[byteOf(c)] |= kSpace | kAttrNameEnd | kValueEnd;
    for (const char c : {'=', '/'})
        table[byteOf(c)] |= kAttrNameEnd;
    for (const char c : {'<', '>'})
        table[byteOf(c)] |= kAttrNameEnd | kValueEnd | kTagEnd;
    return table;
}

} // namespace

// What one parse works with, taken when it starts: a handler may rebind the
// handlers (destroying itself) or parse again without disturbing this parse.
struct TXmlEventParser::ParseState {
    ElementHandler begin;
    ElementHandler empty;
    ElementHandler end;
    ClassTable cls;
    // A terminator searched for and not found is absent from every later
    // position too; remembering that keeps a run of unterminated comments linear.
    bool noCommentEnd = false;
    bool noCdataEnd = false;
    bool noPiEnd = false;
};

// Makes the attributes readable for the length of one event, however it ends.
class TXmlEventParser::AttributeScope {
public:
    AttributeScope(TXmlEventParser& parser, int count) : parser_(parser) { parser_.attrCount_ = count; }
    ~AttributeScope() { parser_.attrCount_ = 0; }
    AttributeScope(const AttributeScope&) = delete;
    AttributeScope& operator=(const AttributeScope&) = delete;

private:
    TXmlEventParser& parser_;
};

void TXmlEventParser::throwIndexError()
{
    throw XmlEventParserError("XmlEventParser. Attribute index out of range.");
}

void TXmlEventParser::setInputText(std::string_view text)
{
    attrCount_ = 0;
    try {
        ParseState on{OnBeginElement, OnEmptyElement, OnEndElement, makeClassTable(ExtraNameChars)};
        const char* p = text.data();
        const char* const end = p + text.size();
        while (const char* lt = findByte(p, end, '<')) {
            const char* q = lt + 1;
            if (q == end)
                break;
            const uint8_t c = byteOf(*q);
            if (c == '/')
                p = parseEndTag(q + 1, end, on);
            else if (c == '!' || c == '?')
                p = skipOtherMarkup(q, end, on);
            else if (on.cls[c] & kName)
                p = parseStartTag(q, end, on);
            else
                p = q; // a stray '<' is text
        }
    } catch (const std::bad_alloc&) {
        attrCount_ = 0;
        throw XmlEventParserError("XmlEventParser. Out of memory.");
    }
}

// p is the first character of the element name; returns where scanning goes on.
const char* TXmlEventParser::parseStartTag(const char* p, const char* end, const ParseState& on)
{
    const auto cls = [&on](char c) { return on.cls[byteOf(c)]; };
    const char* q = p;
    while (q != end && (cls(*q) & kName))
        ++q;
    const std::string_view name(p, static_cast<size_t>(q - p));

    int count = 0;
    bool empty = false;
    for (;;) {
        while (q != end && (cls(*q) & kSpace))
            ++q;
        if (q == end)
            return end; // cut off by the end of the text: no event
        const char c = *q;
        if (c == '>') {
            ++q;
            break;
        }
        if (c == '<')
            break; // broken off: the next mark-up starts here
        if (c == '/') {
            if (q + 1 == end)
                return end;
            if (q[1] == '>') {
                q += 2;
                empty = true;
                break;
            }
            ++q;
            continue;
        }

        const char* nameStart = q;
        while (q != end && !(cls(*q) & kAttrNameEnd))
            ++q;
        const std::string_view attrName(nameStart, static_cast<size_t>(q - nameStart));
        std::string_view value(q, 0);
        const char* r = q;
        while (r != end && (cls(*r) & kSpace))
            ++r;
        if (r != end && *r == '=') {
            ++r;
            while (r != end && (cls(*r) & kSpace))
                ++r;
            if (r == end)
                return end;
            const char* v = r + 1;
            if (*r == '"' || *r == '\'') {
                const char* close = findByte(v, end, *r);
                if (close) {
                    q = close + 1;
                } else {
                    // No closing quote anywhere: the value ends with the tag.
                    close = v;
                    while (close != end && !(cls(*close) & kTagEnd))
                        ++close;
                    if (close == end)
                        return end;
                    q = close;
                }
                value = std::string_view(v, static_cast<size_t>(close - v));
            } else {
                v = r;
                while (r != end && !(cls(*r) & kValueEnd) && !(*r == '/' && r + 1 != end && r[1] == '>'))
                    ++r;
                value = std::string_view(v, static_cast<size_t>(r - v));
                q = r;
            }
        } else {
            q = r;
        }
        if (count < maxAttributes)
            attrs_[static_cast<size_t>(count++)] = {attrName, value};
    }

    AttributeScope scope(*this, count);
    if (empty) {
        if (on.empty)
            on.empty(*this, name);
    } else if (on.begin) {
        on.begin(*this, name);
    }
    return q;
}

// p follows "</"; returns where scanning goes on.
const char* TXmlEventParser::parseEndTag(const char* p, const char* end, const ParseState& on)
{
    const char* q = p;
    while (q != end && (on.cls[byteOf(*q)] & kName))
        ++q;
    if (q == p)
        return p; // "</" without a name is text
    const std::string_view name(p, static_cast<size_t>(q - p));
    const char* t = q;
    while (t != end && !(on.cls[byteOf(*t)] & kTagEnd))
        ++t;
    if (t == end)
        return end; // cut off by the end of the text: no event
    if (on.end)
        on.end(*this, name);
    return *t == '>' ? t + 1 : t;
}

// p is the '!' or '?' after '<'; skips a comment, CDATA section, processing
// instruction or declaration and returns where scanning goes on.
const char* TXmlEventParser::skipOtherMarkup(const char* p, const char* end, ParseState& on) const
{
    const std::string_view rest(p, static_cast<size_t>(end - p));
    const auto until = [&](std::string_view terminator, size_t from, bool& absent) -> const char* {
        if (!absent) {
            const size_t at = rest.find(terminator, from);
            if (at != std::string_view::npos)
                return p + at + terminator.size();
            absent = true;
        }
        const char* gt = findByte(p + from, end, '>');
        return gt ? gt + 1 : end;
    };
    if (*p == '?')
        return until("?>", 1, on.noPiEnd);
    if (rest.starts_with("!--"))
        return until("-->", 3, on.noCommentEnd);
    if (rest.starts_with("![CDATA["))
        return until("]]>", 8, on.noCdataEnd);
    // A declaration; its internal subset in brackets may hold '>'.
    int depth = 0;
    for (const char* t = p + 1; t != end; ++t) {
        if (*t == '[')
            ++depth;
        else if (*t == ']' && depth > 0)
            --depth;
        else if (*t == '>' && depth == 0)
            return t + 1;
    }
    return end;
}
