/*
 * Creates the named controls the windows place, hooks click and resize handlers onto widgets
 * without subclassing them, keeps a busy cursor that yields to message boxes, and loads the
 * application icon. Every factory ends in placed, which sets the objectName and the geometry. Each
 * watcher is a child of its widget through QObject parenting. BusyCursor swaps the message box
 * watcher in for its lifetime and puts the previous one back.
 */
#include "platform/qt/WidgetKit.h"

#include "platform/Files.h"
#include "platform/qt/Encoding.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// A null rectangle leaves the geometry untouched, so a layout can place the control.
template <class Control> Control* placed(Control* control, const char* name, const QRect& bounds)
{
    control->setObjectName(name);
    if (!bounds.isNull())
        control->setGeometry(bounds);
    return control;
}

// Calls a handler for the events of a widget that it picks, and lets them go on.
class EventWatcher : public QObject {
public:
    // A child of the widget, so it is deleted along with the widget and needs no other owner.
    EventWatcher(QWidget& widget, std::function<bool(const QEvent&)> picks, std::function<void()> handler)
        : QObject(&widget), picks_(std::move(picks)), handler_(std::move(handler))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (picks_(*event))
            handler_();
        // The base filter returns false, so the widget still receives every event, picked or not.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(const QEvent&)> picks_;
    std::function<void()> handler_;
};

} // namespace

void whenClicked(QWidget& widget, std::function<void()> handler)
{
    // The new watcher is owned by the widget as its parent.
    new EventWatcher(
        widget,
        [](const QEvent& event) {
            // Only the release of the left button counts; presses and other buttons are ignored.
            return event.type() == QEvent::MouseButtonRelease &&
                   static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
        },
        std::move(handler));
}

void whenResized(QWidget& widget, std::function<void()> handler)
{
    new EventWatcher(
        widget, [](const QEvent& event) { return event.type() == QEvent::Resize; }, std::move(handler));
}

QLabel* makeLabel(QWidget* parent, const char* name, std::string_view text, const QRect& bounds)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(toQString(text));
    return placed(label, name, bounds);
}

QPushButton* makeButton(QWidget* parent, const char* name, std::string_view caption, const QRect& bounds)
{
    auto* button = new QPushButton(toQString(caption), parent);
    // Not auto-default, so Enter in an edit of the same dialog does not press it.
    button->setAutoDefault(false);
    return placed(button, name, bounds);
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& bounds)
{
    return placed(new QLineEdit(parent), name, bounds);
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, std::string_view caption, const QRect& bounds)
{
    return placed(new QCheckBox(toQString(caption), parent), name, bounds);
}

QPlainTextEdit* makeMemo(QWidget* parent, const char* name, const QRect& bounds)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return placed(memo, name, bounds);
}

void setLabelText(QLabel* label, std::string_view text)
{
    QString shown = toQString(text);
    // Every CR becomes a line break, so a CR LF pair gives two breaks.
    shown.replace('\r', '\n');
    label->setText(shown);
}

namespace {

// A box waits for the user: the normal cursor over it, above the busy one
// until it is answered.
void normalCursorOverBox(bool opening)
{
    // Pushed above the busy cursor when a box opens and popped when it closes, so the two calls
    // must pair.
    if (opening)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

// The previous watcher is kept, so that nested guards put one another's watchers back in reverse
// order.
BusyCursor::BusyCursor(Qt::CursorShape shape) : previousWatcher_(setMessageBoxWatcher(normalCursorOverBox))
{
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

BusyCursor::~BusyCursor()
{
    // Pops the cursor that the constructor pushed, then gives message boxes back the watcher that
    // held before.
    QGuiApplication::restoreOverrideCursor();
    setMessageBoxWatcher(std::move(previousWatcher_));
}

void loadApplicationIcon(const std::string& path)
{
    // Read as every file is, so no FIFO or device is ever opened; the images
    // come from the bytes read.
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes)
        throw std::runtime_error(cannotOpenFileText(path, unreadableReason(path)));
    QByteArray data = QByteArray::fromStdString(*bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // Checked on the bytes themselves; a file whose format no image reader recognises is refused
    // here.
    if (!reader.canRead())
        throw std::runtime_error(cannotOpenFileText(path, "It holds no icon that can be read"));
    // Every size the file holds, as many as it says it holds (one when it
    // does not say).
    QIcon icon;
    // imageCount may be 0 for a format that does not say, so at least one image is read.
    const int count = std::max(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        icon.addPixmap(QPixmap::fromImage(image));
        // Stops when the reader cannot move on, as after the only image of a one-image file.
        if (!reader.jumpToNextImage())
            break;
    }
    QApplication::setWindowIcon(icon);
}
