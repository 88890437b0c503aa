#pragma once

#include "common/XmlElement.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The small DOM parser: reads a whole XML text into an XmlElement tree. It is
// tolerant: missing end tags, unquoted values and attributes without values
// are accepted, and comments, character data sections, <PRE> and <Script>
// blocks and document type declarations are kept as unparsed sections.
// Element nesting is held on an explicit stack, so depth is bounded by
// memory, not by the call stack.

enum class XmlError {
    None = 0,
    UnmatchedEndTagWarning = 1, // an end tag that does not close the current element
    NoXmlData = 2,
    FirstTokenNotStartTag = 3,
    MissingStartTagName = 4,
    MissingEndTagName = 5,
    UnmatchedQuote = 6,
    UnmatchedEndTag = 7, // an end tag that matches no open element
    UnmatchedClearTagEnd = 8,
    UnexpectedToken = 9,
    InvalidTag = 10,
    NoElements = 11,
    FileNotFound = 12,
    FirstTagNotFound = 13,
    UnknownCharacterEntity = 14,
    CharConversion = 15,
    CannotOpenForWriting = 16,
    CannotWrite = 17,
    Base64DataSize = 18,
    Base64Character = 19,
    Base64Truncated = 20,
    Base64BufferTooSmall = 21,
};

// The text of a code; "Unknown" for any other number.
std::string_view xmlErrorText(int code);
inline std::string_view xmlErrorText(XmlError code)
{
    return xmlErrorText(static_cast<int>(code));
}

// The outcome of one parse. Line and column count from 1; both are 0 when no
// position applies (a file that cannot be read, a missing root element).
struct XmlParseResult {
    XmlError code = XmlError::None;
    int line = 0;
    int column = 0;

    // True when the parse gave a tree: no error, or only the unmatched end tag warning.
    explicit operator bool() const { return code == XmlError::None || code == XmlError::UnmatchedEndTagWarning; }
    std::string_view description() const { return xmlErrorText(code); }
};

// How a parse reads its input; xmlOpenFileChecked decides them per file.
struct XmlParserOptions {
    bool guessUtf16 = true; // test whether a file's bytes are UTF-16 text
    bool utf8 = true;       // step through texts by UTF-8 characters, else by bytes
};

// The options xmlOpenFileChecked parses a file with, from its first 200
// bytes: UTF-16 guessed, characters stepped as UTF-8 when xmlGuessUtf8 (with
// the declaration) says so. None for a file that cannot be read as
// readWholeFile reads it (a missing one, a folder, a FIFO, a device).
std::optional<XmlParserOptions> xmlFileOptions(const std::string& path);

// The caller's entry: parses the file with the options xmlFileOptions gives
// (the defaults when it gives none: the read then fails anyway) and, for any
// code but 0 (the warning 1 included), shows the "XML Parsing error" box
// naming the file, the code's text and the position. Returns the root element
// for codes 0 and 1, else the empty element.
XmlElement xmlOpenFileChecked(const std::string& path, std::string_view rootTag);

// xmlOpenFileChecked of a file's content that the caller has read; none: the
// file could not be read, as for a missing file.
XmlElement xmlParseFileContentChecked(const std::string& path, const std::optional<std::string>& content,
                                      std::string_view rootTag);

// Reads a whole file: UTF-16 text (either byte order) is converted to
// Windows-1252 first, a UTF-8 byte-order mark is skipped. A file that cannot
// be opened gives code 12, an empty one code 2, UTF-16 text with no whole
// character after its byte-order mark code 15 (a stray last byte is dropped).
XmlElement xmlParseFile(const std::string& path, std::string_view rootTag, XmlParseResult& result,
                        const XmlParserOptions& options = {});

// Parses a whole text (which ends at its first zero byte, if any) and finds
// the root element: the top element when it has the tag's name, else a child
// of that name, looking into declarations, whose never-closed element holds
// the rest of the document. An empty tag accepts whatever the top element is.
XmlElement xmlParseString(std::string_view text, std::string_view rootTag, XmlParseResult& result,
                          const XmlParserOptions& options = {});

// Whether the first bytes of a file are UTF-8: not for fewer than 25 bytes or
// UTF-16 text; yes with a UTF-8 byte-order mark; not when a lead byte lacks
// its continuation bytes; otherwise, with checkDeclaration, an
// encoding="..." found in the first 200 bytes decides (utf-8 or utf8 means
// yes).
bool xmlGuessUtf8(const unsigned char* bytes, size_t length, bool checkDeclaration);

// Whether bytes look like UTF-16 text: a byte-order mark (FF FE or FE FF), or
// zero bytes mostly in the high-byte positions of one byte order.
// bigEndian, when given, receives the order found.
bool xmlIsTextUnicode(const unsigned char* bytes, size_t length, bool* bigEndian = nullptr);

// UTF-16 code units (after any byte-order mark) to Windows-1252; a character
// the code page lacks becomes '?'. Nothing for an empty or odd-sized input.
std::optional<std::string> xmlWideToAnsi(std::string_view bytes, bool bigEndian);

// Decodes the references of a text: decimal and hexadecimal character
// references (the number modulo 256; a reference to 0, or without digits,
// adds nothing) and "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" in any letter
// case. Nothing for any other "&" or a reference not closed by ";".
std::optional<std::string> xmlDecodeText(std::string_view text);
