/*
 * Carries out the status line buttons through the viewer window: printing, copying the window
 * image to the clipboard, the colour dialog with its once-per-run view-only warning, and help.
 */
#include "viewer/ui/ViewerStatusCommands.h"

#include "platform/MessageBox.h"
#include "platform/qt/Clipboard.h"
#include "viewer/ViewerCommandTable.h"
#include "viewer/ui/ViewerWindow.h"
#include "viewer/ui/WindowPrinting.h"

#include <QImage>
#include <QPixmap>
#include <exception>

namespace velmora {

namespace {

constexpr char messageCaption[] = "Velmora";

} // namespace

void ViewerStatusCommands::btnPrintClick()
{
    printWindow(viewer_, viewerPdfFile, "the viewer window", printingText);
}

void ViewerStatusCommands::btnCopyClick()
{
    bool copied = false;
    // A thrown exception is treated like a false return, so either failure ends in the same single
    // error box.
    try {
        copied = setClipboardImage(viewer_.grab().toImage());
    } catch (const std::exception&) {
        copied = false;
    }
    if (!copied) {
        showMessage(copyFailedText, messageCaption, MsgIcon::Error);
        return;
    }
    showMessage(copiedText, messageCaption);
}

void ViewerStatusCommands::btnColorsClick()
{
    if (viewer_.host().noSave && !viewer_.colorWarned) {
        // The flag is set before the box opens, so a second click while the box is still up does
        // not warn again.
        viewer_.colorWarned = true;
        const int closesBefore = viewer_.closeCount();
        showMessage(viewOnlyColorsText, messageCaption);
        // The window closed while the box was open (the program ends): no dialog follows.
        if (viewer_.closeCount() != closesBefore)
            return;
    }
    // The dialog is optional. ApplyColors runs either way and repaints with whatever the colours
    // now are.
    if (viewer_.editViewerColors)
        viewer_.editViewerColors();
    viewer_.ApplyColors();
}

void ViewerStatusCommands::btnHelpClick()
{
    viewer_.host().showViewerHelp();
}

} // namespace velmora
