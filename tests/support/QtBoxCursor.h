#pragma once

#include "platform/MessageBox.h"

#include <Qt>
#include <string>
#include <vector>

// The cursor the user sees: the top override cursor, or the normal one when
// there is none.
Qt::CursorShape shownCursor();

// Records every message box instead of showing it, with the cursor shown
// while it is open, for the length of a test.
class BoxCursorRecorder {
public:
    struct Box {
        std::string text;
        Qt::CursorShape cursor;
        bool operator==(const Box&) const = default;
    };

    BoxCursorRecorder();
    ~BoxCursorRecorder();
    BoxCursorRecorder(const BoxCursorRecorder&) = delete;
    BoxCursorRecorder& operator=(const BoxCursorRecorder&) = delete;

    const std::vector<Box>& boxes() const { return boxes_; }
    // What each box was asked to show.
    const std::vector<MessageRequest>& requests() const { return requests_; }

private:
    std::vector<Box> boxes_;
    std::vector<MessageRequest> requests_;
    MessageSink previous_;
};
