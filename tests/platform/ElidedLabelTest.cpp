/*
 * Tests ElidedLabel, a label whose size hints do not follow its text. A text too wide for the room
 * is cut in the middle with an ellipsis and given as a tool tip. A text that fits is shown whole
 * with no tool tip, and widening the room shows more. The cut text is drawn just as a plain QLabel
 * draws it. The tests read the full text, the shown text and whether the text was cut.
 */
#include "platform/qt/ElidedLabel.h"

#include "tests/support/QtToolTip.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// Far wider than the 400-pixel row and ending in a file name, so the middle cut can be checked on
// both sides.
const QString longPath = "/home/scorer/seasons/2014/conference/week-07/saturday/late-games/" + QString(60, QChar('x')) +
                         "/springfield-at-shelbyville/fbgame.xml";

// A status line as the viewer has one: the label, then a button of fixed width.
struct StatusRow {
    StatusRow()
    {
        auto* row = new QHBoxLayout(&window);
        // Stretch 1 gives the label all the width the 56-pixel button leaves.
        row->addWidget(label, 1);
        auto* button = new QPushButton("Help", &window);
        button->setFixedWidth(56);
        row->addWidget(button);
        window.resize(400, 30);
        window.show();
        // Lets the layout and the showing finish before any test measures.
        QCoreApplication::processEvents();
    }

    void show(const QString& text)
    {
        // Events are processed so the label works out its shown text before it is read.
        label->setText(text);
        QCoreApplication::processEvents();
    }

    QWidget window;
    // Owned by the window, which deletes it.
    ElidedLabel* label = new ElidedLabel(&window);
};

TEST(ElidedLabel, ItsSizeHintsAreTheSameWhateverItsText)
{
    ElidedLabel label;
    const QSize hint = label.sizeHint();
    const QSize minimum = label.minimumSizeHint();
    for (const QString& text : {QString("No data"), longPath, longPath + longPath}) {
        label.setText(text);
        EXPECT_EQ(label.sizeHint(), hint) << text.toStdString();
        EXPECT_EQ(label.minimumSizeHint(), minimum) << text.toStdString();
    }
    // The hint is narrower than even a short text and one line high, so no text can widen the
    // window through it.
    EXPECT_LT(hint.width(), label.fontMetrics().horizontalAdvance("No data"));
    EXPECT_EQ(hint.height(), label.fontMetrics().height());
}

TEST(ElidedLabel, ALongTextLeavesTheWindowAtItsWidthAndIsCutInTheMiddle)
{
    StatusRow row;
    row.show(longPath);

    EXPECT_EQ(row.window.width(), 400);
    EXPECT_EQ(row.label->text(), longPath);
    // The full text is kept; only the shown text is cut.
    ASSERT_TRUE(row.label->elided());
    const QString shown = row.label->shownText();
    // The cut is marked by U+2026, the ellipsis; an index above 0 means some of the head is shown.
    const qsizetype cut = shown.indexOf(QChar(0x2026));
    ASSERT_GT(cut, 0) << shown.toStdString();
    const QString head = shown.left(cut);
    const QString tail = shown.mid(cut + 1);
    EXPECT_TRUE(longPath.startsWith(head)) << shown.toStdString();
    EXPECT_TRUE(longPath.endsWith(tail)) << shown.toStdString();
    // The cut falls before the file name, which is shown whole.
    EXPECT_TRUE(tail.endsWith("/fbgame.xml")) << shown.toStdString();
    // The shown text fits inside the label's content area.
    EXPECT_LE(row.label->fontMetrics().horizontalAdvance(shown), row.label->contentsRect().width());
    EXPECT_EQ(toolTipShownFor(*row.label), longPath);
    EXPECT_EQ(row.label->toolTip(), longPath);
}

TEST(ElidedLabel, ATextThatFitsIsShownWholeWithoutAToolTip)
{
    StatusRow row;
    row.show(longPath);
    // Asserted first, so the next step shows the tool tip being taken away.
    ASSERT_EQ(toolTipShownFor(*row.label), longPath);

    row.show("fbgame.xml");
    EXPECT_FALSE(row.label->elided());
    EXPECT_EQ(row.label->shownText(), "fbgame.xml");
    EXPECT_EQ(toolTipShownFor(*row.label), QString());
    EXPECT_EQ(row.label->toolTip(), QString());
}

TEST(ElidedLabel, AWiderRoomShowsMoreOfTheTextAndAtLastAllOfIt)
{
    StatusRow row;
    row.show(longPath);
    const qsizetype narrow = row.label->shownText().size();

    row.window.resize(800, 30);
    QCoreApplication::processEvents();
    EXPECT_GT(row.label->shownText().size(), narrow);

    // The text's own width plus 200 pixels leaves room for the button and margins, so nothing
    // needs cutting.
    row.window.resize(row.label->fontMetrics().horizontalAdvance(longPath) + 200, 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(row.label->shownText(), longPath);
    EXPECT_EQ(toolTipShownFor(*row.label), QString());
}

TEST(ElidedLabel, PaintsTheCutTextAsAPlainLabelPaintsIt)
{
    StatusRow row;
    row.show(longPath);
    // Beside it in the same window, so that both stand on the same ground.
    auto* plain = new QLabel(&row.window);
    plain->setTextFormat(Qt::PlainText);
    plain->setText(row.label->shownText());
    // Same size and one label height below, so both are grabbed at the same size.
    plain->setGeometry(row.label->geometry().translated(0, row.label->height()));
    plain->show();

    const QImage drawn = row.label->grab().toImage();
    EXPECT_FALSE(drawn.isNull());
    // The images match pixel for pixel, so the font, colours and alignment are the same.
    EXPECT_TRUE(drawn == plain->grab().toImage());
    plain->clear();
    // Once cleared, the plain label draws differently, so the match above was not two blank
    // images.
    EXPECT_FALSE(drawn == plain->grab().toImage()) << "the text was drawn";
}

} // namespace
