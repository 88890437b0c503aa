#pragma once

#include "reports/markup/ReportRenderer.h"

#include <QRectF>
#include <functional>
#include <vector>

class QPainter;
class QPrinter;

namespace dunmarsh {

// The blank kept on every side of a printed report page, in inches.
inline constexpr double reportPrintMarginInches = 0.5;

// Gives the printer's pages that margin on each side, or the printer's own
// smallest margin where that is wider.
void setReportPrintMargins(QPrinter& printer);

// The sheets of a print job on the printer, as printSheetOrder gives them
// for the copies, collation and page order a print dialog left on it. The
// sheets hold every copy, so the printer is then set to make one copy in
// page order.
std::vector<int> takeReportPrintSheets(QPrinter& printer, PageRange range);

// The one scale of a print job: 1, or less when the lines of one of its
// pages would reach past the area's right or bottom edge; then the smallest
// that brings every page's lines inside the area.
double reportPrintScale(QPainter& painter, const QRectF& area, const ReportView& view, const std::vector<int>& pages);

// Prints the sheets (page numbers) inside the area (the painter's
// coordinates), calling newSheet between them: each page's top-left corner
// at the area's, every page at the job's one scale.
void printReportSheets(QPainter& painter, const QRectF& area, const ReportView& view, const std::vector<int>& sheets,
                       const std::function<void()>& newSheet, const BadImageSink& onBadImage = {});

} // namespace dunmarsh
