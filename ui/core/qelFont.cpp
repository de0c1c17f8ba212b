/*
 * Holds the framework's fixed font choices and hands loading and listing to the Win32 layer.
 */
#include "ui/core/qelFont.h"

#include "ui/core/win32/Win32FontList.h"
#include "ui/core/win32/Win32Graphic.h"

qelString defaultFontName() { return qelString(u"Arial"); }

int defaultFontSize() { return 10; }

qelFont fieldFont() { return qelFont(qelString(u"Courier New"), 10, 0, 0, 0); }

// Follows the default size, so 10 gives 9 points here; fieldFont has its own 10.
qelFont toolBarFont() { return qelFont(defaultFontName(), defaultFontSize() - 1, 1, 0, 0); }

std::vector<qelFont> commonFonts() {
    return {qelFont(defaultFontName(), defaultFontSize(), 0, 0, 0), fieldFont(), toolBarFont()};
}

void prepareCommonFonts() { Win32Graphic::prepareScreenFonts(commonFonts()); }

std::vector<qelString> installedFontFamilies() { return listFontFamilies(); }
