#pragma once

#include <sstream>
#include <string>
#include <vector>

// A report's text as its lines, without their line ends: the last line's
// newline ends it and starts no empty line after it.
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
