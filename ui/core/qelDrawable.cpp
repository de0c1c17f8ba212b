/*
 * Gives components one drawing surface for fonts, colours, text and pixel copies, passing the work
 * on to a Win32Graphic that each drawable owns. On the way it adds null and empty checks,
 * remembers the font last accepted, and reports horizontal text to an optional watcher before
 * drawing it. That watcher is shared by all drawables, so setting it affects every surface. The
 * free functions at the end supply default colours, nearly all of them read from the theme.
 */
#include "ui/core/qelDrawable.h"

#include <algorithm>
#include <string>

#include "ui/core/qelDrawnTexts.h"
#include "ui/core/qelTheme.h"
#include "ui/core/win32/Win32Graphic.h"

// --- surface ---

qelDrawable::qelDrawable() : platformGraphic(std::make_unique<Win32Graphic>()) {}

// Defaulted here because Win32Graphic is a complete type in this file, which its unique_ptr needs
// in order to delete it.
qelDrawable::~qelDrawable() = default;

std::pair<int, int> qelDrawable::getLastLineSpan() const { return platformGraphic->lastLineSpan(); }

bool qelDrawable::moveRect(const qelRect& rect, int dy) { return platformGraphic->moveRect(rect, dy); }

void qelDrawable::paintHook() { platformGraphic->paintHook(); }

bool qelDrawable::setFont(const qelString& name, int size, int bold, int italic, int underline) {
    qelFont wanted(name, size, bold, italic, underline);
    // The font record changes only after the platform accepts the font, so on failure it still
    // describes the previous one.
    if (!platformGraphic->setFont(wanted)) return false;
    font.name = name;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    font.underline = underline;
    return true;
}

int qelDrawable::setBackgroundColor(qelColor color) { return platformGraphic->setBackgroundColor(color); }

int qelDrawable::setTextColor(qelColor color) { return platformGraphic->setTextColor(color); }

// The platform call fills a member, and the caller gets a copy of it.
qelColor qelDrawable::getBackgroundColor() {
    platformGraphic->getBackgroundColor(backgroundReadBack);
    return backgroundReadBack;
}

qelColor qelDrawable::getTextColor() {
    platformGraphic->getTextColor(textReadBack);
    return textReadBack;
}

void qelDrawable::setTransparentText(int flag) { platformGraphic->setTransparentText(flag); }

int qelDrawable::getTextWidth(const qelString& text) {
    // Empty text measures 0 without asking the platform.
    if (text.isEmpty()) return 0;
    return platformGraphic->getTextWidth(text);
}

int qelDrawable::getLineHeight() { return platformGraphic->getLineHeight(); }

// The text is ignored: line height depends on the current font alone, whatever is to be drawn.
int qelDrawable::getLineHeight(const qelString&) { return platformGraphic->getLineHeight(); }

int qelDrawable::getFontAscent() { return platformGraphic->getFontAscent(); }

namespace {

// The one watcher slot of the program, built on first use. An empty function in it means that
// nothing is reported.
std::function<void(const qelDrawnText&)>& textWatcher() {
    static std::function<void(const qelDrawnText&)> watcher;
    return watcher;
}

// The text as drawn: a lone "&" marks the shortcut and takes no room.
qelString shownText(const qelString& text) {
    if (!text.contains(u"&")) return text;
    std::u16string out;
    const std::u16string_view all = text.view();
    for (size_t i = 0; i < all.size(); ++i) {
        // Skips the marker and keeps the character after it, so "&Save" gives "Save" and "A && B"
        // gives "A & B". An ampersand at the very end has nothing to mark and stays.
        if (all[i] == u'&' && i + 1 < all.size()) ++i;
        out.push_back(all[i]);
    }
    return qelString(std::u16string_view(out));
}

// Tells the watcher of the text and the room its lines need.
void reportText(qelDrawable& g, const qelString& text, const qelRect& rect, bool wrapped) {
    // Wrapped text is split by the platform with its ampersands still in place, whereas a single
    // line is measured as shown. Measuring goes through calls that report nothing themselves, so a
    // report does not set off another one.
    std::vector<qelString> lines;
    if (wrapped) g.splitTextIntoLines(text, lines, rect);
    else lines.push_back(shownText(text));
    // The height is the line count times the line height: three lines of 16 need 48, even if the
    // rectangle is lower. The width starts at 0 and grows to the widest line, so comparing both
    // with the rectangle tells whether the text fits.
    qelDrawnText drawn{text, rect, 0, static_cast<int>(lines.size()) * g.getLineHeight(), shownText(text)};
    for (const qelString& line : lines) drawn.width = std::max(drawn.width, g.getTextWidth(line));
    textWatcher()(drawn);
}

}  // namespace

// Doubles each ampersand so that it is drawn rather than taken as a shortcut mark: "A&B" becomes
// "A&&B", which shownText turns back into "A&B".
qelString literalText(const qelString& text) {
    if (!text.contains(u"&")) return text;
    std::u16string out;
    for (const char16_t c : text.view()) {
        if (c == u'&') out.push_back(u'&');
        out.push_back(c);
    }
    return qelString(std::u16string_view(out));
}

// Replaces the previous watcher; passing an empty function turns reporting off.
void watchDrawnTexts(std::function<void(const qelDrawnText&)> watcher) { textWatcher() = std::move(watcher); }

bool qelDrawable::drawTextInRect(const qelString& text, const qelRect& rect, int align, int singleLine,
                                 int vcenter) {
    // The report comes before the drawing and does not depend on whether the drawing succeeds.
    // Text not marked as single-line is measured as wrapped.
    if (textWatcher() && !text.isEmpty()) reportText(*this, text, rect, !singleLine);
    return platformGraphic->drawText(text, rect, align, singleLine, vcenter);
}

void qelDrawable::drawTextAligned(const qelString& text, const qelRect& rect, int align) {
    if (textWatcher() && !text.isEmpty()) reportText(*this, text, rect, true);
    platformGraphic->drawMultilineText(text, rect, align);
}

// Vertical text is drawn without being reported to the watcher.
bool qelDrawable::drawVerticalText(const qelString& text, const qelRect& rect, int align) {
    return platformGraphic->drawVerticalText(text, rect, align);
}

void qelDrawable::splitTextIntoLines(const qelString& text, std::vector<qelString>& lines, const qelRect& rect) {
    platformGraphic->splitTextIntoLines(text, lines, rect);
}

// Without another drawable to match, no buffer is made and the answer is false.
bool qelDrawable::createCompatible(qelDrawable* other, int width, int height) {
    if (!other) return false;
    return platformGraphic->createCompatible(other->platformGraphic.get(), width, height);
}

void qelDrawable::releaseBuffer() { platformGraphic->releaseBuffer(); }

void qelDrawable::blit(qelDrawable* source, int x, int y, int width, int height, int sourceX, int sourceY) {
    if (!source) return;
    platformGraphic->blit(source->platformGraphic.get(), x, y, width, height, sourceX, sourceY);
}

void qelDrawable::stretchBlit(qelDrawable* source, int x, int y, int width, int height, int sourceX, int sourceY,
                              int sourceWidth, int sourceHeight) {
    if (!source) return;
    platformGraphic->stretchBlit(source->platformGraphic.get(), x, y, width, height, sourceX, sourceY, sourceWidth,
                                sourceHeight);
}

// The leading :: picks the theme's free function; without it the method would call itself without
// end.
bool qelDrawable::isFlatTheme() { return ::isFlatTheme(); }

const unsigned char* qelDrawable::getPixelData(int& stride, int& width, int& height) {
    return platformGraphic->getPixelData(stride, width, height);
}

qelColor qelDrawable::getPixel(int x, int y) { return platformGraphic->getPixel(x, y); }

// A temporary returned by toUtf8 lives until the whole expression ends, so the pointer stays valid
// during the call.
bool qelDrawable::savePng(const qelString& path) { return platformGraphic->savePng(path.toUtf8().c_str()); }

// --- default colours ---

qelColor defaultWindowBackgroundColor() { return themeWindowBackgroundColor(); }
qelColor defaultWindowForegroundColor() { return themeWindowForegroundColor(); }
qelColor defaultAccentColor() { return themeAccentColor(); }
qelColor defaultAlertColor() { return themeAlertColor(); }
qelColor defaultSelectionBackgroundColor() { return themeSelectionBackgroundColor(); }
qelColor defaultSelectionForegroundColor() { return themeSelectionForegroundColor(); }
qelColor defaultAlternateRowColor() { return themeAlternateRowColor(); }
qelColor defaultBorderColor() { return themeBorderColor(); }
qelColor defaultTitleBackgroundColor() { return themeTitleBackgroundColor(); }
qelColor defaultTitleForegroundColor() { return themeTitleForegroundColor(); }
qelColor defaultHeaderBackgroundColor() { return themeHeaderBackgroundColor(); }
qelColor defaultHeaderForegroundColor() { return themeHeaderForegroundColor(); }
qelColor defaultFooterBackgroundColor() { return themeFooterBackgroundColor(); }
qelColor defaultFooterForegroundColor() { return themeFooterForegroundColor(); }
qelColor defaultButtonBackgroundColor() { return themeButtonBackgroundColor(); }
qelColor defaultButtonForegroundColor() { return themeButtonForegroundColor(); }
// A disabled field borrows the alternate row colour as its background. Any non-zero flag counts as
// enabled.
qelColor defaultFieldBackgroundColor(int enabled) {
    return enabled ? themeComponentBackgroundColor() : themeAlternateRowColor();
}
// Text in a disabled field takes the border colour.
qelColor defaultFieldForegroundColor(int enabled) {
    return enabled ? themeComponentForegroundColor() : themeBorderColor();
}
// This colour and the black below are fixed values and do not follow the theme.
qelColor defaultHighlightColor() { return qelColor(255, 255, 192); }
qelColor defaultBlackColor() { return qelColor(0, 0, 0); }
