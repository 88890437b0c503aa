/*
 * Builds the colour settings dialog and ties it to one viewer. followViewer installs the viewer's
 * load and edit hooks, each capturing the dialog, and the destructor removes them. Colours are
 * copied from the viewer into colors by takeViewerColors, changed by pickColor or
 * readViewerColors, and copied back by giveViewerColors. EditViewerColors keeps a copy so a
 * cancelled run restores colors, and PaintColorSample repaints swatches and samples from colors
 * after each change.
 */
#include "viewer/ui/ColorsWindow.h"

#include "platform/qt/Dialogs.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/WidgetKit.h"
#include "viewer/ViewerSettings.h"
#include "viewer/ui/ViewerLayout.h"
#include "viewer/ui/ViewerWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <optional>
#include <utility>

namespace velmora {

// Cleared by the destructor only when it still points at the dialog being destroyed.
TformColors* formColors = nullptr;

namespace {

QWidget* makeSwatch(QWidget* parent, const char* name, const QRect& bounds)
{
    // A boxed, empty frame whose fill PaintColorSample sets.
    auto* swatch = new QFrame(parent);
    swatch->setObjectName(name);
    swatch->setFrameShape(QFrame::Box);
    swatch->setGeometry(bounds);
    return swatch;
}

QListWidget* makeSampleList(QWidget* parent, const char* name, const char* line, const QRect& bounds)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(bounds);
    list->setFont(fixedPitchFont(8, true));
    list->setFrameShape(QFrame::NoFrame);
    list->addItem(line);
    return list;
}

QLabel* makeSampleLabel(QWidget* parent, const char* name, const char* text, const QRect& bounds)
{
    QLabel* label = makeLabel(parent, name, text, bounds);
    label->setFont(fixedPitchFont(8, true));
    return label;
}

} // namespace

TformColors::TformColors(QWidget* parent) : QDialog(parent)
{
    setObjectName("formColors");
    setWindowTitle("Color settings");

    // A colour button each, its swatch beside it.
    btnPageBack = makeButton(this, "btnPageBack", "Page background color", {12, 12, 180, 25});
    btnHomeText = makeButton(this, "btnHomeText", "Home text color", {12, 42, 180, 25});
    btnHomeBack = makeButton(this, "btnHomeBack", "Home text background", {12, 72, 180, 25});
    btnVisText = makeButton(this, "btnVisText", "Visitor text color", {12, 102, 180, 25});
    btnVisBack = makeButton(this, "btnVisBack", "Visitor text background", {12, 132, 180, 25});
    pnlPageback = makeSwatch(this, "pnlPageback", {200, 12, 60, 25});
    pnlHtext = makeSwatch(this, "pnlHtext", {200, 42, 60, 25});
    pnlHback = makeSwatch(this, "pnlHback", {200, 72, 60, 25});
    pnlVtext = makeSwatch(this, "pnlVtext", {200, 102, 60, 25});
    pnlVback = makeSwatch(this, "pnlVback", {200, 132, 60, 25});
    btnOk = makeButton(this, "btnOk", "OK", {300, 12, 88, 25});
    // Enter in the dialog presses OK.
    btnOk->setDefault(true);
    btnCancel = makeButton(this, "btnCancel", "Cancel", {300, 42, 88, 25});

    pnlSample = new QFrame(this);
    pnlSample->setObjectName("pnlSample");
    // Below the buttons: 170 plus the panel's 110 gives the fixed height 280 set below.
    pnlSample->setGeometry(0, 170, 400, 110);
    lblSampleHeader = makeSampleLabel(pnlSample, "lblSampleHeader", "Page Text", {8, 6, 384, 16});
    lblVsample = makeSampleLabel(pnlSample, "lblVsample", " Visitor heading ", {8, 28, 188, 16});
    lbVsample = makeSampleList(pnlSample, "lbVsample", " Visitor lines", {8, 44, 188, 58});
    lblHsample = makeSampleLabel(pnlSample, "lblHsample", " Home heading ", {204, 28, 188, 16});
    lbHsample = makeSampleList(pnlSample, "lbHsample", " Home lines", {204, 44, 188, 58});
    setFixedSize(400, 280);

    connect(btnOk, &QPushButton::clicked, this, &TformColors::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TformColors::btnCancelClick);
    const std::pair<QPushButton*, QWidget*> pickers[] = {{btnPageBack, pnlPageback},
                                                         {btnHomeText, pnlHtext},
                                                         {btnHomeBack, pnlHback},
                                                         {btnVisText, pnlVtext},
                                                         {btnVisBack, pnlVback}};
    // Matched with pickers by index, so both lists must keep the same five in the same order.
    const std::array<void (TformColors::*)(), 5> handlers{
        &TformColors::btnPageBackClick, &TformColors::btnHomeTextClick, &TformColors::btnHomeBackClick,
        &TformColors::btnVisTextClick, &TformColors::btnVisBackClick};
    for (size_t i = 0; i < handlers.size(); ++i) {
        connect(pickers[i].first, &QPushButton::clicked, this, handlers[i]);
        // The swatch calls the same handler through its member pointer, copied into the lambda.
        whenClicked(*pickers[i].second, [this, handler = handlers[i]] { (this->*handler)(); });
    }

    // Centred in the primary screen's available area; with no primary screen the position is left
    // as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TformColors::~TformColors()
{
    // The hooks capture this; clearing them keeps the viewer from calling into the destroyed
    // dialog. viewer_ is a QPointer, so it is null if the viewer went first.
    if (viewer_) {
        viewer_->loadViewerColors = {};
        viewer_->editViewerColors = {};
    }
    if (formColors == this)
        formColors = nullptr;
}

void TformColors::followViewer(TformViewer& viewer)
{
    // Tracked by QPointer, so the viewer_ checks below see null once the viewer is destroyed.
    viewer_ = &viewer;
    viewer.loadViewerColors = [this] { LoadViewerColors(); };
    viewer.editViewerColors = [this] { EditViewerColors(); };
}

void TformColors::takeViewerColors()
{
    // Without a viewer colors keeps what it held.
    if (viewer_)
        colors = viewer_->palette();
}

void TformColors::giveViewerColors()
{
    if (!viewer_)
        return;
    viewer_->pageColor = colors.pageColor;
    viewer_->visBackColor = colors.visBackColor;
    viewer_->homeBackColor = colors.homeBackColor;
    viewer_->visTextColor = colors.visTextColor;
    viewer_->homeTextColor = colors.homeTextColor;
}

void TformColors::LoadViewerColors()
{
    // Taking the viewer's colours first is what lets a key that is missing or unreadable keep the
    // viewer's colour when it is given back.
    takeViewerColors();
    readViewerColors(colors);
    giveViewerColors();
}

void TformColors::SaveViewerColors()
{
    // In view-only mode nothing is written; with no viewer the colours are still written.
    if (viewer_ && viewer_->host().noSave)
        return;
    writeViewerColors(colors);
}

bool TformColors::EditViewerColors()
{
    takeViewerColors();
    PaintColorSample();
    // Snapshot of the colours the dialog opens with; picks change colors directly, so rejecting
    // restores this, and only acceptance gives them to the viewer and saves them.
    const ViewerPalette kept = colors;
    const bool ok = exec() == QDialog::Accepted;
    if (ok) {
        giveViewerColors();
        SaveViewerColors();
    } else {
        colors = kept;
    }
    return ok;
}

void TformColors::PaintColorSample()
{
    // The page colour fills its swatch, the sample panel and the header label.
    for (QWidget* w : {pnlPageback, pnlSample, static_cast<QWidget*>(lblSampleHeader)})
        colourWidget(w, colors.pageColor, std::nullopt);
    colourWidget(pnlHtext, colors.homeTextColor, std::nullopt);
    colourWidget(pnlHback, colors.homeBackColor, std::nullopt);
    colourWidget(pnlVtext, colors.visTextColor, std::nullopt);
    colourWidget(pnlVback, colors.visBackColor, std::nullopt);
    // Headings pass the text colour then the background, the lists the two in reverse order.
    colourWidget(lblVsample, colors.visTextColor, colors.visBackColor);
    colourWidget(lbVsample, colors.visBackColor, colors.visTextColor);
    colourWidget(lblHsample, colors.homeTextColor, colors.homeBackColor);
    colourWidget(lbHsample, colors.homeBackColor, colors.homeTextColor);
}

void TformColors::btnOkClick()
{
    accept();
}

void TformColors::btnCancelClick()
{
    reject();
}

void TformColors::pickColor(const char* title, TColor ViewerPalette::*colour)
{
    // Stored before the chooser opens and kept afterwards.
    pendingCaption = title;
    // An empty optional leaves the colour and the samples unchanged; a choice is stored in the
    // member the pointer selects and repainted at once.
    if (const std::optional<uint32_t> chosen = colorDialog()(colors.*colour, pendingCaption, this)) {
        colors.*colour = *chosen;
        PaintColorSample();
    }
}

void TformColors::btnPageBackClick()
{
    // Each handler passes its chooser title and the palette member it edits.
    pickColor("Page background color", &ViewerPalette::pageColor);
}

void TformColors::btnHomeTextClick()
{
    pickColor("Home text color", &ViewerPalette::homeTextColor);
}

void TformColors::btnHomeBackClick()
{
    pickColor("Home text background color", &ViewerPalette::homeBackColor);
}

void TformColors::btnVisTextClick()
{
    pickColor("Visitor text color", &ViewerPalette::visTextColor);
}

void TformColors::btnVisBackClick()
{
    pickColor("Visitor text background color", &ViewerPalette::visBackColor);
}

} // namespace velmora
