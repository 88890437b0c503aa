#pragma once

#include "reports/markup/ReportCanvas.h"

#include <QFont>

class QPainter;

namespace dunmarsh {

// The report renderer's canvas over a QPainter: the report window on the
// screen, or one printed page (the print loop starts the sheets, so a new
// page draws nothing here). The resolution is the painter's device's.
class QtReportCanvas : public ReportCanvas {
public:
    explicit QtReportCanvas(QPainter& painter);

    int dpiX() const override;
    int dpiY() const override;
    void setFont(const ReportFont& font) override;
    void drawText(int x, int y, std::string_view text, ReportColour colour) override;
    std::unique_ptr<ReportImage> loadBitmap(const std::string& path) override;
    void drawImage(const ReportImage& image, int x, int y, int width, int height) override;
    void newPage() override;

    // The report's font: the family asked for, then fixed-pitch families
    // for a machine that lacks it. Sizes stay within 1 to 1000 points.
    static QFont qtFont(const ReportFont& font);

private:
    QPainter& painter_;
};

} // namespace dunmarsh
