#pragma once

#include "common/GalList.h"

#include <optional>
#include <string>
#include <string_view>

// The line mark-up of Dunmarsh's text reports. A line is a directive when it
// begins with one of the directive prefixes (see isMarkupLine); a few whole
// lines ("<cpi12>", "<lpi6>", ...) are aliases that stand for a directive.
// Every other line, the empty one included, is a printable text line.

enum class MarkupKind { Text, Size, Lpi, BoldOn, BoldOff, CenterOn, CenterOff, Image, Page };

// The directive an alias line stands for, or the line itself.
std::string_view resolveMarkupAlias(std::string_view line);

// What a line does once an alias is replaced by its directive.
MarkupKind classifyMarkupLine(std::string_view line);

bool isPrintableLine(std::string_view line);

// The number of a "<size=" or "<lpi=" directive (its leading integer; alias
// lines give their directive's number). No number gives 0.
int markupNumber(std::string_view line);

// The file named by an "<img src=" line: the text after the first "src=";
// when it begins with a double quote, up to the next one (or the end of the
// line), else the rest of the line as it stands.
std::string markupImagePath(std::string_view line);

struct ReportCounts {
    int printableLines = 0;
    int pages = 1; // 1 + the lines that begin with "<page>"
};
ReportCounts countReport(const GalList<std::string>& lines);

// "120 lines 3 pages", "40 lines 1 page".
std::string reportCountLabel(const ReportCounts& counts);
// "Line 11 of 45" for the scroll position 10.
std::string reportPositionLabel(int position, int printableLines);

// Every printable line followed by CR LF, as the clipboard receives it.
std::string reportCopyText(const GalList<std::string>& lines);
// Every line, mark-up included, followed by CR LF, as a saved report holds it.
std::string reportSaveText(const GalList<std::string>& lines);

// The lines of a text: LF or CR LF ends a line, and a last line end opens no
// further line. Lines are kept whole, however long.
void splitReportLines(std::string_view text, GalList<std::string>& lines);
// Appends the lines of a report file; false when it cannot be read.
bool readReportLines(const std::string& path, GalList<std::string>& lines);
// Writes the lines to a file as reportSaveText gives them, replacing the file
// whole; nothing when they were written, else why not:
// "Cannot create file "<path>". <reason>".
std::optional<std::string> saveReportLines(const std::string& path, const GalList<std::string>& lines);

// The name of a path after its last separator (the whole path without one).
std::string reportFileNamePart(std::string_view path);
// The PDF file a report prints to without a printer: its whole file name
// and ".pdf" ("money.tem.pdf"), so no two reports share one; "report.pdf"
// for lines without a file.
std::string reportPdfFileName(std::string_view reportFileName);
// The folder of a chosen file: the path up to its last separator, without
// it ("/" for a file at the root, "" without a separator).
std::string reportFolderPart(std::string_view path);
