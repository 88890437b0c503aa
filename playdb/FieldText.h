#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text cut to at most width characters.
std::string_view cutField(std::string_view text, size_t width);

// A value as a text field keeps it: cut to the width, then trailing blanks removed.
std::string storedField(std::string_view value, size_t width);

// The key a lookup compares against a field of this width: a value longer
// than the field is cut as storedField cuts it, so a long id still finds what
// was stored for it; a value that fits compares exactly as written.
std::string_view fieldKey(std::string_view value, size_t width);
