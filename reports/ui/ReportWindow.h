#pragma once

#include "common/GalList.h"
#include "reports/markup/ReportRenderer.h"

#include <QWidget>
#include <set>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace dunmarsh {

// The report window: one mark-up report, drawn by the report renderer,
// scrolled by printable lines, printed by pages, copied, saved and edited in
// place. Each report gets a window of its own (see openReportWindow); the
// window works on its own copy of the lines.
class TformReport : public QWidget {
    Q_OBJECT

public:
    // Reads the [Report] settings and the lines of fileName, or copies
    // `lines` when fileName is empty or "0". A file that cannot be read
    // throws std::runtime_error ("Cannot open file ..."); no window is made.
    explicit TformReport(QWidget* owner = nullptr, const GalList<std::string>* lines = nullptr,
                         const std::string& fileName = "", const std::string& caption = "");
    ~TformReport() override;

    // One renderer pass over this window's lines, with its font, margins,
    // scroll positions and panel height.
    void PaintReport(ReportCanvas& canvas, PaintMode mode, int page);
    ReportView reportView() const;

    void scrollVertChange();
    void scrollHorizChange();
    void btnPrintClick();
    void btnCopyClick();
    void btnSaveClick();
    void btnEditClick();
    void btnCloseClick();

    QWidget* panelTop = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* labelLines = nullptr;
    QLabel* labelFilename = nullptr;
    QScrollBar* scrollVert = nullptr;
    QScrollBar* scrollHoriz = nullptr;
    QPlainTextEdit* memoEdit = nullptr;

    GalList<std::string> reportLines;
    std::string reportFileName; // empty when the lines came from a list
    std::string fontName;
    bool boldAll = true;
    float topMargin = 0.0f;
    float leftMargin = 0.0f;
    bool printLandscape = false;
    bool editMode = false;
    // Counted once, when the window is made; editing does not recount.
    int pageCount = 1;
    int printableLineCount = 0;

    static constexpr int panelHeight = 25;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Over the report body the wheel scrolls it.
    void wheelEvent(QWheelEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void FormActivate();
    // An image that is no bitmap is told once per window, after the pass.
    void noteBadImage(const std::string& path);
    void tellBadImages();

    std::set<std::string> toldImages_;
    std::vector<std::string> pendingImages_;
};

// Created at start-up without a report and never shown.
extern TformReport* formReport;

// Opens a new report window on a report file and shows it without waiting.
// The window is owned by the application and released when it quits; closing
// it only hides it. Throws std::runtime_error when the file cannot be read.
TformReport* openReportWindow(const std::string& path, const std::string& caption, bool printLandscape = false);

} // namespace dunmarsh
