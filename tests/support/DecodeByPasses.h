#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

// A plain, slow decoder that the one-sweep decoder must agree with (tests and
// fuzz target): pass after pass over the whole text, each replacing a
// character reference (the first one that decodes), else the first
// occurrence of each entity in table order, until a pass changes nothing.
// Quadratic, so only for short texts.
inline std::string decodeByPasses(std::string text)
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
