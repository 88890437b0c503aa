/*
 * Writes report XML elements through the GalXml helpers: each function opens one element and
 * writes its attributes. It then either closes the element or leaves it open as a container for a
 * matching end call. Font settings are pending state on RpxWriter: the next element that calls
 * fontAttrs writes whatever is set, then resets it to empty and -1. rpxReportBegin turns XML
 * escaping on and sets insideReport; rpxReportEnd clears the flag and restores the caller's
 * escaping. The report, titles, table, ruler, trh and tr containers must be closed in nesting
 * order by their end functions.
 */
#include "reports/xml/ReportXmlWriter.h"

#include "common/GalText.h"
#include "common/GalXml.h"
#include "platform/Format.h"

namespace {

// Values that GalIsBlank accepts are left out.
void textAttrWhenSet(const RpxWriter& w, std::ostream& out, std::string_view name, std::string_view value)
{
    if (!GalIsBlank(value))
        GalXmlAttr(w.xml, out, name, value);
}

// Zero is treated as unset, so these attributes can never be written as 0.
void intAttrWhenSet(std::ostream& out, std::string_view name, int value)
{
    if (value != 0)
        GalXmlIntAttr(out, name, value);
}

// Three states: 1 writes the on flag, 0 the off flag, and -1 writes nothing. So bold 0 gives
// "nobold", while -1 leaves the attribute out.
void switchAttr(std::ostream& out, int value, std::string_view on, std::string_view off)
{
    if (value > 0)
        GalXmlFlag(out, on);
    else if (value == 0)
        GalXmlFlag(out, off);
}

// Writes what is pending and clears it.
void fontAttrs(RpxWriter& w, std::ostream& out)
{
    if (!w.fontName.empty())
        GalXmlAttr(w.xml, out, "font", w.fontName);
    // Size 0 is still written; only a negative size is skipped.
    if (w.size >= 0)
        GalXmlIntAttr(out, "size", w.size);
    switchAttr(out, w.bold, "bold", "nobold");
    switchAttr(out, w.italic, "italic", "noitalic");
    switchAttr(out, w.underline, "underline", "nounderline");
    // The reset makes each setting apply to one element only.
    w.fontName.clear();
    w.size = w.bold = w.italic = w.underline = -1;
}

void endStartTag(std::ostream& out)
{
    // Ends the start tag without self-closing, leaving the element open for endContainer.
    out << ">\n";
}

void endContainer(RpxWriter& w, std::ostream& out, std::string_view name)
{
    // The closing tag goes on its own indented line, under the container's content.
    GalXmlIndent(w.xml, out);
    GalXmlClose(w.xml, out, name);
}

void endElement(RpxWriter& w, std::ostream& out)
{
    // With an empty name, the element that open just started is closed.
    GalXmlClose(w.xml, out, "");
}

void open(RpxWriter& w, std::ostream& out, std::string_view name)
{
    GalXmlOpen(w.xml, out, name);
}

void fontContainer(RpxWriter& w, std::ostream& out, std::string_view name)
{
    open(w, out, name);
    fontAttrs(w, out);
    endStartTag(out);
}

} // namespace

void rpxWriterInit(RpxWriter& writer)
{
    rpxWriterReset(writer);
}

void rpxWriterReset(RpxWriter& writer)
{
    // Neither insideReport nor the escaping setting is touched; the XML depth returns to 0.
    writer.reserved = 0;
    writer.fontName.clear();
    writer.size = writer.bold = writer.italic = writer.underline = -1;
    writer.xml.depth = 0;
}

bool rpxInsideReport(const RpxWriter& writer)
{
    return writer.insideReport;
}

void rpxReportBegin(RpxWriter& writer, std::ostream& out, const RpxMargins* margins, const RpxPaper* paper,
                    const RpxPen* pen)
{
    // The caller's escaping is kept so that rpxReportEnd can restore it.
    writer.savedEscaping = writer.xml.escaping;
    writer.xml.escaping = true;
    open(writer, out, "report");
    fontAttrs(writer, out);
    if (margins != nullptr) {
        textAttrWhenSet(writer, out, "margintop", margins->top);
        textAttrWhenSet(writer, out, "marginleft", margins->left);
        textAttrWhenSet(writer, out, "marginbottom", margins->bottom);
        textAttrWhenSet(writer, out, "marginright", margins->right);
    }
    if (paper != nullptr) {
        // Only a nonzero value writes the landscape flag or legal paper.
        if (paper->landscape != 0)
            GalXmlFlag(out, "landscape");
        if (paper->legal != 0)
            GalXmlAttr(writer.xml, out, "paper", "legal");
    }
    if (pen != nullptr) {
        intAttrWhenSet(out, "shadeval", pen->shadeval);
        intAttrWhenSet(out, "penwidth", pen->penwidth);
    }
    endStartTag(out);
    writer.insideReport = true;
}

void rpxReportEnd(RpxWriter& writer, std::ostream& out)
{
    endContainer(writer, out, "report");
    writer.insideReport = false;
    writer.xml.escaping = writer.savedEscaping;
}

void rpxFont(RpxWriter& writer, std::ostream& out, std::string_view fontName, int size, int bold, int italic,
             int underline)
{
    // The font element consumes the values just set, so nothing stays pending. For example, ("",
    // 12, -1, -1, -1) writes only size 12.
    writer.fontName = std::string(fontName);
    writer.size = size;
    writer.bold = bold;
    writer.italic = italic;
    writer.underline = underline;
    open(writer, out, "font");
    fontAttrs(writer, out);
    endElement(writer, out);
}

void rpxTitlesBegin(RpxWriter& writer, std::ostream& out)
{
    open(writer, out, "titles");
    endStartTag(out);
}

void rpxTitlesEnd(RpxWriter& writer, std::ostream& out)
{
    endContainer(writer, out, "titles");
}

void rpxTitle(RpxWriter& writer, std::ostream& out, std::string_view text, std::string_view center, bool caption)
{
    open(writer, out, "title");
    fontAttrs(writer, out);
    if (!GalIsBlank(center))
        GalXmlAttr(writer.xml, out, "center", center == "1" ? "1/2" : center == "no" ? "" : center);
    if (caption)
        GalXmlFlag(out, "caption");
    GalXmlAttr(writer.xml, out, "text", text);
    endElement(writer, out);
}

void rpxText(RpxWriter& writer, std::ostream& out, std::string_view text, bool hover, std::string_view center)
{
    open(writer, out, "text");
    fontAttrs(writer, out);
    textAttrWhenSet(writer, out, "center", center);
    if (hover)
        GalXmlFlag(out, "hover");
    GalXmlAttr(writer.xml, out, "text", text);
    endElement(writer, out);
}

void rpxTableBegin(RpxWriter& writer, std::ostream& out, const RpxTableAttrs& attrs)
{
    open(writer, out, "table");
    fontAttrs(writer, out);
    intAttrWhenSet(out, "rows", attrs.rows);
    intAttrWhenSet(out, "cols", attrs.cols);
    intAttrWhenSet(out, "shading", attrs.shading);
    intAttrWhenSet(out, "padding", attrs.padding);
    textAttrWhenSet(writer, out, "border", attrs.border);
    textAttrWhenSet(writer, out, "shadecolor", attrs.shadecolor);
    endStartTag(out);
}

void rpxTableEnd(RpxWriter& writer, std::ostream& out)
{
    endContainer(writer, out, "table");
}

void rpxRulerBegin(RpxWriter& writer, std::ostream& out, int lines)
{
    open(writer, out, "ruler");
    intAttrWhenSet(out, "lines", lines);
    endStartTag(out);
}

void rpxRulerEnd(RpxWriter& writer, std::ostream& out)
{
    endContainer(writer, out, "ruler");
}

void rpxTab(RpxWriter& writer, std::ostream& out, int width, int alignment)
{
    open(writer, out, "tab");
    // Any alignment other than left or center is written as "right".
    GalXmlAttr(writer.xml, out, "align",
               alignment == rpxAlignLeft     ? "left"
               : alignment == rpxAlignCenter ? "center"
                                             : "right");
    // Unlike the optional attributes, width is written even when it is 0.
    GalXmlIntAttr(out, "width", width);
    endElement(writer, out);
}

void rpxHeaderRowBegin(RpxWriter& writer, std::ostream& out)
{
    fontContainer(writer, out, "trh");
}

void rpxHeaderRowEnd(RpxWriter& writer, std::ostream& out)
{
    endContainer(writer, out, "trh");
}

void rpxHeaderCell(RpxWriter& writer, std::ostream& out, std::string_view text, std::string_view shadecolor)
{
    open(writer, out, "th");
    fontAttrs(writer, out);
    textAttrWhenSet(writer, out, "shadecolor", shadecolor);
    GalXmlAttr(writer.xml, out, "text", text);
    endElement(writer, out);
}

void rpxRowBegin(RpxWriter& writer, std::ostream& out)
{
    fontContainer(writer, out, "tr");
}

void rpxRowEnd(RpxWriter& writer, std::ostream& out)
{
    endContainer(writer, out, "tr");
}

void rpxCell(RpxWriter& writer, std::ostream& out, std::string_view text, std::string_view shadecolor, int maxwidth)
{
    open(writer, out, "td");
    fontAttrs(writer, out);
    textAttrWhenSet(writer, out, "shadecolor", shadecolor);
    intAttrWhenSet(out, "maxwidth", maxwidth);
    GalXmlAttr(writer.xml, out, "text", text);
    endElement(writer, out);
}

void rpxCellInt(RpxWriter& writer, std::ostream& out, int value, std::string_view shadecolor, int maxwidth)
{
    // The number goes out as decimal text through the ordinary cell.
    rpxCell(writer, out, strFormat("%i", value), shadecolor, maxwidth);
}

void rpxReruler(RpxWriter& writer, std::ostream& out, const RpxRerulerAttrs& attrs)
{
    open(writer, out, "reruler");
    textAttrWhenSet(writer, out, "scheme", attrs.scheme);
    textAttrWhenSet(writer, out, "top", attrs.top);
    textAttrWhenSet(writer, out, "bot", attrs.bot);
    textAttrWhenSet(writer, out, "ls", attrs.ls);
    textAttrWhenSet(writer, out, "rs", attrs.rs);
    textAttrWhenSet(writer, out, "vert", attrs.vert);
    textAttrWhenSet(writer, out, "horiz", attrs.horiz);
    endElement(writer, out);
}

void rpxCoordSave(RpxWriter& writer, std::ostream& out, int flags, int slot)
{
    open(writer, out, "coord");
    GalXmlFlag(out, "save");
    // flags is a bit mask; with both X and Y set, both coordinates name the same slot.
    if ((flags & rpxCoordX) != 0)
        GalXmlIntAttr(out, "x", slot);
    if ((flags & rpxCoordY) != 0)
        GalXmlIntAttr(out, "y", slot);
    endElement(writer, out);
}

void rpxCoordRestore(RpxWriter& writer, std::ostream& out, int flags, int slot, int count)
{
    open(writer, out, "coord");
    GalXmlFlag(out, "restore");
    if ((flags & rpxCoordX) != 0)
        GalXmlIntAttr(out, "x", slot);
    if ((flags & rpxCoordY) != 0)
        GalXmlIntAttr(out, "y", slot);
    // For the maximum, slot goes into ymax and count into num.
    if ((flags & rpxCoordMaxY) != 0) {
        GalXmlIntAttr(out, "num", count);
        GalXmlIntAttr(out, "ymax", slot);
    }
    endElement(writer, out);
}

void rpxIndent(RpxWriter& writer, std::ostream& out, std::string_view position)
{
    open(writer, out, "indent");
    GalXmlAttr(writer.xml, out, "x", position);
    endElement(writer, out);
}

void rpxPage(RpxWriter& writer, std::ostream& out, bool titles)
{
    open(writer, out, "page");
    if (titles)
        GalXmlFlag(out, "titles");
    endElement(writer, out);
}

void rpxLpi(RpxWriter& writer, std::ostream& out, int lpi)
{
    open(writer, out, "lpi");
    // A non-positive value writes an lpi element with no attribute.
    if (lpi > 0)
        GalXmlIntAttr(out, "lpi", lpi);
    endElement(writer, out);
}

void rpxTableAttrsInit(RpxTableAttrs& attrs)
{
    // Every field back to its default.
    attrs = RpxTableAttrs{};
}

void rpxRerulerAttrsInit(RpxRerulerAttrs& attrs)
{
    // Keeps the scheme and clears the other six fields.
    attrs = RpxRerulerAttrs{attrs.scheme, {}, {}, {}, {}, {}, {}};
}

void rpxRerulerReset(RpxRerulerAttrs& attrs, std::string_view scheme)
{
    // Like rpxRerulerAttrsInit, but it also replaces the scheme.
    attrs = RpxRerulerAttrs{std::string(scheme), {}, {}, {}, {}, {}, {}};
}
