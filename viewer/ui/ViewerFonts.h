#pragma once

#include <QFont>

// The fonts of the viewer's design, each with families that stand in where
// the designed one is missing.

// "Lucida Sans Typewriter", else a monospace family: the lists' columns only
// line up in a fixed-pitch font.
QFont fixedPitchFont(int pointSize, bool bold);
// "Arial", else a metric twin or a sans family.
QFont arialFont(int pointSize, bool bold = false);
// "MS Sans Serif", the controls' face.
QFont sansSerifFont(int pointSize, bool bold = false);
// True when the symbol font "Webdings" is installed: the possession marks
// "3" and "4" then draw as its triangles; otherwise arrows stand in.
bool symbolFontAvailable();
QFont symbolFont(int pointSize);
