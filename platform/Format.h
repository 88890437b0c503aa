#pragma once

#include <string>

// printf-style formatting into a std::string of whatever length it needs.
std::string strFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
