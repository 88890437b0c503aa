/*
 * Handles the line mark-up of text reports: alias lines are resolved to directives, lines are
 * classified by directive prefix, and from that come the counts, labels, clipboard and save text,
 * file reading and writing, and path helpers. Classification always resolves an alias first, so
 * "<cpi12>" behaves exactly like "<size=10>" everywhere.
 */
#include "reports/markup/ReportMarkup.h"

#include "common/GalText.h"
#include "common/ReportLists.h"
#include "platform/FileReplacer.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <cerrno>

namespace {

struct Alias {
    std::string_view line;
    std::string_view directive;
};
// An alias must match the whole line exactly; "<cpi12> " with a trailing space is not an alias.
// Two different aliases can stand for the same directive.
constexpr Alias aliasTable[] = {
    {"<cpi10>", "<size=12>"}, {"<cpi12>", "<size=10>"}, {"<cpi14>", "<size=9>"}, {"<cpi15>", "<size=8>"},
    {"<cpi16>", "<size=7>"},  {"<cpi17>", "<size=7>"},  {"<lpi5>", "<lpi=5>"},   {"<lpi6>", "<lpi=6>"},
    {"<lpi7>", "<lpi=7>"},    {"<lpi8>", "<lpi=8>"},    {"<lpi9>", "<lpi=9>"},
};

struct Directive {
    std::string_view prefix;
    MarkupKind kind;
};
// Entries are tried in order and the first prefix that matches wins. Only lines that isMarkupLine
// accepts ever get this far.
constexpr Directive directiveTable[] = {
    {"<size=", MarkupKind::Size},     {"<lpi=", MarkupKind::Lpi},         {"<bold>", MarkupKind::BoldOn},
    {"</bold>", MarkupKind::BoldOff}, {"<center>", MarkupKind::CenterOn}, {"</center>", MarkupKind::CenterOff},
    {"<img src=", MarkupKind::Image}, {"<page>", MarkupKind::Page},
};

} // namespace

std::string_view resolveMarkupAlias(std::string_view line)
{
    for (const Alias& alias : aliasTable) {
        if (line == alias.line)
            return alias.directive;
    }
    return line;
}

MarkupKind classifyMarkupLine(std::string_view line)
{
    const std::string_view resolved = resolveMarkupAlias(line);
    if (!isMarkupLine(resolved))
        return MarkupKind::Text;
    for (const Directive& d : directiveTable) {
        if (resolved.starts_with(d.prefix))
            return d.kind;
    }
    return MarkupKind::Text;
}

bool isPrintableLine(std::string_view line)
{
    return !isMarkupLine(resolveMarkupAlias(line));
}

int markupNumber(std::string_view line)
{
    const std::string_view resolved = resolveMarkupAlias(line);
    const size_t eq = resolved.find('=');
    // For example, "<cpi12>" resolves to "<size=10>" and gives 10, while "<bold>" has no '=' and
    // gives 0.
    return eq == std::string_view::npos ? 0 : leadingInt(resolved.substr(eq + 1));
}

std::string markupImagePath(std::string_view line)
{
    const size_t src = line.find("src=");
    if (src == std::string_view::npos)
        return {};
    // For example, <img src="a b.bmp"> yields a b.bmp, because the text stops at the closing
    // quote.
    std::string_view rest = line.substr(src + 4);
    if (!rest.starts_with('"'))
        return std::string(rest);
    rest.remove_prefix(1);
    return std::string(rest.substr(0, rest.find('"')));
}

ReportCounts countReport(const GalList<std::string>& lines)
{
    ReportCounts counts;
    for (const std::string& line : lines) {
        // The test uses the raw line and only its start, so any line beginning with "<page>" adds
        // a page. The count starts at 1 from ReportCounts.
        if (line.starts_with("<page>"))
            ++counts.pages;
        if (isPrintableLine(line))
            ++counts.printableLines;
    }
    return counts;
}

std::string reportCountLabel(const ReportCounts& counts)
{
    // Only "page" takes a plural, and only when there is more than one page.
    return strFormat("%d lines %d page%s", counts.printableLines, counts.pages, counts.pages > 1 ? "s" : "");
}

std::string reportPositionLabel(int position, int printableLines)
{
    return strFormat("Line %d of %d", position + 1, printableLines);
}

std::string reportCopyText(const GalList<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // Directive lines are left out; every kept line, the last one included, ends with CR LF.
        if (isPrintableLine(line)) {
            text += line;
            text += "\r\n";
        }
    }
    return text;
}

std::string reportSaveText(const GalList<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void splitReportLines(std::string_view text, GalList<std::string>& lines)
{
    GalAppendLines(text, lines);
}

bool readReportLines(const std::string& path, GalList<std::string>& lines)
{
    const auto content = readWholeFile(path);
    if (!content)
        return false;
    splitReportLines(*content, lines);
    return true;
}

std::optional<std::string> saveReportLines(const std::string& path, const GalList<std::string>& lines)
{
    int error = 0;
    if (FileReplacer({.durable = true}).write(path, reportSaveText(lines), error))
        return std::nullopt;
    std::string reason;
    // Reasons are checked in order: a folder comes first, then a path that exists but is not a
    // regular file, and otherwise the system's own text for the error.
    if (error == EISDIR)
        reason = "It is a folder, not a file";
    else if (!isRegularOrAbsent(path))
        reason = "It is not a regular file";
    else
        reason = systemErrorText(error);
    return "Cannot create file \"" + path + "\". " + reason;
}

std::string reportFileNamePart(std::string_view path)
{
    const size_t sep = path.rfind(pathSeparator);
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string reportPdfFileName(std::string_view reportFileName)
{
    const std::string name = reportFileNamePart(reportFileName);
    // A path that ends in a separator has an empty name part, so it falls back to "report.pdf".
    return (name.empty() ? std::string("report") : name) + ".pdf";
}

std::string reportFolderPart(std::string_view path)
{
    const size_t sep = path.rfind(pathSeparator);
    if (sep == std::string_view::npos)
        return {};
    // A separator at position 0 means the file sits at the root, so the folder is the separator
    // itself.
    if (sep == 0)
        return std::string(1, pathSeparator);
    return std::string(path.substr(0, sep));
}
