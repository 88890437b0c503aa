#pragma once

#include <memory>
#include <string>
#include <string_view>

// What the report renderer draws on: the window on the screen, a printer, or
// a recorder in the tests. Coordinates are device pixels from the top-left.

enum class ReportColour { Black, Red };

struct ReportFont {
    std::string family;
    int pointSize = 10;
    bool bold = false;

    bool operator==(const ReportFont&) const = default;
};

// A bitmap loaded by a canvas, in its own pixels.
class ReportImage {
public:
    virtual ~ReportImage() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;

    // Pixels per inch of the device.
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;

    virtual void setFont(const ReportFont& font) = 0;
    // Draws a text in the current font with its top-left corner at (x, y).
    virtual void drawText(int x, int y, std::string_view text, ReportColour colour) = 0;

    // Loads a Windows bitmap file; null when the file is not one.
    virtual std::unique_ptr<ReportImage> loadBitmap(const std::string& path) = 0;
    // Stretches the image into the rectangle.
    virtual void drawImage(const ReportImage& image, int x, int y, int width, int height) = 0;

    // Starts a new sheet (printers only).
    virtual void newPage() = 0;
};
