/*
 * Lays out and paints a row of buttons, separators and spaces, with an optional link at the right
 * end, and turns mouse presses into actions. paint decides which entries fit, starting at
 * firstVisibleButton, and stores their rectangles, the scroll arrows and lastVisibleButton; the
 * mouse handlers test points against these, so they depend on the last paint. A plain button is
 * marked on the press and fires on a release inside it, while a menu button with items opens its
 * menu and fires during the press.
 */
#include "ui/widgets/qelToolBar.h"

#include <algorithm>

#include "foundation/qelFile.h"
#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

const qelColor grooveLight(241, 241, 241);
const qelColor grooveDark(128, 128, 128);
const qelColor pressedOutline(180, 180, 180);
const qelColor hoverOutline(255, 165, 0);
const qelColor restOutline(201, 201, 201);

bool sameRgb(const qelColor& a, const qelColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The desktop's handler for the address, started without a shell.
bool openWithDesktop(const qelString& target) { return startProgram(qelString(u"xdg-open"), {target}); }

qelToolBar::LinkOpener& linkOpener() {
    // Created on first use and shared by all tool bars, so one call of setLinkOpener applies to
    // all of them.
    static qelToolBar::LinkOpener opener = openWithDesktop;
    return opener;
}

}  // namespace

qelToolBar::qelToolBar() {
    qelComponent::className = className();
    setFocusable(0);
}

qelToolBar::~qelToolBar() = default;

// --- entries ---

void qelToolBar::append(const qelToolbarButton& entry) {
    buttons.push_back(entry);
    repaint();
}

qelToolBar::qelToolbarButton qelToolBar::makeButton(const qelString& caption, int commandId,
                                                    const qelString& picture, int showCaption, int layout,
                                                    const qelColor& faceColor, const qelColor& captionColor) const {
    qelToolbarButton button;
    button.caption = caption;
    button.commandId = commandId;
    // The path is kept only if the file exists now; otherwise it stays empty and paintButton draws
    // no picture, even if the file appears later.
    if (!picture.isEmpty() && qelFile::exists(picture)) button.picture = picture;
    button.showCaption = showCaption;
    button.layout = layout;
    button.faceColor = faceColor;
    button.captionColor = captionColor;
    // Decided once, when the button is made: a themed button is painted in the window colours of
    // the moment, any other keeps its own face and caption colours.
    button.themed = sameRgb(faceColor, defaultWindowBackgroundColor()) &&
                    sameRgb(captionColor, defaultWindowForegroundColor());
    return button;
}

void qelToolBar::addButton(const qelString& caption, int commandId, const qelString& picture, int showCaption,
                           int layout, int pressedFace, const qelColor& faceColor, const qelColor& captionColor) {
    qelToolbarButton button = makeButton(caption, commandId, picture, showCaption, layout, faceColor, captionColor);
    button.pressedFace = pressedFace;
    append(button);
}

void qelToolBar::addMenuButton(const qelString& caption, int commandId, const qelString& picture, int showCaption,
                               int layout, const qelColor& faceColor, const qelColor& captionColor) {
    qelToolbarButton button = makeButton(caption, commandId, picture, showCaption, layout, faceColor, captionColor);
    // The kind lets a press open a menu, but only once addPopupItem has added something; until
    // then the button fires its own commandId on release like a plain one.
    button.kind = menuButton;
    append(button);
}

void qelToolBar::addSeparator() {
    qelToolbarButton entry;
    entry.kind = separatorEntry;
    append(entry);
}

void qelToolBar::addSpace(int width) {
    qelToolbarButton entry;
    entry.kind = spaceEntry;
    entry.spaceWidth = width;
    append(entry);
}

void qelToolBar::addPopupItem(int buttonCommandId, const qelString& text, int itemId) {
    for (qelToolbarButton& button : buttons) {
        // The first button with the command id takes the item, and an unknown id changes nothing.
        // Separators and spaces are passed over, so their unset commandId cannot match.
        if (!button.isButton() || button.commandId != buttonCommandId) continue;
        button.popupItems.emplace_back(text, itemId, 1);
        repaint();
        return;
    }
}

void qelToolBar::setButtonCaption(int commandId, const qelString& caption) {
    for (qelToolbarButton& button : buttons) {
        if (!button.isButton() || button.commandId != commandId) continue;
        button.caption = caption;
        repaint();
        return;
    }
}

bool qelToolBar::isWebAddress(const qelString& target) {
    return target.startsWith(u"https://", 0) || target.startsWith(u"http://", 0);
}

void qelToolBar::setLink(const qelString& text, const qelString& target) {
    linkText = text;
    // xdg-open would hand a file path or another scheme to its handler too, so a target without an
    // http or https prefix is dropped. The text still shows, in the plain colour, and a click on
    // it opens nothing.
    linkTarget = isWebAddress(target) ? target : qelString();
    repaint();
}

void qelToolBar::setLinkOpener(LinkOpener opener) {
    linkOpener() = opener ? std::move(opener) : LinkOpener(openWithDesktop);
}

// --- painting ---

void qelToolBar::drawSeparator(qelDrawable* g, int x, int top, int bottom) {
    if (!g) return;
    // A groove taller than 16 rows is cut to 16 near the middle: top 0 and bottom 29 give middle
    // 7, so rows 6 to 21.
    if (bottom - top + 1 > 16) {
        const int middle = top + (bottom - top - 15) / 2;
        top = middle - 1;
        bottom = middle + 14;
    }
    g->setTextColor(grooveLight);
    g->drawLine(x, top, x, bottom + 1);
    g->drawLine(x + 1, top, x + 1, bottom + 1);
    g->setTextColor(grooveDark);
    g->drawLine(x + 2, top, x + 2, bottom + 1);
}

void qelToolBar::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing()) return;
    const qelFont font = toolBarFont();
    g->setFont(font.name, font.size, font.bold, font.italic, font.underline);
    g->fillRectWithColor(area, defaultWindowBackgroundColor());
    g->setTextColor(defaultWindowForegroundColor());
    g->setTransparentText(1);
    // Cleared on each paint, like the scroll rectangles below, so a place where nothing is drawn
    // this time no longer answers a click.
    linkRect = qelRect();
    drawSeparator(g, area.x + 2, area.y, area.getBottom());
    paintLink(g, area);
    g->setTextColor(defaultWindowForegroundColor());
    const int n = static_cast<int>(buttons.size());
    if (firstVisibleButton < 0 || firstVisibleButton >= n) firstVisibleButton = 0;
    // The visible range starts out empty, and paintEntries adds one for each entry it places. With
    // no entries this gives -1, and the loops over the range do not run.
    lastVisibleButton = firstVisibleButton - 1;
    scrollLeftRect = qelRect();
    scrollRightRect = qelRect();
    int startX = area.x + 10;
    if (firstVisibleButton > 0) {
        scrollLeftRect = qelRect(area.x + 5, area.y, 20, area.height);
        startX = scrollLeftRect.getRight() + 10;
        g->drawLeftArrowButton(scrollLeftRect, 1);
    }
    paintEntries(g, area, startX);
    g->setTransparentText(0);
    if (drawBorder) g->drawRectWithColor(qelRect(area.x, area.y, area.width - 1, area.height - 1), pressedOutline);
}

void qelToolBar::paintLink(qelDrawable* g, const qelRect& area) {
    if (linkText.isEmpty()) return;
    g->setFont(defaultFontName(), 10, 1, 0, 0);
    const int w = g->getTextWidth(linkText) + 10;
    linkRect = qelRect(area.getRight() - w, area.y, w, area.height);
    g->setTextColor(linkTarget.isEmpty() ? defaultWindowForegroundColor() : defaultAccentColor());
    g->drawTextInRect(linkText + u"   ", linkRect, 0, 1, 1);
    // paintEntries measures and draws the captions in the font selected here, so the link's size
    // 10 must not stay selected.
    g->setFont(defaultFontName(), defaultFontSize() - 1, 1, 0, 0);
}

void qelToolBar::paintEntries(qelDrawable* g, const qelRect& area, int startX) {
    const int right = area.getRight();
    const int top = area.y + 4;
    const int buttonHeight = (area.getBottom() - 4) - top;
    const int captionHeight = g->getLineHeight(qelString(u"MMM")) + 4;
    int pointerX = -1, pointerY = -1;
    getMousePosition(&pointerX, &pointerY);
    int X = startX;
    for (int i = firstVisibleButton; i < static_cast<int>(buttons.size()); ++i) {
        qelToolbarButton& entry = buttons[static_cast<std::size_t>(i)];
        if (entry.kind == spaceEntry || entry.kind == separatorEntry) {
            if (entry.kind == separatorEntry) drawSeparator(g, X, area.y, area.getBottom());
            X += entry.kind == spaceEntry ? entry.spaceWidth : 10;
            if (X > right - 10) return;
            ++lastVisibleButton;
            continue;
        }
        layOutButton(g, entry, X, top, buttonHeight, captionHeight);
        // A button is shown whole or not at all. The first one that runs past the edge gives way
        // to the right arrow and is not counted in lastVisibleButton, so buttonAt ignores the
        // rectangle it was just given.
        if (entry.buttonRect.getRight() > right) {
            scrollRightRect = qelRect(right - 20, area.y, 20, area.height);
            g->drawRightArrowButton(scrollRightRect, 1);
            return;
        }
        paintButton(g, entry, pointerX, pointerY);
        ++lastVisibleButton;
        X = entry.buttonRect.getRight() + 3;
    }
}

void qelToolBar::layOutButton(qelDrawable* g, qelToolbarButton& b, int X, int y0, int H, int L) {
    const int T = g->getTextWidth(u" " + b.caption + u" ");
    int side = H < 32 ? H : 32;
    qelRect& picture = b.pictureRect;
    picture = qelRect(X, y0, side, side);
    const auto centreVertically = [&] {
        if (H > picture.height) picture.y = y0 + (H - picture.height) / 2;
    };
    const auto centreHorizontally = [&] {
        if (T > picture.width) picture.x = X + (T - picture.width) / 2;
    };
    // Without a caption the picture takes the full height; the caption rectangle is emptied
    // because one from an earlier paint may still be stored.
    if (!b.isCaptioned()) {
        b.captionRect = qelRect();
        picture = qelRect(X, y0, H, H);
        b.buttonRect = qelRect(X, y0, H - 1, H);
        return;
    }
    b.buttonRect = qelRect(X, y0, T, H);
    const int buttonBottom = b.buttonRect.getBottom();
    // The layout puts the picture right of the caption (0), below it (1), left of it (2) or, for
    // other values, above it. Side by side, the button grows to hold both; stacked, it keeps the
    // caption's width and the picture shrinks to fit the height.
    switch (b.layout) {
        case 0:
            b.captionRect = qelRect(X, y0, T, H);
            picture.x = b.captionRect.getRight() + 5;
            centreVertically();
            b.buttonRect.width = picture.getRight() + 5 - X;
            break;
        case 1: {
            b.captionRect = qelRect(X, y0, T, L);
            picture.y = b.captionRect.getBottom() + 5;
            if (picture.getBottom() > buttonBottom) picture.width = picture.height = buttonBottom + 1 - picture.y;
            centreHorizontally();
            const int room = buttonBottom - b.captionRect.getBottom() - 5;
            if (room > picture.height) picture.y = b.captionRect.getBottom() + 5 + (room - picture.height) / 2;
            break;
        }
        case 2:
            // 41 leaves room for the margin of 5, a picture of 32 and a gap of 4; the caption
            // starts there even when the picture is smaller.
            b.captionRect = qelRect(X + 41, y0, T, H);
            picture.x = X + 5;
            centreVertically();
            b.buttonRect.width = b.captionRect.getRight() + 5 - X;
            break;
        default: {
            b.captionRect = qelRect(X, buttonBottom - L, T, L);
            const int captionTop = b.captionRect.y;
            // Shrinks the square so that it ends above the caption: picture.y 4 and captionTop 30
            // give 30 - 4 - 4 = 22. Centring has to follow, since it needs the final width.
            if (picture.getBottom() > captionTop - 5) picture.width = picture.height = captionTop - picture.y - 4;
            centreHorizontally();
            // Spare height is split: y0 4, captionTop 45 and a picture of 32 give 4 + (45 - 4 - 32
            // - 5) / 2 = 6.
            if (captionTop - y0 - 5 > picture.height) picture.y = y0 + (captionTop - y0 - picture.height - 5) / 2;
            break;
        }
    }
}

void qelToolBar::paintButton(qelDrawable* g, qelToolbarButton& b, int pointerX, int pointerY) {
    const bool hovered = b.buttonRect.contains(pointerX, pointerY) != 0;
    qelColor captionColor = defaultWindowForegroundColor();
    if (!b.themed) {
        g->fillRectWithColor(b.buttonRect, b.faceColor);
        captionColor = b.captionColor;
    }
    if (!b.enabled && !hovered) captionColor = defaultBorderColor();
    if (b.isCaptioned()) {
        g->setTextColor(captionColor);
        g->drawTextInRect(b.caption, b.captionRect, 4, 1, 1);
        g->setTextColor(defaultWindowForegroundColor());
    }
    if (!b.picture.isEmpty()) {
        qelRect placed;
        g->drawImage(b.picture, b.pictureRect, 1, placed, 4);
    }
    if (b.pressed) {
        if (b.pressedFace) g->draw3DFrame(b.buttonRect, 0, qelString(), 4);
        else g->drawRectWithColor(b.buttonRect, pressedOutline);
    }
    g->drawRectWithColor(b.buttonRect, hovered ? hoverOutline : restOutline);
}

// --- mouse ---

qelToolBar::qelToolbarButton* qelToolBar::buttonAt(int px, int py) {
    // Entries outside the visible range may hold rectangles from an earlier paint and must not be
    // hit. The size test covers a list that has changed since lastVisibleButton was set.
    for (int i = firstVisibleButton; i <= lastVisibleButton && i < static_cast<int>(buttons.size()); ++i) {
        qelToolbarButton& b = buttons[static_cast<std::size_t>(i)];
        if (b.isButton() && b.buttonRect.contains(px, py)) return &b;
    }
    return nullptr;
}

void qelToolBar::fireAction(int commandId, const qelString& text, const MouseEvent* event) {
    ActionEvent action;
    action.commandId = commandId;
    action.sourceId = getId();
    action.x = event->x;
    action.y = event->y;
    // Where it was pressed on the screen: a menu the command opens shows there.
    action.screenX = event->screenX;
    action.screenY = event->screenY;
    action.text = text;
    fireActionPerformed(&action);
}

void qelToolBar::mousePressed(MouseEvent* event) {
    if (!event || !enabled || !isShowing()) return;
    const int n = static_cast<int>(buttons.size());
    if (firstVisibleButton > 0 && scrollLeftRect.contains(event->x, event->y)) {
        --firstVisibleButton;
        return repaint();
    }
    if (lastVisibleButton < n - 1 && scrollRightRect.contains(event->x, event->y)) {
        ++firstVisibleButton;
        return repaint();
    }
    if (!linkText.isEmpty() && !linkTarget.isEmpty() && linkRect.contains(event->x, event->y)) {
        linkOpener()(linkTarget);
        return;
    }
    qelToolbarButton* button = buttonAt(event->x, event->y);
    if (!button || !button->enabled) return;
    button->pressed = 1;
    // A press with button 2 or higher clears pressed straight away, so the release finds nothing
    // to fire for it.
    if (event->button >= 2) {
        repaint();
        button->pressed = 0;
        return repaint();
    }
    if (button->kind == menuButton && !button->popupItems.empty()) return openMenu(*button, event);
    repaint();
}

bool qelToolBar::isSeparatorCaption(const qelToolbarPopupMenuItem& item) {
    // A text of dashes with command 0, such as "---", stands for a dividing line; an empty caption
    // or "-5" stays a normal item.
    if (item.commandId != 0 || item.caption.isEmpty()) return false;
    for (const char16_t c : item.caption.view())
        if (c != u'-') return false;
    return true;
}

void qelToolBar::openMenu(qelToolbarButton& button, const MouseEvent* event) {
    qelPopupMenu menu;
    for (const qelToolbarPopupMenuItem& item : button.popupItems) {
        if (isSeparatorCaption(item)) menu.addSeparator();
        else menu.addItem(item.caption, item.commandId, item.enabled);
    }
    qelPoint at(button.buttonRect.x, button.buttonRect.getBottom());
    clientToScreen(&at);
    const int chosen = menu.show(at.x, at.y, getWindow());
    // The action carries the text of the first item with the chosen id; an answer that matches
    // none leaves the button's caption.
    qelString text = button.caption;
    for (const qelToolbarPopupMenuItem& item : button.popupItems) {
        if (item.commandId == chosen) {
            text = item.caption;
            break;
        }
    }
    // Cleared before the action goes out, so a later release does not fire again, and button is
    // not touched after a listener has run.
    button.pressed = 0;
    repaint();
    fireAction(chosen, text, event);
}

void qelToolBar::mouseReleased(MouseEvent* event) {
    if (!event || !enabled || !isShowing()) return;
    qelToolbarButton* released = nullptr;
    bool anyPressed = false;
    for (int i = firstVisibleButton; i <= lastVisibleButton && i < static_cast<int>(buttons.size()); ++i) {
        qelToolbarButton& b = buttons[static_cast<std::size_t>(i)];
        if (!b.pressed) continue;
        b.pressed = 0;
        anyPressed = true;
        // Letting go outside the button drops the press: pressed is cleared, but released stays
        // null and no action is fired.
        if (b.buttonRect.contains(event->x, event->y)) {
            released = &b;
            break;
        }
    }
    if (!anyPressed) return;
    repaint();
    if (released) fireAction(released->commandId, released->caption, event);
}

void qelToolBar::mouseRightPressed(MouseEvent* event) {
    if (!event) return;
    qelToolbarButton* button = buttonAt(event->x, event->y);
    // There is no enabled test here, so the caption of a disabled button can be translated too.
    if (!button || !button->isCaptioned()) return;
    if (editLabelTranslation(this, qelPoint(event->screenX, event->screenY), button->caption, 1)) repaint();
}
