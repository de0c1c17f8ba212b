/*
 * Looks for the largest point size at which a caption fits a box and draws it at that size.
 * Measuring depends on the font selected in the drawable, so both functions change that font for a
 * while and select the old size again before returning.
 */
#include "ui/core/qelCaptionFit.h"

#include <vector>

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"

namespace {

bool selectSize(qelDrawable& g, const qelFont& f, int size) {
    return g.setFont(f.name, size, f.bold, f.italic, f.underline);
}

// Whether the caption, wrapped at its blanks, stands whole in the box in the
// drawable's current font.
bool fitsWrapped(qelDrawable& g, const qelString& caption, const qelRect& box) {
    if (g.getTextWidth(caption) <= box.width && g.getLineHeight() <= box.height) return true;
    std::vector<qelString> lines;
    g.splitTextIntoLines(caption, lines, box);
    // Three lines of height 14 need 42, so a box 40 high fails.
    if (static_cast<int>(lines.size()) * g.getLineHeight() > box.height) return false;
    // A single word wider than the box cannot be broken at a blank, so the width of the lines is
    // checked too.
    for (const qelString& line : lines)
        if (g.getTextWidth(line) > box.width) return false;
    return true;
}

}  // namespace

int fittingCaptionSize(qelDrawable& g, const qelString& caption, const qelRect& box) {
    const qelFont f = g.getFont();
    if (caption.isEmpty() || f.size <= smallestCaptionSize) return f.size;
    int size = f.size;
    while (size > smallestCaptionSize && !fitsWrapped(g, caption, box)) {
        // The size drops only after the smaller font was selected, so a failed selection ends the
        // search at the last size that worked.
        if (!selectSize(g, f, size - 1)) break;
        --size;
    }
    if (size != f.size) selectSize(g, f, f.size);
    return size;
}

void drawFittedCaption(qelDrawable& g, const qelString& caption, const qelRect& box) {
    if (caption.isEmpty() || box.width <= 0 || box.height <= 0) return;
    const qelFont f = g.getFont();
    const int size = fittingCaptionSize(g, caption, box);
    if (size != f.size) selectSize(g, f, size);
    // A caption is data (an item's name): its '&' is drawn as it stands.
    if (g.getTextWidth(caption) <= box.width && !caption.contains(u"\n"))
        g.drawTextInRect(literalText(caption), box, 4, 1, 1);
    else
        g.drawTextAligned(literalText(caption), box, 4);
    if (size != f.size) selectSize(g, f, f.size);
}
