#include "viewer/ui/WindowPrinting.h"

#include "platform/MessageBox.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Printing.h"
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
    if (job.toPdf())
        return "the file " + toPathBytes(job.printer().outputFileName()) + " cannot be written.";
    return "the printer " + fromQString(job.printer().printerName()) + " reported an error.";
}

} // namespace

Hook<WindowImagePrinter>& windowPrinter()
{
    static Hook<WindowImagePrinter> hook(printImageOnDefaultPrinter);
    return hook;
}

std::string printImageOnDefaultPrinter(const QImage& image, const std::string& jobTitle,
                                       const std::string& pdfFileName)
{
    DefaultPrinter job(jobTitle, pdfFileName);
    QPrinter& printer = job.printer();
    {
        QPainter painter(&printer);
        if (!painter.isActive())
            throw std::runtime_error(jobFailure(job));
        // About its size on the screen: screen pixels at the printer's resolution.
        const double scale = printer.logicalDpiX() / 96.0;
        painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
    }
    if (job.failed())
        throw std::runtime_error(jobFailure(job));
    return job.pdfWritten();
}

void printWindow(QWidget& window, const std::string& pdfFileName, std::string_view what,
                 const std::string& printingText)
{
    constexpr char caption[] = "Velmora";
    std::string pdf;
    try {
        pdf = windowPrinter()(window.grab().toImage(), fromQString(window.windowTitle()), pdfFileName);
    } catch (const std::exception& e) {
        showMessage(printFailedText + std::string(e.what()), caption, MsgIcon::Error);
        return;
    }
    showMessage(pdf.empty() ? printingText : printedToPdfText(what, pdf), caption);
}

} // namespace velmora
