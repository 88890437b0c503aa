#pragma once

#include "common/GalList.h"

#include <ostream>
#include <string>
#include <string_view>

// True when the line begins, exactly, with a directive of the report mark-up.
bool isMarkupLine(std::string_view line);

// Each text on a line after indent blanks; directive lines stand unindented.
void writeIndentedList(std::ostream& out, const GalList<std::string>& list, int indent);
// Two lists side by side: indent, the left text padded to the width (a longer
// one written whole), the right text. As many rows as the longer list.
void writeTwoColumns(std::ostream& out, const GalList<std::string>& left, const GalList<std::string>& right, int width,
                     int indent);
