#pragma once
// The one drawing interface of the framework: components, windows and the
// printer all paint through a drawable. Every member forwards to the owned
// platform graphic; the primitives and the widget faces are built on them.
// Every member except the colour and font setters leaves the background and
// text colours as it found them.

#include <memory>
#include <utility>
#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelPoint.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelFont.h"

// Text alignment codes of the text members.
class Win32Graphic;

enum qelTextAlign {
    qelAlignLeft = 0,
    qelAlignTopCenter = 1,
    qelAlignRight = 2,
    qelAlignBottomCenter = 3,
    qelAlignCenter = 4
};

class qelDrawable {
public:
    qelDrawable();
    virtual ~qelDrawable();
    qelDrawable(const qelDrawable&) = delete;
    qelDrawable& operator=(const qelDrawable&) = delete;

    // --- surface ---
    Win32Graphic& getPlatformGraphic() { return *platformGraphic; }
    // The font last selected successfully (empty name before the first).
    const qelFont& getFont() const { return font; }
    // Records the font only when the platform could make and select it.
    bool setFont(const qelString& name, int size, int bold, int italic, int underline);
    int setBackgroundColor(qelColor color);
    int setTextColor(qelColor color);
    qelColor getBackgroundColor();
    qelColor getTextColor();
    void setTransparentText(int flag);
    int getTextWidth(const qelString& text);
    int getLineHeight();
    int getLineHeight(const qelString& ignored);
    // From the top of a line of the current font to its baseline.
    int getFontAscent();
    bool drawTextInRect(const qelString& text, const qelRect& rect, int align, int singleLine, int vcenter);
    // Where the last single line drawn stands across: its left, and its left
    // plus its width (equal when nothing was drawn).
    std::pair<int, int> getLastLineSpan() const;
    void drawTextAligned(const qelString& text, const qelRect& rect, int align);
    bool drawVerticalText(const qelString& text, const qelRect& rect, int align);
    void splitTextIntoLines(const qelString& text, std::vector<qelString>& lines, const qelRect& rect);
    bool createCompatible(qelDrawable* other, int width, int height);
    void releaseBuffer();
    void blit(qelDrawable* source, int x, int y, int width, int height, int sourceX, int sourceY);
    // Moves what stands in rect dy pixels down (up when negative) within it,
    // as a list scrolls; the pixels it uncovers keep what they held. False,
    // with nothing moved, where the surface cannot (the caller draws anew).
    bool moveRect(const qelRect& rect, int dy);
    void stretchBlit(qelDrawable* source, int x, int y, int width, int height, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight);
    void paintHook();
    static bool isFlatTheme();

    // Pixels of an off-screen drawable (ARGB32, stride in bytes); null
    // without pixels of its own.
    const unsigned char* getPixelData(int& stride, int& width, int& height);
    qelColor getPixel(int x, int y);
    bool savePng(const qelString& path);

    // --- fills ---
    void fillRect(const qelRect& rect);
    void fillRectWithColor(const qelRect& rect, qelColor color);
    void clearRect(const qelRect& rect);
    void fillSelectionRect(const qelRect& rect);
    void fillAlternateRect(const qelRect& rect);
    void fillTitleRect(const qelRect& rect);
    void fillFieldRect(const qelRect& rect, int enabled);
    void fillHighlightRect(const qelRect& rect);
    void fillHeaderRect(const qelRect& rect);
    void fillGradient(const qelRect& rect, qelColor top, qelColor bottom, int unused = 1);
    void fillCreamGradient(const qelRect& rect, int unused = 1);
    void fillRedGradient(const qelRect& rect, int unused = 1);
    void fillBlueGradient(const qelRect& rect, int unused = 1);

    // --- outlines, lines, points ---
    void drawRect(const qelRect& rect, int unused1 = 0, int unused2 = 0);
    void drawRectWithColor(const qelRect& rect, qelColor color);
    void drawGreyBorder(const qelRect& rect, int unused = 0);
    bool drawLine(int x1, int y1, int x2, int y2);
    bool drawLineWithColor(int x1, int y1, int x2, int y2, qelColor color);
    void fillPolygon(const qelPoint* points, int count);
    void setPixel(int x, int y, const qelColor& color);
    void drawEtchedHorizontalLine(int x, int y, int length);
    void drawEtchedVerticalLine(int x, int y, int length);
    void drawFocusRect(const qelRect& rect);

    // --- glyphs (centred in rect; nothing below their minimum size) ---
    void drawRightArrow(const qelRect& rect, qelColor color, int withShaft = 0);
    void drawLeftArrow(const qelRect& rect, qelColor color, int withShaft = 0);
    void drawUpArrow(const qelRect& rect, qelColor color, int withShaft = 0);
    void drawDownArrow(const qelRect& rect, qelColor color, int withShaft = 0);
    void drawUpArrowOverBar(const qelRect& rect, qelColor color, int withShaft = 0);
    void drawBarOverDownArrow(const qelRect& rect, qelColor color, int withShaft = 0);
    void drawBarOverUpArrow(const qelRect& rect, qelColor color, int withShaft = 0);
    void drawDownArrowOverBar(const qelRect& rect, qelColor color, int withShaft = 0);
    void drawCheckMark(const qelRect& rect, int enabled, int checked, int unused, int align, int boxed);
    void drawFolderIcon(const qelRect& rect, int unused = 0);
    void drawDocumentIcon(const qelRect& rect);
    void drawCheckGlyph(const qelRect& rect, int checked, int enabled);
    void drawRadioGlyph(const qelRect& rect, int checked, int enabled);

    // --- frames and bands ---
    void draw3DFrame(const qelRect& rect, int raised, const qelString& caption, int align);
    void drawChamferedFrame(const qelRect& rect, qelColor color, const qelString& caption, int align);
    void drawTitle(qelRect rect, const qelString& text, int align);

    // --- text and pictures ---
    void drawTextWithEffect(const qelString& text, const qelRect& rect, int align, int effect);
    bool drawImage(const qelString& path, const qelRect& rect, int scale, qelRect& out, int halign);
    void wrapTextFromEnd(const qelString& text, std::vector<qelString>& lines, int maxWidth);

    // --- widget faces ---
    void drawButton(const qelRect& rect, const qelString& text, int enabled, int selected, int blackBorder,
                    int greyBorder, const qelString& imagePath, int imageOnTop, qelColor background,
                    qelColor foreground, int transparent, int unused, int gradient);
    void drawColoredButton(const qelRect& rect, const qelString& text, int enabled, int selected, int blackBorder,
                           int greyBorder, const qelString& imagePath, int imageOnTop, qelColor background,
                           qelColor foreground, int unused, int passedOn);
    void drawTile(const qelRect& rect, const qelString& text, int enabled, int pressed, int unused1, int unused2,
                  const qelString& imagePath, int imageOnTop, qelColor unused3, qelColor unused4, int transparent,
                  int unused5);
    void drawRadioButton(const qelRect& rect, const qelString& text, int checked, int enabled, int unused1,
                         int unused2, int unused3, int align);
    void drawCheckBox(const qelRect& rect, const qelString& text, int checked, int enabled, int unused1,
                      int focused, int unused2, int align, int transparent);
    void drawComboBoxFace(const qelRect& rect, const qelString& text, qelRect& buttonRect, int enabled,
                          int selected);
    void drawArrowSelector(const qelRect& rect, const qelString& text, qelRect& leftButton, qelRect& rightButton,
                           int enabled, int selected);
    void drawSelectionFrame(const qelRect& rect, const qelString& text, int unused, int selected, qelRect& inner);
    void drawLeftArrowButton(const qelRect& rect, int enabled, int unused = 0);
    void drawRightArrowButton(const qelRect& rect, int enabled, int unused = 0);
    void drawUpArrowButton(const qelRect& rect, int enabled, int pressed);
    void drawDownArrowButton(const qelRect& rect, int enabled, int pressed);
    void drawUpArrowOverBarButton(const qelRect& rect, int enabled, int pressed, int unused = 0);
    void drawBarOverDownArrowButton(const qelRect& rect, int enabled, int pressed, int unused = 0);
    void drawBarOverUpArrowButton(const qelRect& rect, int enabled, int pressed, int unused = 0);
    void drawDownArrowOverBarButton(const qelRect& rect, int enabled, int pressed, int unused = 0);

private:
    using GlyphDraw = void (qelDrawable::*)(const qelRect&, qelColor, int);
    void drawArrowFace(const qelRect& rect, int enabled, int pressed, GlyphDraw glyph, int withShaft,
                       int sunkenWhenPressed);
    void drawButtonContent(const qelRect& face, const qelString& text, const qelString& imagePath,
                           int imageOnTop, int translate, int sideGap, int sideAlign, int separator);
    void drawFramedCaption(const qelRect& rect, const qelString& caption, int align, int& gapLeft, int& gapRight,
                           int& gapWidth, int& captionHeight);
    void drawCaptionInGap(const qelRect& rect, const qelString& caption, int align, int gapLeft, int gapRight,
                          int gapWidth, int captionHeight);
    void drawSideArrow(const qelRect& rect, qelColor color, int withShaft, int pointsRight);
    void drawTriangleRows(int cx, int baseRow, int direction, int count);
    void drawBars(int cx, int row);
    qelRect glyphSquare(const qelRect& rect, int emptyText, int align);

    qelFont font;
    std::unique_ptr<Win32Graphic> platformGraphic;
    qelColor backgroundReadBack;
    qelColor textReadBack;
};

// A text of data made ready for the text members, which read a lone '&' as a
// shortcut mark: every '&' is doubled, so it is drawn as it stands.
qelString literalText(const qelString& text);

// Colours of the current theme that widgets and primitives paint with.
qelColor defaultWindowBackgroundColor();
qelColor defaultWindowForegroundColor();
qelColor defaultAccentColor();
qelColor defaultAlertColor();
qelColor defaultSelectionBackgroundColor();
qelColor defaultSelectionForegroundColor();
qelColor defaultAlternateRowColor();
qelColor defaultBorderColor();
qelColor defaultTitleBackgroundColor();
qelColor defaultTitleForegroundColor();
qelColor defaultHeaderBackgroundColor();
qelColor defaultHeaderForegroundColor();
qelColor defaultFooterBackgroundColor();
qelColor defaultFooterForegroundColor();
qelColor defaultButtonBackgroundColor();
qelColor defaultButtonForegroundColor();
qelColor defaultFieldBackgroundColor(int enabled);
qelColor defaultFieldForegroundColor(int enabled);
qelColor defaultHighlightColor();
qelColor defaultBlackColor();
