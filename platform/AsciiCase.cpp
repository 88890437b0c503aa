/*
 * Folds whole texts and compares them byte by byte with the header's one-byte asciiLower and
 * asciiUpper, so only 'A' to 'Z' and 'a' to 'z' change case and every other byte stays as it is.
 */
#include "platform/AsciiCase.h"

std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

std::string asciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

bool asciiEqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

bool asciiStartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The size test comes first, so substr never asks for more bytes than the text holds.
    return text.size() >= prefix.size() && asciiEqualsNoCase(text.substr(0, prefix.size()), prefix);
}
