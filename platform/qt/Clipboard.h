#pragma once

#include "platform/Hook.h"

#include <QImage>
#include <string>

// What a command puts on the clipboard: a plain text (Windows-1252 bytes)
// or an image.
struct ClipboardContent {
    std::string text;
    QImage image; // used when not null
};

// Replaces the clipboard's content; false when no clipboard can be had.
using ClipboardWriter = bool(const ClipboardContent& content);
Hook<ClipboardWriter>& clipboardWriter();

bool setClipboardText(const std::string& text);
bool setClipboardImage(const QImage& image);
