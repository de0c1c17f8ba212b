#pragma once
// The platform half of a drawable: one device context (borrowed from a window
// or printer, or an own off-screen bitmap), the current colours and the
// drawing calls. No library header is included here.

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelPoint.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelFont.h"

class Win32DeviceContext;
class Win32Window;

class Win32Graphic {
public:
    Win32Graphic();
    virtual ~Win32Graphic();
    Win32Graphic(const Win32Graphic&) = delete;
    Win32Graphic& operator=(const Win32Graphic&) = delete;

    // --- device contexts (GetDC / ReleaseDC of this platform) ---
    // A device context on a window: drawing into it (a blit from a back buffer)
    // hands the pixels to the window's screen image. Released with releaseDC.
    static Win32DeviceContext* getWindowDC(Win32Window* window);
    // An off-screen context of its own (width x height, 96 dpi), for callers
    // that need a target without a window (printer previews, tests).
    static Win32DeviceContext* createMemoryDC(int width, int height);
    // A context over a cairo surface the caller made (a printer's PDF page);
    // dpi is the device's resolution in dots per inch, and one drawing unit
    // is one dot. The caller keeps the
    // surface and releases the context with releaseDC after the last drawing.
    static Win32DeviceContext* createSurfaceDC(void* cairoSurface, int dpi);
    static void releaseDC(Win32DeviceContext* dc);
    // Starts loading the fonts for the screen on a thread of their own, so
    // that the first screen drawn with them finds them ready, and then the
    // pictures' library on another.
    static void prepareScreenFonts(const std::vector<qelFont>& fonts);

    // --- construction, buffer, device context ---
    void attachDC(Win32DeviceContext* dc);
    Win32DeviceContext* getDC() const;
    void releaseBuffer();
    bool createCompatible(Win32Graphic* other, int width, int height);
    int getBufferWidth() const { return ownsBuffer ? bufferWidth : 0; }
    int getBufferHeight() const { return ownsBuffer ? bufferHeight : 0; }

    // --- colours and text mode ---
    int setBackgroundColor(qelColor color);
    int setTextColor(qelColor color);
    int getBackgroundColor(qelColor& out);
    int getTextColor(qelColor& out);
    int setTransparentText(int flag);
    // 1 when the font was made and selected; 0 without a device context or
    // when no font could be made (the previous font stays selected).
    int setFont(qelFont font);

    // --- measuring ---
    int getTextWidth(const qelString& text);
    int getLineHeight();
    // From the top of a line to its baseline in the current font.
    int getFontAscent();

    // --- fills, outlines, lines ---
    bool fillRect(const qelRect& rect);
    bool fillRectWithColor(const qelRect& rect, qelColor color);
    bool moveRect(const qelRect& rect, int dy);
    bool drawLine(int x1, int y1, int x2, int y2);
    bool drawRect(const qelRect& rect);
    bool drawFocusRect(const qelRect& rect);
    bool fillPolygon(const qelPoint* points, int count);
    bool setPixel(int x, int y, const qelColor& color);

    // --- text ---
    bool drawText(const qelString& text, const qelRect& rect, int align, int singleLine, int vcenter);
    // Where the last single line drawText drew stands across: its left and
    // its left plus its width (equal when nothing was drawn).
    std::pair<int, int> lastLineSpan() const { return lastLine; }
    void drawMultilineText(const qelString& text, const qelRect& rect, int align);
    void splitTextIntoLines(const qelString& text, std::vector<qelString>& lines, const qelRect& rect);
    bool drawVerticalText(const qelString& text, const qelRect& rect, int align);

    // --- glyphs, pictures, gradients ---
    void drawCheckGlyph(const qelRect& rect, int checked, int enabled);
    void drawRadioGlyph(const qelRect& rect, int checked, int enabled);
    bool drawImage(const qelString& path, const qelRect& rect, int scale, qelRect& out, int halign);
    // Where a picture of imageWidth x imageHeight goes in rect; with scale it
    // keeps its proportions.
    static qelRect fitImageRect(int halign, const qelRect& rect, int imageWidth, int imageHeight, int scale);
    void fillGradient(const qelRect& rect, qelColor top, qelColor bottom, int unused);

    // --- copying ---
    int blit(Win32Graphic* source, int x, int y, int width, int height, int sourceX, int sourceY);
    int stretchBlit(Win32Graphic* source, int x, int y, int width, int height, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight);
    void paintHook() {}

    // --- the pixels of an own or memory surface (ARGB32, premultiplied) ---
    // Null when the context has no pixels of its own (a window context).
    const unsigned char* getPixelData(int& stride, int& width, int& height);
    // The colour of one pixel; black outside the surface.
    qelColor getPixel(int x, int y);
    // Saves the surface as PNG at a UTF-8 path; true on success.
    bool savePng(const char* path);

private:
    bool ready() const { return hasDC && deviceContext != nullptr; }

    Win32DeviceContext* deviceContext = nullptr;
    int hasDC = 0;
    int ownsBuffer = 0;
    int bufferWidth = 0;
    int bufferHeight = 0;
    std::uint32_t backgroundColor = 0xFFFFFF;
    std::uint32_t textColor = 0;
    int lastTextWidth = 0;
    std::pair<int, int> lastLine{0, 0};
};
