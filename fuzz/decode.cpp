// GalXmlDecode and the escaping of attribute values over arbitrary bytes.
#include "common/GalXml.h"
#include "tests/support/DecodeByPasses.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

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
    GalXmlWriterState writer;
    writer.escaping = (size & 1) != 0;
    std::ostringstream out;
    GalXmlOpen(writer, out, "e");
    GalXmlAttr(writer, out, "v", input);
    GalXmlClose(writer, out, "");
    if (writer.depth != 0)
        std::abort();
    return 0;
}
