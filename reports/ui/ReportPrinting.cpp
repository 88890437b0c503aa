#include "reports/ui/ReportPrinting.h"

#include "platform/qt/Encoding.h"
#include "reports/ui/QtReportCanvas.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace dunmarsh {

namespace {

// A canvas that draws nothing and notes how far right and down the page's
// texts and images reach.
class ExtentCanvas : public QtReportCanvas {
public:
    explicit ExtentCanvas(QPainter& painter) : QtReportCanvas(painter), painter_(painter) {}

    void drawText(int x, int y, std::string_view text, ReportColour /*colour*/) override
    {
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        reach(x + metrics.horizontalAdvance(toQString(text)), y + metrics.height());
    }
    void drawImage(const ReportImage& /*image*/, int x, int y, int width, int height) override
    {
        reach(x + width, y + height);
    }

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
    layout.setMargins(QMarginsF(std::max(m, least.left()), std::max(m, least.top()), std::max(m, least.right()),
                                std::max(m, least.bottom())));
    printer.setPageLayout(layout);
}

void printReportPage(QPainter& painter, const QRectF& area, const ReportView& view, int page,
                     const BadImageSink& onBadImage)
{
    ExtentCanvas extent(painter);
    PaintReport(extent, view, PaintMode::Printer, page);
    double scale = 1.0;
    if (extent.right > area.width())
        scale = area.width() / extent.right;
    if (extent.bottom > area.height())
        scale = std::min(scale, area.height() / extent.bottom);

    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    QtReportCanvas canvas(painter);
    PaintReport(canvas, view, PaintMode::Printer, page, onBadImage);
    painter.restore();
}

} // namespace dunmarsh
