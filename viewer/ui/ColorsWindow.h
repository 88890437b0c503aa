#pragma once

#include "viewer/Colors.h"

#include <QDialog>
#include <QPointer>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace velmora {

class TformViewer;

// The colour settings dialog: the page background and each team's text and
// text background, each picked with the standard colour chooser (the
// colorDialog hook) and shown at once in the swatches and the sample panel.
// OK keeps the colours and stores them in [Colors] (not in view-only mode);
// Cancel, Esc or the close box puts back those the dialog opened with.
// Created once at start-up and reused.
class TformColors : public QDialog {
    Q_OBJECT

public:
    explicit TformColors(QWidget* parent = nullptr);
    ~TformColors() override;

    // The viewer whose colours the dialog reads and edits: the viewer's
    // activation reads the stored ones, its Colors button opens the dialog;
    // view-only mode is its host's.
    void followViewer(TformViewer& viewer);

    // The stored colours over the viewer's; a key missing, blank or holding
    // no hexadecimal number leaves its colour.
    void LoadViewerColors();
    // All five keys, unless in view-only mode.
    void SaveViewerColors();
    // The dialog, modal, on the viewer's colours; true when closed with OK.
    bool EditViewerColors();
    // The swatches and the sample panel in the colours.
    void PaintColorSample();

    // Handlers; a swatch's click does what its button does.
    void btnOkClick();
    void btnCancelClick();
    void btnPageBackClick();
    void btnHomeTextClick();
    void btnHomeBackClick();
    void btnVisTextClick();
    void btnVisBackClick();

    // The colours edited (the viewer's while the dialog is open).
    ViewerPalette colors;
    // The title the next colour chooser shows; the last one stays.
    std::string pendingCaption;

    QPushButton* btnPageBack = nullptr;
    QPushButton* btnHomeText = nullptr;
    QPushButton* btnHomeBack = nullptr;
    QPushButton* btnVisText = nullptr;
    QPushButton* btnVisBack = nullptr;
    QWidget* pnlPageback = nullptr;
    QWidget* pnlHtext = nullptr;
    QWidget* pnlHback = nullptr;
    QWidget* pnlVtext = nullptr;
    QWidget* pnlVback = nullptr;
    QWidget* pnlSample = nullptr;
    QLabel* lblSampleHeader = nullptr;
    QLabel* lblVsample = nullptr;
    QListWidget* lbVsample = nullptr;
    QLabel* lblHsample = nullptr;
    QListWidget* lbHsample = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void pickColor(const char* title, TColor ViewerPalette::*colour);
    void takeViewerColors();
    void giveViewerColors();

    QPointer<TformViewer> viewer_;
};

// Created at start-up, after the options holder.
extern TformColors* formColors;

} // namespace velmora
