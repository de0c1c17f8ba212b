#pragma once
// The plain description of a font that a drawable records when it selects one.

#include <vector>

#include "foundation/qelObject.h"
#include "foundation/qelString.h"

class qelFont : public qelObject {
public:
    qelFont() = default;
    qelFont(const qelString& faceName, int pointSize, int isBold, int isItalic, int isUnderline)
        : name(faceName), size(pointSize), bold(isBold), italic(isItalic), underline(isUnderline) {}

    qelString name;     // face name, handed unchanged to the platform
    int size = 0;       // points
    int bold = 0;       // non-zero: weight 700, else 400
    int italic = 0;
    int underline = 0;
};

// The font families installed on this system, sorted ignoring case, each once.
std::vector<qelString> installedFontFamilies();

// The framework's default font of components: "Arial" 10.
qelString defaultFontName();
int defaultFontSize();
// The fixed-pitch font of the entry fields: "Courier New" 10.
qelFont fieldFont();
// The toolbars' font: the default face a point smaller, bold.
qelFont toolBarFont();
// The fonts most screens draw with: the default font, the entry fields'
// and the toolbars'.
std::vector<qelFont> commonFonts();
// Starts loading the common fonts for the screen on a thread of their own,
// and then the pictures' library, while the start reads its settings and
// database.
void prepareCommonFonts();
