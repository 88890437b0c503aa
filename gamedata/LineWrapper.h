#pragma once

#include "common/GalList.h"

#include <string>
#include <string_view>

// Cuts a long description into pieces of at most a fixed width, breaking at
// blanks where it can. A local object per text wrapped.
class LineWrapper {
public:
    // A width below 1 counts as 1.
    explicit LineWrapper(int width);

    int width() const { return width_; }
    const std::string& text() const { return text_; }

    void append(std::string_view text);
    // Appends the pieces to the list in order (the list is not emptied). The
    // held text loses its trailing control characters and blanks.
    void wrapInto(GalList<std::string>& list);

private:
    int width_;
    std::string text_;
};
