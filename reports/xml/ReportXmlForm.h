#pragma once

#include "reports/generators/ReportValue.h"
#include "reports/xml/ReportXmlWriter.h"

#include <ostream>
#include <string>
#include <vector>

// What the report XML forms share: one document's writer and attribute
// records, and the section titles and tables of a report value written as
// report XML elements.

// One report XML file being written, made by its generator for the run: the
// writer and the table and rule attributes set before each table.
struct RpxDocument {
    RpxDocument();

    RpxWriter writer;
    RpxTableAttrs table;
    RpxRerulerAttrs rules;
};

// The attribute records to their initial values (the rule scheme is kept).
void initRpxAttrs(RpxTableAttrs& table, RpxRerulerAttrs& rules);

// Inside a report only: the rule above the next row on ("all") or off, written
// as a reruler element. Outside a report it writes nothing.
void setTotalsRule(RpxDocument& doc, std::ostream& out, bool on);

// A section's title: bold, with the hover flag, then an empty text.
void rpxSectionTitle(RpxDocument& doc, std::ostream& out, const std::string& title);

struct RpxTabStop {
    int width = 0;
    int alignment = rpxAlignLeft;
};

// How a table is written: its tab stops, its heads when they differ from the
// report's (a narrower column's shorter title), its shading, and whether
// each totals row stands between a rule above it and none below.
struct RpxTableLayout {
    std::vector<RpxTabStop> tabs;
    std::vector<std::string> heads;
    int32_t shading = 0;
    bool ruleAboveTotals = false;
};

// The start of a table: border "none", no padding, the ruler of tab stops,
// then a header row (bold, at 6 lines per inch, a rule under it) when the
// table has heads.
void rpxTableStart(RpxDocument& doc, std::ostream& out, const ReportTable& table, const RpxTableLayout& layout);
// One row, a cell each.
void rpxTableRow(RpxDocument& doc, std::ostream& out, const ReportRow& row, const RpxTableLayout& layout);
// The whole table, then an empty text.
void writeRpxTable(RpxDocument& doc, std::ostream& out, const ReportTable& table, const RpxTableLayout& layout);
