#include "reports/xml/ReportXmlWriter.h"

#include "common/GalText.h"
#include "common/GalXml.h"
#include "platform/Format.h"

namespace {

bool savedEscaping = false;
bool insideReport = false;

void textAttrWhenSet(std::ostream& out, std::string_view name, std::string_view value)
{
    if (!GalIsBlank(value))
        GalXmlAttr(out, name, value);
}

void intAttrWhenSet(std::ostream& out, std::string_view name, int value)
{
    if (value != 0)
        GalXmlIntAttr(out, name, value);
}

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
        GalXmlAttr(out, "font", w.fontName);
    if (w.size >= 0)
        GalXmlIntAttr(out, "size", w.size);
    switchAttr(out, w.bold, "bold", "nobold");
    switchAttr(out, w.italic, "italic", "noitalic");
    switchAttr(out, w.underline, "underline", "nounderline");
    w.fontName.clear();
    w.size = w.bold = w.italic = w.underline = -1;
}

void endStartTag(std::ostream& out)
{
    out << ">\n";
}

void endContainer(std::ostream& out, std::string_view name)
{
    GalXmlIndent(out);
    GalXmlClose(out, name);
}

void endElement(std::ostream& out)
{
    GalXmlClose(out, "");
}

void fontContainer(RpxWriter& w, std::ostream& out, std::string_view name)
{
    GalXmlOpen(out, name);
    fontAttrs(w, out);
    endStartTag(out);
}

} // namespace

RpxWriter& rpxWriter()
{
    static RpxWriter writer;
    return writer;
}

void rpxWriterInit(RpxWriter& writer)
{
    rpxWriterReset(writer);
}

void rpxWriterReset(RpxWriter& writer)
{
    writer = RpxWriter{};
    galXmlWriter().depth = 0;
}

bool rpxInsideReport()
{
    return insideReport;
}

void rpxReportBegin(RpxWriter& writer, std::ostream& out, const RpxMargins* margins, const RpxPaper* paper,
                    const RpxPen* pen)
{
    savedEscaping = galXmlWriter().escaping;
    galXmlWriter().escaping = true;
    GalXmlOpen(out, "report");
    fontAttrs(writer, out);
    if (margins != nullptr) {
        textAttrWhenSet(out, "margintop", margins->top);
        textAttrWhenSet(out, "marginleft", margins->left);
        textAttrWhenSet(out, "marginbottom", margins->bottom);
        textAttrWhenSet(out, "marginright", margins->right);
    }
    if (paper != nullptr) {
        if (paper->landscape != 0)
            GalXmlFlag(out, "landscape");
        if (paper->legal != 0)
            GalXmlAttr(out, "paper", "legal");
    }
    if (pen != nullptr) {
        intAttrWhenSet(out, "shadeval", pen->shadeval);
        intAttrWhenSet(out, "penwidth", pen->penwidth);
    }
    endStartTag(out);
    insideReport = true;
}

void rpxReportEnd(RpxWriter& /*writer*/, std::ostream& out)
{
    endContainer(out, "report");
    insideReport = false;
    galXmlWriter().escaping = savedEscaping;
}

void rpxFont(RpxWriter& writer, std::ostream& out, std::string_view fontName, int size, int bold, int italic,
             int underline)
{
    writer.fontName = std::string(fontName);
    writer.size = size;
    writer.bold = bold;
    writer.italic = italic;
    writer.underline = underline;
    GalXmlOpen(out, "font");
    fontAttrs(writer, out);
    endElement(out);
}

void rpxTitlesBegin(RpxWriter& /*writer*/, std::ostream& out)
{
    GalXmlOpen(out, "titles");
    endStartTag(out);
}

void rpxTitlesEnd(RpxWriter& /*writer*/, std::ostream& out)
{
    endContainer(out, "titles");
}

void rpxTitle(RpxWriter& writer, std::ostream& out, std::string_view text, std::string_view center, bool caption)
{
    GalXmlOpen(out, "title");
    fontAttrs(writer, out);
    if (!GalIsBlank(center))
        GalXmlAttr(out, "center", center == "1" ? "1/2" : center == "no" ? "" : center);
    if (caption)
        GalXmlFlag(out, "caption");
    GalXmlAttr(out, "text", text);
    endElement(out);
}

void rpxText(RpxWriter& writer, std::ostream& out, std::string_view text, bool hover, std::string_view center)
{
    GalXmlOpen(out, "text");
    fontAttrs(writer, out);
    textAttrWhenSet(out, "center", center);
    if (hover)
        GalXmlFlag(out, "hover");
    GalXmlAttr(out, "text", text);
    endElement(out);
}

void rpxTableBegin(RpxWriter& writer, std::ostream& out, const RpxTableAttrs& attrs)
{
    GalXmlOpen(out, "table");
    fontAttrs(writer, out);
    intAttrWhenSet(out, "rows", attrs.rows);
    intAttrWhenSet(out, "cols", attrs.cols);
    intAttrWhenSet(out, "shading", attrs.shading);
    intAttrWhenSet(out, "padding", attrs.padding);
    textAttrWhenSet(out, "border", attrs.border);
    textAttrWhenSet(out, "shadecolor", attrs.shadecolor);
    endStartTag(out);
}

void rpxTableEnd(RpxWriter& /*writer*/, std::ostream& out)
{
    endContainer(out, "table");
}

void rpxRulerBegin(RpxWriter& /*writer*/, std::ostream& out, int lines)
{
    GalXmlOpen(out, "ruler");
    intAttrWhenSet(out, "lines", lines);
    endStartTag(out);
}

void rpxRulerEnd(RpxWriter& /*writer*/, std::ostream& out)
{
    endContainer(out, "ruler");
}

void rpxTab(RpxWriter& /*writer*/, std::ostream& out, int width, int alignment)
{
    GalXmlOpen(out, "tab");
    GalXmlAttr(out, "align", alignment == rpxAlignLeft ? "left" : alignment == rpxAlignCenter ? "center" : "right");
    GalXmlIntAttr(out, "width", width);
    endElement(out);
}

void rpxHeaderRowBegin(RpxWriter& writer, std::ostream& out)
{
    fontContainer(writer, out, "trh");
}

void rpxHeaderRowEnd(RpxWriter& /*writer*/, std::ostream& out)
{
    endContainer(out, "trh");
}

void rpxHeaderCell(RpxWriter& writer, std::ostream& out, std::string_view text, std::string_view shadecolor)
{
    GalXmlOpen(out, "th");
    fontAttrs(writer, out);
    textAttrWhenSet(out, "shadecolor", shadecolor);
    GalXmlAttr(out, "text", text);
    endElement(out);
}

void rpxRowBegin(RpxWriter& writer, std::ostream& out)
{
    fontContainer(writer, out, "tr");
}

void rpxRowEnd(RpxWriter& /*writer*/, std::ostream& out)
{
    endContainer(out, "tr");
}

void rpxCell(RpxWriter& writer, std::ostream& out, std::string_view text, std::string_view shadecolor, int maxwidth)
{
    GalXmlOpen(out, "td");
    fontAttrs(writer, out);
    textAttrWhenSet(out, "shadecolor", shadecolor);
    intAttrWhenSet(out, "maxwidth", maxwidth);
    GalXmlAttr(out, "text", text);
    endElement(out);
}

void rpxCellInt(RpxWriter& writer, std::ostream& out, int value, std::string_view shadecolor, int maxwidth)
{
    rpxCell(writer, out, strFormat("%i", value), shadecolor, maxwidth);
}

void rpxReruler(RpxWriter& /*writer*/, std::ostream& out, const RpxRerulerAttrs& attrs)
{
    GalXmlOpen(out, "reruler");
    textAttrWhenSet(out, "scheme", attrs.scheme);
    textAttrWhenSet(out, "top", attrs.top);
    textAttrWhenSet(out, "bot", attrs.bot);
    textAttrWhenSet(out, "ls", attrs.ls);
    textAttrWhenSet(out, "rs", attrs.rs);
    textAttrWhenSet(out, "vert", attrs.vert);
    textAttrWhenSet(out, "horiz", attrs.horiz);
    endElement(out);
}

void rpxCoordSave(RpxWriter& /*writer*/, std::ostream& out, int flags, int slot)
{
    GalXmlOpen(out, "coord");
    GalXmlFlag(out, "save");
    if ((flags & rpxCoordX) != 0)
        GalXmlIntAttr(out, "x", slot);
    if ((flags & rpxCoordY) != 0)
        GalXmlIntAttr(out, "y", slot);
    endElement(out);
}

void rpxCoordRestore(RpxWriter& /*writer*/, std::ostream& out, int flags, int slot, int count)
{
    GalXmlOpen(out, "coord");
    GalXmlFlag(out, "restore");
    if ((flags & rpxCoordX) != 0)
        GalXmlIntAttr(out, "x", slot);
    if ((flags & rpxCoordY) != 0)
        GalXmlIntAttr(out, "y", slot);
    if ((flags & rpxCoordMaxY) != 0) {
        GalXmlIntAttr(out, "num", count);
        GalXmlIntAttr(out, "ymax", slot);
    }
    endElement(out);
}

void rpxIndent(RpxWriter& /*writer*/, std::ostream& out, std::string_view position)
{
    GalXmlOpen(out, "indent");
    GalXmlAttr(out, "x", position);
    endElement(out);
}

void rpxPage(RpxWriter& /*writer*/, std::ostream& out, bool titles)
{
    GalXmlOpen(out, "page");
    if (titles)
        GalXmlFlag(out, "titles");
    endElement(out);
}

void rpxLpi(RpxWriter& /*writer*/, std::ostream& out, int lpi)
{
    GalXmlOpen(out, "lpi");
    if (lpi > 0)
        GalXmlIntAttr(out, "lpi", lpi);
    endElement(out);
}

void rpxTableAttrsInit(RpxTableAttrs& attrs)
{
    attrs = RpxTableAttrs{};
}

void rpxRerulerAttrsInit(RpxRerulerAttrs& attrs)
{
    attrs = RpxRerulerAttrs{attrs.scheme, {}, {}, {}, {}, {}, {}};
}

void rpxRerulerReset(RpxRerulerAttrs& attrs, std::string_view scheme)
{
    attrs = RpxRerulerAttrs{std::string(scheme), {}, {}, {}, {}, {}, {}};
}
