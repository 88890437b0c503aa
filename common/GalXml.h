#pragma once

#include <ostream>
#include <string>
#include <string_view>

// Turns the references of an attribute value back into characters: decimal
// character references up to 255 ("&#0;" leaves nothing), "&quot;", "&lt;",
// "&gt;" and "&amp;", again and again, so a doubly escaped "&amp;lt;" ends as
// "<". Names match exactly as written; "&apos;" is not decoded. A reference
// above 255 or malformed after "&#" (hexadecimal, no ";") is left as written.
std::string GalXmlDecode(std::string_view text);

// One XML document being written: whoever writes a document holds its own
// state and passes it to every primitive, so two documents never share a depth.
struct GalXmlWriterState {
    int depth = 0;         // elements opened and not yet closed
    bool escaping = false; // whether attribute values are escaped
};

// The escaped form of a value as GalXmlAttr writes it (trailing blanks removed).
// An "&" stays as it is only where it starts "&amp;" or a character reference.
std::string GalXmlEscape(std::string_view value, bool escaping);

// 2 blanks for every level below the outermost element.
void GalXmlIndent(const GalXmlWriterState& state, std::ostream& out);
// One level deeper, indented, "<" and the name; the start tag stays open.
void GalXmlOpen(GalXmlWriterState& state, std::ostream& out, std::string_view name);
void GalXmlFlag(std::ostream& out, std::string_view name);
void GalXmlIntAttr(std::ostream& out, std::string_view name, int value);
// The value escaped while the state's escaping is on.
void GalXmlAttr(const GalXmlWriterState& state, std::ostream& out, std::string_view name, std::string_view value);
// A blank name closes an element whose start tag is open ("/>"); otherwise
// writes an end tag. Either way the depth goes back by one.
void GalXmlClose(GalXmlWriterState& state, std::ostream& out, std::string_view name);
