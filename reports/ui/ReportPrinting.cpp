/*
 * Sets up and runs a report print job. First the printer gets its margins, then the sheets are
 * listed with copies and order expanded, then one scale is found, then the sheets are drawn. The
 * scale comes from a measuring pass that paints each distinct page onto ExtentCanvas, which draws
 * nothing and records the farthest right and bottom points reached. takeReportPrintSheets must
 * read the printer before it is reset to one copy.
 */
#include "reports/ui/ReportPrinting.h"

#include "platform/qt/Encoding.h"
#include "reports/ui/QtReportCanvas.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <set>

namespace dunmarsh {

namespace {

// A canvas that draws nothing and notes how far right and down the page's
// texts and images reach.
class ExtentCanvas : public QtReportCanvas {
public:
    // Keeps its own reference to the painter, whose font (set through setFont) gives the text
    // measurements.
    explicit ExtentCanvas(QPainter& painter) : QtReportCanvas(painter), painter_(painter) {}

    void drawText(int x, int y, std::string_view text, ReportColour /*colour*/) override
    {
        // Measured in the device's units, the same units as the print area.
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        // The base canvas takes y as the top of the text, so adding the line height gives its
        // bottom.
        reach(x + metrics.horizontalAdvance(toQString(text)), y + metrics.height());
    }
    void drawImage(const ReportImage& /*image*/, int x, int y, int width, int height) override
    {
        reach(x + width, y + height);
    }

    // Both start at 0, so a page with nothing on it never lowers the scale.
    double right = 0;
    double bottom = 0;

private:
    void reach(double x, double y)
    {
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }

    QPainter& painter_;
};

} // namespace

void setReportPrintMargins(QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF least = layout.minimumMargins();
    const double m = reportPrintMarginInches;
    // Each side gets the larger value: a printer minimum of 0.25 inch keeps 0.5, and a minimum of
    // 0.7 gives 0.7.
    layout.setMargins(QMarginsF(std::max(m, least.left()), std::max(m, least.top()), std::max(m, least.right()),
                                std::max(m, least.bottom())));
    printer.setPageLayout(layout);
}

std::vector<int> takeReportPrintSheets(QPrinter& printer, PageRange range)
{
    std::vector<int> sheets = printSheetOrder(range, printer.copyCount(), printer.collateCopies(),
                                              printer.pageOrder() == QPrinter::LastPageFirst);
    // The sheet list already repeats each copy, so copies left set on the printer would multiply
    // them.
    printer.setCopyCount(1);
    printer.setPageOrder(QPrinter::FirstPageFirst);
    return sheets;
}

double reportPrintScale(QPainter& painter, const QRectF& area, const ReportView& view, const std::vector<int>& pages)
{
    double scale = 1.0;
    // Copies repeat pages: each is measured once.
    for (const int page : std::set<int>(pages.begin(), pages.end())) {
        ExtentCanvas extent(painter);
        PaintReport(extent, view, PaintMode::Printer, page);
        // Example: in an area 800 wide, a page reaching 1000 gives 0.8. A later page reaching 1200
        // down in an area 1000 high gives about 0.83, and the minimum keeps 0.8.
        if (extent.right > area.width())
            scale = std::min(scale, area.width() / extent.right);
        if (extent.bottom > area.height())
            scale = std::min(scale, area.height() / extent.bottom);
    }
    return scale;
}

void printReportSheets(QPainter& painter, const QRectF& area, const ReportView& view, const std::vector<int>& sheets,
                       const std::function<void()>& newSheet, const BadImageSink& onBadImage)
{
    const double scale = reportPrintScale(painter, area, view, sheets);
    for (size_t i = 0; i < sheets.size(); ++i) {
        // Only between sheets: the first page is already open once the painter has begun.
        if (i > 0)
            newSheet();
        // Save and restore give each sheet the unscaled painter; without them the translations and
        // scales would pile up from sheet to sheet.
        painter.save();
        painter.translate(area.topLeft());
        painter.scale(scale, scale);
        QtReportCanvas canvas(painter);
        PaintReport(canvas, view, PaintMode::Printer, sheets[i], onBadImage);
        painter.restore();
    }
}

} // namespace dunmarsh
