#include "common/XmlEventParser.h"

#include <cstring>

namespace {

enum : unsigned char { kSpace = 1, kAttrEnd = 2 };

constexpr std::array<unsigned char, 256> makeClassTable()
{
    std::array<unsigned char, 256> t{};
    for (unsigned char c : {' ', '\t', '\r', '\n'})
        t[c] = kSpace | kAttrEnd;
    for (unsigned char c : {'=', '/', '>'})
        t[c] = kAttrEnd;
    return t;
}
constexpr auto charClass = makeClassTable();

inline bool isSpace(char c) { return charClass[static_cast<unsigned char>(c)] & kSpace; }
inline bool endsAttrName(char c) { return charClass[static_cast<unsigned char>(c)] & kAttrEnd; }

}  // namespace

void TXmlEventParser::buildNameTable()
{
    if (nameTableFor_ == ExtraNameChars)
        return;
    nameChar_.fill(false);
    for (int c = 0; c < 256; ++c)
        nameChar_[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    for (const char c : ExtraNameChars)
        nameChar_[static_cast<unsigned char>(c)] = true;
    nameTableFor_ = ExtraNameChars;
}

void TXmlEventParser::checkIndex(int index) const
{
    if (!inStartTag_ || index < 1 || index > attrCount_)
        throw XmlEventParserError("XmlEventParser. Attribute index out of range.");
}

std::string_view TXmlEventParser::GetAttrName(int index) const
{
    checkIndex(index);
    return attrs_[static_cast<size_t>(index - 1)].name;
}

std::string_view TXmlEventParser::GetAttrValue(int index) const
{
    checkIndex(index);
    return attrs_[static_cast<size_t>(index - 1)].value;
}

void TXmlEventParser::setInputText(std::string_view text)
{
    buildNameTable();
    const size_t n = text.size();
    size_t pos = 0;
    while (pos < n) {
        const void* lt = std::memchr(text.data() + pos, '<', n - pos);
        if (lt == nullptr)
            break;
        pos = static_cast<size_t>(static_cast<const char*>(lt) - text.data());
        pos = parseTag(text, pos);
    }
    attrCount_ = 0;
    inStartTag_ = false;
}

// Parses the markup that starts at text[pos] == '<'; returns where to go on.
size_t TXmlEventParser::parseTag(std::string_view text, size_t pos)
{
    const size_t n = text.size();
    size_t i = pos + 1;
    if (i >= n)
        return n;
    const char first = text[i];

    if (first == '!') {
        if (text.substr(i, 3) == "!--") {
            const auto end = text.find("-->", i + 3);
            return end == std::string_view::npos ? n : end + 3;
        }
        if (text.substr(i, 8) == "![CDATA[") {
            const auto end = text.find("]]>", i + 8);
            return end == std::string_view::npos ? n : end + 3;
        }
        // A document type declaration, with an internal subset in brackets.
        int brackets = 0;
        for (; i < n; ++i) {
            if (text[i] == '[')
                ++brackets;
            else if (text[i] == ']')
                --brackets;
            else if (text[i] == '>' && brackets <= 0)
                return i + 1;
        }
        return n;
    }
    if (first == '?') {
        const auto end = text.find("?>", i + 1);
        return end == std::string_view::npos ? n : end + 2;
    }

    const bool endTag = first == '/';
    if (endTag)
        ++i;
    const size_t nameStart = i;
    while (i < n && nameChar_[static_cast<unsigned char>(text[i])])
        ++i;
    const std::string_view name = text.substr(nameStart, i - nameStart);
    if (name.empty())
        return pos + 1;  // a stray '<': not a tag

    if (endTag) {
        const void* gt = std::memchr(text.data() + i, '>', n - i);
        if (OnEndElement)
            OnEndElement(*this, name);
        return gt ? static_cast<size_t>(static_cast<const char*>(gt) - text.data()) + 1 : n;
    }

    attrCount_ = 0;
    bool empty = false;
    bool closed = false;
    while (i < n) {
        const char c = text[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        if (c == '>') {
            ++i;
            closed = true;
            break;
        }
        if (c == '/') {
            if (i + 1 < n && text[i + 1] == '>') {
                i += 2;
                empty = true;
                closed = true;
                break;
            }
            ++i;
            continue;
        }
        if (c == '<')
            break;  // an unclosed start tag: the next tag begins here
        // An attribute name runs to white space, '=', '/' or '>'.
        const size_t attrStart = i;
        while (i < n && !endsAttrName(text[i]) && text[i] != '<')
            ++i;
        const std::string_view attrName = text.substr(attrStart, i - attrStart);
        std::string_view value;
        size_t j = i;
        while (j < n && isSpace(text[j]))
            ++j;
        if (j < n && text[j] == '=') {
            ++j;
            while (j < n && isSpace(text[j]))
                ++j;
            if (j < n && (text[j] == '"' || text[j] == '\'')) {
                const char quote = text[j];
                const void* close = std::memchr(text.data() + j + 1, quote, n - j - 1);
                const size_t end = close ? static_cast<size_t>(static_cast<const char*>(close) - text.data()) : n;
                value = text.substr(j + 1, end - j - 1);
                i = end < n ? end + 1 : n;
            } else {
                const size_t valueStart = j;
                while (j < n && !isSpace(text[j]) && text[j] != '>' && text[j] != '<' &&
                       !(text[j] == '/' && j + 1 < n && text[j + 1] == '>'))
                    ++j;
                value = text.substr(valueStart, j - valueStart);
                i = j;
            }
        }
        if (attrCount_ < maxAttributes)
            attrs_[static_cast<size_t>(attrCount_++)] = {attrName, value};
    }

    inStartTag_ = true;
    try {
        if (empty || !closed) {
            if (empty && OnEmptyElement)
                OnEmptyElement(*this, name);
            else if (!empty && OnBeginElement)
                OnBeginElement(*this, name);
        } else if (OnBeginElement) {
            OnBeginElement(*this, name);
        }
    } catch (...) {
        inStartTag_ = false;
        attrCount_ = 0;
        throw;
    }
    inStartTag_ = false;
    attrCount_ = 0;
    return i;
}
