#pragma once

#include <stdexcept>

// A play file that cannot be opened or read; it ends the load at that file.
class PlayFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
