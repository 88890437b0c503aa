#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised for an attribute index outside 1 to GetAttrCount(), and when memory
// runs out during a parse ("XmlEventParser. Out of memory.").
class XmlEventParserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A lenient, event-driven XML reader over one whole text. It never tests
// well-formedness: every start, empty and end tag fires its event, in
// document order, inside one synchronous call, whether or not the tags
// match. Attribute values reach the handlers exactly as written (quotes
// removed, references not decoded).
//
// What the text may hold, and what it gives:
// - "<name ...>" begin event, "<name .../>" empty event (no begin or end),
//   "</name ...>" end event. A start tag may span several lines.
// - An element name is ASCII letters, digits and ExtraNameChars, and ends at
//   the first other character; what follows it up to the tag's end is read as
//   attributes. An attribute name runs to white space, "=", "/", ">" or "<";
//   its value may stand in double quotes, single quotes or none (then it runs
//   to white space, ">", "<" or "/>"). An attribute without "=" has an empty
//   value. Only the first 64 attributes of a tag are kept.
// - A quoted value runs to its closing quote ("<" and ">" included); when the
//   rest of the text holds no closing quote, it ends at the next "<" or ">".
// - A "<" outside quotes inside a tag ends that tag as if ">" stood before
//   it, and starts the next piece of mark-up.
// - A tag that the end of the text cuts off fires nothing (a file still being
//   written gives the events of its complete tags only).
// - A "<" not followed by a name character, "/" + name, "!" or "?" is text.
// - Text, comments "<!-- -->", CDATA "<![CDATA[ ]]>", processing
//   instructions "<? ?>" and declarations "<!DOCTYPE ... [ ... ]>" fire
//   nothing, and tags inside them are not seen. A comment, CDATA section or
//   processing instruction whose terminator never comes ends at the next
//   ">"; a declaration without its ">" runs to the end of the text.
class TXmlEventParser {
public:
    using ElementHandler = std::function<void(TXmlEventParser& sender, std::string_view entry)>;

    static constexpr int maxAttributes = 64;

    // Kept for the readers' set-up; this parser keeps no state between parses
    // and never reports text, so the three change nothing.
    bool Reset = false;
    bool FlushOnEOL = false;
    bool PreserveWhiteSpace = false;

    // Characters allowed in element names beside ASCII letters and digits
    // (the mark-up characters < > / ! ? and white space never are).
    std::string ExtraNameChars;

    // The handlers and ExtraNameChars are taken when a parse starts: changing
    // them inside a handler counts from the next parse on. An unbound handler
    // drops its events.
    ElementHandler OnBeginElement; // a start tag closed by ">"
    ElementHandler OnEmptyElement; // a tag closed by "/>": no begin or end event
    ElementHandler OnEndElement;   // an end tag

    // Parses the whole text; every event fires before this returns. The text
    // must outlive the call; the names and values handed out are slices of it.
    // An exception thrown by a handler ends the parse and passes out as it is,
    // except std::bad_alloc, which becomes XmlEventParserError("XmlEventParser.
    // Out of memory.").
    void setInputText(std::string_view text);

    // Only inside a begin or empty event: the element's attributes, 1-based,
    // in document order. The count is 0 anywhere else, where any index raises
    // XmlEventParserError, as does an index outside 1 to the count.
    int GetAttrCount() const { return attrCount_; }
    std::string_view GetAttrName(int index) const { return attribute(index).name; }
    std::string_view GetAttrValue(int index) const { return attribute(index).value; }

private:
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };
    struct ParseState;
    class AttributeScope;

    const char* parseStartTag(const char* p, const char* end, const ParseState& on);
    const char* parseEndTag(const char* p, const char* end, const ParseState& on);
    const char* skipOtherMarkup(const char* p, const char* end, ParseState& on) const;
    // Inline, as readers ask for every attribute of every element.
    const Attribute& attribute(int index) const
    {
        if (index < 1 || index > attrCount_)
            throwIndexError();
        return attrs_[static_cast<size_t>(index - 1)];
    }
    [[noreturn]] static void throwIndexError();

    std::array<Attribute, maxAttributes> attrs_{};
    int attrCount_ = 0;
};
