#include "platform/qt/WidgetKit.h"

#include "platform/Files.h"
#include "platform/qt/Encoding.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace {

template <class Control> Control* placed(Control* control, const char* name, const QRect& bounds)
{
    control->setObjectName(name);
    if (!bounds.isNull())
        control->setGeometry(bounds);
    return control;
}

} // namespace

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

BusyCursor::BusyCursor(Qt::CursorShape shape)
{
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void loadApplicationIcon(const std::string& path)
{
    if (!isRegularFile(path))
        throw std::runtime_error(cannotOpenFileText(path, unreadableReason(path)));
    QImageReader reader(fromPathBytes(path));
    if (!reader.canRead())
        throw std::runtime_error(cannotOpenFileText(path, "It holds no icon that can be read"));
    QApplication::setWindowIcon(QIcon(fromPathBytes(path)));
}
