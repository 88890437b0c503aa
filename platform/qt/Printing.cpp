/*
 * Sets up a high-resolution QPrinter for one job and switches it to PDF output in the current
 * folder when the system has no default printer; later calls report whether a PDF was written,
 * where, and whether its file may be opened.
 */
#include "platform/qt/Printing.h"

#include "platform/Files.h"
#include "platform/qt/Encoding.h"

#include <QDir>
#include <QPrinterInfo>

DefaultPrinter::DefaultPrinter(const std::string& docName, const std::string& pdfFileName,
                               QPageLayout::Orientation orientation)
{
    printer_.setDocName(toQString(docName));
    printer_.setPageOrientation(orientation);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        toPdf_ = true;
        printer_.setOutputFormat(QPrinter::PdfFormat);
        // Made absolute, so the path later shown to the user does not depend on the current
        // folder: "x.pdf" in /work becomes /work/x.pdf.
        printer_.setOutputFileName(QDir::current().absoluteFilePath(fromPathBytes(pdfFileName)));
    }
}

std::string DefaultPrinter::pdfWritten() const
{
    // A print dialog may have moved a PDF job to another output, so toPdf_ alone does not decide.
    if (!toPdf_ || printer_.outputFormat() != QPrinter::PdfFormat)
        return std::string();
    return toPathBytes(printer_.outputFileName());
}

bool DefaultPrinter::canStart() const
{
    if (printer_.outputFormat() != QPrinter::PdfFormat)
        return true;
    return isRegularOrAbsent(toPathBytes(printer_.outputFileName()));
}

std::string printedToPdfText(std::string_view what, const std::string& path)
{
    return "No printer is installed: " + std::string(what) + " was printed to " + path;
}
