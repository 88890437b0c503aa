#pragma once

#include <QPrinter>
#include <string>
#include <string_view>

// A print job on the system's default printer; with none installed, into a
// PDF file of the given name in the current folder, whose path the user is
// then told.
class DefaultPrinter {
public:
    DefaultPrinter(const std::string& docName, const std::string& pdfFileName,
                   QPageLayout::Orientation orientation = QPageLayout::Portrait);
    DefaultPrinter(const DefaultPrinter&) = delete;
    DefaultPrinter& operator=(const DefaultPrinter&) = delete;

    QPrinter& printer() { return printer_; }
    // The job's output is a PDF file because no printer is installed.
    bool toPdf() const { return toPdf_; }
    // The PDF file written (a print dialog may have renamed it); empty when
    // the job went to a printer.
    std::string pdfWritten() const;
    bool failed() const { return printer_.printerState() == QPrinter::Error; }
    // False when the job's PDF file cannot be written because its name holds
    // something other than a regular file (a folder, a FIFO, a device): that
    // is never opened, since opening it could wait for good. Asked just
    // before the job starts, once a print dialog has had its say.
    bool canStart() const;

private:
    QPrinter printer_{QPrinter::HighResolution};
    bool toPdf_ = false;
};

// "No printer is installed: <what> was printed to <path>"
std::string printedToPdfText(std::string_view what, const std::string& path);
