/*
 * Holds the common state of visual elements and carries out their painting and event delivery.
 * Most setters of appearance end in repaint, which asks the parents for a drawable and runs
 * paintComponent; this fills the background, calls the virtual paint, adds scroll bar and border
 * and, unless it runs inside another paint of the same window, puts the result on the screen.
 * Window services such as focus, cursor and coordinates are found by climbing the parents.
 * Presses, releases, moves and double clicks go to the scroll bar before the virtual mouse
 * handlers.
 */
#include "ui/core/qelComponent.h"

#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "ui/core/qelContainer.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTheme.h"
#include "ui/core/qelWindow.h"

bool isClassNamed(const qelComponent* component, const char16_t* name) {
    return component && component->className.equalsNoCaseCStr(name);
}

qelComponent::qelComponent()
    : foregroundColor(themeComponentForegroundColor()),
      backgroundColor(themeComponentBackgroundColor()),
      fontName(defaultFontName()),
      fontSize(defaultFontSize()),
      className(u"qelComponent"),
      id(getApplication().nextComponentId()) {}

qelComponent::qelComponent(const qelComponent& other) = default;

qelComponent::~qelComponent() {
    qelApplication& app = getApplication();
    // Focus is kept in the application as an id, with -1 written here for none, so it has to be
    // cleared separately from the window's references.
    if (app.focusedComponentId == id && id > 0) app.focusedComponentId = -1;
    // A virtual call made here would no longer reach an override in a derived class, hence the
    // lookup that avoids getWindow.
    if (qelWindow* window = findWindowWithoutCaching()) window->forgetComponent(this);
    if (parent && parent->isContainer())
        if (auto* container = dynamic_cast<qelContainer*>(parent)) container->removeChild(this);
}

qelWindow* qelComponent::findWindowWithoutCaching() const {
    // The nearest answer wins: this component's cache, then for each ancestor its cache or,
    // failing that, the ancestor itself if it is a window.
    qelWindow* window = cachedWindow;
    for (qelComponent* p = parent; !window && p; p = p->parent) {
        if (p->cachedWindow) window = p->cachedWindow;
        else if (p->isWindow()) window = dynamic_cast<qelWindow*>(p);
    }
    return window;
}

// --- virtual operations ---

int qelComponent::isContainer() { return 0; }

qelDrawable* qelComponent::getGraphics(qelComponent* requester) {
    // The first requester is passed up unchanged, so an ancestor that overrides this knows who
    // wants to draw. A chain that ends without an override gives null, and repaint then does
    // nothing.
    return parent ? parent->getGraphics(requester) : nullptr;
}

int qelComponent::closeWindow() { return parent ? parent->closeWindow() : 0; }

qelWindow* qelComponent::getWindow() {
    // The recursion fills the cache of the components it passes on the way up. A null result is
    // not kept as an answer, so a component attached later still finds its window; setParent drops
    // the cache when the parent changes.
    if (!cachedWindow && parent) cachedWindow = parent->getWindow();
    return cachedWindow;
}

int qelComponent::isWindow() { return 0; }

void qelComponent::getMousePosition(int* px, int* py) {
    // Zeroed first, so that a component without a window reports 0, 0 instead of leaving the
    // caller's variables unset.
    if (px) *px = 0;
    if (py) *py = 0;
    if (qelWindow* window = getWindow()) window->getMousePosition(px, py);
}

void qelComponent::showTooltip(int px, int py, const qelString& text) {
    if (parent) parent->showTooltip(px, py, text);
}

void qelComponent::hideTooltip() {
    if (parent) parent->hideTooltip();
}

int qelComponent::validate() { return 1; }

void qelComponent::clientToScreen(qelPoint* point) {
    if (qelWindow* window = getWindow()) window->clientToScreen(point);
}

void qelComponent::screenToClient(qelPoint* point) {
    if (qelWindow* window = getWindow()) window->screenToClient(point);
}

int qelComponent::containsPoint(int px, int py) {
    // With x 10 and width 100 the columns 10 to 110 count, which is 101 of them, so a neighbour
    // starting at 110 shares that column.
    return x <= px && px <= x + width && y <= py && py <= y + height;
}

void qelComponent::paint(qelDrawable*, const qelRect&) {}
void qelComponent::mousePressed(MouseEvent*) {}
void qelComponent::mouseReleased(MouseEvent*) {}
void qelComponent::mouseDoubleClicked(MouseEvent*) {}
void qelComponent::mouseRightPressed(MouseEvent*) {}
void qelComponent::mouseMoved(MouseEvent*) {}
void qelComponent::mouseWheel(MouseEvent*) {}
void qelComponent::keyTyped(KeyEvent*) {}
void qelComponent::keyUp(KeyEvent*) {}
void qelComponent::keyDown(KeyEvent*) {}
void qelComponent::keyPageUp(KeyEvent*) {}
void qelComponent::keyPageDown(KeyEvent*) {}
void qelComponent::keyLeft(KeyEvent*) {}
void qelComponent::keyRight(KeyEvent*) {}
void qelComponent::keyHome(KeyEvent*) {}
void qelComponent::keyEnd(KeyEvent*) {}
void qelComponent::keyInsert(KeyEvent*) {}
void qelComponent::keyDelete(KeyEvent*) {}
void qelComponent::keyBackspace(KeyEvent*) {}
void qelComponent::keyEnter(KeyEvent*) {}
int qelComponent::keyTab(KeyEvent*) { return 0; }
void qelComponent::keyEscape(KeyEvent*) {}

int qelComponent::pressByKey() { return 0; }

qelString qelComponent::getButtonCaption() const { return qelString(); }

int qelComponent::isLineField() const { return 0; }

void qelComponent::keyF1(KeyEvent*) {
    // The tooltip is placed at the component's lower left corner; without help text the key does
    // nothing.
    if (!helpText.isEmpty()) showTooltip(x, y + height, helpText);
}

void qelComponent::keyF2(KeyEvent*) {}
void qelComponent::keyF3(KeyEvent*) {}
void qelComponent::keyF4(KeyEvent*) {}
void qelComponent::keyF5(KeyEvent*) {}
void qelComponent::keyF6(KeyEvent*) {}
void qelComponent::keyF7(KeyEvent*) {}
void qelComponent::keyF8(KeyEvent*) {}
void qelComponent::keyF9(KeyEvent*) {}
void qelComponent::keyF10(KeyEvent*) {}
void qelComponent::keyF11(KeyEvent*) {}
void qelComponent::keyF12(KeyEvent*) {}
void qelComponent::focusGained(FocusEvent*) {}
void qelComponent::focusLost(FocusEvent*) {}
void qelComponent::mousePressedElsewhere() {}
void qelComponent::windowOpening(WindowEvent*) {}
void qelComponent::windowOpened(WindowEvent*) {}
int qelComponent::windowClosing(WindowEvent*) { return 1; }
void qelComponent::windowClosed(WindowEvent*) {}
void qelComponent::windowResized() {}
void qelComponent::windowDestroyed() {}
void qelComponent::closeRequested() {}
int qelComponent::isScrollable() { return 0; }
int64_t qelComponent::getItemCount() { return 0; }
int64_t qelComponent::getFirstVisibleItem() { return 0; }
int qelComponent::getVisibleItemCount() { return 0; }
void qelComponent::setFirstVisibleItem(int64_t) {}
// Does not repaint, so whoever changes the flag has to see to the painting.
void qelComponent::setDisplayed(int flag) { displayed = flag; }
void qelComponent::forgetWindow() { cachedWindow = nullptr; }

// --- non-virtual members ---

void qelComponent::setPosition(int px, int py) {
    x = px;
    y = py;
}

void qelComponent::setSize(int w, int h) {
    width = w;
    height = h;
}

void qelComponent::setBounds(int px, int py, int w, int h) {
    setPosition(px, py);
    setSize(w, h);
}

void qelComponent::setFocusableSafe(qelComponent* c, int flag) {
    if (c) c->setFocusable(flag);
}

void qelComponent::requestFocusSafe(qelComponent* c) {
    if (c) c->requestFocus();
}

void qelComponent::setCaptionShownSafe(qelComponent* c, int flag) {
    if (c) c->setCaptionShown(flag);
}

// Compared by id, so a copy of the focused component also answers yes.
int qelComponent::hasFocus() const { return getApplication().focusedComponentId == id; }

void qelComponent::requestFocus() {
    if (qelWindow* window = getWindow()) window->setFocus(this);
}

void qelComponent::setCursor(int code) {
    if (qelWindow* window = getWindow()) window->setCursor(code);
}

void qelComponent::resetColors() {
    // The stored colours stay but are no longer read, since the getters go by these flags. Nothing
    // is repainted here.
    customForeground = 0;
    customBackground = 0;
}

qelColor qelComponent::getForegroundColor() const {
    // Without a custom colour the theme is asked at each call, not the value stored by the
    // constructor.
    return customForeground ? foregroundColor : themeComponentForegroundColor();
}

qelColor qelComponent::getBackgroundColor() const {
    return customBackground ? backgroundColor : themeComponentBackgroundColor();
}

int qelComponent::getPanelColors(qelColor& background, qelColor& text) const {
    // Falls back to the window's default colours, unlike getBackgroundColor, which falls back to
    // the theme's component colours.
    background = customBackground ? getBackgroundColor() : defaultWindowBackgroundColor();
    text = customForeground ? getForegroundColor() : defaultWindowForegroundColor();
    return 1;
}

void qelComponent::setForegroundColor(const qelColor& color) {
    foregroundColor = color;
    customForeground = 1;
    repaint();
}

void qelComponent::setBackgroundColor(const qelColor& color) {
    backgroundColor = color;
    customBackground = 1;
    // A component given its own background no longer counts as transparent.
    transparent = 0;
    repaint();
}

void qelComponent::setFont(const qelString& name, int size, int bold, int italic) {
    fontName = name;
    fontSize = size;
    fontBold = bold;
    fontItalic = italic;
    repaint();
}

void qelComponent::setAlignment(int code) {
    textAlignment = code;
    repaint();
}

void qelComponent::setEnabled(int flag) {
    enabled = flag;
    repaint();
}

void qelComponent::setPaintEnabled(int flag) {
    // Several changes can be put between a call with 0 and one with 1 to get a single repaint at
    // the end. This is a flag and not a counter: in nested pairs the inner call with 1 already
    // turns painting on again.
    paintEnabled = flag;
    if (flag) repaint();
}

void qelComponent::setVisible(int flag) {
    if (flag == visible) return;
    visible = flag;
    // These panels must tell their descendants, whose own visible flags do not change when a panel
    // above them is hidden.
    if (isClassNamed(this, u"qelTablePanel") || isClassNamed(this, u"qelTabbedPane") ||
        isClassNamed(this, u"qelCardPanel"))
        setDisplayed(flag);
    // A component that was just hidden fails canRepaint and could not clear its own place, so the
    // parent paints over it.
    if (parent) parent->repaint();
    else repaint();
}

// --- painting ---

bool qelComponent::canRepaint() const { return paintEnabled && width != 0 && height != 0 && visible && displayed; }

void qelComponent::repaint() {
    if (!canRepaint()) return;
    if (qelDrawable* g = getGraphics(this)) paintComponent(g);
}

namespace {
// The window whose outermost paint is running: the components it paints
// inside it reach the screen with it, in one copy of its whole rectangle.
qelWindow* windowInPaint = nullptr;
}  // namespace

void qelComponent::paintComponent(qelDrawable* g) {
    if (!g || !canRepaint()) return;
    // This also caches the window for the components painted, as getWindow stores what it finds.
    qelWindow* const window = getWindow();
    qelWindow* const enclosing = windowInPaint;
    // When a panel repaints, it is outermost and records its window; a child painted from its
    // paint finds the same window recorded and leaves the presenting to the panel. A component of
    // another window painted meanwhile is outermost again, and so is one without a window, which
    // presents nothing.
    const bool outermost = !window || window != enclosing;
    if (outermost) windowInPaint = window;
    g->paintHook();
    const qelRect bounds(x, y, width, height);
    // Only a component that repaints by itself and has no scroll bar handling may limit the work
    // to a part; in all other cases the whole bounds are filled.
    const bool alone = outermost && window && isScrollable() != 1;
    const qelRect part = alone ? repaintedPart(g, bounds) : bounds;
    g->fillRectWithColor(alone ? filledPart(part) : part, getBackgroundColor());
    qelRect content = bounds;
    scrollBar.reset(bounds);
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    // fitContent runs only when isScrollable answers exactly 1; otherwise paint gets the full
    // bounds.
    const bool barShown = isScrollable() == 1 && scrollBar.fitContent(*this, g, bounds, content);
    paint(g, content);
    // Set after paint, which may have left another text colour behind.
    g->setTextColor(getForegroundColor());
    painted = 1;
    if (barShown) scrollBar.layoutAndDraw(*this, g, bounds);
    // Drawn after the content and the scroll bar so that neither covers the border.
    if (captionShown) g->drawGreyBorder(bounds);
    if (outermost) {
        // Put back before presenting, so the record again describes the enclosing paint, if there
        // is one, as soon as the drawing is done.
        windowInPaint = enclosing;
        if (window && alone)
            presentRepainted(g, *window, part);
        else if (window)
            window->present(part.x, part.y, part.width, part.height);
    }
    // Comes after presentRepainted, so an override may rely on the part having been handed to the
    // screen.
    if (alone) repaintShown(g);
    g->paintHook();
}

// The defaults of these hooks make a lone repaint fill and present the whole bounds; a component
// that overrides one should keep the others consistent with it.
qelRect qelComponent::repaintedPart(qelDrawable*, const qelRect& bounds) { return bounds; }

qelRect qelComponent::filledPart(const qelRect& part) { return part; }

void qelComponent::presentRepainted(qelDrawable*, qelWindow& window, const qelRect& part) {
    window.present(part.x, part.y, part.width, part.height);
}

void qelComponent::repaintShown(qelDrawable*) {}

// --- handlers ---

void qelComponent::fireActionPerformed(ActionEvent* event) {
    // The event is dropped when no handler is set; the other fire methods do the same.
    if (actionHandler) actionHandler->actionPerformed(event);
}

void qelComponent::fireDataChanged(ChangeEvent* event) {
    if (dataChangeHandler) dataChangeHandler->dataChanged(event);
}

void qelComponent::fireSelectionChanged(SelectionEvent* event) {
    if (selectionHandler) selectionHandler->selectionChanged(event);
}

void qelComponent::fireMouseEvent(MouseEvent* event) {
    if (mouseHandler) mouseHandler->mouseEvent(event);
}

// --- message boxes ---

namespace {

int showBox(qelComponent* parent, const qelString& text, const qelString& title, int style) {
    // The window is told before the box opens, as the call to the box returns only with its
    // answer.
    if (qelWindow* window = parent ? parent->getWindow() : nullptr) window->modalChildOpening();
    const auto& box = messageServices().messageBox;
    if (box) return box(parent, text, title, style);
    // Without a message box service the text goes to the log and the answer is qelAnswerOther, so
    // callers of askQuestion must expect an answer that is none of the buttons.
    getApplication().appendLog(title + u": " + text);
    return qelAnswerOther;
}

// 6 gives yes, no and cancel, 7 gives ok and cancel, and another value such as 0 gives yes and no.
int questionStyle(int buttons) {
    switch (buttons) {
        case 6:
            return qelMessageQuestionYesNoCancel;
        case 7:
            return qelMessageQuestionOkCancel;
        default:
            return qelMessageQuestionYesNo;
    }
}

}  // namespace

void qelComponent::showInfoMessage(const qelString& text, const qelString& title) {
    // The window is null for a component outside a window; showBox accepts that and skips the
    // notice.
    showBox(getWindow(), text, title, qelMessageInformation);
}

void qelComponent::showWarningMessage(const qelString& text, const qelString& title) {
    showBox(getWindow(), text, title, qelMessageWarning);
}

void qelComponent::showErrorMessage(const qelString& text, const qelString& title) {
    showBox(getWindow(), text, title, qelMessageError);
}

int qelComponent::askQuestion(const qelString& text, const qelString& title, int buttons) {
    return showBox(getWindow(), text, title, questionStyle(buttons));
}

// --- mouse entry points ---

void qelComponent::handleMousePressed(MouseEvent* event) {
    // The press is passed on whatever the scroll bar makes of it, so mousePressed also sees
    // presses on the bar.
    scrollBar.press(*this, event);
    mousePressed(event);
}

void qelComponent::handleMouseReleased(MouseEvent* event) {
    // Here the scroll bar decides: the component hears of the release only if the call returns
    // non-zero. Moves and double clicks work the same way.
    if (scrollBar.release(*this, event)) mouseReleased(event);
}

void qelComponent::handleMouseMoved(MouseEvent* event) {
    if (scrollBar.drag(*this, event)) mouseMoved(event);
}

void qelComponent::handleMouseDoubleClicked(MouseEvent* event) {
    if (scrollBar.doubleClick(*this, event)) mouseDoubleClicked(event);
}

// Right presses and wheel turns bypass the scroll bar, so a component that scrolls by wheel has to
// do it in its own mouseWheel.
void qelComponent::handleMouseRightPressed(MouseEvent* event) { mouseRightPressed(event); }

void qelComponent::handleMouseWheel(MouseEvent* event) { mouseWheel(event); }
