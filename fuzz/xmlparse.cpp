// Fuzzes the DOM parser (xmlParseString) and its encoding helpers. The first
// byte chooses the set-up: bit 0 the UTF-8 stepping, bit 1 the root tag
// ("fbgame" or none), bit 2 whether the rest is first taken through the
// UTF-16 test and conversion as a file would be. The rest is the text.
#include "common/XmlDomParser.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every element's order array lists each item exactly once, by kind and index.
void checkTree(const XmlElement& top)
{
    std::vector<XmlElement> pending{top};
    while (!pending.empty()) {
        const XmlElement e = pending.back();
        pending.pop_back();
        check(!xmlIsEmpty(e));
        const auto order = xmlOrder(e);
        check(static_cast<int>(order.size()) == xmlItemCount(e));
        const int counts[4] = {xmlChildCount(e), xmlAttributeCount(e), xmlTextCount(e), xmlClearCount(e)};
        int seen[4] = {0, 0, 0, 0};
        for (const int32_t entry : order) {
            const int kind = entry % 4;
            check(entry / 4 == seen[kind]++);
        }
        for (int k = 0; k < 4; ++k)
            check(seen[k] == counts[k]);
        for (int i = 0; i < xmlAttributeCount(e); ++i) {
            check(xmlAttributeName(e, i).has_value() && !xmlAttributeName(e, i)->empty());
            if (const auto v = xmlAttributeValue(e, i))
                check(v->find('\0') == std::string_view::npos);
        }
        for (int i = 0; i < xmlTextCount(e); ++i)
            check(xmlTextAt(e, i)->find('\0') == std::string_view::npos);
        check(xmlIsEmpty(xmlChildAt(e, xmlChildCount(e))));
        check(!xmlAttributeName(e, xmlAttributeCount(e)));
        for (int i = 0; i < xmlChildCount(e); ++i) {
            const XmlElement child = xmlChildAt(e, i);
            check(xmlParent(child).sameAs(e));
            check(xmlElementName(child).has_value() && !xmlElementName(child)->empty());
            pending.push_back(child);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t control = data[0];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());

    (void)xmlGuessUtf8(bytes, text.size(), true);
    (void)xmlGuessUtf8(bytes, text.size(), false);
    std::optional<std::string> converted;
    bool bigEndian = false;
    if ((control & 4) && xmlIsTextUnicode(bytes, text.size(), &bigEndian)) {
        converted = xmlWideToAnsi(text, bigEndian);
        if (!converted)
            return 0;
        text = *converted;
    }

    XmlParseResult result;
    const XmlElement root =
        xmlParseString(text, (control & 2) ? "fbgame" : "", result, XmlParserOptions{true, (control & 1) != 0});
    check(static_cast<bool>(result) == !xmlIsEmpty(root));
    check(result.line >= 0 && result.column >= 0);
    if (result.code == XmlError::None || result.code == XmlError::FirstTagNotFound)
        check(result.line == 0 && result.column == 0);
    else
        check(result.line >= 1 && result.column >= 1);
    check(xmlGrowthStep() == 0);
    if (!xmlIsEmpty(root))
        checkTree(root);
    return 0;
}
