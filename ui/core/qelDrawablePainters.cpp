// The widget faces of qelDrawable: buttons, tiles, check and radio items,
// combo and arrow fields, selection frames and scroll buttons.

#include <algorithm>

#include "ui/core/qelColorKeeper.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTranslation.h"

namespace {
// Paints widget faces in layers: background first, then picture, text or glyph; buttons, tiles and
// scroll buttons finish with their border. drawButton is the common base: the coloured button, the
// combo face and the scroll buttons paint through it, and it shares drawButtonContent with
// drawTile. Check and radio items take their square from glyphSquare and move it across
// themselves. Colours pass between the steps as the drawable's current colours, so the faces hold
// a qelColorKeeper that gives the caller's colours back on return. Out-parameters such as
// buttonRect and inner tell the caller where the parts landed.
const qelColor grey(128, 128, 128);
const qelColor black(0, 0, 0);
const qelColor tileRim(158, 158, 158);

// Limits how far a colour is darkened: taking no more than this from all three channels keeps
// their differences, and with them the hue.
int smallestChannel(const qelColor& c) { return std::min({c.red, c.green, c.blue}); }

// Stops at 0 so that a dark colour cannot turn negative: (5, 60, 200) minus 12 gives (0, 48, 188).
qelColor minus(const qelColor& c, int m) {
    return qelColor(std::max(0, c.red - m), std::max(0, c.green - m), std::max(0, c.blue - m));
}
}  // namespace

// Picture and text of a button-like face. translate: the text beside a
// picture and the text alone pass through the translation; sideGap and
// sideAlign place the text beside a picture; separator draws the grey line
// between them.
void qelDrawable::drawButtonContent(const qelRect& face, const qelString& text, const qelString& imagePath,
                                    int imageOnTop, int translate, int sideGap, int sideAlign, int separator) {
    // getRight and getBottom count as the last column and row inside the rectangle, hence the + 1
    // wherever a width or height is worked out from them.
    int x = face.x, y = face.y, right = face.getRight(), bottom = face.getBottom();
    if (!imagePath.isEmpty() && imageOnTop) {
        // Holds back one text line and 10 pixels below the picture, even without a text. With a
        // line height of 16, a face 60 high leaves 34 rows for the picture.
        qelRect box(x, y, face.width, face.height - getLineHeight() - 10);
        qelRect out;
        drawImage(imagePath, box, 0, out, 4);
        if (text.isEmpty()) return;
        // Hangs the text from the rectangle drawImage reports in out, not from box, so the text
        // follows the picture when that ends higher.
        int textTop = out.getBottom() + 5;
        qelRect textBox(x, textTop, face.width, bottom - textTop + 1);
        // A text exactly as wide as the face already counts as too wide and, like one with a line
        // break, goes to drawTextAligned.
        if (!text.contains(u"\n") && getTextWidth(text) < face.width)
            drawTextInRect(text, textBox, 1, 1, 1);
        else
            drawTextAligned(text, textBox, 1);
        return;
    }
    if (!imagePath.isEmpty()) {
        // A face of 90 by 30 gives s = min(30, 24) = 24, with the picture in columns 3 to 26. With
        // a sideGap of 10 the text then starts at column 36 and has 54 columns.
        int s = std::min(face.width / 3, face.height - 6);
        qelRect box(x + 3, y + (face.height - s) / 2, s, s);
        int textLeft = box.getRight() + sideGap;
        qelRect textBox(textLeft, y, right + 1 - textLeft, face.height);
        // A face up to 6 high or under 3 wide leaves s at 0 or less: picture and separator are
        // dropped, but the text is still drawn if its box has an area.
        if (s > 0) {
            qelRect out;
            drawImage(imagePath, box, 0, out, 4);
        }
        if (textBox.width > 0 && textBox.height > 0)
            drawTextInRect(translate ? translateText(text) : text, textBox, sideAlign, 1, 1);
        if (s > 0 && separator) drawLineWithColor(box.getRight(), y + 1, box.getRight(), bottom, grey);
        return;
    }
    drawTextInRect(translate ? translateText(text) : text, face, 4, 1, 1);
}

// In the flat theme the face takes the theme's button colour whatever background, foreground and
// transparent say. Otherwise transparent means that the caller has already painted the face and
// set the text colour, and both are used as they stand.
void qelDrawable::drawButton(const qelRect& rect, const qelString& text, int enabled, int selected, int blackBorder,
                             int greyBorder, const qelString& imagePath, int imageOnTop, qelColor background,
                             qelColor foreground, int transparent, int, int gradient) {
    if (rect.width <= 0 || rect.height <= 0) return;
    qelColorKeeper keep(*this);
    // Colours too close to tell apart are replaced as a pair by the theme's. Faces without colours
    // of their own rely on this and pass black twice.
    bool similar = isSimilarColor(background, foreground);
    if (!transparent) clearRect(rect);
    if (isFlatTheme()) {
        fillRectWithColor(rect, defaultButtonBackgroundColor());
        setTextColor(enabled ? defaultButtonForegroundColor() : grey);
    } else if (!transparent) {
        qelColor face = similar ? defaultButtonBackgroundColor() : background;
        qelColor ink = similar ? defaultButtonForegroundColor() : foreground;
        if (selected) {
            fillSelectionRect(rect);
            setTextColor(enabled ? defaultSelectionForegroundColor() : defaultBorderColor());
        } else {
            // The gradient darkens towards the bottom by at most 50: (240, 240, 240) ends at (190,
            // 190, 190), while (220, 210, 40) can give up just 40 and ends at (180, 170, 0).
            if (gradient)
                fillGradient(rect, face, minus(face, std::min(smallestChannel(face), 50)), 1);
            else
                fillRectWithColor(rect, face);
            setTextColor(enabled ? ink : defaultBorderColor());
        }
    }
    drawButtonContent(rect, text, imagePath, imageOnTop, 1, 10, 0, 1);
    // The flat fill is the same for selected and unselected buttons, so a sunken frame marks the
    // selection. A border drawn afterwards covers the frame's outer ring.
    if (isFlatTheme() && selected && enabled) draw3DFrame(rect, 0, qelString(), 4);
    // A selected button never gets the black border; it falls through to the grey one, or to none
    // when greyBorder is 0.
    if (blackBorder && !selected)
        drawRectWithColor(rect, black);
    else if (greyBorder)
        drawGreyBorder(rect);
}

// Lays down the fill and text colour itself, then calls drawButton with transparent set, so
// outside the flat theme both stay as set here. There selected does not bring in the selection
// colours; it merely holds back the black border.
void qelDrawable::drawColoredButton(const qelRect& rect, const qelString& text, int enabled, int selected,
                                    int blackBorder, int greyBorder, const qelString& imagePath, int imageOnTop,
                                    qelColor background, qelColor foreground, int, int passedOn) {
    qelColorKeeper keep(*this);
    if (isSimilarColor(background, foreground)) {
        background = defaultButtonBackgroundColor();
        foreground = defaultButtonForegroundColor();
    }
    fillRectWithColor(rect, background);
    setTextColor(foreground);
    drawButton(rect, text, enabled, selected, blackBorder, greyBorder, imagePath, imageOnTop, background, foreground,
               1, passedOn, 1);
}

void qelDrawable::drawTile(const qelRect& rect, const qelString& text, int enabled, int pressed, int, int,
                           const qelString& imagePath, int imageOnTop, qelColor, qelColor, int transparent, int) {
    qelColorKeeper keep(*this);
    qelRect face = rect;
    if (isFlatTheme()) {
        fillRectWithColor(face, defaultButtonBackgroundColor());
        setTextColor(enabled ? defaultButtonForegroundColor() : grey);
    } else if (!transparent) {
        if (pressed) {
            // Pressed, the tile is one even area a little darker than the window, and face remains
            // the whole rectangle.
            fillRectWithColor(face, minus(defaultWindowBackgroundColor(), 12));
            setTextColor(enabled ? defaultWindowForegroundColor() : grey);
        } else {
            qelColor base = defaultButtonBackgroundColor();
            fillRectWithColor(face, minus(base, std::min(50, smallestChannel(base))));
            // The darker fill stays visible as a shadow: one row above, two columns to the right
            // and four rows below. Since the content is centred in this smaller face, it shifts
            // slightly right and down when the tile is pressed and face is the whole rectangle.
            face = qelRect(rect.x, rect.y + 1, rect.width - 2, rect.height - 5);
            fillRectWithColor(face, base);
            setTextColor(enabled ? defaultButtonForegroundColor() : grey);
        }
    }
    drawButtonContent(face, text, imagePath, imageOnTop, 0, 2, 4, 0);
    // Comes last because the fills reach the edge of rect and would paint over it.
    drawRectWithColor(rect, tileRim);
}

// The square of a check or radio glyph: its y and side; x is the rectangle's.
qelRect qelDrawable::glyphSquare(const qelRect& rect, int, int) {
    // The glyph follows the height of the current font, so the font has to be selected before the
    // item is drawn.
    int s = std::min(getLineHeight(), rect.height);
    // Sits one row above the exact centre, but not above the rectangle: a line height of 16 in 24
    // rows gives y + 3, and in 16 rows y instead of y - 1.
    int top = std::max(rect.y, rect.y + (rect.height - s) / 2 - 1);
    int side = top + s - 1 > rect.getBottom() ? rect.height : s;
    return qelRect(rect.x, top, side, side);
}

void qelDrawable::drawRadioButton(const qelRect& rect, const qelString& text, int checked, int enabled, int, int, int,
                                  int align) {
    qelColorKeeper keep(*this);
    qelRect glyph = glyphSquare(rect, text.isEmpty(), align);
    // align counts only for an item without text: 4 centres the glyph, 0 leaves it at the left
    // edge, other values put it at the right. Beside a text it stays at the left.
    if (text.isEmpty()) {
        if (align == 4)
            glyph.x = rect.x + (rect.width - glyph.width) / 2;
        else if (align != 0)
            glyph.x = rect.getRight() - glyph.width;
    }
    // enabled reaches the glyph alone; the text has the window's foreground colour in either
    // state.
    drawRadioGlyph(glyph, checked, enabled);
    int left = glyph.getRight() + 5;
    qelRect textBox(left, rect.y, rect.getRight() - left - 1, rect.height);
    if (isRightToLeftLanguage()) {
        textBox.x = rect.x;
        textBox.width = glyph.x - rect.x - 4;
    }
    setTextColor(defaultWindowForegroundColor());
    drawTextInRect(text, textBox, 0, 1, 1);
}

void qelDrawable::drawCheckBox(const qelRect& rect, const qelString& text, int checked, int enabled, int, int focused,
                               int, int align, int transparent) {
    qelColorKeeper keep(*this);
    if (!transparent) clearRect(rect);
    // A disabled item is filled even when transparent is set, which covers what the caller had
    // painted there. Glyph and text must therefore follow.
    if (!enabled) fillRectWithColor(rect, defaultAlternateRowColor());
    qelRect glyph = glyphSquare(rect, text.isEmpty(), align);
    qelRect textBox(rect.x, rect.y, 0, rect.height);
    // With align 2 the glyph stands at the right and the text runs up to it, aligned right.
    // Centring applies to a lone glyph; with a text, align 4 takes the left layout of the last
    // branch.
    if (align == 2) {
        glyph.x = rect.getRight() - glyph.width;
        textBox.width = glyph.x - rect.x - 1;
    } else if (align == 4 && text.isEmpty()) {
        glyph.x = rect.x + (rect.width - glyph.width) / 2;
    } else {
        textBox.x = glyph.getRight() + 5;
        textBox.width = rect.getRight() - textBox.x - 1;
    }
    drawCheckGlyph(glyph, checked, enabled);
    if (!text.isEmpty()) {
        if (!enabled)
            setTextColor(grey);
        else
            setTextColor(transparent ? black : defaultWindowForegroundColor());
        drawTextInRect(text, textBox, align == 2 ? 2 : 0, 1, 1);
    }
    // The focus mark surrounds the glyph, not the text, and is drawn after the glyph so that it
    // lies on top.
    if (focused && enabled) drawFocusRect(glyph);
}

void qelDrawable::drawComboBoxFace(const qelRect& rect, const qelString& text, qelRect& buttonRect, int enabled,
                                   int selected) {
    qelColorKeeper keep(*this);
    if (selected)
        fillSelectionRect(rect);
    else
        fillFieldRect(rect, enabled);
    // The last 18 columns belong to the button: a face 100 wide has its text in columns 0 to 81
    // and the button in 82 to 99.
    qelRect textBox(rect.x, rect.y, rect.width - 18, rect.height);
    if (enabled) {
        textBox.height = rect.height - 1;
        setTextColor(selected ? defaultSelectionForegroundColor() : defaultFieldForegroundColor(1));
    } else {
        // Covers the field or selection fill left of the button, so in the text part disabled wins
        // over selected.
        fillAlternateRect(textBox);
        setTextColor(defaultBorderColor());
    }
    if (!text.isEmpty()) drawTextInRect(qelString(u"  ") + text, textBox, 0, 1, 1);
    // Derived from the text box so that both parts meet without a gap; the caller gets the result
    // through buttonRect.
    int buttonLeft = textBox.getRight() + 1;
    buttonRect = qelRect(buttonLeft, rect.y, rect.getRight() + 1 - buttonLeft, rect.height);
    // The button face is painted as enabled in every state; the colour of the arrow alone shows
    // the difference.
    drawButton(buttonRect, qelString(), 1, 0, 0, 1, qelString(), 0, black, black, 0, 1, 1);
    qelColor arrow = !enabled ? tileRim : (selected ? defaultSelectionBackgroundColor() : defaultButtonForegroundColor());
    drawDownArrow(buttonRect, arrow, 1);
    drawGreyBorder(buttonRect);
}

void qelDrawable::drawArrowSelector(const qelRect& rect, const qelString& text, qelRect& leftButton,
                                    qelRect& rightButton, int enabled, int selected) {
    qelColorKeeper keep(*this);
    leftButton = qelRect(rect.x, rect.y, 18, rect.height);
    rightButton = qelRect(rect.getRight() + 1 - 18, rect.y, 18, rect.height);
    // Leaves one free column on either side of the text: at a width of 100 the buttons take 0 to
    // 17 and 82 to 99, the text 19 to 80. The rectangle must be wider than 38 for the text to have
    // any room.
    qelRect textBox(leftButton.getRight() + 2, rect.y, rightButton.x - leftButton.getRight() - 3, rect.height);
    if (selected) {
        fillSelectionRect(rect);
        setTextColor(defaultSelectionForegroundColor());
        fillSelectionRect(textBox);
    } else {
        fillFieldRect(rect, enabled);
        setTextColor(defaultFieldForegroundColor(enabled));
    }
    if (!text.isEmpty()) drawTextInRect(qelString(u" ") + text, textBox, 4, 1, 1);
    // Both arrows are painted as enabled; the enabled flag affects the field colours, and those
    // just when the selector is not selected.
    drawLeftArrowButton(leftButton, 1, 0);
    drawRightArrowButton(rightButton, 1, 0);
    drawGreyBorder(rect);
}

void qelDrawable::drawSelectionFrame(const qelRect& rect, const qelString& text, int, int selected, qelRect& inner) {
    qelColorKeeper keep(*this);
    // Inset and handles grow with the shorter side up to 20 and 30 pixels. For 80 by 40, a is 5
    // and b is 10, so the frame measures 70 by 30.
    int m = std::min(rect.width, rect.height);
    int a = std::min(m / 8, 20), b = std::min(m / 4, 30);
    qelColor color = selected ? defaultSelectionForegroundColor() : getTextColor();
    inner = qelRect(rect.x + a, rect.y + a, rect.width - 2 * a, rect.height - 2 * a);
    drawRectWithColor(inner, color);
    int handleY = inner.y + (inner.height - b) / 2 + 1;
    int handleX = inner.x + (inner.width - b) / 2;
    // Each of the four handles overlaps the frame line by one pixel, so they look attached: in the
    // 80 by 40 case the left one covers columns 1 to 5, and the frame line is column 5.
    fillRectWithColor(qelRect(inner.x - a + 1, handleY, a, b), color);
    fillRectWithColor(qelRect(inner.getRight(), handleY, a, b), color);
    fillRectWithColor(qelRect(handleX, inner.y - a + 1, b, a), color);
    fillRectWithColor(qelRect(handleX, inner.getBottom(), b, a), color);
    // Drawn in the caller's text colour, not in color, because the fills and the outline above
    // have put the current colours back.
    if (!text.isEmpty()) drawTextInRect(text, inner, 4, 1, 1);
    inner = qelRect(inner.x + 1, inner.y + 1, inner.width - 1, inner.height - 1);
}

// --- scroll buttons ---

void qelDrawable::drawArrowFace(const qelRect& rect, int enabled, int pressed, GlyphDraw glyph, int withShaft,
                                int sunkenWhenPressed) {
    // The button is drawn empty and enabled, then the glyph goes on top in its own colour, so
    // enabled shows in the glyph alone.
    qelColorKeeper keep(*this);
    drawButton(rect, qelString(), 1, 0, 0, 1, qelString(), 0, black, black, 0, 1, 1);
    (this->*glyph)(rect, enabled ? defaultButtonForegroundColor() : grey, withShaft);
    // Pressing changes the frame, not the position of the glyph. Either frame covers the border
    // that drawButton has just drawn.
    if (sunkenWhenPressed && pressed)
        draw3DFrame(rect, 0, qelString(), 4);
    else
        drawGreyBorder(rect);
}

// The sideways buttons take no pressed state: 0 is passed for it, and the face ends with the grey
// border.
void qelDrawable::drawLeftArrowButton(const qelRect& rect, int enabled, int) {
    drawArrowFace(rect, enabled, 0, &qelDrawable::drawLeftArrow, 1, 0);
}

void qelDrawable::drawRightArrowButton(const qelRect& rect, int enabled, int) {
    drawArrowFace(rect, enabled, 0, &qelDrawable::drawRightArrow, 1, 0);
}

// The shaft argument is 0 here and below, and the vertical glyphs ignore it.
void qelDrawable::drawUpArrowButton(const qelRect& rect, int enabled, int pressed) {
    drawArrowFace(rect, enabled, pressed, &qelDrawable::drawUpArrow, 0, 1);
}

void qelDrawable::drawDownArrowButton(const qelRect& rect, int enabled, int pressed) {
    drawArrowFace(rect, enabled, pressed, &qelDrawable::drawDownArrow, 0, 1);
}

// The glyph needs 7 by 7 pixels; a smaller button shows its face and border without an arrow.
void qelDrawable::drawUpArrowOverBarButton(const qelRect& rect, int enabled, int pressed, int) {
    drawArrowFace(rect, enabled, pressed, &qelDrawable::drawUpArrowOverBar, 0, 1);
}

// This glyph and the two below need 7 by 8 pixels, one row more than the arrow over a bar.
void qelDrawable::drawBarOverDownArrowButton(const qelRect& rect, int enabled, int pressed, int) {
    drawArrowFace(rect, enabled, pressed, &qelDrawable::drawBarOverDownArrow, 0, 1);
}

void qelDrawable::drawBarOverUpArrowButton(const qelRect& rect, int enabled, int pressed, int) {
    drawArrowFace(rect, enabled, pressed, &qelDrawable::drawBarOverUpArrow, 0, 1);
}

void qelDrawable::drawDownArrowOverBarButton(const qelRect& rect, int enabled, int pressed, int) {
    drawArrowFace(rect, enabled, pressed, &qelDrawable::drawDownArrowOverBar, 0, 1);
}
