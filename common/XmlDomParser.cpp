/*
 * Builds an XmlElement tree from markup text with a token reader and a stack of open-element
 * frames, decoding character references and reporting an error code with its line and column.
 * xmlParseString runs a Parser over text cut at its first zero byte, then can look for an element
 * with a wanted root tag. The file functions read the bytes, turn UTF-16 into single-byte text or
 * drop a UTF-8 mark, pick the options from the first 200 bytes, and hand the text to
 * xmlParseString. A parse runs with the growth step set to 50 and sets it back to 0 when it ends.
 */
#include "common/XmlDomParser.h"

#include "platform/AsciiCase.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// ---- character classes -------------------------------------------------

enum : unsigned char { kSpace = 1, kTextStop = 2, kTagEndChar = 4 };

// Blanks are both spaces and tag-name ends; '<', '=' and '>' stop a text token and end a tag name;
// '/' only ends a tag name, because scanText checks for "/>" itself.
constexpr std::array<unsigned char, 256> makeClasses()
{
    std::array<unsigned char, 256> t{};
    for (unsigned char c : {' ', '\t', '\r', '\n'})
        t[c] = kSpace | kTagEndChar;
    for (unsigned char c : {'<', '=', '>'})
        t[c] = kTextStop | kTagEndChar;
    t['/'] = kTagEndChar;
    return t;
}
constexpr auto charClass = makeClasses();

inline unsigned char cls(char c)
{
    return charClass[static_cast<unsigned char>(c)];
}
inline bool isSpace(char c)
{
    return cls(c) & kSpace;
}

// Bytes per character by first byte: UTF-8, or one byte each.
constexpr std::array<unsigned char, 256> makeUtf8Lengths()
{
    std::array<unsigned char, 256> t{};
    // Entry 0 stays 0, which charLength reads as 1. Bytes that never lead a valid sequence (0x80
    // to 0xC1, 0xF5 upward) count as one byte.
    for (int b = 1; b < 256; ++b)
        t[b] = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 1;
    return t;
}
constexpr std::array<unsigned char, 256> makeByteLengths()
{
    std::array<unsigned char, 256> t{};
    // Entry 0 stays 0, which charLength reads as 1.
    for (int b = 1; b < 256; ++b)
        t[b] = 1;
    return t;
}
constexpr auto utf8Lengths = makeUtf8Lengths();
constexpr auto byteLengths = makeByteLengths();

// In the shown code the table is used only to count columns for error positions.
const std::array<unsigned char, 256>& lengthTable(const XmlParserOptions& options)
{
    return options.utf8 ? utf8Lengths : byteLengths;
}

// Case-insensitive search from index from; the needle's first byte is compared before the full
// compare. An empty needle, or a text shorter than it, gives npos. Example: "x]]>" with "]]>"
// gives 1.
size_t findNoCase(std::string_view text, std::string_view needle, size_t from)
{
    if (needle.empty() || text.size() < needle.size())
        return std::string_view::npos;
    const char first = asciiLower(needle[0]);
    for (size_t i = from; i + needle.size() <= text.size(); ++i)
        if (asciiLower(text[i]) == first && asciiEqualsNoCase(text.substr(i, needle.size()), needle))
            return i;
    return std::string_view::npos;
}

// Length of the character at i: a lead byte takes only the continuation
// bytes that really follow it, and never more than the text holds.
size_t charLength(std::string_view text, size_t i, const std::array<unsigned char, 256>& table)
{
    // Example, with the UTF-8 table: 0xC3 followed by 'A' wants 2 bytes, but 'A' is not a
    // continuation byte, so the length is 1.
    const size_t want = table[static_cast<unsigned char>(text[i])];
    if (want <= 1)
        return 1;
    size_t len = 1;
    while (len < want && i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80)
        ++len;
    return len;
}

// ---- tokens -------------------------------------------------------------

enum class Tok { Text, Quoted, TagStart, EndTagStart, Close, Equals, Declaration, ShortClose, Clear, End };

// The content between opening and closing is kept unparsed. Both are matched without regard to
// ASCII case.
struct ClearTag {
    std::string_view opening;
    std::string_view closing;
};
// Only the first match counts, and the match is tested before "</" and "<?". "<PRE>" must be
// written with its '>' directly after the name, so "<PRE class=x>" is read as an ordinary element.
constexpr ClearTag clearTags[] = {
    {"<![CDATA[", "]]>"}, {"<PRE>", "</PRE>"}, {"<Script>", "</Script>"}, {"<!--", "-->"}, {"<!DOCTYPE", ">"},
};

// start and end are byte offsets into the parsed text; clear is set only for Tok::Clear.
struct Token {
    Tok kind = Tok::End;
    size_t start = 0;
    size_t end = 0;
    const ClearTag* clear = nullptr;
};

// xmlErrorText uses a code as an index into this list, so an entry's position is its code.
constexpr std::string_view errorTexts[] = {
    "No error",
    "Warning: Unmatched end tag",
    "Error: No XML data",
    "Error: First token not start tag",
    "Error: Missing start tag name",
    "Error: Missing end tag name",
    "Error: Unmatched quote",
    "Error: Unmatched end tag",
    "Error: Unmatched clear tag end",
    "Error: Unexpected token found",
    "Error: Invalid tag found",
    "Error: No elements found",
    "Error: File not found",
    "Error: First Tag not found",
    "Error: Unknown character entity",
    "Error: unable to convert between UNICODE and MultiByte chars",
    "Error: unable to open file for writing",
    "Error: cannot write into file",
    "Warning: Base64-string length is not a multiple of 4",
    "Error: Base64-string contains an illegal character",
    "Warning: Base64-string is truncated",
    "Error: Base64 decode output buffer is too small",
};

// ---- the element parser -------------------------------------------------

// One parse over one text. Open elements are an explicit stack of frames,
// not nested calls: an element's frame is pushed when its start tag is read
// and popped when it completes, so the depth of a document is bounded by
// memory alone, never by the call stack.
class Parser {
public:
    Parser(std::string_view text, const XmlParserOptions& options) : text_(text), lengths_(lengthTable(options)) {}

    void run(XmlElement& document);

    XmlError error() const { return error_; }
    size_t index() const { return index_; }
    size_t unmatchedAt() const { return unmatchedAt_; }
    void countLinesAndColumns(size_t upTo, int& line, int& column) const;

private:
    enum class Where { Outside, AttrName, AttrEquals, AttrValue };

    // One open element. stack_ holds one frame per element whose start tag was read but which has
    // not yet been completed.
    struct Frame {
        XmlElement element;
        std::string_view name; // empty for the document node
        // Outside once the start tag's '>' has been read, so tokens are content; the other states
        // track progress through the attribute list.
        Where where = Where::Outside;
        // Set for a tag opened by "<?". A trailing '?' is then dropped from its last attribute
        // name or unquoted value.
        bool declaration = false;
        size_t textStart = std::string_view::npos; // start of pending character data
        std::string_view attrName;
    };

    Token nextToken();
    size_t scanText(size_t i) const;
    std::string_view slice(const Token& t) const { return text_.substr(t.start, t.end - t.start); }

    bool outside(Frame& f, const Token& t);
    bool inTag(Frame& f, const Token& t);
    bool closeText(Frame& f, size_t end);
    void storeRawText(Frame& f, size_t end);
    bool parseClearTag(Frame& f, const ClearTag& tag);
    bool completeTop();
    bool tagDiffers(std::string_view endTag, const Frame& f) const;
    size_t trimTextEnd(size_t start, size_t end) const;

    std::string_view text_;
    const std::array<unsigned char, 256>& lengths_;
    // The offset where the next token starts. nextToken moves it past each token, and
    // parseClearTag moves it past a closing delimiter.
    size_t index_ = 0;
    // Offset just after the '>' of the first unmatched end tag, used as the warning's position.
    size_t unmatchedAt_ = 0;
    XmlError error_ = XmlError::None;
    std::string_view pendingEnd_; // an end tag still looking for its element; empty when none
    // The document node's frame is at the bottom, and every token goes to the frame on top.
    std::vector<Frame> stack_;
};

// Stops at a blank, '<', '=', '>' or "/>"; a '/' alone does not stop it. Example: "a/b>" gives the
// text "a/b".
size_t Parser::scanText(size_t i) const
{
    // Continuation bytes are never delimiters, so stepping by bytes finds the
    // same end as stepping by characters.
    const size_t n = text_.size();
    while (i < n) {
        const char c = text_[i];
        if (cls(c) & (kSpace | kTextStop))
            break;
        if (c == '/' && i + 1 < n && text_[i + 1] == '>')
            break;
        ++i;
    }
    return i;
}

// Example: "<a x='1'/>" yields TagStart, Text "a", Text "x", Equals, Quoted "'1'", ShortClose.
Token Parser::nextToken()
{
    const size_t n = text_.size();
    size_t i = index_;
    while (i < n && isSpace(text_[i]))
        ++i;
    Token t;
    t.start = i;
    auto give = [&](Tok kind, size_t end) {
        t.kind = kind;
        t.end = end;
        index_ = end;
        return t;
    };
    if (i >= n)
        return give(Tok::End, i);
    const char c = text_[i];
    const char next = i + 1 < n ? text_[i + 1] : '\0';
    if (c == '<') {
        // Clear tags are tested first, so "<!--" and "<![CDATA[" never become a TagStart.
        for (const ClearTag& tag : clearTags) {
            if (asciiStartsWithNoCase(text_.substr(i), tag.opening)) {
                t.clear = &tag;
                return give(Tok::Clear, i + tag.opening.size());
            }
        }
        if (next == '/')
            return give(Tok::EndTagStart, i + 2);
        if (next == '?')
            return give(Tok::Declaration, i + 2);
        return give(Tok::TagStart, i + 1);
    }
    if (c == '"' || c == '\'') {
        size_t j = i + 1;
        // A '<' ends the search, so a missing closing quote cannot run over the tags that follow.
        while (j < n && text_[j] != c && text_[j] != '<')
            ++j;
        // The Quoted token includes both quotes; inTag strips them.
        if (j < n && text_[j] == c)
            return give(Tok::Quoted, j + 1);
        return give(Tok::Text, scanText(i + 1)); // unterminated: text from the quote on
    }
    if (c == '/' && next == '>')
        return give(Tok::ShortClose, i + 2);
    if (c == '=')
        return give(Tok::Equals, i + 1);
    if (c == '>')
        return give(Tok::Close, i + 1);
    return give(Tok::Text, scanText(i));
}

// Only the end needs trimming: textStart is always the start of a token, which comes after the
// blanks nextToken skips.
size_t Parser::trimTextEnd(size_t start, size_t end) const
{
    while (end > start && isSpace(text_[end - 1]))
        --end;
    return end;
}

// Flushes the pending character data of a frame as one text item. It returns true when there is
// none, and false when the data holds an unknown reference.
bool Parser::closeText(Frame& f, size_t end)
{
    if (f.textStart == std::string_view::npos)
        return true;
    const size_t start = f.textStart;
    f.textStart = std::string_view::npos;
    // The span runs from the first content token to the start of the next tag, so blanks inside it
    // are kept as written.
    auto decoded = xmlDecodeText(text_.substr(start, trimTextEnd(start, end) - start));
    if (!decoded) {
        error_ = XmlError::UnknownCharacterEntity;
        return false;
    }
    xmlAddText(f.element, *decoded);
    return true;
}

// Character data just before an unparsed section is kept as written.
void Parser::storeRawText(Frame& f, size_t end)
{
    if (f.textStart == std::string_view::npos)
        return;
    const size_t start = f.textStart;
    f.textStart = std::string_view::npos;
    // The text is not decoded, so a reference in it stays as written and cannot fail.
    xmlAddText(f.element, text_.substr(start, trimTextEnd(start, end) - start));
}

// Searches for the closing delimiter from just past the opening one, in any case. The content
// between them is added unparsed with both delimiters. Example: "<!-- a -->" stores " a ".
bool Parser::parseClearTag(Frame& f, const ClearTag& tag)
{
    const size_t close = findNoCase(text_, tag.closing, index_);
    if (close == std::string_view::npos) {
        error_ = XmlError::UnmatchedClearTagEnd;
        return false;
    }
    xmlAddClear(f.element, text_.substr(index_, close - index_), tag.opening, tag.closing);
    index_ = close + tag.closing.size();
    return true;
}

// True for the document node, which has no name. The name compare ignores ASCII case.
bool Parser::tagDiffers(std::string_view endTag, const Frame& f) const
{
    if (f.name.empty())
        return true;
    // The end tag matches when its text begins with the name and a delimiter follows.
    const size_t at = static_cast<size_t>(endTag.data() - text_.data());
    const std::string_view rest = text_.substr(at);
    // A name must be followed by at least one byte, and that byte must end a tag name. Example:
    // for a frame named b, "</b >" matches but "</bc>" does not.
    if (rest.size() <= f.name.size() || !asciiEqualsNoCase(rest.substr(0, f.name.size()), f.name))
        return true;
    return !(cls(rest[f.name.size()]) & kTagEndChar);
}

// The top element has completed. An end tag left pending by it closes the
// enclosing elements up to the one it names; reaching the document node
// with it still pending is an error. False ends the parse.
bool Parser::completeTop()
{
    // Example: "<a><b></a>": at b, "a" differs, so it is pending. b is popped; a matches and
    // clears the pending tag; the loop goes on and pops a too. The result is that "</a>" closes
    // both elements.
    for (;;) {
        xmlTrimArrays(stack_.back().element);
        stack_.pop_back();
        // The document node itself was popped, which happens only for an end tag read at the top
        // level; the parse stops.
        if (stack_.empty())
            return false;
        if (pendingEnd_.empty())
            return true;
        const Frame& parent = stack_.back();
        if (parent.name.empty()) {
            // Example: "<a></b>" pops a, then reaches the document node with "b" still pending.
            // This error replaces the warning.
            error_ = XmlError::UnmatchedEndTag;
            return false;
        }
        if (!tagDiffers(pendingEnd_, parent))
            pendingEnd_ = {};
    }
}

bool Parser::outside(Frame& f, const Token& t)
{
    switch (t.kind) {
    // Outside a tag, stray '>', '=', "/>" and quotes are all character data. Only the first
    // token's start is remembered.
    case Tok::Text:
    case Tok::Quoted:
    case Tok::Close:
    case Tok::Equals:
    case Tok::ShortClose:
        if (f.textStart == std::string_view::npos)
            f.textStart = t.start;
        return true;
    case Tok::TagStart:
    case Tok::Declaration: {
        if (!closeText(f, t.start))
            return false;
        // nextToken skips blanks, so "< a>" still names the element a. "<>" fails here.
        const Token name = nextToken();
        if (name.kind != Tok::Text) {
            error_ = XmlError::MissingStartTagName;
            return false;
        }
        const bool declaration = t.kind == Tok::Declaration;
        Frame child;
        child.element = xmlAddChild(f.element, slice(name), declaration);
        child.name = slice(name);
        child.where = Where::AttrName;
        child.declaration = declaration;
        // push_back can move every frame, which would leave f pointing at a moved-from frame.
        stack_.push_back(std::move(child)); // f is not used after this
        return true;
    }
    case Tok::EndTagStart: {
        if (!closeText(f, t.start))
            return false;
        const Token name = nextToken();
        // An end tag must be exactly a name then '>', so "</a x>" fails with MissingEndTagName.
        if (name.kind != Tok::Text || nextToken().kind != Tok::Close) {
            error_ = XmlError::MissingEndTagName;
            return false;
        }
        // A mismatch is only a warning: completeTop then closes elements until one matches.
        if (tagDiffers(slice(name), f)) {
            error_ = XmlError::UnmatchedEndTagWarning;
            unmatchedAt_ = index_;
            pendingEnd_ = slice(name);
        }
        return completeTop();
    }
    case Tok::Clear:
        // Pending text before an unparsed section is stored without decoding, then the section is
        // read.
        storeRawText(f, t.start);
        return parseClearTag(f, *t.clear);
    case Tok::End:
        break;
    }
    return false;
}

bool Parser::inTag(Frame& f, const Token& t)
{
    // Adds the name still waiting for a value as an attribute with no value. Example: in "<?xml
    // v='1'?>" the final "?" is read as a name, is stripped to empty, and so adds nothing.
    auto addPendingName = [&] {
        std::string_view name = f.attrName;
        if (f.declaration && !name.empty() && name.back() == '?')
            name.remove_suffix(1);
        if (!name.empty())
            xmlAddAttribute(f.element, name, std::nullopt);
    };
    switch (f.where) {
    case Where::AttrName:
        if (t.kind == Tok::Text) {
            f.attrName = slice(t);
            f.where = Where::AttrEquals;
            return true;
        }
        if (t.kind == Tok::Close) {
            f.where = Where::Outside;
            return true;
        }
        if (t.kind == Tok::ShortClose)
            return completeTop();
        break;
    case Where::AttrEquals:
        if (t.kind == Tok::Text) {
            // A second name arrived without '=', so the first becomes an attribute with no value.
            // Example: in "<input checked disabled>", checked is added here, and disabled is added
            // at '>'.
            xmlAddAttribute(f.element, f.attrName, std::nullopt);
            f.attrName = slice(t);
            return true;
        }
        if (t.kind == Tok::Close || t.kind == Tok::ShortClose) {
            addPendingName();
            if (t.kind == Tok::ShortClose)
                return completeTop();
            f.where = Where::Outside;
            return true;
        }
        if (t.kind == Tok::Equals) {
            f.where = Where::AttrValue;
            return true;
        }
        break;
    case Where::AttrValue:
        if (t.kind == Tok::Text || t.kind == Tok::Quoted) {
            std::string_view value = slice(t);
            // Example: the unquoted declaration value in "<?xml version=1.0?>" is read as "1.0?"
            // and kept as "1.0".
            if (f.declaration && value.back() == '?')
                value.remove_suffix(1);
            if (t.kind == Tok::Quoted && value.size() >= 2)
                value = value.substr(1, value.size() - 2);
            // An unknown reference fails the whole parse.
            auto decoded = xmlDecodeText(value);
            if (!decoded) {
                error_ = XmlError::UnknownCharacterEntity;
                return false;
            }
            xmlAddAttribute(f.element, f.attrName, *decoded);
            // After a value, only another name or the tag's end is accepted.
            f.where = Where::AttrName;
            return true;
        }
        break;
    case Where::Outside:
        return outside(f, t);
    }
    // Any other token in a tag, such as '<', a quote in place of a name, or '=' with no name, ends
    // the parse.
    error_ = XmlError::UnexpectedToken;
    return false;
}

// Feeds each token to the top frame until the text ends or a handler returns false.
void Parser::run(XmlElement& document)
{
    Frame top;
    top.element = document;
    stack_.push_back(std::move(top));
    for (;;) {
        const Token t = nextToken();
        if (t.kind == Tok::End)
            break; // elements still open stay in the tree as read
        Frame& f = stack_.back();
        const bool goOn = f.where == Where::Outside ? outside(f, t) : inTag(f, t);
        if (!goOn)
            break;
    }
    // Elements still open when the parse stops get the same trim as completed ones.
    for (Frame& f : stack_)
        xmlTrimArrays(f.element);
    stack_.clear();
}

void Parser::countLinesAndColumns(size_t upTo, int& line, int& column) const
{
    long long l = 1, c = 1;
    size_t i = 0;
    upTo = std::min(upTo, text_.size());
    while (i < upTo) {
        if (text_[i] == '\n') {
            ++l;
            c = 1;
            ++i;
        } else {
            ++c;
            i += charLength(text_, i, lengths_);
        }
    }
    // Both results are capped at INT_MAX.
    line = static_cast<int>(std::min<long long>(l, INT_MAX));
    column = static_cast<int>(std::min<long long>(c, INT_MAX));
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const char l = asciiLower(c);
    // Gives -1 for anything but a hex digit in either case.
    return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
}

struct Entity {
    std::string_view name;
    char value;
};
// Each name includes its ';' and matches in any case, so "&AMP;" decodes to '&'.
constexpr Entity entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};

// Restores the growth step however a parse ends.
struct GrowthStepScope {
    explicit GrowthStepScope(int step) { xmlSetGrowthStep(step); }
    ~GrowthStepScope() { xmlSetGrowthStep(0); }
    GrowthStepScope(const GrowthStepScope&) = delete;
    GrowthStepScope& operator=(const GrowthStepScope&) = delete;
};

} // namespace

// A negative or too-large code gives "Unknown".
std::string_view xmlErrorText(int code)
{
    if (code < 0 || static_cast<size_t>(code) >= std::size(errorTexts))
        return "Unknown";
    return errorTexts[code];
}

// Replaces numeric references and the five named entities. The result is empty when the text holds
// an unknown name, a non-digit inside a numeric reference, a numeric reference without ';', or a
// lone '&'. Example: "a&#65;&amp;b" gives "aA&b".
std::optional<std::string> xmlDecodeText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t amp = text.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        i = amp;
        if (i + 1 < text.size() && text[i + 1] == '#') {
            size_t j = i + 2;
            const bool hex = j < text.size() && asciiLower(text[j]) == 'x';
            if (hex)
                ++j;
            unsigned value = 0; // kept modulo 256 as it grows, so no digit count overflows
            for (; j < text.size() && text[j] != ';'; ++j) {
                const int digit = hex ? hexValue(text[j]) : (text[j] >= '0' && text[j] <= '9' ? text[j] - '0' : -1);
                if (digit < 0)
                    return std::nullopt;
                // Example: "&#321;" gives 321 modulo 256, which is 65, so 'A'.
                value = (value * (hex ? 16u : 10u) + static_cast<unsigned>(digit)) & 0xFFu;
            }
            if (j >= text.size())
                return std::nullopt;
            // A value of 0 adds nothing: "&#256;" and "&#;" are dropped.
            if (value != 0)
                out.push_back(static_cast<char>(value));
            i = j + 1;
            continue;
        }
        bool known = false;
        for (const Entity& e : entities) {
            if (asciiStartsWithNoCase(text.substr(i), e.name)) {
                out.push_back(e.value);
                i += e.name.size();
                known = true;
                break;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return out;
}

// A byte-order mark decides the result first; otherwise zeros are counted in the even and odd
// bytes. Example: "<\0a\0" has 2 pairs, 2 odd zeros and no even zeros, so it is little-endian
// UTF-16.
bool xmlIsTextUnicode(const unsigned char* bytes, size_t length, bool* bigEndian)
{
    bool be = false;
    bool unicode = false;
    if (length >= 2) {
        if (bytes[0] == 0xFF && bytes[1] == 0xFE) {
            unicode = true;
        } else if (bytes[0] == 0xFE && bytes[1] == 0xFF) {
            unicode = be = true;
        } else {
            // Latin text in UTF-16 has a zero in nearly every high byte and
            // hardly any in the low bytes; single-byte text has no zeros at all.
            const size_t pairs = length / 2;
            size_t zeroEven = 0, zeroOdd = 0;
            for (size_t i = 0; i < pairs * 2; i += 2) {
                zeroEven += bytes[i] == 0;
                zeroOdd += bytes[i + 1] == 0;
            }
            if (zeroOdd * 2 > pairs && zeroEven * 10 < pairs) {
                unicode = true;
            } else if (zeroEven * 2 > pairs && zeroOdd * 10 < pairs) {
                unicode = be = true;
            }
        }
    }
    // bigEndian may be null.
    if (bigEndian)
        *bigEndian = be;
    return unicode;
}

std::optional<std::string> xmlWideToAnsi(std::string_view bytes, bool bigEndian)
{
    // Empty or odd-length input gives nothing, and callers report that as a conversion error.
    if (bytes.empty() || bytes.size() % 2 != 0)
        return std::nullopt;
    const size_t units = bytes.size() / 2;
    auto unit = [&](size_t k) {
        const auto a = static_cast<unsigned char>(bytes[2 * k]);
        const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    std::string out;
    out.reserve(units);
    for (size_t k = 0; k < units; ++k) {
        const char16_t u = unit(k);
        // Only the high unit of a pair reaches unicodeToCp1252; the low unit is skipped.
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF)
            ++k; // a character beyond the basic plane is one '?'
        out.push_back(unicodeToCp1252(u));
    }
    return out;
}

// Texts under 25 bytes and texts taken for UTF-16 are never UTF-8; a UTF-8 mark always is.
// Otherwise, a lead byte from 0xC2 to 0xF4 without its continuation bytes rules UTF-8 out, and the
// scan stops at the first zero byte.
bool xmlGuessUtf8(const unsigned char* bytes, size_t length, bool checkDeclaration)
{
    if (length < 25 || xmlIsTextUnicode(bytes, length))
        return false;
    if (bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return true;
    for (size_t i = 0; i < length && bytes[i] != 0;) {
        const size_t want = utf8Lengths[bytes[i]];
        if (bytes[i] < 0xC2 || bytes[i] > 0xF4) {
            ++i;
            continue;
        }
        size_t k = 1;
        // A sequence cut off by the end of the bytes is still accepted.
        for (; k < want && i + k < length; ++k)
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
        i += k;
    }
    if (!checkDeclaration)
        return true;
    // Only the first 200 bytes are searched, and "encoding" must be written in lower case.
    const std::string_view head(reinterpret_cast<const char*>(bytes), std::min<size_t>(length, 200));
    size_t p = head.find("encoding");
    // Without a readable declaration, the byte check alone decides. Example: plain ASCII with
    // encoding="ISO-8859-1" gives false; without any declaration it gives true.
    if (p == std::string_view::npos)
        return true;
    p += 8;
    auto skipSpace = [&] {
        while (p < head.size() && isSpace(head[p]))
            ++p;
    };
    skipSpace();
    if (p >= head.size() || head[p] != '=')
        return true;
    ++p;
    skipSpace();
    if (p >= head.size() || (head[p] != '"' && head[p] != '\''))
        return true;
    ++p;
    skipSpace();
    const std::string_view value = head.substr(p);
    return asciiStartsWithNoCase(value, "utf-8") || asciiStartsWithNoCase(value, "utf8");
}

XmlElement xmlParseString(std::string_view text, std::string_view rootTag, XmlParseResult& result,
                          const XmlParserOptions& options)
{
    result = XmlParseResult{};
    // Parsing stops at the first zero byte, as it would for a C string.
    text = text.substr(0, text.find('\0')); // the text ends at its first zero byte, as a C text would

    XmlElement document;
    Parser parser(text, options);
    {
        // The growth step covers creating the document node and the whole parse.
        GrowthStepScope step(50);
        document = xmlNewElementData(XmlElement(), std::nullopt, false);
        parser.run(document);
    }

    XmlElement top = document;
    // A document holding just one element gives that element as the top; otherwise the document
    // node itself is the top.
    if (xmlItemCount(document) == 1 && xmlChildCount(document) == 1)
        top = xmlChildAt(document, 0);

    result.code = parser.error();
    if (result.code != XmlError::None) {
        const bool warning = result.code == XmlError::UnmatchedEndTagWarning;
        // A warning is placed at its first unmatched end tag; an error is placed where reading
        // stopped.
        parser.countLinesAndColumns(warning ? parser.unmatchedAt() : parser.index(), result.line, result.column);
    }
    if (!result)
        return {};

    XmlElement found = top;
    // With a root tag, either the top element has that name, or the search goes through its
    // children.
    if (!rootTag.empty()) {
        const XmlText name = xmlElementName(top);
        if (!name || !asciiEqualsNoCase(*name, rootTag)) {
            found = XmlElement();
            XmlElement node = top;
            int i = 0;
            while (i < xmlChildCount(node)) {
                XmlElement child = xmlChildAt(node, i);
                const XmlText childName = xmlElementName(child);
                if (childName && asciiEqualsNoCase(*childName, rootTag)) {
                    found = child;
                    break;
                }
                // A declaration is never closed by its "?>", so the elements after it become its
                // children. The search moves into it and starts over. Example: in "<?xml
                // ...?><Game>", Game is found inside "xml".
                if (xmlIsDeclaration(child)) {
                    node = child;
                    i = 0;
                } else {
                    ++i;
                }
            }
            if (xmlIsEmpty(found)) {
                // A missing root tag is reported with line and column 0.
                result = XmlParseResult{XmlError::FirstTagNotFound, 0, 0};
                return {};
            }
        }
    }
    return found;
}

namespace {

// xmlParseFile of a file's content as read; none when it could not be read.
XmlElement parseFileContent(const std::optional<std::string>& content, std::string_view rootTag, XmlParseResult& result,
                            const XmlParserOptions& options)
{
    result = XmlParseResult{};
    // A file that could not be read gives FileNotFound; an empty one gives NoXmlData.
    if (!content) {
        result.code = XmlError::FileNotFound;
        return {};
    }
    if (content->empty()) {
        result.code = XmlError::NoXmlData;
        return {};
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(content->data());
    bool bigEndian = false;
    std::string_view text = *content;
    std::optional<std::string> converted;
    // UTF-16 is only looked for when the options ask for it. The byte-order mark is dropped before
    // the text is converted.
    if (options.guessUtf16 && xmlIsTextUnicode(bytes, content->size(), &bigEndian)) {
        if ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))
            text.remove_prefix(2);
        // Whole characters only: a stray last byte is half a character.
        converted = xmlWideToAnsi(text.substr(0, text.size() - text.size() % 2), bigEndian);
        if (!converted) {
            result.code = XmlError::CharConversion;
            return {};
        }
        // text now points into converted, which lives until xmlParseString returns.
        text = *converted;
    } else if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    return xmlParseString(text, rootTag, result, options);
}

// The options of a file whose first bytes (up to 200) these are.
XmlParserOptions optionsOfHead(const unsigned char* head, size_t length)
{
    // The second option is xmlGuessUtf8 of the head with the declaration check, so a head that
    // declares another encoding gives false.
    return XmlParserOptions{true, xmlGuessUtf8(head, length, true)};
}

} // namespace

XmlElement xmlParseFile(const std::string& path, std::string_view rootTag, XmlParseResult& result,
                        const XmlParserOptions& options)
{
    return parseFileContent(readWholeFile(path), rootTag, result, options);
}

std::optional<XmlParserOptions> xmlFileOptions(const std::string& path)
{
    std::string head;
    size_t length = 0;
    int error = 0;
    // Reads at most 200 bytes. Any outcome other than FileRead::read gives no options.
    if (readRegularFileInto(path, head, length, error, 200) != FileRead::read)
        return std::nullopt;
    return optionsOfHead(reinterpret_cast<const unsigned char*>(head.data()), length);
}

XmlElement xmlOpenFileChecked(const std::string& path, std::string_view rootTag)
{
    // Read once: the options come from the head of the same bytes that are parsed.
    return xmlParseFileContentChecked(path, readWholeFile(path), rootTag);
}

XmlElement xmlParseFileContentChecked(const std::string& path, const std::optional<std::string>& content,
                                      std::string_view rootTag)
{
    // When the content could not be read, the default options are used and parseFileContent
    // reports FileNotFound.
    const XmlParserOptions options = content ? optionsOfHead(reinterpret_cast<const unsigned char*>(content->data()),
                                                             std::min<size_t>(content->size(), 200))
                                             : XmlParserOptions{};
    XmlParseResult result;
    XmlElement root = parseFileContent(content, rootTag, result, options);
    // Any code other than None shows a message, including the unmatched-end-tag warning, and the
    // parsed root is still returned. The root tag is named in the message only when it was not
    // found.
    if (result.code != XmlError::None) {
        const bool noRoot = result.code == XmlError::FirstTagNotFound;
        const std::string tag(noRoot ? rootTag : std::string_view());
        const std::string text =
            strFormat("XML Parsing error inside file '%s'.\n%s\nAt line %i, column %i.\n%s%s%s", path.c_str(),
                      std::string(result.description()).c_str(), result.line, result.column,
                      noRoot ? "First Tag should be '" : "", tag.c_str(), noRoot ? "'.\n" : "");
        showMessage(MessageRequest{text, "XML Parsing error", MsgIcon::Error, MsgButtons::Ok, true});
    }
    return root;
}
