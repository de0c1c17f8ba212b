#include "ui/widgets/qelButton.h"

#include "foundation/qelApplication.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTheme.h"
#include "ui/core/qelTranslation.h"

namespace {
// The hover outline.
const qelColor hoverColor(255, 165, 0);
constexpr int spaceKey = 32;
}  // namespace

qelButtonPress qelButton::lastButtonPress;

qelString standardButtonImagePath(const qelString& fileName) {
    return getApplication().getImagesFolder() + getPathSeparator() + fileName;
}

void setUpButton(qelButton& button, const qelString& caption, const char16_t* picture, qelActionHandler* handler) {
    button.setText(caption);
    if (picture) button.setImage(standardButtonImagePath(picture), 0);
    button.setActionHandler(handler);
}

void setUpButtons(qelActionHandler* handler, std::initializer_list<ScreenButton> buttons) {
    for (const ScreenButton& b : buttons) setUpButton(*b.button, b.caption, b.picture, handler);
}

qelButton::qelButton() {
    qelComponent::className = className();
    actionHandler = nullptr;
}

qelButton::~qelButton() = default;

void qelButton::setText(const qelString& text) {
    caption = translateText(text);
    repaint();
}

void qelButton::setDisplayStyle(int style) {
    displayStyle = style;
    repaint();
}

void qelButton::setImage(const qelString& path, int) {
    imagePath = path;
    repaint();
}

bool qelButton::showsPictureOnly() const { return displayStyle == 2 && caption.isEmpty() && !imagePath.isEmpty(); }

void qelButton::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    // The face clears its own rectangle first.
    if (!isShowing()) {
        g->clearRect(area);
        return;
    }
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const qelColor background = customBackground ? backgroundColor : themeButtonBackgroundColor();
    const qelColor foreground = customForeground ? foregroundColor : themeButtonForegroundColor();
    g->setTextColor(foreground);
    int px = 0, py = 0;
    getMousePosition(&px, &py);
    const bool pictureOnly = showsPictureOnly();
    // In picture-only mode the face carries no picture of its own: the one
    // drawn over it, inset by 2 pixels, is the only one shown.
    g->drawButton(area, pictureOnly ? qelString() : caption, isEnabled(), pressed, 0, 1,
                  pictureOnly ? qelString() : imagePath, displayStyle == 2, background, foreground, 0, 0, 1);
    if (pictureOnly) {
        qelRect placed;
        g->drawImage(imagePath, qelRect(area.x + 2, area.y + 2, area.width - 4, area.height - 4), 0, placed,
                     qelAlignCenter);
    }
    const bool hovered = px >= area.x && px <= area.x + area.width - 1 && py >= area.y &&
                         py <= area.y + area.height - 1;
    if (hovered) g->drawRectWithColor(area, hoverColor);
    // The button that has the keyboard (Tab, Space) shows a dotted frame inside its face.
    if (hasFocus() && isEnabled() && area.width > 8 && area.height > 8)
        g->drawFocusRect(qelRect(area.x + 3, area.y + 3, area.width - 6, area.height - 6));
}

void qelButton::mousePressed(MouseEvent* event) {
    if (!isEnabled() || !isShowing()) return;
    lastButtonPress = {event->x, event->y, event->screenX, event->screenY};
    pressed = 1;
    // Taking the focus paints the pressed face.
    if (hasFocus())
        repaint();
    else
        requestFocus();
}

void qelButton::mouseReleased(MouseEvent* event) {
    if (!pressed) return;
    pressed = 0;
    // A click's action paints the released face before it runs.
    if (containsPoint(event->x, event->y) && isEnabled() && isShowing())
        fireAction();
    else
        repaint();
}

void qelButton::mouseDoubleClicked(MouseEvent* event) {
    mousePressed(event);
    mouseReleased(event);
}

void qelButton::mouseMoved(MouseEvent*) { repaint(); }

void qelButton::keyTyped(KeyEvent* event) {
    if (!isEnabled() || !isShowing() || !hasFocus() || event->keyCode != spaceKey) return;
    // The action paints the pressed face before it runs.
    pressed = 1;
    fireAction();
}

int qelButton::pressByKey() {
    if (!isEnabled() || !isShowing()) return 0;
    fireAction();
    return 1;
}

void qelButton::focusGained(FocusEvent*) {
    if (isEnabled() && isShowing()) repaint();
}

void qelButton::focusLost(FocusEvent*) {
    if (!isEnabled() || !isShowing()) return;
    pressed = 0;
    repaint();
}

void qelButton::fireAction() {
    if (!isEnabled() || !isShowing()) return;
    ActionEvent event;
    event.commandId = getId();
    event.sourceId = getId();
    event.x = lastButtonPress.x;
    event.y = lastButtonPress.y;
    event.screenX = lastButtonPress.screenX;
    event.screenY = lastButtonPress.screenY;
    repaint();
    fireActionPerformed(&event);
}
