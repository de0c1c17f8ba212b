#pragma once
// The process-wide colour theme: a theme number chosen by name, sixteen
// per-role overrides (the keys of "AppTheme.ini") and a custom palette derived
// from one base colour. Widgets ask the role getters at paint time.

#include "foundation/qelColor.h"
#include "foundation/qelString.h"

// Theme numbers.
enum qelThemeNumber {
    qelThemeCustom = -1,
    qelThemeTaupe = 1,
    qelThemeSilver = 2,
    qelThemeWhite = 3,
    qelThemeGreen = 5,
    qelThemeCreme = 6,
    qelThemeFlat = 7,
    qelThemeBlack = 8
};

int getThemeNumber();
// "taupe", "silver", "white", "green", "creme", "flat", "black"; empty for
// any other number (a custom palette).
qelString getThemeName();
bool isFlatTheme();
// A known name (case ignored) selects its theme; an "r,g,b" text derives a
// custom palette; anything else selects "silver".
void setThemeByName(const qelString& name);
bool deriveThemePalette(const qelString& rgbText);
qelColor contrastTextColor(int r, int g, int b);

// Per-role overrides.
void setThemeWindowBk(const qelColor& color);
void setThemeWindowFg(const qelColor& color);
void setThemeComponentBk(const qelColor& color);
void setThemeComponentFg(const qelColor& color);
void setThemeButtonBk(const qelColor& color);
void setThemeButtonFg(const qelColor& color);
void setThemeTitleBk(const qelColor& color);
void setThemeTitleFg(const qelColor& color);
void setThemeHeaderBk(const qelColor& color);
void setThemeHeaderFg(const qelColor& color);
void setThemeSubtitleBk(const qelColor& color);
void setThemeSubtitleFg(const qelColor& color);
void setThemeFooterBk(const qelColor& color);
void setThemeFooterFg(const qelColor& color);
void setThemeSelectionBk(const qelColor& color);
void setThemeSelectionFg(const qelColor& color);

// Role getters.
qelColor themeWindowBackgroundColor();
qelColor themeWindowForegroundColor();
qelColor themeAccentColor();
qelColor themeAlertColor();
qelColor themeComponentForegroundColor();
qelColor themeComponentBackgroundColor();
qelColor themeBorderColor();
qelColor themeButtonBackgroundColor();
qelColor themeButtonForegroundColor();
qelColor themeSelectionBackgroundColor();
qelColor themeSelectionForegroundColor();
qelColor themeTitleBackgroundColor();
qelColor themeTitleForegroundColor();
qelColor themeHeaderBackgroundColor();
qelColor themeHeaderForegroundColor();
qelColor themeFooterBackgroundColor();
qelColor themeFooterForegroundColor();
qelColor themeAlternateRowColor();
qelColor themeFrameColor(int active);
qelColor themeFillColor(int active);

// Applies the colours of a theme file (section "Theme", keys "windowbk" ...
// "selectionfg", values "r,g,b"): every key holding a valid colour sets its
// override. False when the file could not be read (nothing changes).
bool loadThemeFile(const qelString& path);
// Installs loadThemeFile as the start-up's theme loader (themeLoaderService).
void installThemeLoader();
// Back to the state before start-up: silver, no overrides, no palette.
void resetTheme();
