/*
 * Shared text layout for the report writers. writePages runs a header and a caller's body once per
 * page with a page tag between pages. TextForm finds a table's layout by name, and addColumnLines,
 * addSectionLines and addTableLines flatten columns, sections and tables into a line list, placing
 * each table's cells through the TextField entries of textLine. Blank lines separate the tables
 * and subsections of a section and the sections of a column.
 */
#include "reports/text/ReportText.h"

#include "common/GalText.h"
#include "reports/generators/MoneyPlays.h"

#include <algorithm>
#include <stdexcept>

std::string centredText(std::string_view text, int width)
{
    std::string line(text);
    return GalCenter(line, width);
}

std::string dotPadded(std::string_view text, int width)
{
    std::string field(text);
    return GalPadRightWith(field, width, '.');
}

void writePageHeader(std::ostream& out, const PageHeader& header)
{
    out << "<size=11>\n"
        << "<lpi=5>\n"
        << centredText(header.heading, header.width) << '\n'
        << centredText(header.title, header.width) << '\n';
    if (header.moneyDefinition) {
        out << "<size=7>\n"
            << "<lpi=6>\n"
            << centredText(moneyPlaysDefinition, 140) << '\n';
    }
    // The body size and spacing follow, then one blank line.
    out << "<size=" << header.bodySize << ">\n"
        << "<lpi=" << header.bodyLpi << ">\n"
        << '\n';
}

void writePages(std::ostream& out, const Report& report, const PageHeader& layout,
                const std::function<void(std::ostream& out, const ReportPage& page)>& writeBody)
{
    bool first = true;
    for (const ReportPage& page : report.pages) {
        // The tag goes only between pages: a one-page report has none and an empty report writes
        // nothing.
        if (!first)
            out << "<page>\n";
        first = false;
        // A fresh copy per page, so heading and title are set from each page alone.
        PageHeader header = layout;
        header.heading = page.heading;
        header.title = page.title;
        writePageHeader(out, header);
        writeBody(out, page);
    }
}

namespace {

std::string fieldText(const std::vector<std::string>& cells, const TextField& field)
{
    std::string text;
    // A negative or out-of-range cell gives empty text, still padded to the field's width.
    if (field.cell >= 0 && static_cast<size_t>(field.cell) < cells.size())
        text = cells[static_cast<size_t>(field.cell)];
    if (field.dots)
        text = dotPadded(text, field.width);
    // Text is cut at the first NUL; with none, find gives npos and the size is kept.
    text.resize(std::min(text.size(), text.find('\0')));
    const size_t width = static_cast<size_t>(std::max(field.width, 0));
    if (text.size() < width)
        text.insert(field.right ? size_t{0} : text.size(), width - text.size(), ' ');
    return text;
}

// The line shows a cell the row lacks.
bool reachesPast(const std::vector<std::string>& cells, const TextLine& fields)
{
    // A line made only of cell -1 fields leaves last at -1 and never reaches past.
    int last = -1;
    for (const TextField& field : fields)
        last = std::max(last, field.cell);
    return last >= 0 && static_cast<size_t>(last) >= cells.size();
}

} // namespace

std::string textLine(const std::vector<std::string>& cells, const TextLine& fields)
{
    std::string line;
    for (const TextField& field : fields) {
        line += field.before;
        line += fieldText(cells, field);
    }
    return line;
}

const TextTableLayout& TextForm::layoutOf(const ReportTable& table) const
{
    for (const NamedTextLayout& named : layouts) {
        if (named.table == table.name)
            return named.layout;
    }
    // Every table a builder emits needs an entry in the form, or the write fails here.
    throw std::logic_error("The text form has no layout for the table \"" + table.name + "\".");
}

void addTableLines(GalList<std::string>& list, const ReportTable& table, const TextTableLayout& layout)
{
    for (const std::string& line : layout.above)
        addLine(list, line);
    // A table without heads gets neither head nor underline.
    if (!table.heads.empty()) {
        addLine(list, textLine(table.heads, layout.head));
        if (!layout.underline.empty())
            addLine(list, textLine(layout.underline, layout.head));
    }
    for (const ReportRow& row : table.rows) {
        // The first row line is always written; a later one is dropped when it names a cell past
        // the row's end.
        for (size_t i = 0; i < layout.row.size(); ++i) {
            if (i == 0 || !reachesPast(row.cells, layout.row[i]))
                addLine(list, textLine(row.cells, layout.row[i]));
        }
    }
    // The empty text appears only when there are no rows.
    if (table.rows.empty() && !table.emptyText.empty())
        addLine(list, table.emptyText);
}

void addSectionLines(GalList<std::string>& list, const ReportSection& section, const TextForm& form)
{
    if (!section.title.empty())
        addLine(list, section.title);
    bool first = true;
    for (const ReportTable& table : section.tables) {
        // One flag serves tables and subsections, so a subsection after tables gets a blank line
        // before it.
        if (!first)
            addLine(list, "");
        first = false;
        addTableLines(list, table, form.layoutOf(table));
    }
    // Notes follow the tables and come before any subsection.
    if (!section.notes.empty() && form.blankBeforeNotes)
        addLine(list, "");
    for (const std::string& note : section.notes)
        addLine(list, std::string(static_cast<size_t>(std::max(form.noteIndent, 0)), ' ') + note);
    for (const ReportSection& subsection : section.sections) {
        if (!first)
            addLine(list, "");
        first = false;
        addSectionLines(list, subsection, form);
    }
}

void addColumnLines(GalList<std::string>& list, const ReportColumn& column, const TextForm& form)
{
    bool first = true;
    for (const ReportSection& section : column.sections) {
        if (!first)
            addLine(list, "");
        first = false;
        addSectionLines(list, section, form);
    }
}
