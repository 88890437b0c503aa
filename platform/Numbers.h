#pragma once

#include <cstdint>
#include <string_view>

// The leading decimal integer of a text, as C's atoi reads it (leading
// white space, an optional sign, digits), but saturating at the limits of a
// 32-bit integer instead of overflowing. No digits give 0.
int32_t leadingInt(std::string_view text);

// a + b held at the limits of a 32-bit integer instead of overflowing: a
// count or a sum of yards that would pass them stays at the limit.
int32_t saturatingAdd(int32_t a, int32_t b);
