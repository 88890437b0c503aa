// GalXmlDecode and the escaping of attribute values over arbitrary bytes.
#include "common/GalXml.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Pass after pass as the library once decoded: a character reference first
// (the first one that decodes), else the first occurrence of each entity in
// table order, until a pass changes nothing. Quadratic, so only for short texts.
std::string decodeByPasses(std::string text)
{
    static const std::pair<std::string_view, char> entities[] = {
        {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    for (;;) {
        bool changed = false;
        for (size_t pos = text.find("&#"); pos != std::string::npos && !changed; pos = text.find("&#", pos + 1)) {
            size_t end = pos + 2;
            long value = 0;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
                value = std::min(value * 10 + (text[end] - '0'), 1000L);
                ++end;
            }
            if (end == pos + 2 || end >= text.size() || text[end] != ';' || value > 255)
                continue;
            text.replace(pos, end + 1 - pos, value == 0 ? "" : std::string(1, static_cast<char>(value)));
            changed = true;
        }
        if (!changed) {
            for (const auto& [name, character] : entities) {
                const size_t pos = text.find(name);
                if (pos != std::string::npos) {
                    text.replace(pos, name.size(), 1, character);
                    changed = true;
                }
            }
        }
        if (!changed)
            return text;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::string decoded = GalXmlDecode(input);
    if (decoded.size() > input.size())
        std::abort();
    if (GalXmlDecode(decoded) != decoded) // nothing decodable is left
        std::abort();
    if (size <= 512 && decoded != decodeByPasses(std::string(input)))
        std::abort();

    // Escaped values hold no markup characters and no byte outside 32 to 127.
    const std::string escaped = GalXmlEscape(input, true);
    for (const char c : escaped) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '<' || c == '>' || c == '"' || b < 32 || b > 127)
            std::abort();
    }
    galXmlWriter().escaping = (size & 1) != 0;
    std::ostringstream out;
    GalXmlOpen(out, "e");
    GalXmlAttr(out, "v", input);
    GalXmlClose(out, "");
    if (galXmlWriter().depth != 0)
        std::abort();
    return 0;
}
