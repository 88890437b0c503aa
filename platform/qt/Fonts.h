#pragma once

#include <QFont>

// The fonts the windows are drawn with, each with families that stand in
// where the named one is missing.

// A fixed-pitch family ("Lucida Sans Typewriter" unless named), else a
// monospace family: columns only line up in a fixed-pitch font.
QFont fixedPitchFont(int pointSize, bool bold, const QString& family = QStringLiteral("Lucida Sans Typewriter"));
// "Arial", else a metric twin or a sans family.
QFont arialFont(int pointSize, bool bold = false);
// "MS Sans Serif", the controls' face.
QFont sansSerifFont(int pointSize, bool bold = false);
// True when the symbol font "Webdings" is installed: the possession marks
// "3" and "4" then draw as its triangles; otherwise arrows stand in.
bool symbolFontAvailable();
QFont symbolFont(int pointSize);
