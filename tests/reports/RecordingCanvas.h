/*
 * A fake ReportCanvas for renderer tests: each drawing call becomes a string in the public events
 * list, and the resolution is fixed at construction. loadBitmap serves only the paths given to
 * addBitmap and counts every call in loads. drawImage reads the path back from the Image that
 * loadBitmap made, so image events name the file without its directory. drawn gives the events
 * without font changes, for tests that check only output.
 */
#pragma once

#include "reports/markup/ReportCanvas.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A canvas that writes down what the renderer draws, one text per event:
//   "font Lucida 10 bold", "text 2,27 A", "red 2,43 ==========...",
//   "image 2,27 200x100 logo.bmp", "new page".
// Bitmaps are the files registered with their size; any other file is "not
// a bitmap".
class RecordingCanvas : public ReportCanvas {
public:
    explicit RecordingCanvas(int dpi = 96) : dpiX_(dpi), dpiY_(dpi) {}
    RecordingCanvas(int dpiX, int dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

    // A second call for the same path replaces its size.
    void addBitmap(const std::string& path, int width, int height) { bitmaps_[path] = {width, height}; }

    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }

    void setFont(const ReportFont& font) override
    {
        events.push_back("font " + font.family + " " + std::to_string(font.pointSize) + (font.bold ? " bold" : ""));
    }

    void drawText(int x, int y, std::string_view text, ReportColour colour) override
    {
        events.push_back(std::string(colour == ReportColour::Red ? "red " : "text ") + std::to_string(x) + "," +
                         std::to_string(y) + " " + std::string(text));
    }

    std::unique_ptr<ReportImage> loadBitmap(const std::string& path) override
    {
        // Counted before the lookup, so failed loads count too.
        ++loads;
        const auto it = bitmaps_.find(path);
        if (it == bitmaps_.end())
            return nullptr;
        return std::make_unique<Image>(path, it->second.first, it->second.second);
    }

    void drawImage(const ReportImage& image, int x, int y, int width, int height) override
    {
        events.push_back("image " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" +
                         std::to_string(height) + " " + baseName(static_cast<const Image&>(image).path));
    }

    void newPage() override { events.push_back("new page"); }

    // Only the events that draw something (texts, images, new pages).
    std::vector<std::string> drawn() const
    {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            if (!e.starts_with("font "))
                out.push_back(e);
        }
        return out;
    }

    std::vector<std::string> events;
    int loads = 0;

private:
    // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is kept;
    // "dir/logo.bmp" gives "logo.bmp".
    static std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    struct Image : ReportImage {
        Image(std::string p, int w, int h) : path(std::move(p)), w_(w), h_(h) {}
        int width() const override { return w_; }
        int height() const override { return h_; }
        std::string path;
        int w_;
        int h_;
    };

    int dpiX_;
    int dpiY_;
    std::map<std::string, std::pair<int, int>> bitmaps_;
};
