// Fuzzes TXmlEventParser. The first byte chooses the set-up: its low two bits
// pick ExtraNameChars, and when its high bit is set, bits 2 to 6 (plus one)
// give the number of the event whose handler throws. The rest is the text.
#include "common/XmlEventParser.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The four name-character sets the control byte's low two bits choose from. The last set is mostly
// markup and whitespace, which isNameChar still refuses, so it tests that the parser does not let
// such characters into a name.
const char* const kExtraNameChars[] = {"", "_", "_-.:\xe9", "<>/!? \t=\"'_"};

// Thrown by a handler to stop the parse at the chosen event, and caught only around setInputText.
struct Stop {};

bool inside(std::string_view part, std::string_view text)
{
    // Compares addresses, so a view passes only when it points into the fuzzer's own input buffer,
    // not into a copy the parser made.
    const auto begin = reinterpret_cast<uintptr_t>(text.data());
    const auto at = reinterpret_cast<uintptr_t>(part.data());
    return at >= begin && at + part.size() <= begin + text.size();
}

bool isNameChar(char c, std::string_view extra)
{
    const auto u = static_cast<unsigned char>(c);
    // A name character is an ASCII letter or digit, or an extra character that is not markup or
    // whitespace; with the last set, '<' is listed but still refused.
    const bool markup = std::string_view("<>/!? \t\r\n").find(c) != std::string_view::npos;
    return (u < 128 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) ||
           (!markup && extra.find(c) != std::string_view::npos);
}

void expectIndexError(const TXmlEventParser& parser, int index)
{
    try {
        (void)parser.GetAttrName(index);
    } catch (const XmlEventParserError&) {
        return;
    }
    // Attribute indexes run from 1 to the count, so a call outside that range must throw
    // XmlEventParserError; returning normally aborts the run.
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t control = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string_view extra = kExtraNameChars[control & 3];
    // Example: control 0x85 has the high bit set, (0x85 >> 2) & 0x1f is 1, plus one gives 2, so
    // the second event throws; without the high bit, 0 means no event throws.
    const unsigned throwAt = (control & 0x80) ? ((control >> 2) & 0x1f) + 1 : 0;

    TXmlEventParser parser;
    parser.ExtraNameChars = std::string(extra);
    unsigned events = 0;
    const auto onEvent = [&](TXmlEventParser& p, std::string_view name, bool start) {
        check(!name.empty() && inside(name, text));
        for (const char c : name)
            check(isNameChar(c, extra));
        const int count = p.GetAttrCount();
        check(count >= 0 && count <= TXmlEventParser::maxAttributes);
        // An end event must report no attributes.
        check(start || count == 0);
        for (int i = 1; i <= count; ++i) {
            const std::string_view attrName = p.GetAttrName(i);
            check(inside(attrName, text) && inside(p.GetAttrValue(i), text));
            check(attrName.find_first_of(" \t\r\n=/><") == std::string_view::npos);
        }
        expectIndexError(p, 0);
        expectIndexError(p, count + 1);
        if (++events == throwAt)
            throw Stop();
    };
    parser.OnBeginElement = [&](TXmlEventParser& p, std::string_view name) { onEvent(p, name, true); };
    parser.OnEmptyElement = [&](TXmlEventParser& p, std::string_view name) { onEvent(p, name, true); };
    parser.OnEndElement = [&](TXmlEventParser& p, std::string_view name) { onEvent(p, name, false); };

    try {
        parser.setInputText(text);
        // A parse that ends normally must not have reached the event chosen to throw.
        check(throwAt == 0 || events < throwAt);
    } catch (const Stop&) {
        check(events == throwAt);
    }
    // Whether the parse ended normally or by a thrown Stop, no attributes may be left reported
    // afterwards.
    check(parser.GetAttrCount() == 0);
    return 0;
}
