/*
 * Draws fills, lines, text, check and radio glyphs, gradients and pictures on a device context: a
 * window, an image in memory or a cairo surface handed in. A context has to be attached, or made
 * by createCompatible, before anything can be drawn. Font, colours and background mode live in the
 * context, and the two colours are also kept in the object. Fonts and layouts come from
 * Win32TextEngine, pictures from Win32PictureCache. A finished buffer reaches its target through
 * blit or stretchBlit.
 */
#include "ui/core/win32/Win32Graphic.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ui/core/win32/Win32DeviceContext.h"
#include "ui/core/win32/Win32ImageLibrary.h"
#include "ui/core/win32/Win32PictureCache.h"
#include "ui/core/win32/Win32TextEngine.h"
#include "ui/core/win32/Win32Window.h"

namespace {

constexpr int transparentMode = 1;
constexpr int noDeviceLineHeight = 22;

// Left, top inclusive; right, bottom exclusive (the platform's box).
struct Box {
    int left;
    int top;
    int right;
    int bottom;
    bool empty() const { return right <= left || bottom <= top; }
};

// Box whose right and bottom are the plain sums (fills, outlines, focus).
Box sumBox(const qelRect& r) { return {r.x, r.y, r.x + r.width - 1, r.y + r.height - 1}; }
// Box whose right and bottom come from the rectangle's getters (text, glyphs, pictures).
Box edgeBox(const qelRect& r) { return {r.x, r.y, r.getRight(), r.getBottom()}; }

// Red goes into the lowest byte and blue into the third: red 255, green 128, blue 0 gives
// 0x0080FF. Cairo's image pixels hold red and blue the other way round, so the two forms must not
// be mixed; getPixel decodes the other one.
std::uint32_t pack(const qelColor& c) {
    return static_cast<std::uint32_t>(c.red & 0xFF) | static_cast<std::uint32_t>(c.green & 0xFF) << 8 |
           static_cast<std::uint32_t>(c.blue & 0xFF) << 16;
}
qelColor unpack(std::uint32_t v) { return qelColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// Rounded a * b / c (half away from zero); -1 when c is 0.
int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // The product is taken in 64 bits so that it cannot overflow, and half the divisor is added to
    // round. 10 points at 96 dpi are 960 / 72, computed as (960 + 36) / 72 = 13 pixels.
    long long n = static_cast<long long>(a) * b;
    bool negative = (n < 0) != (c < 0);
    long long an = std::llabs(n), ac = std::llabs(static_cast<long long>(c));
    long long r = (an + ac / 2) / ac;
    return static_cast<int>(negative ? -r : r);
}

// A font's em height in pixels at the resolution.
int fontPixels(int points, int dpi) { return std::abs(mulDiv(points, dpi, 72)); }

void fillArea(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// The platform's 1-pixel line: every pixel from (x1, y1) up to, not including, (x2, y2).
void rasterLine(Win32DeviceContext* dc, std::uint32_t color, int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return;
    if (y1 == y2) {
        // Drawn leftwards, the start is the right end: from x 5 to 2 the pixels are 5, 4 and 3, so
        // the fill begins at x2 + 1 = 3 and is 3 wide. The vertical case works the same way.
        dc->fillPixels(x2 > x1 ? x1 : x2 + 1, y1, std::abs(x2 - x1), 1, color);
        return;
    }
    if (x1 == x2) {
        dc->fillPixels(x1, y2 > y1 ? y1 : y2 + 1, 1, std::abs(y2 - y1), color);
        return;
    }
    cairo_t* cr = dc->cairo();
    dc->setSource(color);
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    // Bresenham's steps, where err decides which axis advances. From (0, 0) to (3, 1) the pixels
    // are (0, 0), (1, 0) and (2, 1). The squares are gathered in one path and filled once after
    // the loop.
    while (x != x2 || y != y2) {
        cairo_rectangle(cr, x, y, 1, 1);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    cairo_fill(cr);
}

// Display form of a text for drawing: "&&" shows '&', "&x" shows x
// underlined, a last '&' is dropped. In single-line mode line ends show as blanks.
std::u16string prefixedText(std::u16string_view raw, bool singleLine, int& underlineAt) {
    std::u16string shown;
    shown.reserve(raw.size());
    // "S&ave" becomes "Save" with underlineAt 1, and "A && B" becomes "A & B" with -1. The index
    // counts UTF-16 units of the shown text, not of the raw one. With several marks the last one
    // wins.
    underlineAt = -1;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char16_t c = raw[i];
        if (c == u'&') {
            if (i + 1 >= raw.size()) break;
            c = raw[++i];
            if (c != u'&') underlineAt = static_cast<int>(shown.size());
        }
        if (singleLine && (c == u'\r' || c == u'\n')) c = u' ';
        shown.push_back(c);
    }
    return shown;
}

// A context without a font uses the engine's default for its resolution. drawLineInBox draws
// nothing when the answer is null.
const Win32Font* currentFont(Win32DeviceContext* dc) {
    return dc->font ? dc->font : Win32TextEngine::get().defaultFont(dc->dpi());
}

// One text line in a box, clipped to it. hAlign: 0 left, 1 centred, 2 right;
// vAlign: 0 top, 1 centred, 2 bottom.
// Answers where the line stands across: from its left to its left plus its
// width (nothing when it was not drawn).
std::pair<int, int> drawLineInBox(Win32DeviceContext* dc, std::u16string_view raw, const Box& box, int hAlign,
                                  int vAlign) {
    cairo_t* cr = dc->cairo();
    if (!cr || box.empty() || raw.empty()) return {0, 0};
    const Win32Font* font = currentFont(dc);
    if (!font) return {0, 0};
    int underlineAt = -1;
    std::u16string shown = prefixedText(raw, true, underlineAt);
    int width = 0;
    PangoLayout* layout = Win32TextEngine::get().layout(font, shown, underlineAt, width);
    if (!layout) return {0, 0};
    int x = box.left;
    if (hAlign == 1) x = box.left + (box.right - box.left - width) / 2;
    if (hAlign == 2) x = box.right - width;
    int y = box.top;
    if (vAlign == 1) y = box.top + (box.bottom - box.top - font->height()) / 2;
    if (vAlign == 2) y = box.bottom - font->height();
    cairo_save(cr);
    // A line that stands whole in its box is not clipped: a PDF page would cut
    // the glyphs at the clip's meeting with their hinted, rounded extents and
    // take the tops off letters that fit.
    const bool fits = x >= box.left && x + width <= box.right + 1 && y >= box.top && y + font->height() <= box.bottom + 1;
    if (!fits) {
        cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
        cairo_clip(cr);
    }
    // The opaque mode paints the line's own cell, its width by the font's height, not the whole
    // box. This has to come before the glyphs, which it would otherwise cover.
    if (dc->backgroundMode != transparentMode) {
        dc->setSource(dc->backgroundColor);
        fillArea(cr, x, y, width, font->height());
    }
    dc->setSource(dc->textColor);
    Win32TextEngine::show(cr, layout, x, y + font->ascent);
    cairo_restore(cr);
    return {x, x + width};
}

// Runs of characters between blanks.
void splitWords(std::u16string_view text, std::vector<std::u16string_view>& words) {
    // The words are views into text and hold only as long as its characters do. Repeated, leading
    // and trailing blanks yield no empty words.
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == u' ') ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != u' ') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
}

qelString toText(std::u16string_view v) { return qelString(v); }

}  // namespace

Win32Graphic::Win32Graphic() = default;

Win32Graphic::~Win32Graphic() { releaseBuffer(); }

void Win32Graphic::prepareScreenFonts(const std::vector<qelFont>& fonts) {
    // Sizes go through the same fontPixels that setFont uses, so the engine is asked now for the
    // pixel sizes that contexts at the screen's resolution ask for later.
    std::vector<Win32TextEngine::FontRequest> requests;
    for (const qelFont& font : fonts)
        requests.push_back(
            {font.name.toUtf8(), fontPixels(font.size, Win32DeviceContext::screenDpi), font.bold, font.italic});
    // SDL_image opens after the fonts, on a thread of its own: opening a
    // library holds the loader's lock, which the threads pango starts for
    // the fonts would wait for.
    Win32TextEngine::warmUpInBackground(std::move(requests), win32OpenImageLibraryInBackground);
}

Win32DeviceContext* Win32Graphic::getWindowDC(Win32Window* window) { return Win32DeviceContext::createOnWindow(window); }

Win32DeviceContext* Win32Graphic::createMemoryDC(int width, int height) {
    return Win32DeviceContext::createImage(width, height, Win32DeviceContext::screenDpi);
}

Win32DeviceContext* Win32Graphic::createSurfaceDC(void* cairoSurface, int dpi) {
    return Win32DeviceContext::createOnSurface(static_cast<cairo_surface_t*>(cairoSurface), dpi);
}

// Not for the buffer made by createCompatible: releaseBuffer deletes that one, and it would then
// be deleted twice.
void Win32Graphic::releaseDC(Win32DeviceContext* dc) { delete dc; }

// --- construction, buffer, device context ---

void Win32Graphic::attachDC(Win32DeviceContext* dc) {
    // A null context is ignored and the present one stays. An attached context is only borrowed:
    // ownsBuffer is not set, so this object forgets it without deleting it, and the caller must
    // keep it alive while it is in use here.
    if (!dc) return;
    releaseBuffer();
    deviceContext = dc;
    hasDC = 1;
}

Win32DeviceContext* Win32Graphic::getDC() const { return hasDC ? deviceContext : nullptr; }

void Win32Graphic::releaseBuffer() {
    if (hasDC && deviceContext) {
        // Only a buffer from createCompatible is deleted. For a borrowed context the pointer keeps
        // its value, so hasDC and not the pointer tells whether there is a context.
        if (ownsBuffer) {
            delete deviceContext;
            deviceContext = nullptr;
            bufferWidth = bufferHeight = 0;
        }
        hasDC = 0;
        ownsBuffer = 0;
    }
}

bool Win32Graphic::createCompatible(Win32Graphic* other, int width, int height) {
    if (!other || !other->ready()) return false;
    // Read before releaseBuffer, because other may be this very object, whose context would then
    // be gone. If createImage fails afterwards, the former buffer is already released and this
    // object is left without a context.
    int dpi = other->deviceContext->dpi();
    releaseBuffer();
    deviceContext = nullptr;
    Win32DeviceContext* made = Win32DeviceContext::createImage(width, height, dpi);
    if (!made) return false;
    deviceContext = made;
    bufferWidth = width;
    bufferHeight = height;
    hasDC = ownsBuffer = 1;
    return true;
}

// --- colours and text mode ---

int Win32Graphic::setBackgroundColor(qelColor color) {
    if (!ready()) return 0;
    // The colour is kept twice: fillRect and the cell behind opaque text read the context's copy,
    // fillPolygon reads the one in this object. The text colour is kept the same way.
    backgroundColor = pack(color);
    deviceContext->backgroundColor = backgroundColor;
    return 1;
}

int Win32Graphic::setTextColor(qelColor color) {
    if (!ready()) return 0;
    textColor = pack(color);
    deviceContext->textColor = textColor;
    return 1;
}

int Win32Graphic::getBackgroundColor(qelColor& out) {
    if (!ready()) return 0;
    out = unpack(deviceContext->backgroundColor);
    return 1;
}

int Win32Graphic::getTextColor(qelColor& out) {
    if (!ready()) return 0;
    out = unpack(deviceContext->textColor);
    return 1;
}

int Win32Graphic::setTransparentText(int flag) {
    if (!ready()) return 0;
    deviceContext->backgroundMode = flag ? 1 : 2;
    return 1;
}

int Win32Graphic::setFont(qelFont font) {
    if (!ready()) return 0;
    // Points become pixels of this context: 10 points are 13 pixels at 96 dpi and 42 at 300 dpi.
    // When no font can be made, the former one stays selected.
    int pixels = fontPixels(font.size, deviceContext->dpi());
    const Win32Font* made =
        Win32TextEngine::get().font(font.name.toUtf8(), pixels, font.bold, font.italic, font.underline);
    if (!made) return 0;
    deviceContext->font = made;
    return 1;
}

// --- measuring ---

int Win32Graphic::getTextWidth(const qelString& text) {
    if (!ready()) return 0;
    lastTextWidth = Win32TextEngine::get().measure(currentFont(deviceContext), text.view());
    return lastTextWidth;
}

int Win32Graphic::getLineHeight() {
    if (!ready()) return noDeviceLineHeight;
    lastTextWidth = 0;
    const Win32Font* font = currentFont(deviceContext);
    // One pixel more than ascent plus descent: 12 and 3 give 16. The result passes through
    // lastTextWidth and so replaces the width getTextWidth left there.
    if (font) lastTextWidth = font->height() + 1;
    return lastTextWidth < 1 ? noDeviceLineHeight : lastTextWidth;
}

int Win32Graphic::getFontAscent() {
    if (!ready()) return 0;
    const Win32Font* font = currentFont(deviceContext);
    return font ? font->ascent : 0;
}

// --- fills, outlines, lines ---

bool Win32Graphic::fillRect(const qelRect& rect) {
    if (!ready()) return false;
    return fillRectWithColor(rect, unpack(deviceContext->backgroundColor));
}

bool Win32Graphic::fillRectWithColor(const qelRect& rect, qelColor color) {
    if (!ready() || rect.width == 0 || rect.height == 0) return false;
    // The box's exclusive right edge is x + width - 1, so x 5 and width 10 fill columns 5 to 13. A
    // rectangle one pixel wide or high gives an empty box and answers false.
    Box box = sumBox(rect);
    if (box.empty()) return false;
    deviceContext->fillPixels(box.left, box.top, box.right - box.left, box.bottom - box.top, pack(color));
    return true;
}

bool Win32Graphic::moveRect(const qelRect& rect, int dy) {
    return ready() && deviceContext->movePixels(rect.x, rect.y, rect.width, rect.height, dy);
}

bool Win32Graphic::drawLine(int x1, int y1, int x2, int y2) {
    if (!ready()) return false;
    if (deviceContext->cairo()) rasterLine(deviceContext, deviceContext->textColor, x1, y1, x2, y2);
    return true;
}

bool Win32Graphic::drawRect(const qelRect& rect) {
    if (!ready() || rect.width == 0 || rect.height == 0) return false;
    Box b = sumBox(rect);
    if (b.empty()) return false;
    if (!deviceContext->cairo()) return true;
    std::uint32_t ink = deviceContext->textColor;
    // Each line omits its end pixel and the next one starts there, so every corner is painted
    // once. The box's right and bottom are themselves painted here: x 5 and width 10 outline
    // columns 5 to 14, one more than fillRectWithColor fills.
    rasterLine(deviceContext, ink, b.left, b.top, b.right, b.top);
    rasterLine(deviceContext, ink, b.right, b.top, b.right, b.bottom);
    rasterLine(deviceContext, ink, b.right, b.bottom, b.left, b.bottom);
    rasterLine(deviceContext, ink, b.left, b.bottom, b.left, b.top);
    return true;
}

bool Win32Graphic::drawFocusRect(const qelRect& rect) {
    if (!ready() || rect.width == 0 || rect.height == 0) return false;
    Box b = sumBox(rect);
    cairo_t* cr = deviceContext->cairo();
    if (b.empty() || !cr) return false;
    // Every other pixel of the box's outline, inverted.
    int right = b.right - 1, bottom = b.bottom - 1;
    // The context's own routine goes first; the cairo code below runs only when it answers false.
    if (deviceContext->invertDottedOutline(b.left, b.top, right, bottom)) return false;
    cairo_save(cr);
    // The difference with white turns a channel c into 255 - c, so on opaque pixels drawing the
    // same rectangle a second time restores what was there.
    cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (int x = b.left; x <= right; x += 2) {
        cairo_rectangle(cr, x, b.top, 1, 1);
        if (bottom != b.top) cairo_rectangle(cr, x, bottom, 1, 1);
    }
    // Starts two rows down because the corner is already among the top row's dots, and stops
    // before the bottom row, which has its own.
    for (int y = b.top + 2; y < bottom; y += 2) {
        cairo_rectangle(cr, b.left, y, 1, 1);
        if (right != b.left) cairo_rectangle(cr, right, y, 1, 1);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    return false;
}

bool Win32Graphic::fillPolygon(const qelPoint* points, int count) {
    if (!ready() || !points || count < 2) return false;
    cairo_t* cr = deviceContext->cairo();
    if (!cr) return true;
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The half pixel puts the corners on pixel centres, in line with the outline that rasterLine
    // draws over the edge of the fill afterwards.
    cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
    for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
    cairo_close_path(cr);
    deviceContext->setSource(backgroundColor);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int i = 0; i < count; ++i) {
        const qelPoint& a = points[i];
        // The remainder leads from the last point back to the first: with 3 points the edges are
        // 0-1, 1-2 and 2-0.
        const qelPoint& b = points[(i + 1) % count];
        rasterLine(deviceContext, textColor, a.x, a.y, b.x, b.y);
    }
    return true;
}

bool Win32Graphic::setPixel(int x, int y, const qelColor& color) {
    if (!ready()) return false;
    if (!deviceContext->cairo()) return false;
    deviceContext->fillPixels(x, y, 1, 1, pack(color));
    return true;
}

// --- text ---

bool Win32Graphic::drawText(const qelString& text, const qelRect& rect, int align, int singleLine, int vcenter) {
    // Reset first, so a call that draws nothing leaves no old position behind. A multi-line text
    // comes back through here line by line, and lastLine then describes the last line drawn.
    lastLine = {0, 0};
    if (!ready() || rect.width == 0 || rect.height == 0) return false;
    int savedMode = deviceContext->backgroundMode;
    // Text goes over what is already there, whatever setTransparentText chose; the former mode is
    // put back at the end.
    deviceContext->backgroundMode = transparentMode;
    if (!singleLine) {
        drawMultilineText(text, rect, align);
    } else {
        // The box takes its height from the font, not from the rectangle: a font 15 high gives a
        // line height of 16, h = 18 and a box of 17 rows, even when rect is shorter.
        int h = getLineHeight() + 2;
        Box box{rect.x, rect.y, rect.getRight(), rect.y + h - 1};
        int vAlign = 0;
        // 3 places the line at the bottom, though never above the rectangle's top, and 1 keeps it
        // at the top. For the other values vcenter centres it over the full height.
        if (align == 3) {
            box.top = std::max(rect.y, rect.getBottom() + 1 - h);
            box.bottom = box.top + h - 1;
        } else if (align != 1 && vcenter) {
            box.bottom = rect.getBottom();
            vAlign = 1;
        }
        // Across, 1, 3 and 4 are centred, 2 stands right and the rest left.
        int hAlign = (align == 1 || align == 3 || align == 4) ? 1 : (align == 2 ? 2 : 0);
        lastLine = drawLineInBox(deviceContext, text.view(), box, hAlign, vAlign);
    }
    deviceContext->backgroundMode = savedMode;
    return true;
}

void Win32Graphic::splitTextIntoLines(const qelString& text, std::vector<qelString>& lines, const qelRect& rect) {
    lines.clear();
    std::u16string_view all = text.view();
    std::size_t start = 0;
    // CR and LF each end a line. The empty stretch between the two, like a blank line in the text,
    // has no words and adds nothing. After the last stretch start is past the size, which ends the
    // loop, also for an empty text.
    while (start <= all.size()) {
        std::size_t end = all.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) end = all.size();
        std::vector<std::u16string_view> words;
        splitWords(all.substr(start, end - start), words);
        qelString current;
        for (std::u16string_view word : words) {
            if (current.isEmpty()) {
                current = toText(word);
                continue;
            }
            qelString candidate = current + u" " + toText(word);
            // The first word of a line is taken without measuring, so a word wider than the
            // rectangle stays whole. With room for two words, "ab cd ef" gives "ab cd" and "ef".
            if (getTextWidth(candidate) > rect.width) {
                lines.push_back(current);
                current = toText(word);
            } else {
                current = candidate;
            }
        }
        if (!current.isEmpty()) lines.push_back(current);
        start = end + 1;
    }
}

void Win32Graphic::drawMultilineText(const qelString& text, const qelRect& rect, int align) {
    if (!ready() || rect.width == 0 || rect.height == 0) return;
    int savedMode = deviceContext->backgroundMode;
    deviceContext->backgroundMode = transparentMode;
    std::vector<qelString> lines;
    splitTextIntoLines(text, lines, rect);
    if (!lines.empty()) {
        int h = std::max(1, getLineHeight());
        // Only as many lines as fit whole are drawn and the rest are dropped: a height of 50 with
        // h 16 shows 3 lines. They take 48 rows, so when centred they start 1 row below the top.
        int count = std::min(static_cast<int>(lines.size()), rect.height / h);
        int total = count * h;
        int top = rect.y;
        if (align == 3)
            top = rect.getBottom() - total + 1;
        else if (align != 1)
            top = std::max(rect.y, rect.y + (rect.height - total) / 2);
        for (int i = 0; i < count; ++i) {
            qelRect band(rect.x, top + i * h, rect.width, h);
            // 1 and 3 have already been used to find top. Passed on, they would place the line by
            // the single-line rules for top and bottom; 4 centres it across and, with vcenter,
            // within its band.
            drawText(lines[i], band, (align == 1 || align == 3) ? 4 : align, 1, 1);
        }
    }
    deviceContext->backgroundMode = savedMode;
}

bool Win32Graphic::drawVerticalText(const qelString& text, const qelRect& rect, int align) {
    if (!ready() || rect.width == 0 || rect.height == 0) return false;
    Box box = edgeBox(rect);
    if (box.empty()) return false;
    // The font is fixed at 10-point Arial for the context's resolution; the one chosen by setFont
    // is neither used nor replaced.
    const Win32Font* font = Win32TextEngine::get().font("Arial", mulDiv(10, deviceContext->dpi(), 72), 0, 0, 0);
    cairo_t* cr = deviceContext->cairo();
    if (!font || !cr) return true;
    int underlineAt = -1;
    std::u16string shown = prefixedText(text.view(), true, underlineAt);
    int extent = 0;
    PangoLayout* layout = Win32TextEngine::get().layout(font, shown, underlineAt, extent);
    int textHeight = font->height();
    if (textHeight < rect.width) box.left += (rect.width - textHeight) / 2;
    // The text starts at box.bottom and runs up, so moving the bottom places it. In a rectangle
    // 200 high, a text 80 long covers 20 to 100 from the top with align 1, and 60 to 140 with
    // align 4. Otherwise it starts at the bottom edge.
    if (align == 1 && extent < rect.height) box.bottom = box.top + extent + 20;
    if (align == 4 && extent < rect.height) box.bottom = box.top + extent + (rect.height - extent) / 2;
    if (!layout || box.empty()) return true;
    // Reads upwards from the box's bottom; the text's top faces left.
    cairo_save(cr);
    cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_clip(cr);
    deviceContext->setSource(deviceContext->textColor);
    // With the origin at the lower left corner and a quarter turn anticlockwise, the layout's x
    // axis points up and its y axis to the right, so the ascent moves the baseline in from the
    // left edge.
    cairo_translate(cr, box.left, box.bottom);
    cairo_rotate(cr, -M_PI / 2);
    Win32TextEngine::show(cr, layout, 0, font->ascent);
    cairo_restore(cr);
    return true;
}

// --- glyphs ---

namespace {

void setRgb(cairo_t* cr, int r, int g, int b) { cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0); }

// The square a glyph is drawn in: the box's smaller side, centred.
Box glyphBox(const Box& box) {
    // A box 20 wide and 13 high gives a square of 13 that starts 3 pixels in, since (20 - 13) / 2
    // rounds down.
    int side = std::min(box.right - box.left, box.bottom - box.top);
    int left = box.left + (box.right - box.left - side) / 2;
    int top = box.top + (box.bottom - box.top - side) / 2;
    return {left, top, left + side, top + side};
}

}  // namespace

void Win32Graphic::drawCheckGlyph(const qelRect& rect, int checked, int enabled) {
    if (!ready()) return;
    Box b = glyphBox(edgeBox(rect));
    cairo_t* cr = deviceContext->cairo();
    if (cr && !b.empty()) {
        int s = b.right - b.left;
        // Sunken two-pixel edge and the white (or grey) well.
        setRgb(cr, 128, 128, 128);
        fillArea(cr, b.left, b.top, s, 1);
        fillArea(cr, b.left, b.top, 1, s);
        // Painted after the grey, so white takes the two corners they share, lower left and upper
        // right. The inner ring follows the same order.
        setRgb(cr, 255, 255, 255);
        fillArea(cr, b.left, b.bottom - 1, s, 1);
        fillArea(cr, b.right - 1, b.top, 1, s);
        if (s > 2) {
            setRgb(cr, 64, 64, 64);
            fillArea(cr, b.left + 1, b.top + 1, s - 2, 1);
            fillArea(cr, b.left + 1, b.top + 1, 1, s - 2);
            setRgb(cr, 212, 208, 200);
            fillArea(cr, b.left + 1, b.bottom - 2, s - 2, 1);
            fillArea(cr, b.right - 2, b.top + 1, 1, s - 2);
        }
        if (s > 4) {
            if (enabled) setRgb(cr, 255, 255, 255);
            else setRgb(cr, 212, 208, 200);
            fillArea(cr, b.left + 2, b.top + 2, s - 4, s - 4);
        }
        // At 13 pixels inner is 9 and the tick's stroke 1.8 wide. Below 7 pixels there is no room
        // for a tick, and a checked box looks like an unchecked one.
        if (checked && s > 6) {
            double inner = s - 4, x0 = b.left + 2, y0 = b.top + 2;
            if (enabled) setRgb(cr, 0, 0, 0);
            else setRgb(cr, 128, 128, 128);
            cairo_save(cr);
            cairo_set_line_width(cr, std::max(1.5, inner / 5.0));
            cairo_move_to(cr, x0 + inner * 0.2, y0 + inner * 0.5);
            cairo_line_to(cr, x0 + inner * 0.42, y0 + inner * 0.75);
            cairo_line_to(cr, x0 + inner * 0.82, y0 + inner * 0.25);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    // The glyph used colours set directly on cairo, so the context's are unchanged. They are
    // copied into the object here, and a following fillPolygon paints with them.
    backgroundColor = deviceContext->backgroundColor;
    textColor = deviceContext->textColor;
}

void Win32Graphic::drawRadioGlyph(const qelRect& rect, int checked, int enabled) {
    if (!ready() || rect.height <= 0) return;
    Box b = glyphBox(edgeBox(rect));
    cairo_t* cr = deviceContext->cairo();
    if (cr && !b.empty()) {
        double s = b.right - b.left, cx = b.left + s / 2.0, cy = b.top + s / 2.0;
        cairo_save(cr);
        // Grey upper-left half of the rim, white lower-right, then the well.
        cairo_arc(cr, cx, cy, s / 2.0, 0, 2 * M_PI);
        setRgb(cr, 255, 255, 255);
        cairo_fill(cr);
        // With y pointing down, the arc from 0.75 to 1.75 pi runs from the lower left over the top
        // to the upper right. Closing the path adds the diagonal, which makes it the upper left
        // half.
        cairo_arc(cr, cx, cy, s / 2.0, 0.75 * M_PI, 1.75 * M_PI);
        cairo_close_path(cr);
        setRgb(cr, 128, 128, 128);
        cairo_fill(cr);
        // The radii shrink by one pixel each time. The order from large to small matters, because
        // each shape covers the middle of the one before and leaves its rim visible.
        if (s > 4) {
            cairo_arc(cr, cx, cy, s / 2.0 - 1, 0.75 * M_PI, 1.75 * M_PI);
            cairo_close_path(cr);
            setRgb(cr, 64, 64, 64);
            cairo_fill(cr);
            cairo_arc(cr, cx, cy, s / 2.0 - 2, 0, 2 * M_PI);
            if (enabled) setRgb(cr, 255, 255, 255);
            else setRgb(cr, 212, 208, 200);
            cairo_fill(cr);
        }
        if (checked && s > 6) {
            cairo_arc(cr, cx, cy, std::max(1.0, s / 6.0), 0, 2 * M_PI);
            if (enabled) setRgb(cr, 0, 0, 0);
            else setRgb(cr, 128, 128, 128);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    backgroundColor = deviceContext->backgroundColor;
    textColor = deviceContext->textColor;
}

// --- pictures ---

qelRect Win32Graphic::fitImageRect(int halign, const qelRect& rect, int imageWidth, int imageHeight, int scale) {
    int left = rect.x, top = rect.y;
    int bw = rect.getRight() - left, bh = rect.getBottom() - top;
    int x = left, y = top, w = imageWidth, h = imageHeight;
    // 2 stands right, 0 left and any other value is centred, as long as the picture is narrower
    // than the space.
    if (halign == 2) {
        if (imageWidth < bw) x = rect.getRight() - imageWidth + 1;
    } else if (halign != 0) {
        if (imageWidth < bw) x = left + (bw - imageWidth) / 2;
    }
    if (imageHeight < bh) y = top + (bh - imageHeight) / 2;
    if (scale && imageWidth > 0 && imageHeight > 0) {
        // The largest size of the picture's proportions that fits, centred.
        long long wideBy = static_cast<long long>(imageWidth) * bh;
        long long highBy = static_cast<long long>(imageHeight) * bw;
        // Cross products compare the proportions without fractions. A 200 by 100 picture in a
        // space of 100 by 100 gives 20000 against 10000, so the width decides: w = 100, h = 50 and
        // y lies 25 below the top. Smaller pictures are enlarged the same way.
        if (wideBy >= highBy) {
            w = bw;
            h = static_cast<int>(static_cast<long long>(bw) * imageHeight / imageWidth);
        } else {
            h = bh;
            w = static_cast<int>(static_cast<long long>(bh) * imageWidth / imageHeight);
        }
        x = left + (bw - w) / 2;
        y = top + (bh - h) / 2;
    } else if (!scale) {
        // Without scale each side is limited on its own. drawImage fits the picture to this
        // rectangle, so 300 by 50 in a space of 100 by 100 is squeezed across to 100 by 50.
        if (imageWidth > bw) {
            x = left;
            w = bw;
        }
        if (imageHeight > bh) {
            y = top;
            h = bh;
        }
    }
    return qelRect(x, y, w, h);
}

bool Win32Graphic::drawImage(const qelString& path, const qelRect& rect, int scale, qelRect& out, int halign) {
    // out is set on every path: the rectangle as given until the picture's size is known, then the
    // place the picture takes, even when there is no cairo context to draw it with.
    out = rect;
    if (!ready()) return false;
    cairo_surface_t* picture = Win32PictureCache::get().picture(path.toUtf8());
    if (!picture) return false;
    int pixelWidth = cairo_image_surface_get_width(picture);
    int pixelHeight = cairo_image_surface_get_height(picture);
    // Pictures keep their size on screen at 96 dpi; other devices scale them.
    int w = mulDiv(pixelWidth, deviceContext->dpi(), 96);
    int h = mulDiv(pixelHeight, deviceContext->dpi(), 96);
    if (w < 1 || h < 1) return false;
    out = fitImageRect(halign, rect, w, h, scale);
    cairo_t* cr = deviceContext->cairo();
    if (!cr || out.width < 1 || out.height < 1) return true;
    cairo_save(cr);
    // The padded pattern below extends past the picture without end, so without this clip
    // cairo_paint would spread its edge pixels over the whole target.
    cairo_rectangle(cr, out.x, out.y, out.width, out.height);
    cairo_clip(cr);
    cairo_translate(cr, out.x, out.y);
    cairo_scale(cr, static_cast<double>(out.width) / pixelWidth, static_cast<double>(out.height) / pixelHeight);
    cairo_set_source_surface(cr, picture, 0, 0);
    bool unscaled = out.width == pixelWidth && out.height == pixelHeight;
    // Filter and extend belong to the pattern that cairo_set_source_surface has just made, so they
    // have to be set after it.
    cairo_pattern_set_filter(cairo_get_source(cr), unscaled ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    // Edge pixels keep the picture's own colour when scaled.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

// --- gradients ---

void Win32Graphic::fillGradient(const qelRect& rect, qelColor top, qelColor bottom, int) {
    if (!ready()) return;
    if (top.equals(bottom)) {
        // Equal colours still get a shade, with the lower colour m - 1 below the upper: red 200
        // and height 50 give m = 50 and a bottom red of 151. With m = 1 nothing changes and the
        // area is filled plainly.
        int m = std::min(top.red, rect.height);
        bottom = qelColor(top.red - m + 1, top.green - m + 1, top.blue - m + 1);
        if (top.equals(bottom)) {
            fillRectWithColor(rect, top);
            return;
        }
    }
    int dR = bottom.red - top.red, dG = bottom.green - top.green, dB = bottom.blue - top.blue;
    // One step for each unit of the channel that changes most, so no channel moves by more than
    // one from band to band.
    int steps = std::max({std::abs(dR), std::abs(dG), std::abs(dB)});
    if (steps == 0) steps = 1;
    float bandHeight = static_cast<float>(rect.height) / static_cast<float>(steps);
    float stepR = static_cast<float>(dR) / steps, stepG = static_cast<float>(dG) / steps,
          stepB = static_cast<float>(dB) / steps;
    if (!deviceContext->cairo()) return;
    int lastRow = rect.getBottom();
    // The clamp matters for the darkened colour above, whose green or blue can fall below 0 when
    // it is smaller than red.
    auto channel = [](float value) { return std::clamp(static_cast<int>(value), 0, 255); };
    for (int i = 0; i <= steps + 1; ++i) {
        int bandTop = static_cast<int>(static_cast<float>(i) * bandHeight) + rect.y;
        int bandBottom = std::min(static_cast<int>(static_cast<float>(i + 1) * bandHeight) + rect.y, lastRow);
        // With more steps than rows some bands cover no row and are skipped: 50 rows and 100 steps
        // make bands of 0.5, so band 0 spans rows 0 to 0 and band 1 spans 0 to 1.
        if (bandTop >= bandBottom) continue;
        qelColor band(channel(static_cast<float>(i) * stepR + static_cast<float>(top.red)),
                      channel(static_cast<float>(i) * stepG + static_cast<float>(top.green)),
                      channel(static_cast<float>(i) * stepB + static_cast<float>(top.blue)));
        Box box{rect.x, bandTop, rect.x + rect.width - 1, bandBottom};
        if (box.empty()) continue;
        deviceContext->fillPixels(box.left, box.top, box.right - box.left, box.bottom - box.top, pack(band));
    }
}

// --- copying ---

int Win32Graphic::blit(Win32Graphic* source, int x, int y, int width, int height, int sourceX, int sourceY) {
    return stretchBlit(source, x, y, width, height, sourceX, sourceY, width, height);
}

int Win32Graphic::stretchBlit(Win32Graphic* source, int x, int y, int width, int height, int sourceX, int sourceY,
                              int sourceWidth, int sourceHeight) {
    if (!ready() || !source || !source->ready()) return 0;
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return 0;
    cairo_surface_t* from = source->deviceContext->surface();
    if (!from) return 0;
    cairo_surface_flush(from);
    if (deviceContext->getKind() == Win32DeviceContext::windowScreen) {
        // presentPixels is given no source position, so the image must hold the pixels at the same
        // x and y they take in the window. Only an unscaled copy between equal positions can hand
        // over the source itself.
        bool plain = width == sourceWidth && height == sourceHeight && x == sourceX && y == sourceY;
        Win32DeviceContext* staging = nullptr;
        if (!plain) {
            // Scaled or moved copies to the screen go through an image of the target rectangle.
            staging = Win32DeviceContext::createImage(x + width, y + height, 96);
            if (!staging) return 0;
            // stage only borrows staging, which is deleted after the window has been given it. A
            // target of 100 by 50 at (10, 20) makes an image of 110 by 70 with the pixels at (10,
            // 20) in it.
            Win32Graphic stage;
            stage.attachDC(staging);
            stage.stretchBlit(source, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
            from = staging->surface();
            cairo_surface_flush(from);
        }
        // The window keeps the image until its copy is made.
        deviceContext->window()->presentPixels(from, x, y, width, height);
        delete staging;
        return 1;
    }
    cairo_t* cr = deviceContext->cairo();
    if (!cr) return 0;
    cairo_save(cr);
    // The pattern is padded and the operator replaces, so without the clip the paint would
    // overwrite the whole target.
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    bool scaled = width != sourceWidth || height != sourceHeight;
    if (scaled)
        cairo_scale(cr, static_cast<double>(width) / sourceWidth, static_cast<double>(height) / sourceHeight);
    // The offset counts in source pixels, as the scale is already set. It brings the source pixel
    // at sourceX, sourceY to the target's corner.
    cairo_set_source_surface(cr, from, -sourceX, -sourceY);
    // A plain pixel copy: every target pixel takes one source pixel, so bars
    // and modules keep hard edges (and a PDF shows the image uninterpolated).
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    // Replaces the target's pixels, alpha included, where the default operator would blend over
    // them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
    return 1;
}

// --- pixels ---

const unsigned char* Win32Graphic::getPixelData(int& stride, int& width, int& height) {
    // All three stay 0 when the answer is null, as for a surface that is not an image. The
    // returned bytes belong to the surface and must not be used once the context is released.
    stride = width = height = 0;
    if (!ready()) return nullptr;
    cairo_surface_t* surface = deviceContext->surface();
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    cairo_surface_flush(surface);
    stride = cairo_image_surface_get_stride(surface);
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    return cairo_image_surface_get_data(surface);
}

qelColor Win32Graphic::getPixel(int x, int y) {
    int stride = 0, width = 0, height = 0;
    const unsigned char* data = getPixelData(stride, width, height);
    if (!data || x < 0 || y < 0 || x >= width || y >= height) return qelColor();
    // Rows are stride bytes apart, which may be more than width * 4. Read as one integer, a pixel
    // has alpha in its top byte, then red, green and blue.
    std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4);
    std::uint32_t a = p >> 24;
    if (a == 0) return qelColor();
    // Cairo stores colours multiplied by alpha, and this undoes it: 64 at alpha 128 gives 64 * 255
    // / 128 = 127. Alpha 0 has returned above, which also keeps the divisor from being zero.
    auto un = [a](std::uint32_t c) { return static_cast<int>(a == 255 ? c : c * 255 / a); };
    return qelColor(un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF));
}

bool Win32Graphic::savePng(const char* path) {
    if (!ready() || !path) return false;
    cairo_surface_t* surface = deviceContext->surface();
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    // Completes any drawing still pending on the surface before its pixels are written out.
    cairo_surface_flush(surface);
    return cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
}
