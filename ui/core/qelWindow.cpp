/*
 * Connects a platform window, the peer, with the component tree under a content pane. Mouse events
 * go to a component chosen by position, except that a pressed component keeps receiving moves and
 * the release until the button goes up. Keys go to the component whose id is the application's
 * focusedComponentId, looked up in this window's pane. The hovered, pressed and pending components
 * are plain pointers, so forgetComponent has to be called before such a component is destroyed.
 */
#include "ui/core/qelWindow.h"

#include <algorithm>

#include "foundation/qelApplication.h"
#include "foundation/qelUtilities.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Window.h"

namespace {

using KeySlot = void (qelComponent::*)(KeyEvent*);

bool inside(qelComponent* c, const MouseEvent* e) { return c->containsPoint(e->x, e->y); }

// The candidate that a mouse event goes to: last to first (or first to last),
// non-containers before containers, each pass with its own test.
template <class Test1, class Test2>
qelComponent* pick(const std::vector<qelComponent*>& list, bool lastFirst, bool withContainers, Test1 nonContainerTest,
                   Test2 containerTest) {
    // For a list of panel, button A, button B with lastFirst, the order tried is B, A and then the
    // panel. A container is thus chosen only when no non-container passes its test, even if it
    // stands later in the list. Without withContainers it is not considered at all.
    const int n = static_cast<int>(list.size());
    for (int pass = 0; pass < (withContainers ? 2 : 1); ++pass) {
        for (int k = 0; k < n; ++k) {
            qelComponent* c = list[lastFirst ? n - 1 - k : k];
            const bool container = c->isContainer() != 0;
            if (container != (pass == 1)) continue;
            if (pass == 0 ? nonContainerTest(c) : containerTest(c)) return c;
        }
    }
    return nullptr;
}

}  // namespace

qelWindow::qelWindow() : peer(std::make_unique<Win32Window>()) {
    className = u"qelWindow";
    setBounds(0, 0, 400, 300);
    // The window owns this pane and deletes it in its destructor. A pane passed to setContentPane
    // is not deleted there.
    defaultContentPane = new qelTablePanel();
    defaultContentPane->parent = this;
    contentPane = defaultContentPane;
}

qelWindow::~qelWindow() {
    // The hint goes before the platform window it belongs to.
    tooltip.close(1);
    // Cleared only if it still points to this window, so the peer keeps no pointer to a destroyed
    // object and another object's entry stays untouched.
    if (peer && peer->getUserData() == this) peer->setUserData(nullptr);
    hoveredComponent = nullptr;
    pressedComponent = nullptr;
    // A pane of the screen's own outlives the window: it forgets it.
    if (contentPane && contentPane != defaultContentPane) {
        contentPane->forgetWindow();
        if (contentPane->parent == this) contentPane->parent = nullptr;
    }
    delete defaultContentPane;
    defaultContentPane = nullptr;
    contentPane = nullptr;
    // The peer goes after the pane, because pass-through methods such as getTitle use it without a
    // null test.
    peer.reset();
}

void qelWindow::setContentPane(qelTablePanel* pane) {
    // Null brings the default pane back. The pane replaced is not deleted.
    contentPane = pane ? pane : defaultContentPane;
    contentPane->parent = this;
}

void qelWindow::forgetWindow() {
    qelComponent::forgetWindow();
    if (contentPane) contentPane->forgetWindow();
}

// Compares addresses only. If the pane itself goes, the default pane takes its place; if that is
// the default one, contentPane becomes null, which is why the routing methods test it.
void qelWindow::forgetComponent(const qelComponent* c) {
    if (hoveredComponent == c) hoveredComponent = nullptr;
    if (pressedComponent == c) pressedComponent = nullptr;
    if (pendingHover == c) pendingHover = nullptr;
    if (contentPane == c) contentPane = defaultContentPane == c ? nullptr : defaultContentPane;
}

// --- own virtual operations ---

void qelWindow::acceptPressed() {}
void qelWindow::cancelPressed() {}
void qelWindow::present(int, int, int, int) {}
void qelWindow::hotKeyPressed(int, int, int) {}
void qelWindow::actionPerformed(ActionEvent*) {}

// The peer object exists from the constructor on, so the question is whether it has a platform
// window yet.
bool qelWindow::isCreated() const { return peer && peer->isWindow(); }

void qelWindow::setMenuBar(qelMenuBar* menu) {
    if (!getTopWindow()) return;
    // Menu bars are drawn by the program; nothing is attached to the platform window.
    menuBar = menu;
    hasMenuBar = 1;
}

// --- peer ---

void qelWindow::getMousePosition(int* px, int* py) {
    // Each pointer given is set to 0 first; the real position is fetched only when both are given.
    if (px) *px = 0;
    if (py) *py = 0;
    if (px && py) peer->getMousePosition(px, py);
}

void qelWindow::clientToScreen(qelPoint* point) { peer->clientToScreen(point); }
void qelWindow::screenToClient(qelPoint* point) { peer->screenToClient(point); }
void qelWindow::setTitle(const qelString& text) { peer->setTitle(text); }
qelString qelWindow::getTitle() const { return peer->getTitle(); }
void* qelWindow::getNativeHandle() const { return peer->getNativeHandle(); }
void qelWindow::setNativeHandle(void* handle) { peer->setNativeHandle(handle); }
void* qelWindow::getInstanceHandle() const { return peer->getInstanceHandle(); }
void qelWindow::setInstanceHandle(void* handle) { peer->setInstanceHandle(handle); }
void qelWindow::getClientRect(qelRect& rect) { peer->getClientRect(rect); }
int qelWindow::getClientWidth() { return peer->getClientWidth(); }
int qelWindow::getClientHeight() { return peer->getClientHeight(); }
void qelWindow::setCursor(int code) { peer->setCursor(code); }
void qelWindow::hideCaret() { peer->hideCaret(); }

// Only records the state for placeOnScreen, where maximized takes precedence over the two
// full-size flags; showState is what acts on the platform window.
void qelWindow::setMaximized() {
    maximized = 1;
    fullWidth = 0;
    fullHeight = 0;
}

void qelWindow::showState(ShowState state) {
    if (!peer) return;
    // A state other than Minimized and Maximized restores the window.
    peer->showWindow(state == Minimized ? win32::SW_MINIMIZE : state == Maximized ? win32::SW_MAXIMIZE : win32::SW_RESTORE);
}

void qelWindow::showTooltip(int px, int py, const qelString& text) {
    if (text.isEmpty()) return;
    tooltip.setText(text);
    // If a hint is already open, show leaves it in place; the new text appears when it next
    // repaints.
    tooltip.show(this, px, py, 300, 300, 1);
}

// The hint window hides itself.
void qelWindow::hideTooltip() {}

int qelWindow::usableScreenHeight() const {
    constexpr int taskBarHeight = 35;
    const int screen = Win32Window::getScreenHeight();
    // For a platform-framed window a screen height of 1080 gives 1045.
    return peer->isFramedByPlatform() ? screen - taskBarHeight : screen;
}

// Computes the rectangle from the stored bounds and flags without changing them. The order
// matters: full sizes first, then the cut to the screen, then the centring, which needs the final
// size.
qelRect qelWindow::placeOnScreen(int sw, int sh, int fullHeightCut) const {
    qelRect r(x, y, width, height);
    if (maximized) {
        r = qelRect(0, 0, sw, sh);
    } else {
        if (fullWidth) {
            r.x = 0;
            r.width = sw;
        }
        if (fullHeight) {
            r.y = 0;
            r.height = sh - fullHeightCut;
        }
    }
    // After this cut the centring differences below cannot be negative.
    r.width = std::min(r.width, sw);
    r.height = std::min(r.height, sh);
    auto centredY = [&] {
        // A height of 300 on 1080 gives 390. A height of 1030 gives 25, which is under 31, so the
        // window starts at the top edge.
        const int cy = (sh - r.height) / 2;
        return cy < 31 ? 0 : cy;
    };
    // centered covers both directions and makes the two single-direction flags irrelevant.
    if (centered) {
        r.x = (sw - r.width) / 2;
        r.y = centredY();
    } else if (centerVertically) {
        r.y = centredY();
    } else if (centerHorizontally) {
        r.x = (sw - r.width) / 2;
    }
    return r;
}

// --- mouse routing ---

std::vector<qelComponent*> qelWindow::getCandidates() {
    std::vector<qelComponent*> list;
    if (contentPane) contentPane->collectShowingComponents(list);
    return list;
}

void qelWindow::mousePressed(MouseEvent* e) {
    // Being enabled is not required, so a disabled component still takes the press instead of
    // letting it through to one behind it.
    auto test = [e](qelComponent* c) { return c->isShowing() && inside(c, e); };
    qelComponent* chosen = pick(getCandidates(), true, true, test, test);
    qelComponent* focused = getFocusedComponent();
    // The focused component is told even when the press hits no component at all.
    if (focused && focused != chosen) focused->mousePressedElsewhere();
    if (!chosen) return;
    // Stored before the handler runs, so that forgetComponent can clear it if the handler destroys
    // the component.
    pressedComponent = chosen;
    chosen->handleMousePressed(e);
}

void qelWindow::mouseReleased(MouseEvent* e) {
    if (qelComponent* pressed = pressedComponent) {
        // Cleared before the call, so the handler already finds the press ended. The release goes
        // to the pressed component wherever the pointer is now, even if it has been disabled
        // meanwhile.
        pressedComponent = nullptr;
        pressed->handleMouseReleased(e);
        return;
    }
    auto test = [e](qelComponent* c) { return c->isEnabled() && c->isShowing() && inside(c, e); };
    // A release without a recorded press uses a different search: first to last, and containers
    // are left out.
    if (qelComponent* chosen = pick(getCandidates(), false, false, test, test)) chosen->handleMouseReleased(e);
}

void qelWindow::mouseDoubleClicked(MouseEvent* e) {
    // Unlike a press, a double click passes over a disabled component and may reach an enabled one
    // at the same point.
    auto test = [e](qelComponent* c) { return c->isEnabled() && c->isShowing() && inside(c, e); };
    if (qelComponent* chosen = pick(getCandidates(), true, true, test, test)) chosen->handleMouseDoubleClicked(e);
}

void qelWindow::mouseRightPressed(MouseEvent* e) {
    auto shown = [e](qelComponent* c) { return c->isShowing() && inside(c, e); };
    auto enabledShown = [e](qelComponent* c) { return c->isEnabled() && c->isShowing() && inside(c, e); };
    // A non-container may be disabled and still get the right press; a container must be enabled.
    // pressedComponent is not set, so no later moves are bound to the component.
    if (qelComponent* chosen = pick(getCandidates(), true, true, shown, enabledShown))
        chosen->handleMouseRightPressed(e);
}

void qelWindow::mouseMoved(MouseEvent* e) {
    // While a component is pressed it gets the moves even outside its bounds, and the hover state
    // stays as it was.
    if (pressedComponent) {
        pressedComponent->handleMouseMoved(e);
        return;
    }
    qelComponent* found = contentPane ? contentPane->findComponentAt(e->x, e->y) : nullptr;
    qelComponent* previous = hoveredComponent;
    // forgetComponent clears these when a handler destroys either component.
    pendingHover = found;
    if (found) found->handleMouseMoved(e);
    // The component hovered before gets the event too, so it can see from the position that the
    // pointer has left. The comparison fails if the handler above destroyed it, since
    // forgetComponent has then cleared hoveredComponent.
    if (previous && hoveredComponent == previous) previous->handleMouseMoved(e);
    // Taken from pendingHover and not from found, which may point to a component destroyed by one
    // of the handlers.
    hoveredComponent = pendingHover;
    pendingHover = nullptr;
}

void qelWindow::mouseWheel(MouseEvent* e) {
    if (!contentPane) return;
    // The wheel follows the pointer, not the focus or a pressed component.
    if (qelComponent* found = contentPane->findComponentAt(e->x, e->y)) found->handleMouseWheel(e);
}

// --- keys ---

qelComponent* qelWindow::getFocusedComponent() {
    const int focusedId = getApplication().focusedComponentId;
    // A negative id means no focus. The id is shared by the whole application, so one that belongs
    // to another window is not found in this pane and gives null.
    if (focusedId < 0 || !contentPane) return nullptr;
    return contentPane->findComponentById(focusedId);
}

// The focused component if it is showing and, on request, enabled; otherwise null, and deliverKey
// then drops the key.
qelComponent* qelWindow::focusedFor(bool needEnabled) {
    qelComponent* c = getFocusedComponent();
    if (!c || !c->isShowing() || (needEnabled && !c->isEnabled())) return nullptr;
    return c;
}

namespace {

void deliverKey(qelComponent* c, KeySlot slot, KeyEvent* e) {
    if (c) (c->*slot)(e);
}

}  // namespace

void qelWindow::keyTyped(KeyEvent* e) {
    // keyCode is read as a character here; one that cannot be typed is dropped before the focus is
    // looked up.
    if (!isTypableChar(static_cast<char16_t>(e->keyCode))) return;
    deliverKey(focusedFor(true), &qelComponent::keyTyped, e);
}

// The keys from here to keyEnd also reach a disabled component, as long as it is showing.
void qelWindow::keyUp(KeyEvent* e) { deliverKey(focusedFor(false), &qelComponent::keyUp, e); }
void qelWindow::keyDown(KeyEvent* e) { deliverKey(focusedFor(false), &qelComponent::keyDown, e); }
void qelWindow::keyPageUp(KeyEvent* e) { deliverKey(focusedFor(false), &qelComponent::keyPageUp, e); }
void qelWindow::keyPageDown(KeyEvent* e) { deliverKey(focusedFor(false), &qelComponent::keyPageDown, e); }
void qelWindow::keyLeft(KeyEvent* e) { deliverKey(focusedFor(false), &qelComponent::keyLeft, e); }
void qelWindow::keyRight(KeyEvent* e) { deliverKey(focusedFor(false), &qelComponent::keyRight, e); }
void qelWindow::keyHome(KeyEvent* e) { deliverKey(focusedFor(false), &qelComponent::keyHome, e); }
void qelWindow::keyEnd(KeyEvent* e) { deliverKey(focusedFor(false), &qelComponent::keyEnd, e); }
// From here on the focused component must be enabled as well.
void qelWindow::keyInsert(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyInsert, e); }
void qelWindow::keyDelete(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyDelete, e); }
void qelWindow::keyBackspace(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyBackspace, e); }
void qelWindow::keyF1(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF1, e); }
void qelWindow::keyF2(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF2, e); }
void qelWindow::keyF3(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF3, e); }
void qelWindow::keyF4(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF4, e); }
void qelWindow::keyF5(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF5, e); }
void qelWindow::keyF6(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF6, e); }
void qelWindow::keyF7(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF7, e); }
void qelWindow::keyF8(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF8, e); }
void qelWindow::keyF9(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF9, e); }
void qelWindow::keyF10(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF10, e); }
void qelWindow::keyF11(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF11, e); }
void qelWindow::keyF12(KeyEvent* e) { deliverKey(focusedFor(true), &qelComponent::keyF12, e); }

void qelWindow::keyEnter(KeyEvent* e) {
    // With enterAccepts set the focused component does not see the key, even where acceptPressed
    // is the empty default. keyEscape works the same way with escapeCancels.
    if (enterAccepts) acceptPressed();
    else deliverKey(focusedFor(true), &qelComponent::keyEnter, e);
}

void qelWindow::keyEscape(KeyEvent* e) {
    if (escapeCancels) cancelPressed();
    else deliverKey(focusedFor(true), &qelComponent::keyEscape, e);
}

// --- focus ---

void qelWindow::setFocus(qelComponent* c) {
    if (!c) return;
    FocusEvent event;
    // Both handlers below get this event, so focusLost learns the id of the component that takes
    // over.
    event.commandId = c->getId();
    if (c->hasFocus()) return;
    qelApplication& app = getApplication();
    qelComponent* old = nullptr;
    if (app.focusedComponentId >= 0 && contentPane) old = contentPane->findComponentById(app.focusedComponentId);
    // Both ids change before the handlers run, so a handler that asks for the focus already sees
    // the new component. lastFocusedId lets focusGained come back to it later.
    app.focusedComponentId = c->getId();
    lastFocusedId = c->getId();
    if (old) old->focusLost(&event);
    c->focusGained(&event);
}

int qelWindow::keyTab(KeyEvent* e) {
    const std::vector<qelComponent*> list = getCandidates();
    const int n = static_cast<int>(list.size());
    const int focusedId = getApplication().focusedComponentId;
    FocusEvent event;
    event.commandId = focusedId;
    int start = -1;
    if (focusedId >= 0) {
        const auto it = std::find_if(list.begin(), list.end(), [&](qelComponent* c) { return c->getId() == focusedId; });
        if (it != list.end()) {
            // The focused component may use the key itself; a non-zero result ends the move.
            if ((*it)->keyTab(e)) return 1;
            start = static_cast<int>(it - list.begin());
        }
    }
    if (n < 2) return 1;
    const bool backward = e && e->shiftDown;
    // Without a start the first step must land on an end of the list: forward from -1 to 0,
    // backward from n to n - 1.
    int i = start < 0 ? (backward ? n : -1) : start;
    for (int step = 0; step < n; ++step) {
        // Wraps round: with 5 candidates, forward from 4 gives 0 and backward from 0 gives 4.
        i = backward ? (i - 1 + n) % n : (i + 1) % n;
        // Back at the start, no other component can take the focus and it stays. Without a start
        // the step count ends the loop.
        if (i == start) return 1;
        qelComponent* c = list[i];
        if (c->isFocusable() && c->isEnabled() && c->isShowing()) {
            setFocus(c);
            return 1;
        }
    }
    return 1;
}

// Tries three choices in turn: the application's focused component if it is usable here, the one
// last focused in this window, then the first focusable and enabled candidate. If none fits, the
// focus stays unchanged.
void qelWindow::focusGained(FocusEvent* e) {
    if (qelComponent* c = focusedFor(true)) {
        lastFocusedId = c->getId();
        c->focusGained(e);
        return;
    }
    qelComponent* last = lastFocusedId >= 0 && contentPane ? contentPane->findComponentById(lastFocusedId) : nullptr;
    if (last && last->isShowing() && last->isEnabled() && last->isFocusable()) {
        getApplication().focusedComponentId = last->getId();
        last->focusGained(e);
        return;
    }
    for (qelComponent* c : getCandidates()) {
        if (!c->isFocusable() || !c->isEnabled()) continue;
        lastFocusedId = c->getId();
        getApplication().focusedComponentId = c->getId();
        // This component was newly chosen, so it gets an event with its own id; the two choices
        // above pass on the caller's event.
        FocusEvent event;
        event.commandId = c->getId();
        c->focusGained(&event);
        return;
    }
}

void qelWindow::focusLost(FocusEvent* e) {
    // The focus ids are left as they are, so focusGained can find the same component when the
    // window becomes active again.
    if (qelComponent* c = focusedFor(true)) c->focusLost(e);
}

void qelWindow::windowResized() {
    // Runs over a list collected beforehand, so a component added by a handler is not visited in
    // this round.
    for (qelComponent* c : getCandidates())
        if (c->isEnabled() && c->isShowing()) c->windowResized();
}
