/*
 * Prints a window's grabbed image through a replaceable hook and reports the outcome in one
 * message box. The default hook paints the image into a DefaultPrinter job at printedImageRect. A
 * job that cannot start or that fails becomes a std::runtime_error, whose text jobFailure builds.
 */
#include "viewer/ui/WindowPrinting.h"

#include "platform/MessageBox.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Printing.h"
#include "viewer/PrintedImageSize.h"
#include "viewer/ViewerCommandTable.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <exception>
#include <stdexcept>

namespace velmora {

namespace {

// Why a job could not be done, naming where it went.
std::string jobFailure(DefaultPrinter& job)
{
    // A PDF job names its output file, and a printer job names its printer.
    if (job.toPdf())
        return "the file " + toPathBytes(job.printer().outputFileName()) + " cannot be written.";
    return "the printer " + fromQString(job.printer().printerName()) + " reported an error.";
}

} // namespace

Hook<WindowImagePrinter>& windowPrinter()
{
    // Built once on first call, starting as printImageOnDefaultPrinter; every call returns the
    // same hook.
    static Hook<WindowImagePrinter> hook(printImageOnDefaultPrinter);
    return hook;
}

std::string printImageOnDefaultPrinter(const QImage& image, const std::string& jobTitle, const std::string& pdfFileName)
{
    DefaultPrinter job(jobTitle, pdfFileName);
    QPrinter& printer = job.printer();
    {
        // The painter lives in this block so its destructor ends painting before job.failed() is
        // checked.
        QPainter painter;
        if (!job.canStart() || !painter.begin(&printer))
            throw std::runtime_error(jobFailure(job));
        drawWindowImage(painter, image);
    }
    if (job.failed())
        throw std::runtime_error(jobFailure(job));
    return job.pdfWritten();
}

QRectF printedImageRect(const QImage& image, const QPaintDevice& page)
{
    const PrintSize imageSize{static_cast<double>(image.width()), static_cast<double>(image.height())};
    const PrintSize area{static_cast<double>(page.width()), static_cast<double>(page.height())};
    // Only the horizontal DPI is passed, and the image keeps its top-left at the page origin.
    const PrintSize size = printedImageSize(imageSize, page.logicalDpiX(), area);
    return QRectF(0, 0, size.width, size.height);
}

void drawWindowImage(QPainter& painter, const QImage& image)
{
    painter.drawImage(printedImageRect(image, *painter.device()), image);
}

void printWindow(QWidget& window, const std::string& pdfFileName, std::string_view what,
                 const std::string& printingText)
{
    constexpr char caption[] = "Velmora";
    std::string pdf;
    try {
        // Any std::exception from grabbing or printing ends in a single error box, with
        // printFailedText before its message. An empty path back means a printer took the job.
        pdf = windowPrinter()(window.grab().toImage(), fromQString(window.windowTitle()), pdfFileName);
    } catch (const std::exception& e) {
        showMessage(printFailedText + std::string(e.what()), caption, MsgIcon::Error);
        return;
    }
    showMessage(pdf.empty() ? printingText : printedToPdfText(what, pdf), caption);
}

} // namespace velmora
