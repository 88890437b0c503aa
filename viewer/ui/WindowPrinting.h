#pragma once

#include "platform/Hook.h"

#include <string>
#include <string_view>

class QImage;
class QPaintDevice;
class QPainter;
class QRectF;
class QWidget;

namespace velmora {

// Prints a window's image under a print-job title on the system's default
// printer at about its size on the screen, scaled down to fit the printable
// area when it is bigger (printedImageSize); with none installed, into the
// PDF file of the given name in the current directory. Gives the path of
// the PDF written, or nothing when a printer took the job. A job that fails
// throws std::runtime_error saying why.
using WindowImagePrinter = std::string(const QImage& image, const std::string& jobTitle,
                                       const std::string& pdfFileName);
// What the viewer's and the player sheet's Print use (tests install a fake);
// printImageOnDefaultPrinter by default.
Hook<WindowImagePrinter>& windowPrinter();

std::string printImageOnDefaultPrinter(const QImage& image, const std::string& jobTitle,
                                       const std::string& pdfFileName);

// Where a window's image goes on a page (a printer's printable area, or any
// device with its resolution), from the top-left: printedImageSize.
QRectF printedImageRect(const QImage& image, const QPaintDevice& page);
// Draws the image there on the painter's device.
void drawWindowImage(QPainter& painter, const QImage& image);

// A window's Print: its image under its title through windowPrinter, then
// one box: the printing text when a printer took the job, where the PDF of
// what is printed went, or why nothing was printed.
void printWindow(QWidget& window, const std::string& pdfFileName, std::string_view what,
                 const std::string& printingText);

} // namespace velmora
