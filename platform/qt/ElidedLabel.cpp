/*
 * Draws a label's plain text on one line, cut in the middle to fit the room its layout gives it.
 * lineSize limits both size hints to the width of one ellipsis and the height of one line, so the
 * label never asks for its text's width. textRoom is the contents rectangle less the margin, and
 * both shownText and paintEvent measure against it. The tool tip is decided in event, only when
 * one is asked for.
 */
#include "platform/qt/ElidedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr QChar ellipsis(0x2026);

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    // Plain text, so the string is measured and drawn exactly as it is stored.
    setTextFormat(Qt::PlainText);
}

QSize ElidedLabel::sizeHint() const
{
    return lineSize();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return lineSize();
}

QSize ElidedLabel::lineSize() const
{
    const QMargins frame = contentsMargins();
    const int around = 2 * margin();
    // One ellipsis plus frame and margins: a 10-pixel ellipsis, 1-pixel frame sides and a margin
    // of 2 give a hint 10+1+1+4 = 16 wide.
    return {fontMetrics().horizontalAdvance(ellipsis) + frame.left() + frame.right() + around,
            fontMetrics().height() + frame.top() + frame.bottom() + around};
}

QRect ElidedLabel::textRoom() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, textRoom().width());
}

bool ElidedLabel::event(QEvent* event)
{
    // Decided when a tool tip is asked for, since setText cannot be followed.
    if (event->type() == QEvent::ToolTip)
        setToolTip(elided() ? text() : QString());
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    // The style draws shownText instead of QLabel drawing text(), so the cut text appears while
    // text() keeps the whole.
    style()->drawItemText(&painter, textRoom(), static_cast<int>(align), palette(), isEnabled(), shownText(),
                          foregroundRole());
}
