#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised for an attribute index outside 1 to GetAttrCount(), and when memory runs out.
class XmlEventParserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A lenient, event-driven XML reader. It never tests well-formedness: every
// start, empty and end tag fires its event, in document order, inside one
// synchronous call. Attribute values reach the handlers exactly as written
// (references are not decoded). Text, comments, declarations, processing
// instructions and document type declarations fire nothing.
class TXmlEventParser {
public:
    using ElementHandler = std::function<void(TXmlEventParser& sender, std::string_view entry)>;

    static constexpr int maxAttributes = 64;

    // Kept for the readers' set-up; this parser keeps no state between parses
    // and never reports text, so the three change nothing.
    bool Reset = false;
    bool FlushOnEOL = false;
    bool PreserveWhiteSpace = false;

    // Characters allowed in element names beside ASCII letters and digits.
    std::string ExtraNameChars;

    ElementHandler OnBeginElement;  // a start tag closed by ">"
    ElementHandler OnEmptyElement;  // a tag closed by "/>": no begin or end event
    ElementHandler OnEndElement;    // an end tag

    // Parses the whole text; every event fires before this returns.
    void setInputText(std::string_view text);

    // Only inside a begin or empty event: the element's attributes, 1-based.
    int GetAttrCount() const { return attrCount_; }
    std::string_view GetAttrName(int index) const;
    std::string_view GetAttrValue(int index) const;

private:
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    void buildNameTable();
    size_t parseTag(std::string_view text, size_t pos);
    void checkIndex(int index) const;

    std::array<Attribute, maxAttributes> attrs_{};
    int attrCount_ = 0;
    bool inStartTag_ = false;
    std::array<bool, 256> nameChar_{};
    std::string nameTableFor_ = "\x01";  // forces the first build
};
