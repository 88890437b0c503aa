/*
 * Both setters build a ClipboardContent and pass it through one Hook, which writes to the system
 * clipboard unless a test replaces it.
 */
#include "platform/qt/Clipboard.h"

#include "platform/qt/Encoding.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

bool toSystemClipboard(const ClipboardContent& content)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    // A non-null image wins; otherwise the text is converted with toQString.
    if (!content.image.isNull())
        clipboard->setImage(content.image);
    else
        clipboard->setText(toQString(content.text));
    return true;
}

} // namespace

Hook<ClipboardWriter>& clipboardWriter()
{
    static Hook<ClipboardWriter> hook(toSystemClipboard);
    return hook;
}

bool setClipboardText(const std::string& text)
{
    // The empty QImage makes the writer take the text.
    return clipboardWriter()(ClipboardContent{text, QImage()});
}

bool setClipboardImage(const QImage& image)
{
    return clipboardWriter()(ClipboardContent{std::string(), image});
}
