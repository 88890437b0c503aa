/*
 * Builds QFonts from lists of families in order of preference, so Qt moves on to the next family
 * when one is missing, with a style hint for when none of them is found.
 */
#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QFont fontWith(const QStringList& families, QFont::StyleHint hint, int pointSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont fixedPitchFont(int pointSize, bool bold, const QString& family)
{
    QFont font =
        fontWith({family, "Liberation Mono", "DejaVu Sans Mono", "Monospace"}, QFont::TypeWriter, pointSize, bold);
    font.setFixedPitch(true);
    return font;
}

QFont arialFont(int pointSize, bool bold)
{
    return fontWith({"Arial", "Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, pointSize, bold);
}

QFont sansSerifFont(int pointSize, bool bold)
{
    return fontWith({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, pointSize, bold);
}

bool symbolFontAvailable()
{
    // Looked up once per process; a font installed later is not seen until the program restarts.
    static const bool available = QFontDatabase::hasFamily("Webdings");
    return available;
}

QFont symbolFont(int pointSize)
{
    // Webdings takes no style hint; without it, a sans family is used, in which arrows stand in
    // for its triangles.
    if (symbolFontAvailable())
        return fontWith({"Webdings"}, QFont::AnyStyle, pointSize, false);
    return fontWith({"DejaVu Sans", "Liberation Sans"}, QFont::SansSerif, pointSize, false);
}
