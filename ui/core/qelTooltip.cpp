/*
 * Shows one hint text in a pop-up window, paints it through an off-screen buffer and closes it
 * again. show computes the place, creates the platform window and then installs popupProcedure as
 * its message hook, so from there on the messages drive repaint and close. The thin frame is not
 * left to the platform: clientArea reserves one pixel for it, repaint draws it and isFramePress
 * tests against it. The popup object is kept between openings, so an open hint is recognised by
 * its platform window and not by the pointer.
 */
#include "ui/core/qelTooltip.h"

#include <algorithm>

#include "foundation/qelColor.h"
#include "foundation/qelPoint.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32Window.h"

namespace {

constexpr unsigned int kVisibleStyle = 0x10000000u;
constexpr unsigned int kBorderStyle = 0x00800000u;
constexpr int kFontPoints = 9;

// The span of `length` starting at `start`, moved back so that it ends at
// `last` at most and never begins before 0; the result is [lo, hi].
void fitSpan(int start, int length, int last, int& lo, int& hi) {
    // With start 1800, length 300 and last 1919, hi would be 2099; it becomes 1919 and lo 1620. A
    // length of 3000 gives lo 0 and hi 1919, so the span is cut. A negative start moves to 0 and
    // keeps its length if that fits.
    lo = std::max(0, start);
    hi = lo + length - 1;
    if (hi > last) {
        hi = last;
        lo = std::max(0, hi - length + 1);
    }
}

// Only compares addresses and never dereferences the argument, so it may be given a window that
// has been destroyed meanwhile.
int isRegistered(const Win32Window* window) {
    const std::vector<Win32Window*> all = Win32Dispatcher::get().getWindows();
    return window && std::find(all.begin(), all.end(), window) != all.end() ? 1 : 0;
}

}  // namespace

// Defined here because the header only forward-declares the types held by unique_ptr, which must
// be complete at this point.
qelTooltip::qelTooltip() = default;

qelTooltip::~qelTooltip() { close(1); }

qelRect qelTooltip::placeOnScreen(int sx, int sy, int w, int h, int screenWidth, int screenHeight) {
    int left = 0, right = 0, top = 0, bottom = 0;
    fitSpan(sx, w, screenWidth - 1, left, right);
    // The last row is inclusive: on a screen 1080 high the bottom is at most row 1070, so sy 900
    // with h 300 moves to 771.
    fitSpan(sy, h, screenHeight - 10, top, bottom);
    return qelRect(left, top, right - left + 1, bottom - top + 1);
}

int qelTooltip::isVisible() const { return popup && popup->isWindow() ? 1 : 0; }

Win32Window* qelTooltip::getPopupWindow() const { return isVisible() ? popup.get() : nullptr; }

void qelTooltip::show(qelComponent* owner, int px, int py, int w, int h, int borderOnly) {
    if (!owner) return;
    qelWindow* window = owner->getWindow();
    if (!window) return;
    qelWindow* top = window->getTopWindow();
    if (!top) top = window;
    Win32Window* parent = top->getPeer() && top->getPeer()->isWindow() ? top->getPeer() : nullptr;
    // The point counts from the client area of the top window, not from the owner component.
    qelPoint point(px, py);
    top->clientToScreen(&point);
    const qelRect placed = placeOnScreen(point.x, point.y, w, h, Win32Window::getScreenWidth(),
                                         Win32Window::getScreenHeight());
    // An open hint keeps its window and screenRect; the place just computed is dropped.
    if (isVisible()) return;
    popupTemplate = std::make_unique<PopupTemplate>();
    popupTemplate->style = win32::kPopupStyle | kVisibleStyle |
                           (borderOnly ? kBorderStyle : win32::kFrameStandardStyle);
    popupTemplate->title = u"My Dialog";
    if (!popup) popup = std::make_unique<Win32Window>();
    // On failure screenRect still holds the place of the last hint that opened.
    if (!popup->createNativeWindow(popupTemplate->title, popupTemplate->style, parent)) {
        popupTemplate.reset();
        return;
    }
    screenRect = placed;
    popup->setMessageHook([this](const Win32Message& m) { return popupProcedure(m); });
    buffer = std::make_unique<qelBackBuffer>();
    // The buffer is attached before the window is moved and shown, so a size or paint message from
    // those calls can already be drawn.
    buffer->attachWindow(popup.get());
    popup->moveWindow(screenRect.x, screenRect.y, screenRect.width, screenRect.height);
    popup->showWindow(win32::SW_SHOW);
}

// Owner and focus state are read first, while the platform window still exists. The hook goes
// before the window, so messages sent during the teardown do not come back into close through
// popupProcedure.
void qelTooltip::close(int freeTemplate) {
    if (!isVisible()) return;
    Win32Window* owner = popup->getOwner();
    const int hadFocus = popup->hasPlatformFocus();
    popup->setMessageHook({});
    if (buffer) buffer->releaseWindow();
    buffer.reset();
    // The pop-up has no framework window: it goes without the destroy path,
    // which would end the program for such a window.
    popup->discardNativeWindow();
    if (freeTemplate) popupTemplate.reset();
    // Closed by its own keys, the hint hands the focus back to its owner.
    if (hadFocus && isRegistered(owner)) owner->setFocus();
}

qelRect qelTooltip::clientArea() const {
    qelRect r(0, 0, popup ? popup->getClientWidth() : 0, popup ? popup->getClientHeight() : 0);
    // The platform's caption style contains the border bit, so that bit alone also matches a
    // captioned window. Only border without full caption counts as framed: a client of 300 x 300
    // then becomes (1, 1, 298, 298).
    const int framed = popupTemplate && (popupTemplate->style & kBorderStyle) &&
                       (popupTemplate->style & win32::kCaptionStyle) != win32::kCaptionStyle;
    if (framed) r = qelRect(1, 1, std::max(0, r.width - 2), std::max(0, r.height - 2));
    return r;
}

int qelTooltip::isFramePress(const Win32Message& m) const {
    const qelRect inner = clientArea();
    const int x = Win32Message::lowWord(m.lParam);
    const int y = Win32Message::highWord(m.lParam);
    return inner.contains(x, y) ? 0 : 1;
}

void qelTooltip::paint(qelDrawable* g, const qelRect& client) {
    if (!g) return;
    g->setFont(defaultFontName(), kFontPoints, 0, 0, 0);
    // The fill is one pixel larger than the client on the right and bottom and so covers the frame
    // there; repaint therefore draws the frame after this call.
    g->fillRectWithColor(qelRect(client.x, client.y, client.width + 1, client.height + 1), qelColor(255, 255, 255));
    if (!text.isEmpty()) g->drawTextAligned(text, client, 4);
}

void qelTooltip::repaint() {
    if (!isVisible() || !buffer) return;
    const int w = popup->getClientWidth();
    const int h = popup->getClientHeight();
    qelDrawable* g = buffer->getGraphics(w, h);
    const qelRect client = clientArea();
    paint(g, client);
    // clientArea starts at x 1 only for a border-only pop-up, so a positive x means that the frame
    // has to be drawn.
    if (client.x > 0) g->drawRectWithColor(qelRect(0, 0, w, h), defaultBorderColor());
    buffer->present(0, 0, w, h);
}

long long qelTooltip::popupProcedure(const Win32Message& m) {
    switch (m.message) {
        case win32::WM_SIZE:
        case win32::WM_PAINT:
            repaint();
            return 0;
        case win32::WM_KILLFOCUS:
        case win32::WM_CLOSE:
            close(1);
            return 0;
        case win32::WM_KEYDOWN:
            if (static_cast<int>(m.wParam) == win32::VK_ESCAPE) close(1);
            return 0;
        case win32::WM_LBUTTONDOWN:
        case win32::WM_LBUTTONDBLCLK:
            if (isFramePress(m)) {
                close(1);
            } else {
                // With the focus taken, the pop-up receives Escape, and a later loss of the focus
                // closes it.
                popup->setFocus();
            }
            return 0;
        case win32::WM_RBUTTONDOWN:
            if (isFramePress(m)) close(1);
            return 0;
        // Asks for all keys, so that dialog key handling leaves Escape to the pop-up.
        case win32::WM_GETDLGCODE:
            return win32::kDialogCodeAllKeys;
        default:
            return 0;
    }
}
