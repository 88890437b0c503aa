/*
 * Shared helpers that write report tables and section titles as report XML through one
 * RpxDocument. The document's table and rule records are overwritten before each table and row,
 * not built anew. A table needs rpxTableStart first, then its rows, then rpxTableEnd;
 * writeRpxTable does all three.
 */
#include "reports/xml/ReportXmlForm.h"

RpxDocument::RpxDocument()
{
    rpxWriterInit(writer);
    initRpxAttrs(table, rules);
}

void initRpxAttrs(RpxTableAttrs& table, RpxRerulerAttrs& rules)
{
    rpxTableAttrsInit(table);
    rpxRerulerAttrsInit(rules);
}

void setTotalsRule(RpxDocument& doc, std::ostream& out, bool on)
{
    // Nothing is written while no report element is open.
    if (!rpxInsideReport(doc.writer))
        return;
    // Only top changes here; scheme and bot keep what rpxTableStart last left in them.
    doc.rules.top = on ? "all" : "";
    rpxReruler(doc.writer, out, doc.rules);
}

void rpxSectionTitle(RpxDocument& doc, std::ostream& out, const std::string& title)
{
    // Bold on the writer stays pending until the next element's fontAttrs. So the title's text
    // carries "bold", and the empty text after it carries "nobold".
    doc.writer.bold = 1;
    rpxText(doc.writer, out, title, true, "");
    doc.writer.bold = 0;
    rpxText(doc.writer, out, "", false, "");
}

void rpxTableStart(RpxDocument& doc, std::ostream& out, const ReportTable& table, const RpxTableLayout& layout)
{
    RpxWriter& w = doc.writer;
    // Border, shading and padding are set per table; rows, cols and shadecolor keep their initial
    // values.
    doc.table.border = "none";
    doc.table.shading = layout.shading;
    doc.table.padding = 0;
    rpxTableBegin(w, out, doc.table);
    rpxRulerBegin(w, out, 0);
    for (const RpxTabStop& tab : layout.tabs)
        rpxTab(w, out, tab.width, tab.alignment);
    rpxRulerEnd(w, out);

    // The layout's heads win whenever it has any; with neither, no header row and no rerulers are
    // written.
    const std::vector<std::string>& heads = layout.heads.empty() ? table.heads : layout.heads;
    if (heads.empty())
        return;
    // Scheme "none" with a rule under the header row, cleared again after the row.
    rpxRerulerReset(doc.rules, "none");
    doc.rules.bot = "all";
    rpxReruler(w, out, doc.rules);
    rpxLpi(w, out, 6);
    // The trh container takes the pending bold, so the th cells get none. The bold 0 set below
    // waits for the next element that writes font attributes.
    w.bold = 1;
    rpxHeaderRowBegin(w, out);
    for (const std::string& head : heads)
        rpxHeaderCell(w, out, head, "");
    rpxHeaderRowEnd(w, out);
    rpxLpi(w, out, 8);
    w.bold = 0;
    doc.rules.bot = "";
    rpxReruler(w, out, doc.rules);
}

void rpxTableRow(RpxDocument& doc, std::ostream& out, const ReportRow& row, const RpxTableLayout& layout)
{
    // The rule goes on before a totals row and off after it, only when the layout asks for it.
    const bool ruled = row.total && layout.ruleAboveTotals;
    if (ruled)
        setTotalsRule(doc, out, true);
    rpxRowBegin(doc.writer, out);
    for (const std::string& cell : row.cells)
        rpxCell(doc.writer, out, cell, "", 0);
    rpxRowEnd(doc.writer, out);
    if (ruled)
        setTotalsRule(doc, out, false);
}

void writeRpxTable(RpxDocument& doc, std::ostream& out, const ReportTable& table, const RpxTableLayout& layout)
{
    rpxTableStart(doc, out, table, layout);
    for (const ReportRow& row : table.rows)
        rpxTableRow(doc, out, row, layout);
    rpxTableEnd(doc.writer, out);
    rpxText(doc.writer, out, "", false, "");
}
