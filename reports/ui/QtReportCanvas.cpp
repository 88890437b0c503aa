/*
 * Adapts the report renderer's canvas to a QPainter. Text is drawn in the painter's current font,
 * so setFont must come before drawText. The y given to drawText is the top of the text. Bitmaps
 * are read from file bytes into a private image type that drawImage recognises. The resolution
 * comes from the painter's device, and a new page draws nothing.
 */
#include "reports/ui/QtReportCanvas.h"

#include "platform/Files.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Fonts.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace dunmarsh {

namespace {

// Upper bound of qtFont's clamp: a size of 0 or less becomes 1, and 1500 becomes 1000.
constexpr int largestPointSize = 1000;

// Wraps the decoded QImage; drawImage gets it back by dynamic_cast, so an image of any other
// ReportImage type draws nothing.
class QtReportImage : public ReportImage {
public:
    explicit QtReportImage(QImage image) : image_(std::move(image)) {}
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// The file's bytes when it begins as a Windows bitmap does ("BM"); none for
// other files, and for what is no regular file.
std::optional<QByteArray> bitmapBytes(const std::string& path)
{
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes || !bytes->starts_with("BM"))
        return std::nullopt;
    return QByteArray::fromStdString(*bytes);
}

} // namespace

QtReportCanvas::QtReportCanvas(QPainter& painter) : painter_(painter) {}

int QtReportCanvas::dpiX() const
{
    // A painter with no device gets 96 dots per inch.
    return painter_.device() != nullptr ? painter_.device()->logicalDpiX() : 96;
}

int QtReportCanvas::dpiY() const
{
    return painter_.device() != nullptr ? painter_.device()->logicalDpiY() : 96;
}

QFont QtReportCanvas::qtFont(const ReportFont& font)
{
    return fixedPitchFont(std::clamp(font.pointSize, 1, largestPointSize), font.bold, toQString(font.family));
}

void QtReportCanvas::setFont(const ReportFont& font)
{
    painter_.setFont(qtFont(font));
}

void QtReportCanvas::drawText(int x, int y, std::string_view text, ReportColour colour)
{
    // Only Red maps to a colour; every other value draws black.
    painter_.setPen(colour == ReportColour::Red ? Qt::red : Qt::black);
    // QPainter places text by its baseline, so the ascent is added to make y the top of the line:
    // at y = 0 the tallest letters touch row 0.
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), toQString(text));
}

std::unique_ptr<ReportImage> QtReportCanvas::loadBitmap(const std::string& path)
{
    std::optional<QByteArray> bytes = bitmapBytes(path);
    if (!bytes)
        return nullptr;
    // The buffer reads the byte array in place, so the bytes must stay alive while the reader
    // runs, as they do here.
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer, "bmp");
    // The format is fixed to bmp with detection off, so the bytes are only ever decoded as a
    // bitmap.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // A file that starts with "BM" but does not decode gives no image, the same as a missing file.
    if (image.isNull())
        return nullptr;
    return std::make_unique<QtReportImage>(std::move(image));
}

void QtReportCanvas::drawImage(const ReportImage& image, int x, int y, int width, int height)
{
    if (const auto* qtImage = dynamic_cast<const QtReportImage*>(&image))
        painter_.drawImage(QRect(x, y, width, height), qtImage->image());
}

void QtReportCanvas::newPage() {}

} // namespace dunmarsh
