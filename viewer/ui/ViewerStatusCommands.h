#pragma once

namespace velmora {

class TformViewer;

// The status line's Print, Copy, Colors and Help.
class ViewerStatusCommands {
public:
    explicit ViewerStatusCommands(TformViewer& viewer) : viewer_(viewer) {}

    // The window's client area at about its screen size on the default
    // printer (else a PDF in the current folder), then one box: printing, or
    // where the PDF went, or why nothing was printed.
    void btnPrintClick();
    // The client area as an image on the clipboard, then one box: copied,
    // or that the clipboard could not take it.
    void btnCopyClick();
    // In view-only mode, the first time in the run, the warning that the
    // colours are not kept; then the colour dialog, and the pages repainted.
    // A window closed while the warning was open opens no dialog.
    void btnColorsClick();
    // The viewer's help text.
    void btnHelpClick();

private:
    TformViewer& viewer_;
};

} // namespace velmora
