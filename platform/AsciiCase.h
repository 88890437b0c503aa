#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Letter case of the ASCII letters only. Names, keys and file patterns in the
// programs' files are matched this way; bytes above 127 are Windows-1252
// text and keep their case whatever the locale.

constexpr char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string asciiLower(std::string_view text);
std::string asciiUpper(std::string_view text);

// asciiLower of every byte, for readers that fold a byte per table load.
inline constexpr std::array<char, 256> asciiLowerTable = [] {
    std::array<char, 256> table{};
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = asciiLower(static_cast<char>(i));
    return table;
}();

// asciiLower of the eight bytes of a word at once.
constexpr uint64_t asciiLowerWord(uint64_t word)
{
    constexpr uint64_t ones = 0x0101010101010101u;
    const uint64_t low7 = word & (0x7F * ones);
    const uint64_t fromA = low7 + (0x80 - 'A') * ones;     // top bit: at least 'A'
    const uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * ones; // top bit: past 'Z'
    const uint64_t upper = fromA & ~pastZ & ~word & (0x80 * ones);
    return word | (upper >> 2); // 0x20 into each upper-case letter
}

// The texts are equal when ASCII letters are compared without their case.
bool asciiEqualsNoCase(std::string_view a, std::string_view b);

// The text begins with the prefix, ASCII letters compared without their case.
bool asciiStartsWithNoCase(std::string_view text, std::string_view prefix);
