/*
 * Measures, steps through, classifies and draws one line of text. Widths are added up from a
 * per-character cache that belongs to one font, recognised by name and size, so useFont or track
 * has to run before measuring whenever the drawable's font may have changed. drawWithSelection
 * places its pieces by the same cache and hands them to drawLiteral. The word and number functions
 * work on the text alone.
 */
#include "ui/widgets/qelTextRun.h"

#include "ui/core/qelDrawable.h"

void qelTextRun::useFont(qelDrawable* g, const qelString& name, int size) {
    if (!g) return;
    g->setFont(name, size, 0, 0, 0);
    track(g);
}

void qelTextRun::track(qelDrawable* g) {
    if (!g) return;
    const qelFont& font = g->getFont();
    // The cache has no font in its key, so the widths of the old font must go before charWidth is
    // asked again; otherwise text would be placed by the wrong measures.
    if (!(font.name == fontName) || font.size != fontSize) {
        fontName = font.name;
        fontSize = font.size;
        widths.clear();
    }
}

int qelTextRun::charWidth(qelDrawable* g, char16_t c) {
    auto found = widths.find(c);
    if (found != widths.end()) return found->second;
    const int w = g ? g->getTextWidth(qelString::fromChar(c)) : 0;
    widths.emplace(c, w);
    return w;
}

// A sum of character widths: the entry widgets draw in a fixed-pitch face,
// where it equals the measured width of the whole run.
int qelTextRun::width(qelDrawable* g, const qelString& text, int start, int count, char16_t maskChar) {
    int total = 0;
    // Both ends are clamped, so a range that overshoots measures what exists: start 3 and count 10
    // in a text of 5 add characters 3 and 4.
    const int end = clamp(start + count, 0, text.length());
    for (int i = clamp(start, 0, text.length()); i < end; ++i) {
        total += charWidth(g, maskChar ? maskChar : text.charAt(i));
    }
    return total;
}

int qelTextRun::wordLeft(const qelString& text, int caret) {
    int c = clamp(caret, 0, text.length());
    // The caret stands before the character at its index, so the scan starts one to the left. In
    // "ab cd" from 5 it runs from 'd' back to the blank at 2, and the last step moves on to 3,
    // where "cd" begins.
    if (c > 0) --c;
    while (c > 0 && text.charAt(c) == u' ') --c;
    while (c > 0 && text.charAt(c) != u' ') --c;
    if (c < text.length() && text.charAt(c) == u' ') ++c;
    return c;
}

int qelTextRun::wordRight(const qelString& text, int caret) {
    const int n = text.length();
    int c = clamp(caret, 0, n);
    while (c < n && text.charAt(c) == u' ') ++c;
    while (c < n && text.charAt(c) != u' ') ++c;
    while (c < n && text.charAt(c) == u' ') ++c;
    return c;
}

qelString qelTextRun::shown(const qelString& text, char16_t maskChar) {
    if (!maskChar) return text;
    qelString out;
    out.fill(maskChar, text.length());
    return out;
}

namespace {

// Counts the digits of a number text and whether one is not 0; -1 when the
// text is not a number.
struct NumberDigits {
    int digits = 0;
    int nonZero = 0;
};
int countNumberDigits(const qelString& text, NumberDigits& out) {
    qelString t = text;
    t.trim();
    int points = 0;
    for (int i = 0; i < t.length(); ++i) {
        const char16_t c = t.charAt(i);
        if (c >= u'0' && c <= u'9') {
            ++out.digits;
            if (c != u'0') out.nonZero = 1;
        } else if (c == u'.' && points == 0) {
            ++points;
        } else if (!((c == u'-' || c == u'+') && i == 0)) {
            // A second '.', a sign past the first position or any other character ends the count.
            // A lone "-" passes with 0 digits, which is why the callers ask for more than 0.
            return -1;
        }
    }
    return out.digits;
}

}  // namespace

int qelTextRun::isZeroAmount(const qelString& text) {
    NumberDigits d;
    return countNumberDigits(text, d) > 0 && !d.nonZero ? 1 : 0;
}

int qelTextRun::isNumberText(const qelString& text) {
    NumberDigits d;
    return countNumberDigits(text, d) > 0 ? 1 : 0;
}

int qelTextRun::isAmountText(const qelString& text) { return isNumberText(text) && text.indexOfCStr(u".") >= 0 ? 1 : 0; }

void qelTextRun::drawLiteral(qelDrawable* g, const qelString& text, const qelRect& rect, int align) {
    if (!g || text.isEmpty()) return;
    // Only a text with a '&' needs a copy that doubles it.
    if (!text.contains(u"&")) {
        g->drawTextInRect(text, rect, align, 1, 1);
        return;
    }
    g->drawTextInRect(literalText(text), rect, align, 1, 1);
}

qelTextRun::Parts qelTextRun::drawWithSelection(qelDrawable* g, const qelString& run, int first, const qelRect& rect,
                                                int selStart, int selEnd, qelColor textColor, int overlap) {
    Parts parts;
    const int n = run.length();
    // Selection indexes become offsets in the run: first 10, a run of 5 and the selection [12, 14)
    // give 2 and 4. A selection outside the run collapses to an empty range.
    const int from = clamp(selStart - first, 0, n);
    const int to = clamp(selEnd - first, 0, n);
    if (to <= from) {
        g->setTextColor(textColor);
        parts.before = qelRect(rect.x, rect.y, width(g, run, 0, n), rect.height);
        drawLiteral(g, run, rect, 0);
        return parts;
    }
    parts.hasSelection = 1;
    const qelString pieces[3] = {run.left(from), run.mid(from, to - from), run.mid(to)};
    qelRect* rects[3] = {&parts.before, &parts.selected, &parts.after};
    int px = rect.x;
    for (int i = 0; i < 3; ++i) {
        const int w = width(g, pieces[i], 0, pieces[i].length());
        *rects[i] = qelRect(px, rect.y, w, rect.height);
        if (i == 1) {
            g->fillRectWithColor(*rects[i], defaultSelectionBackgroundColor());
            g->setTextColor(defaultSelectionForegroundColor());
        } else {
            g->setTextColor(textColor);
        }
        if (w > 0) drawLiteral(g, pieces[i], *rects[i], 0);
        // An empty piece neither draws nor shifts the next one by overlap. With widths 20 and 10
        // and overlap 1 the pieces start at x, x + 19 and x + 28.
        px += w > 0 ? w - overlap : 0;
    }
    return parts;
}
