#pragma once

#include <string>
#include <vector>

// A report as plain data: what a generator found in the database, before any
// form lays it out. The text form (reports/text/) and the report XML form
// (reports/xml/) each render such a value; neither reads the database.
//
// Texts are whole: a form that prints a field in a fixed width cuts or pads
// it there. Numbers are held as their "%i" text.

// One row of a table: one text per column.
struct ReportRow {
    std::vector<std::string> cells;
    bool total = false; // a totals row (TOTAL, TOTALS) under the others

    bool operator==(const ReportRow&) const = default;
};

// A table of one section. A form picks its layout (widths, tab stops) by the
// table's name; the heads are the report's column titles, one per column.
struct ReportTable {
    std::string name;
    std::vector<std::string> heads;
    std::vector<ReportRow> rows;
    // Shown in place of the rows when there are none ("None"); empty: nothing.
    std::string emptyText;

    bool operator==(const ReportTable&) const = default;
};

// A titled part of a column: its tables, then the notes under them, then
// its own subsections.
struct ReportSection {
    std::string title;
    std::vector<ReportTable> tables;
    std::vector<std::string> notes;
    std::vector<ReportSection> sections;

    bool operator==(const ReportSection&) const = default;
};

// Sections one below the other.
struct ReportColumn {
    std::vector<ReportSection> sections;

    bool operator==(const ReportColumn&) const = default;
};

// Columns side by side: the first at the left. A page holds bands one below
// the other, each laid out on its own.
struct ReportBand {
    std::vector<ReportColumn> columns;

    bool operator==(const ReportBand&) const = default;
};

// One page: the two title lines at its top and its bands.
struct ReportPage {
    std::string heading; // the directory setting [Options] Heading, as the snapshot holds it
    std::string title;
    std::vector<ReportBand> bands;

    bool operator==(const ReportPage&) const = default;
};

struct Report {
    std::vector<ReportPage> pages;

    bool operator==(const Report&) const = default;
};
