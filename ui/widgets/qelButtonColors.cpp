#include "ui/widgets/qelButtonColors.h"

#include "ui/core/qelDrawable.h"

bool sameRgb(const qelColor& a, const qelColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

qelButtonColors qelButtonColors::choose(const qelColor& background, const qelColor& foreground) {
    qelButtonColors colors;
    if (isSimilarColor(background, foreground)) {
        colors.background = defaultButtonBackgroundColor();
        colors.foreground = defaultButtonForegroundColor();
    } else {
        colors.background = background;
        colors.foreground = foreground;
    }
    colors.usesTheme = sameRgb(colors.background, defaultButtonBackgroundColor()) &&
                       sameRgb(colors.foreground, defaultButtonForegroundColor());
    return colors;
}
