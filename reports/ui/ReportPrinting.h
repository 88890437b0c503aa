#pragma once

#include "reports/markup/ReportRenderer.h"

#include <QRectF>

class QPainter;
class QPrinter;

namespace dunmarsh {

// The blank kept on every side of a printed report page, in inches.
inline constexpr double reportPrintMarginInches = 0.5;

// Gives the printer's pages that margin on each side, or the printer's own
// smallest margin where that is wider.
void setReportPrintMargins(QPrinter& printer);

// Prints one page of the report inside the area (the painter's coordinates):
// its top-left corner at the area's, and, when its lines reach past the
// area's right or bottom edge, scaled down in proportion until they fit.
void printReportPage(QPainter& painter, const QRectF& area, const ReportView& view, int page,
                     const BadImageSink& onBadImage = {});

} // namespace dunmarsh
