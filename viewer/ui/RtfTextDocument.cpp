/*
 * Turns a read RTF document into a QTextDocument. A plain-text source replaces the content
 * directly. Otherwise the document is cleared and one cursor writes a block per paragraph and a
 * fragment per run, inside a single edit block. Character formats come from toCharFormat and
 * alignment from toAlignment.
 */
#include "viewer/ui/RtfTextDocument.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace velmora {

namespace {

QTextCharFormat toCharFormat(const RtfCharFormat& f)
{
    QTextCharFormat out;
    out.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    out.setFontItalic(f.italic);
    out.setFontUnderline(f.underline);
    // RTF sizes are half-points: 20 gives 10 pt. Without a colour, the run keeps the default
    // foreground.
    out.setFontPointSize(f.halfPoints / 2.0);
    if (f.color)
        out.setForeground(QColor(f.color->red, f.color->green, f.color->blue));
    return out;
}

Qt::Alignment toAlignment(RtfAlign a)
{
    switch (a) {
    case RtfAlign::Center:
        return Qt::AlignHCenter;
    case RtfAlign::Right:
        return Qt::AlignRight;
    case RtfAlign::Justify:
        return Qt::AlignJustify;
    case RtfAlign::Left:
        break;
    }
    // Left, and any value outside the cases, maps to AlignLeft.
    return Qt::AlignLeft;
}

} // namespace

void fillTextDocument(QTextDocument& target, const RtfDocument& source)
{
    if (!source.isRtf) {
        target.setPlainText(QString::fromUtf8(source.plainText()));
        return;
    }
    target.clear();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 96 dpi when there is no primary screen.
    const double pixelsPerInch = screen ? screen->logicalDotsPerInchX() : 96.0;
    QTextCursor cursor(&target);
    // One edit block makes the whole fill a single undo step and one layout update.
    cursor.beginEditBlock();
    bool first = true;
    for (const auto& para : source.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(toAlignment(para.align));
        if (!para.tabStops.empty()) {
            QList<QTextOption::Tab> tabs;
            for (int twips : para.tabStops)
                tabs.append(QTextOption::Tab(twips * pixelsPerInch / 1440.0, QTextOption::LeftTab));
            block.setTabPositions(tabs);
        }
        // An empty paragraph is as high as the text around it.
        const QTextCharFormat blockChars = toCharFormat(para.runs.empty() ? RtfCharFormat{} : para.runs.front().format);
        // The cleared document already holds one empty block. The first paragraph takes that
        // block's formats instead of inserting a new one, so no empty line leads the text.
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(blockChars);
            first = false;
        } else {
            cursor.insertBlock(block, blockChars);
        }
        for (const auto& run : para.runs) {
            QString text = QString::fromUtf8(run.text);
            // A '\n' would start a new block; a line break stays inside the paragraph.
            text.replace(QChar(u'\n'), QChar(QChar::LineSeparator));
            cursor.insertText(text, toCharFormat(run.format));
        }
    }
    cursor.endEditBlock();
}

} // namespace velmora
