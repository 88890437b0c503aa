// Arbitrary report text through the mark-up counting rules and the renderer,
// on the screen and on every printed page, drawn on a canvas that counts.
#include "reports/markup/ReportMarkup.h"
#include "reports/markup/ReportRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Draws nothing and aborts on what the renderer must never produce: a font size of 0 or below, a
// negative image size, or black text longer than 500 bytes or holding a tab. texts counts the
// black texts drawn.
class CountingCanvas : public ReportCanvas {
public:
    explicit CountingCanvas(int dpi) : dpi_(dpi) {}

    int dpiX() const override { return dpi_; }
    int dpiY() const override { return dpi_; }
    void setFont(const ReportFont& font) override
    {
        if (font.pointSize <= 0)
            std::abort();
    }
    void drawText(int, int, std::string_view text, ReportColour colour) override
    {
        if (colour == ReportColour::Black) {
            ++texts;
            if (text.size() > 500 || text.find('\t') != std::string_view::npos)
                std::abort();
        }
    }
    // Every existing file is taken as a bitmap as wide as its path is long.
    std::unique_ptr<ReportImage> loadBitmap(const std::string& path) override
    {
        // Even-length paths act as missing files, so both branches of image loading run; a found
        // image is 1000 units per path character on each side.
        if (path.size() % 2 == 0)
            return nullptr;
        return std::make_unique<Image>(static_cast<int>(path.size()) * 1000);
    }
    void drawImage(const ReportImage&, int, int, int width, int height) override
    {
        if (width < 0 || height < 0)
            std::abort();
    }
    void newPage() override {}

    int texts = 0;

private:
    struct Image : ReportImage {
        explicit Image(int size) : size_(size) {}
        int width() const override { return size_; }
        int height() const override { return size_; }
        int size_;
    };
    int dpi_;
};

// Besides the usual resolutions, 1 and 7 dpi test scaling at tiny, uneven sizes.
constexpr int dpis[] = {72, 96, 120, 300, 600, 1200, 1, 7};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first four bytes set up the view and the rest is the report text.
    if (size < 4)
        return 0;
    // data[0] picks the dpi, data[1] the scroll position (0 to 63), data[2] the horizontal
    // position (0 to 132), and data[3] bold (bit 0) and the left margin in eighths (bits 1 to 7,
    // so 0 to 15.875).
    const int dpi = dpis[data[0] % 8];
    ReportView view;
    view.verticalPosition = data[1] % 64;
    view.horizontalPosition = data[2] % 133;
    view.boldAll = (data[3] & 1) != 0;
    view.leftMargin = static_cast<float>(data[3] >> 1) / 8.0f;
    view.panelHeight = 25;
    view.fontName = "Lucida sans typewriter";

    GalList<std::string> lines;
    splitReportLines(std::string_view(reinterpret_cast<const char*>(data + 4), size - 4), lines);
    view.lines = &lines;

    // The label and text helpers run only so that a crash in them is caught; their results are
    // dropped.
    const ReportCounts counts = countReport(lines);
    (void)reportCountLabel(counts);
    (void)reportPositionLabel(view.verticalPosition, counts.printableLines);
    (void)reportCopyText(lines);
    (void)reportSaveText(lines);

    CountingCanvas screen(dpi);
    PaintReport(screen, view, PaintMode::Screen, 1);
    // The screen skips the first verticalPosition printable lines, capped at their count: with 10
    // lines and position 14, hidden is 10 and no black text may be drawn.
    const int hidden = std::min(view.verticalPosition, counts.printableLines);
    if (screen.texts != counts.printableLines - hidden)
        std::abort();

    // Every printable line lands on exactly one page.
    if (counts.pages <= 64) {
        CountingCanvas printer(dpi);
        PrintReportPages(printer, view, resolvePrintRange(0, 0, counts.pages));
        if (printer.texts != counts.printableLines)
            std::abort();
    }
    return 0;
}
