/*
 * For the recorder's lifetime, replaces the message sink with one that stores each box's text
 * together with the cursor shown when the box was requested, and answers every box with Ok.
 */
#include "tests/support/QtBoxCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <utility>

Qt::CursorShape shownCursor()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr ? cursor->shape() : Qt::ArrowCursor;
}

BoxCursorRecorder::BoxCursorRecorder()
{
    // The sink that was in place is kept and restored by the destructor, so recorders can nest.
    previous_ = setMessageSink([this](const MessageRequest& request) {
        boxes_.push_back({request.text, shownCursor()});
        requests_.push_back(request);
        return MsgResult::Ok;
    });
}

BoxCursorRecorder::~BoxCursorRecorder()
{
    setMessageSink(std::move(previous_));
}
