/*
 * Runs a popup as a platform window with its own back buffer and turns the window's messages into
 * listener calls. create makes both and hooks handle into the window; destroy undoes this and also
 * runs before a new create and on destruction. Without a window the other operations do nothing or
 * report an empty state.
 */
#include "ui/core/qelPopupWindow.h"

#include <cstdint>

#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelPopupWindowListener.h"
#include "ui/core/qelWindow.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32Window.h"

qelPopupWindow::qelPopupWindow(qelPopupWindowListener& listener) : listener(listener) {}

qelPopupWindow::~qelPopupWindow() { destroy(); }

bool qelPopupWindow::create(qelWindow* owner, bool plain) {
    destroy();
    peer = std::make_unique<Win32Window>();
    const unsigned int style = plain ? win32::kPopupStyle : (win32::kPopupStyle | win32::kCaptionStyle);
    if (!peer->createNativeWindow(qelString(u"My Dialog"), style, owner ? owner->getPeer() : nullptr)) {
        // destroy uses buffer whenever peer is set, so peer must not outlive a failed creation,
        // which has no buffer yet.
        peer.reset();
        return false;
    }
    buffer = std::make_unique<qelBackBuffer>();
    buffer->attachWindow(peer.get());
    peer->setMessageHook([this](const Win32Message& m) { return handle(m); });
    return true;
}

void qelPopupWindow::destroy() {
    if (!peer) return;
    // Emptying peer first makes a nested destroy, called by a listener during teardown, return at
    // once. The hook stays set until the native window is gone.
    std::unique_ptr<Win32Window> gone = std::move(peer);
    buffer->releaseWindow();
    gone->destroyNativeWindow();
    gone->setMessageHook({});
    buffer.reset();
}

void qelPopupWindow::place(const qelRect& onScreen) {
    if (peer) peer->moveWindow(onScreen.x, onScreen.y, onScreen.width, onScreen.height);
}

void qelPopupWindow::show() {
    if (peer) peer->showWindow(win32::SW_SHOW);
}

void qelPopupWindow::setFocus() {
    if (peer) peer->setFocus();
}

bool qelPopupWindow::isShowing() const { return peer && peer->isWindow() && peer->isVisible(); }

qelRect qelPopupWindow::getClientRect() const {
    qelRect client;
    if (peer) peer->getClientRect(client);
    return client;
}

qelRect qelPopupWindow::screenRect() { return qelRect(0, 0, Win32Window::getScreenWidth(), Win32Window::getScreenHeight()); }

long long qelPopupWindow::handle(const Win32Message& m) {
    switch (m.message) {
        case win32::WM_GETDLGCODE:
            return win32::kDialogCodeAllKeys;
        case win32::WM_PAINT:
        // A resize repaints through the same listener call as a paint.
        case win32::WM_SIZE:
            listener.popupPaint();
            return 0;
        case win32::WM_KILLFOCUS:
            listener.popupFocusLost();
            return 0;
        case win32::WM_CLOSE:
            // Nothing is closed here; the listener decides whether to call destroy.
            listener.popupCloseAsked();
            return 0;
        case win32::WM_KEYDOWN:
            listener.popupKeyDown(static_cast<int>(m.wParam));
            return 0;
        case win32::WM_LBUTTONDOWN:
        // The second press of a double click arrives as this message, so it counts as an ordinary
        // press.
        case win32::WM_LBUTTONDBLCLK:
            listener.popupPress(Win32Message::lowWord(m.lParam), Win32Message::highWord(m.lParam));
            return 0;
        case win32::WM_LBUTTONUP:
            listener.popupRelease();
            return 0;
        case win32::WM_MOUSEWHEEL:
            // Whole steps are passed on: 240 gives 2, 60 gives 0.
            listener.popupWheel(Win32Message::highWord(static_cast<std::int64_t>(m.wParam)) / 120);
            return 0;
        default:
            return 0;
    }
}
