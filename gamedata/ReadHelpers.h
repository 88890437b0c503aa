#pragma once

#include "common/ValueParts.h"

#include <cstdint>
#include <string_view>

// What the game, season and career readers read out of attribute values
// beyond names and numbers (common/XmlAttributes.h): sides and byte fields;
// separated numbers and comma-separated parts are common/ValueParts.h.

// Side of a vh value: the visitor only when it begins with an upper-case 'V'.
inline int32_t sideOf(std::string_view value)
{
    return !value.empty() && value[0] == 'V' ? 0 : 1;
}

// The value's low eight bits, as a byte field keeps a number.
inline uint8_t lowByte(int32_t value)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
}
