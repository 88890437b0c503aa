#include "viewer/ui/ViewerStatusCommands.h"

#include "platform/MessageBox.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Printing.h"
#include "viewer/ViewerCommandTable.h"
#include "viewer/ui/ViewerWindow.h"
#include "viewer/ui/WindowPrinting.h"

#include <QImage>
#include <QPixmap>
#include <exception>

namespace velmora {

namespace {

constexpr char messageCaption[] = "Velmora";

void tellFailure(const std::string& text)
{
    showMessage(text, messageCaption, MsgIcon::Error);
}

} // namespace

void ViewerStatusCommands::btnPrintClick()
{
    std::string pdf;
    try {
        pdf = windowPrinter()(viewer_.grab().toImage(), fromQString(viewer_.windowTitle()), viewerPdfFile);
    } catch (const std::exception& e) {
        tellFailure(printFailedText + std::string(e.what()));
        return;
    }
    showMessage(pdf.empty() ? printingText : printedToPdfText("the viewer window", pdf), messageCaption);
}

void ViewerStatusCommands::btnCopyClick()
{
    bool copied = false;
    try {
        copied = setClipboardImage(viewer_.grab().toImage());
    } catch (const std::exception&) {
        copied = false;
    }
    if (!copied) {
        tellFailure(copyFailedText);
        return;
    }
    showMessage(copiedText, messageCaption);
}

void ViewerStatusCommands::btnColorsClick()
{
    if (viewer_.host().noSave && !viewer_.colorWarned) {
        viewer_.colorWarned = true;
        showMessage(viewOnlyColorsText, messageCaption);
    }
    if (viewer_.editViewerColors)
        viewer_.editViewerColors();
    viewer_.ApplyColors();
}

void ViewerStatusCommands::btnHelpClick()
{
    viewer_.host().showViewerHelp();
}

} // namespace velmora
