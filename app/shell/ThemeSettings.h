#pragma once
// The sixteen colour overrides of "AppTheme.ini" in the application folder,
// applied once at start-up and edited by the theme dialog.

#include <array>

#include "foundation/qelString.h"

struct ThemeSettings {
    static constexpr int KeyCount = 16;
    // Keys in their fixed order: a background ("...bk") then a text colour
    // ("...fg") for each of the eight samples of the theme dialog.
    static const std::array<const char16_t*, KeyCount> keys;
    std::array<qelString, KeyCount> values;
};

// Application folder + separator + "AppTheme.ini".
qelString themeFilePath();
// Empties the values, then reads each key of section "Theme"; whether the file loaded.
bool readThemeFile(ThemeSettings& settings);
// Every key holding a valid colour overrides its theme colour.
void loadTheme();
