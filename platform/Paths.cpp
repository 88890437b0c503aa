/*
 * Text-only path helpers for '/' paths; nothing touches the file system.
 */
#include "platform/Paths.h"

std::string pathJoin(std::string_view dir, std::string_view name)
{
    std::string out(dir);
    if (!out.empty() && out.back() != pathSeparator)
        out += pathSeparator;
    out += name;
    return out;
}

std::string pathDirectory(std::string_view path)
{
    const auto pos = path.rfind(pathSeparator);
    if (pos == std::string_view::npos)
        return ".";
    // "/etc" gives "/" rather than an empty string.
    if (pos == 0)
        return "/";
    return std::string(path.substr(0, pos));
}
