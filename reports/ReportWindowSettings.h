#pragma once

#include <string>

// The report window's settings, section [Report] of the program settings file.
struct ReportWindowSettings {
    std::string fontName;    // Font
    bool boldAll = true;     // Bold: a nonzero leading integer
    float topMargin = 0.0f;  // TopMargin, inches
    float leftMargin = 0.0f; // LeftMargin, inches
    int windowHeight = 0;    // WindowSize "height,width"; applied only when both are above 0
    int windowWidth = 0;
};

// Reads every key but SaveDir.
ReportWindowSettings readReportWindowSettings();

// The save dialog's first folder, [Report] SaveDir. Its default is the
// user's home folder, a folder the user may write in.
std::string readReportSaveDir();
void writeReportSaveDir(const std::string& folder);

// A decimal number as C's atof reads its start; no number, infinities and
// NaN give 0, and the value stays within plus or minus 1000.
float leadingDecimal(const std::string& text);
