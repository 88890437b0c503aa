#pragma once

#include "common/GalXml.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// The report XML writer: the long plays and team money plays reports in the
// form the outside display program Tessary reads. Every operation writes one
// element (or a container's start or end tag) on a line of its own, indented
// 2 blanks per level below "report", over the XML primitives of GalXml.h.
// Each report file has a writer of its own, made by its generator for the run.

// One report XML file being written: the font attributes pending for the next
// element that carries them (report, font, title, text, table, trh, th, tr,
// td), each written once and then cleared; the document's nesting depth and
// escaping; and whether its report element is open.
struct RpxWriter {
    int32_t reserved = 0;
    std::string fontName; // empty: none pending
    int32_t size = -1;    // -1: none pending
    int32_t bold = -1;    // 1 bold, 0 not bold, -1 none pending
    int32_t italic = -1;
    int32_t underline = -1;

    GalXmlWriterState xml;
    bool savedEscaping = false; // the escaping before the report began
    bool insideReport = false;
};

// Attributes of the next table, filled by the generator.
struct RpxTableAttrs {
    int32_t rows = 0;
    int32_t cols = 0;
    int32_t shading = 0;
    int32_t padding = 2;
    std::string border = "none";
    std::string shadecolor;
};

// Attributes of a rule change between table rows.
struct RpxRerulerAttrs {
    std::string scheme;
    std::string top;
    std::string bot;
    std::string ls;
    std::string rs;
    std::string vert;
    std::string horiz;
};

// Optional attributes of the report's start tag; a blank text or a 0 is not written.
struct RpxMargins {
    std::string top;
    std::string left;
    std::string bottom;
    std::string right;
};
struct RpxPaper {
    int32_t landscape = 0;
    int32_t legal = 0;
};
struct RpxPen {
    int32_t shadeval = 0;
    int32_t penwidth = 0;
};

// Alignment codes of a ruler's tab stop.
inline constexpr int rpxAlignLeft = 256;
inline constexpr int rpxAlignCenter = 1024;
inline constexpr int rpxAlignRight = 512; // any other code is right too

// Flags of the coord elements.
inline constexpr int rpxCoordX = 1;
inline constexpr int rpxCoordY = 2;
inline constexpr int rpxCoordMaxY = 8;

void rpxWriterInit(RpxWriter& writer);
// Nothing pending and nesting depth 0: the first call of every report.
void rpxWriterReset(RpxWriter& writer);

// True between rpxReportBegin and rpxReportEnd.
bool rpxInsideReport(const RpxWriter& writer);

// Turns escaping on for the report (saving the setting before) and writes
// the start tag of "report".
void rpxReportBegin(RpxWriter& writer, std::ostream& out, const RpxMargins* margins = nullptr,
                    const RpxPaper* paper = nullptr, const RpxPen* pen = nullptr);
void rpxReportEnd(RpxWriter& writer, std::ostream& out);

void rpxFont(RpxWriter& writer, std::ostream& out, std::string_view fontName, int size, int bold, int italic,
             int underline);

void rpxTitlesBegin(RpxWriter& writer, std::ostream& out);
void rpxTitlesEnd(RpxWriter& writer, std::ostream& out);
// center "1" is written as "1/2" and "no" as the empty value; a blank center is left out.
void rpxTitle(RpxWriter& writer, std::ostream& out, std::string_view text, std::string_view center, bool caption);
void rpxText(RpxWriter& writer, std::ostream& out, std::string_view text, bool hover, std::string_view center);

void rpxTableBegin(RpxWriter& writer, std::ostream& out, const RpxTableAttrs& attrs);
void rpxTableEnd(RpxWriter& writer, std::ostream& out);
void rpxRulerBegin(RpxWriter& writer, std::ostream& out, int lines);
void rpxRulerEnd(RpxWriter& writer, std::ostream& out);
// align "left" for 256, "center" for 1024, "right" for any other code.
void rpxTab(RpxWriter& writer, std::ostream& out, int width, int alignment);
void rpxHeaderRowBegin(RpxWriter& writer, std::ostream& out);
void rpxHeaderRowEnd(RpxWriter& writer, std::ostream& out);
void rpxHeaderCell(RpxWriter& writer, std::ostream& out, std::string_view text, std::string_view shadecolor);
void rpxRowBegin(RpxWriter& writer, std::ostream& out);
void rpxRowEnd(RpxWriter& writer, std::ostream& out);
void rpxCell(RpxWriter& writer, std::ostream& out, std::string_view text, std::string_view shadecolor, int maxwidth);
void rpxCellInt(RpxWriter& writer, std::ostream& out, int value, std::string_view shadecolor, int maxwidth);
void rpxReruler(RpxWriter& writer, std::ostream& out, const RpxRerulerAttrs& attrs);

void rpxCoordSave(RpxWriter& writer, std::ostream& out, int flags, int slot);
void rpxCoordRestore(RpxWriter& writer, std::ostream& out, int flags, int slot, int count);
void rpxIndent(RpxWriter& writer, std::ostream& out, std::string_view position);
void rpxPage(RpxWriter& writer, std::ostream& out, bool titles);
void rpxLpi(RpxWriter& writer, std::ostream& out, int lpi);

void rpxTableAttrsInit(RpxTableAttrs& attrs);
// Empties the six rules and keeps the scheme.
void rpxRerulerAttrsInit(RpxRerulerAttrs& attrs);
// Sets the scheme and empties the six rules.
void rpxRerulerReset(RpxRerulerAttrs& attrs, std::string_view scheme);
