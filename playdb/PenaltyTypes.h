#pragma once

#include "common/GalList.h"

#include <string>
#include <string_view>

// Appends the lines of a penalty code list ($pen) to the list, upper-cased;
// a missing file adds nothing. 1 when the file cannot be opened, else 0.
int readPenaltyTypes(const std::string& path, GalList<std::string>& list);

// The description of a penalty code from the code list: the text from column
// 8 on of the first line whose first four characters equal the code padded
// with blanks (or cut) to four; empty for a matching line shorter than that.
// The default when no line matches.
std::string penaltyDescriptionIn(const GalList<std::string>& penaltyTypes, std::string_view code,
                                 std::string_view defaultText);
