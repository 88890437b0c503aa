#pragma once

#include "common/GalList.h"
#include "reports/markup/ReportCanvas.h"

#include <functional>
#include <string>
#include <vector>

// What one pass of the renderer reads from its report window.
struct ReportView {
    const GalList<std::string>* lines = nullptr; // none draws an empty report
    std::string fontName;
    bool boldAll = false;       // everything bold; the bold directives do nothing
    float topMargin = 0.0f;     // inches
    float leftMargin = 0.0f;    // inches
    int verticalPosition = 0;   // screen: printable lines scrolled away
    int horizontalPosition = 0; // screen: characters at 10 per inch scrolled away
    int panelHeight = 0;        // screen: the button panel above the text
};

enum class PaintMode { Screen = 0, Printer = 1 };

// Told of an image file that exists but cannot be drawn (a folder, a file
// that cannot be read, one that is not a Windows bitmap); it is drawn as its
// red mark-up line like a missing file.
using BadImageSink = std::function<void(const std::string& path)>;

// What the user is told of such an image file: its path and why it is not drawn.
std::string badImageText(const std::string& path);

// One pass over the report's lines. On the screen the whole report is drawn
// from the vertical scroll position on, with page markers and the end
// marker; on the printer only the text lines of the page `page` (and every
// image). Nothing is kept from one pass to the next.
void PaintReport(ReportCanvas& canvas, const ReportView& view, PaintMode mode, int page,
                 const BadImageSink& onBadImage = {});

struct PageRange {
    int first = 1;
    int last = 1;
    bool operator==(const PageRange&) const = default;
};

// The pages to print from a print dialog's choice: from and to both 0 ("All
// pages") give every page; other values are kept within 1 to pageCount.
PageRange resolvePrintRange(int fromPage, int toPage, int pageCount);

// The pages of a print job in the order their sheets come out: the range
// once per copy (at least one), collated (1 2 3 1 2 3) or not (1 1 2 2 3 3),
// and last page first when asked (3 2 1 3 2 1, 3 3 2 2 1 1).
std::vector<int> printSheetOrder(PageRange range, int copies, bool collate, bool lastPageFirst);

// Prints the pages of the range, one pass per page, a new sheet between them.
void PrintReportPages(ReportCanvas& canvas, const ReportView& view, PageRange range,
                      const BadImageSink& onBadImage = {});
