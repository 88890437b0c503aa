#pragma once

#include <string>
#include <string_view>

inline constexpr char pathSeparator = '/';

// Joins a directory and a name with one separator. An empty directory gives
// the name alone; a directory that already ends in a separator gets no second.
std::string pathJoin(std::string_view dir, std::string_view name);

// The folder part of a path (without the trailing separator), or "." when the
// path holds no separator.
std::string pathDirectory(std::string_view path);
