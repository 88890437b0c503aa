#pragma once

#include <QLabel>
#include <QString>

// A one-line label that never asks for its text's width: it takes the room
// its layout leaves it and, when the text does not fit, draws it cut in the
// middle, so that both ends (a path's file name among them) stay in sight.
// text() is always the whole text; the tool tip shows it whole while it is
// cut, and nothing while it fits (the label keeps its tool tip to itself).
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The text as it is drawn in the present width: whole, or cut in the middle.
    QString shownText() const;
    bool elided() const { return shownText() != text(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRoom() const;
    // One line of the font, however long the text.
    QSize lineSize() const;
};
