/*
 * Draws report lines onto a canvas in one pass per call, keeping the font, line spacing, centring,
 * page count and printable-line count as the lines go by. Every directive is applied no matter
 * where it sits, so the font and spacing are right wherever drawing starts. On screen, text lines
 * are drawn from the scroll position onward, with page separators and an end marker. For a
 * printer, text lines are drawn only when they fall on the requested page. PrintReportPages runs
 * one pass per page, and printSheetOrder with resolvePrintRange work out which pages go on which
 * sheets.
 */
#include "reports/markup/ReportRenderer.h"

#include "platform/Files.h"
#include "reports/markup/ReportMarkup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The starting font size is 10 points, and 6 lines per inch gives a line height of 16 pixels at 96
// dpi.
constexpr int startSize = 10;
constexpr int startLpi = 6;
constexpr size_t drawnTextLimit = 500;
constexpr int screenDpi = 96;

// Far beyond any page, yet safe to add to and to pass on as an int.
constexpr int64_t coordinateLimit = std::numeric_limits<int>::max() / 4;

int64_t clampCoordinate(int64_t value)
{
    return std::clamp(value, -coordinateLimit, coordinateLimit);
}

// Inches to pixels, truncated toward zero; odd settings stay on the page's scale.
int64_t marginPixels(int dpi, float inches)
{
    // For example, 96 dpi and 0.5 inch give 48. NaN or infinite values become 0, and clamping to
    // ±1e12 before the cast keeps the double-to-int64 conversion in range.
    const double pixels = static_cast<double>(dpi) * static_cast<double>(inches);
    if (!std::isfinite(pixels))
        return 0;
    return clampCoordinate(static_cast<int64_t>(std::clamp(pixels, -1e12, 1e12)));
}

// Bitmaps are drawn at 96 pixels per inch, never below their own size.
int64_t imageFactor(int dpi)
{
    // At 300 dpi the factor is 3, so a 100-pixel bitmap spans 300 device pixels; anything below
    // 192 dpi gives 1.
    return std::max(1, dpi / screenDpi);
}

// Why an image file that exists was not drawn.
std::string imageNotDrawnReason(const std::string& path)
{
    // This is reached only after loading failed for a path that exists. If the first two bytes can
    // still be read, the file's content is what rejected it.
    if (isDirectory(path))
        return "is a folder, not a file";
    std::string start;
    size_t length = 0;
    int error = 0;
    switch (readRegularFileInto(path, start, length, error, 2)) {
    case FileRead::missing:
        return "is not a regular file";
    case FileRead::unreadable:
        return "cannot be read (" + systemErrorText(error) + ")";
    case FileRead::read:
        break;
    }
    return "is not a Windows bitmap";
}

std::string drawnText(std::string_view line)
{
    // Text is cut at 500 characters, and tabs are shown as '~' rather than expanded.
    std::string text(line.substr(0, drawnTextLimit));
    std::replace(text.begin(), text.end(), '\t', '~');
    return text;
}

class Pass {
public:
    Pass(ReportCanvas& canvas, const ReportView& view, PaintMode mode, int page, const BadImageSink& onBadImage)
        : canvas_(canvas), view_(view), screen_(mode == PaintMode::Screen), page_(page), onBadImage_(onBadImage)
    {
        dpiX_ = canvas.dpiX();
        dpiY_ = canvas.dpiY();
        const int64_t left = marginPixels(dpiX_, view.leftMargin);
        const int64_t top = marginPixels(dpiY_, view.topMargin);
        if (screen_) {
            // The horizontal scroll moves in tenths of an inch with an integer step; at 96 dpi the
            // step is 9 pixels. So a 0.5-inch margin scrolled 3 steps starts at 48 + 2 - 27 = 23.
            // On screen the text begins below the panel.
            x0_ = clampCoordinate(left + 2 - int64_t{view.horizontalPosition} * (dpiX_ / 10));
            y_ = clampCoordinate(top + view.panelHeight + 2);
        } else {
            x0_ = left;
            y_ = top;
        }
        font_ = {view.fontName, startSize, view.boldAll};
        lineHeight_ = dpiY_ / startLpi;
        canvas.setFont(font_);
    }

    void run()
    {
        // With no lines, the screen shows only the end marker and a printer page stays blank.
        if (view_.lines != nullptr) {
            for (const std::string& line : *view_.lines)
                handle(line);
        }
        if (screen_)
            text("========== End of report ==========", ReportColour::Red);
    }

private:
    void handle(const std::string& raw)
    {
        // The alias is resolved for classification and for numbers, but images and text are drawn
        // from the raw line.
        const std::string_view line = resolveMarkupAlias(raw);
        switch (classifyMarkupLine(line)) {
        case MarkupKind::Size:
            // No number, 0 or less keeps the size before.
            if (const int size = markupNumber(line); size > 0)
                setFont(size, font_.bold);
            break;
        case MarkupKind::Lpi:
            // No number, 0 or less keeps the spacing before.
            if (const int lpi = markupNumber(line); lpi > 0)
                lineHeight_ = dpiY_ / lpi;
            break;
        case MarkupKind::BoldOn:
        case MarkupKind::BoldOff:
            // When boldAll is set the whole report is bold, so bold directives are ignored.
            if (!view_.boldAll)
                setFont(font_.pointSize, classifyMarkupLine(line) == MarkupKind::BoldOn);
            break;
        case MarkupKind::CenterOn:
            centring_ = true;
            break;
        case MarkupKind::CenterOff:
            centring_ = false;
            break;
        case MarkupKind::Image:
            image(raw);
            break;
        case MarkupKind::Page:
            ++pageCounter_;
            // pageCounter_ still counts every page break, so printer passes can tell which page
            // they are on; the on-screen separator appears only once the scroll position has been
            // reached.
            if (screen_ && printable_ >= view_.verticalPosition)
                text("========== Page " + std::to_string(pageCounter_) + " ==========", ReportColour::Red);
            break;
        case MarkupKind::Text:
            // printable_ goes up for every text line, drawn or not, so it stays the zero-based
            // index that the scroll position and "Line n of m" use. The y position moves only when
            // something is drawn, so skipped lines take no space.
            if (screen_ ? printable_ >= view_.verticalPosition : pageCounter_ == page_)
                text(drawnText(raw), ReportColour::Black);
            ++printable_;
            break;
        }
    }

    void setFont(int size, bool bold)
    {
        // An unchanged font causes no canvas call.
        if (size == font_.pointSize && bold == font_.bold)
            return;
        font_.pointSize = size;
        font_.bold = bold;
        canvas_.setFont(font_);
    }

    void text(std::string_view s, ReportColour colour)
    {
        canvas_.drawText(static_cast<int>(x0_), static_cast<int>(y_), s, colour);
        advance(lineHeight_);
    }

    void advance(int64_t height) { y_ = clampCoordinate(y_ + height); }

    void image(std::string_view line)
    {
        const std::string path = markupImagePath(line);
        std::unique_ptr<ReportImage> bitmap;
        // An empty or missing path skips the bad-image callback; only a file that exists but fails
        // to load reports one. In both cases the mark-up line is drawn in red instead.
        if (!path.empty() && pathExists(path)) {
            bitmap = canvas_.loadBitmap(path);
            if (!bitmap && onBadImage_)
                onBadImage_(path);
        }
        if (!bitmap) {
            text(line, ReportColour::Red);
            return;
        }
        const int64_t width = clampCoordinate(int64_t{std::max(bitmap->width(), 0)} * imageFactor(dpiX_));
        const int64_t height = clampCoordinate(int64_t{std::max(bitmap->height(), 0)} * imageFactor(dpiY_));
        int64_t left = x0_;
        if (centring_)
            left = std::max(x0_, 4 * int64_t{dpiX_} - width / 2);
        canvas_.drawImage(*bitmap, static_cast<int>(left), static_cast<int>(y_), static_cast<int>(width),
                          static_cast<int>(height));
        advance(height);
    }

    ReportCanvas& canvas_;
    const ReportView& view_;
    const bool screen_;
    const int page_;
    const BadImageSink& onBadImage_;
    int dpiX_ = 0;
    int dpiY_ = 0;
    int64_t x0_ = 0;
    int64_t y_ = 0;
    ReportFont font_;
    int64_t lineHeight_ = 0;
    bool centring_ = false;
    // Pages count from 1, matching the 1-based page_ a printer pass asks for.
    int pageCounter_ = 1;
    int printable_ = 0;
};

} // namespace

std::string badImageText(const std::string& path)
{
    return "The image file \"" + path + "\" " + imageNotDrawnReason(path) + "; its mark-up line is shown instead.";
}

void PaintReport(ReportCanvas& canvas, const ReportView& view, PaintMode mode, int page, const BadImageSink& onBadImage)
{
    Pass(canvas, view, mode, page, onBadImage).run();
}

PageRange resolvePrintRange(int fromPage, int toPage, int pageCount)
{
    // A count of 0 pages is treated as 1. 0 and 0 means every page, and a toPage of 0 means up to
    // the last page. For example, (2, 0) of 5 gives 2 to 5, and (7, 9) of 5 gives 5 to 5.
    const int last = std::max(pageCount, 1);
    if (fromPage == 0 && toPage == 0)
        return {1, last};
    return {std::clamp(fromPage, 1, last), std::clamp(toPage == 0 ? last : toPage, 1, last)};
}

std::vector<int> printSheetOrder(PageRange range, int copies, bool collate, bool lastPageFirst)
{
    std::vector<int> pages;
    // The counter is int64_t, so a last page of INT_MAX cannot overflow the loop; a first page
    // above the last gives no pages at all.
    for (int64_t page = range.first; page <= range.last; ++page)
        pages.push_back(static_cast<int>(page));
    // For pages 1 to 3 with 2 copies, collating gives 1 2 3 1 2 3 and not collating gives 1 1 2 2
    // 3 3. Reversing happens before copying, so last-page-first collated gives 3 2 1 3 2 1.
    if (lastPageFirst)
        std::reverse(pages.begin(), pages.end());
    const int times = std::max(copies, 1);
    std::vector<int> sheets;
    sheets.reserve(pages.size() * static_cast<size_t>(times));
    if (collate) {
        for (int copy = 0; copy < times; ++copy)
            sheets.insert(sheets.end(), pages.begin(), pages.end());
    } else {
        for (const int page : pages)
            sheets.insert(sheets.end(), static_cast<size_t>(times), page);
    }
    return sheets;
}

void PrintReportPages(ReportCanvas& canvas, const ReportView& view, PageRange range, const BadImageSink& onBadImage)
{
    // Each page gets its own pass that starts again from the first line, so the fonts and spacing
    // set on earlier pages carry into it. A new sheet is started before every page except the
    // first.
    for (int64_t page = range.first; page <= range.last; ++page) {
        if (page > range.first)
            canvas.newPage();
        PaintReport(canvas, view, PaintMode::Printer, static_cast<int>(page), onBadImage);
    }
}
