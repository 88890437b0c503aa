/*
 * Writes the scoreboard texts into their labels, one field per label. The two possession labels go
 * through setPossessionMark, which keeps the designed mark and falls back to Unicode triangles
 * when the symbol font is missing.
 */
#include "viewer/ui/ViewerScoreboard.h"

#include "platform/qt/Encoding.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/WidgetKit.h"
#include "viewer/ui/ViewerComponents.h"

#include <QLabel>
#include <string>

namespace velmora {

namespace {

void setPossessionMark(QLabel* label, const std::string& mark)
{
    // The designed mark is stored even when a fallback triangle is shown, so the label still
    // carries the original mark.
    label->setProperty("designedText", toQString(mark));
    // Only the two possession marks have fallbacks, U+25C0 pointing left and U+25B6 pointing
    // right. Any other mark is shown as it is.
    if (symbolFontAvailable())
        label->setText(toQString(mark));
    else if (mark == possessionLeftMark)
        label->setText(QString(QChar(0x25C0)));
    else if (mark == possessionRightMark)
        label->setText(QString(QChar(0x25B6)));
    else
        label->setText(toQString(mark));
}

} // namespace

void showScoreboard(ViewerComponents& parts, const ScoreboardTexts& board)
{
    setLabelText(parts.lblBoardVisid, board.visId);
    setLabelText(parts.lblBoardHomeid, board.homeId);
    setLabelText(parts.lblBoardVscore, board.vScore);
    setLabelText(parts.lblBoardHscore, board.hScore);
    setLabelText(parts.lblBoardQtr, board.qtr);
    setLabelText(parts.lblBoardLastPlay, board.lastPlay);
    setLabelText(parts.lblBoardDown, board.down);
    setLabelText(parts.lblBoardToGo, board.toGo);
    setLabelText(parts.lblBoardBallOn, board.ballOn);
    setPossessionMark(parts.lblBoardVhasball, board.vHasBall);
    setPossessionMark(parts.lblBoardHhasball, board.hHasBall);
    setLabelText(parts.lblBoardDrive, board.drive);
    setLabelText(parts.lblBoardVtol, board.vTol);
    setLabelText(parts.lblBoardHtol, board.hTol);
}

} // namespace velmora
