#pragma once

#include "viewer/pages/GameView.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TformLoadCareer;
class TformLoadSeason;

namespace velmora {

class PageComponents;
class TformViewer;

// Where the player sheet prints when no printer is installed, in the current
// directory.
inline constexpr char playerSheetPdfFile[] = "velmora-player.pdf";

// The player sheet: one player's game, season-to-date and career lines and
// the plays that name him, beside the viewer and not modal. It keeps the
// player as side and uniform and finds his line again at every fill; its
// texts come from pages::playerSheetPage.
class TformPlayer : public QWidget {
    Q_OBJECT

public:
    explicit TformPlayer(QWidget* parent = nullptr);
    ~TformPlayer() override;

    // The viewer whose game the sheet shows and whose page colour it takes;
    // the viewer's every refresh refills the sheet while it is shown.
    // Without one the sheet reads the program's game reader.
    void followViewer(TformViewer& viewer);
    // Where the season and career lines come from (the program's readers
    // unless replaced); they must outlive their use.
    void setHistory(const TformLoadSeason& seasons, const TformLoadCareer& careers);

    // Fills the sheet for the side's player with that uniform, captions it
    // and brings it to the front.
    void ShowPlayer(int team, const std::string& uniform);
    // Fills it again for the same player; the caption stays.
    void RefreshPlayer();

    // Handlers.
    void FormShow();
    void btnPrintClick();
    void btnCopyClick();
    void btnDoneClick();

    QLabel* lblGameStats = nullptr;
    QPlainTextEdit* memoStats = nullptr;
    QLabel* lblPlays = nullptr;
    QPlainTextEdit* memoPlays = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnDone = nullptr;

    // The player shown.
    int team = 0;
    std::string uniform;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill(bool withCaption);
    pages::GameView gameView() const;

    QPointer<TformViewer> viewer_;
    const TformLoadSeason* seasons_;
    const TformLoadCareer* careers_;
    std::unique_ptr<PageComponents> components_;
};

// Created at start-up, after the colour dialog.
extern TformPlayer* formPlayer;

} // namespace velmora
