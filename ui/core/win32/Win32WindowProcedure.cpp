// The window procedure shared by the framework's two window classes: turns
// each platform message into an event and calls the matching operation of
// the framework window the platform window belongs to.

#include "ui/core/win32/Win32Window.h"

#include "foundation/qelApplication.h"
#include "foundation/qelPoint.h"
#include "foundation/qelRect.h"
#include "foundation/qelServices.h"
#include "foundation/qelString.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/FocusEvent.h"
#include "ui/core/KeyEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelWindow.h"
#include "ui/core/win32/Win32Dispatcher.h"

namespace {

// Common set-up of key, mouse and command events.
void setUpEvent(Event& e, qelWindow* w, Win32Window* peer, const Win32Message& m) {
  // A default only: WM_COMMAND replaces it with the command's own number.
  e.commandId = w->getId();
  e.nativeWindow = peer->getNativeHandle();
  e.ctrlDown = m.ctrlDown ? 1 : 0;
  e.shiftDown = m.shiftDown ? 1 : 0;
}

// Takes client coordinates and derives the screen ones: with the client area at (100, 100), (12,
// 8) gives (112, 108) as the screen position.
void setPosition(MouseEvent& e, Win32Window* peer, int x, int y) {
  e.x = x;
  e.y = y;
  qelPoint p;
  p.x = x;
  p.y = y;
  peer->clientToScreen(&p);
  e.screenX = p.x;
  e.screenY = p.y;
}

// The about box of Ctrl+Shift+H.
void showAboutBox(qelWindow* w) {
  auto& box = messageServices().messageBox;
  const qelString text(u"Windowing framework: components, windows, dialogs and drawing on SDL, cairo and pango.");
  const qelString title(u"About");
  // Without an installed message box service the text goes to the application log.
  if (box) {
    box(w, text, title, qelMessageInformation);
  } else {
    getApplication().appendLog(title + u": " + text);
  }
}

// Gives each known key to its own operation of the window. -1 means no operation exists for the
// key; windowProcedure turns that into 0.
long long handleKeyDown(qelWindow* w, Win32Window* peer, const Win32Message& m) {
  KeyEvent e;
  setUpEvent(e, w, peer, m);
  e.keyCode = static_cast<int>(m.wParam);
  switch (e.keyCode) {
    case win32::VK_TAB: w->keyTab(&e); return 0;
    case win32::VK_UP: w->keyUp(&e); return 0;
    case win32::VK_DOWN: w->keyDown(&e); return 0;
    case win32::VK_PRIOR: w->keyPageUp(&e); return 0;
    case win32::VK_NEXT: w->keyPageDown(&e); return 0;
    case win32::VK_LEFT: w->keyLeft(&e); return 0;
    case win32::VK_RIGHT: w->keyRight(&e); return 0;
    case win32::VK_HOME: w->keyHome(&e); return 0;
    case win32::VK_END: w->keyEnd(&e); return 0;
    case win32::VK_INSERT: w->keyInsert(&e); return 0;
    case win32::VK_DELETE: w->keyDelete(&e); return 0;
    case win32::VK_BACK: w->keyBackspace(&e); return 0;
    case win32::VK_RETURN: w->keyEnter(&e); return 0;
    case win32::VK_ESCAPE: w->keyEscape(&e); return 0;
    // Relies on the function key codes being consecutive, so F11 is VK_F1 + 10.
    case win32::VK_F1 + 0: w->keyF1(&e); return 0;
    case win32::VK_F1 + 1: w->keyF2(&e); return 0;
    case win32::VK_F1 + 2: w->keyF3(&e); return 0;
    case win32::VK_F1 + 3: w->keyF4(&e); return 0;
    case win32::VK_F1 + 4: w->keyF5(&e); return 0;
    case win32::VK_F1 + 5: w->keyF6(&e); return 0;
    case win32::VK_F1 + 6: w->keyF7(&e); return 0;
    case win32::VK_F1 + 7: w->keyF8(&e); return 0;
    case win32::VK_F1 + 8: w->keyF9(&e); return 0;
    case win32::VK_F1 + 9: w->keyF10(&e); return 0;
    case win32::VK_F1 + 10: w->keyF11(&e); return 0;
    case win32::VK_F12:
      // With Ctrl and Shift held the window never sees F12, even when no export service is
      // installed.
      if (m.ctrlDown && m.shiftDown) {
        if (windowServices().databaseExport) windowServices().databaseExport(w);
      } else {
        w->keyF12(&e);
      }
      return 0;
    default:
      return -1;
  }
}

long long handleChar(qelWindow* w, Win32Window* peer, const Win32Message& m) {
  KeyEvent e;
  setUpEvent(e, w, peer, m);
  // With Ctrl held, code 8 becomes 72, the letter H, whatever the state of Shift; the about box
  // test below depends on that. Without Ctrl, 8 stays 8.
  int code = static_cast<int>(m.wParam);
  // Ctrl turns the control characters 1..26 back into their letters.
  if (m.ctrlDown && code >= 1 && code <= 26) code += 64;
  e.keyCode = code;
  e.keyChar = static_cast<char16_t>(code);
  if (m.ctrlDown && m.shiftDown && code == 'H') {
    showAboutBox(w);
    return 0;
  }
  w->keyTyped(&e);
  return 0;
}

// Also reached by any message windowProcedure has no case for, so the -1 at the end is an ordinary
// outcome.
long long handleMouse(qelWindow* w, Win32Window* peer, const Win32Message& m) {
  MouseEvent e;
  setUpEvent(e, w, peer, m);
  if (m.message == win32::WM_MOUSEWHEEL) {
    qelPoint p;
    // The wheel message carries screen coordinates, the other mouse messages client ones. With the
    // client area at (100, 100), a wheel turn at (150, 130) becomes (50, 30), and setPosition then
    // works out (150, 130) again for the screen fields.
    p.x = Win32Message::lowWord(m.lParam);
    p.y = Win32Message::highWord(m.lParam);
    peer->screenToClient(&p);
    setPosition(e, peer, p.x, p.y);
    // The high word is signed: 0xFF88 becomes -120, a turn the other way.
    e.wheelDelta = static_cast<std::int16_t>((m.wParam >> 16) & 0xFFFF);
    w->handleMouseWheel(&e);
    return 1;
  }
  setPosition(e, peer, Win32Message::lowWord(m.lParam), Win32Message::highWord(m.lParam));
  switch (m.message) {
    case win32::WM_MOUSEMOVE:
      e.leftButtonDown = m.leftButtonDown ? 1 : 0;
      e.rightButtonDown = m.rightButtonDown ? 1 : 0;
      w->handleMouseMoved(&e);
      return 0;
    case win32::WM_LBUTTONDOWN:
      // Focus moves before the press is delivered, so the handler already runs with this window
      // focused.
      peer->setFocus();
      e.button = 1;
      w->handleMousePressed(&e);
      // Taken after the handler; if that closed the platform window, setCapture finds no handle
      // and does nothing. While it holds, a drag that leaves the window is still reported.
      peer->setCapture();
      return 0;
    case win32::WM_LBUTTONUP:
      // Given up first, so whatever the handler starts does not run under this window's capture.
      peer->releaseCapture();
      w->handleMouseReleased(&e);
      return 0;
    case win32::WM_LBUTTONDBLCLK:
      e.button = 2;
      w->handleMouseDoubleClicked(&e);
      return 0;
    case win32::WM_RBUTTONDOWN:
      // Right presses carry 1 just like left ones; the operation called tells them apart. They
      // neither move the focus nor capture the mouse.
      e.button = 1;
      w->handleMouseRightPressed(&e);
      return 0;
    default:
      return -1;
  }
}

// The paths for a platform window that has no framework window (yet).
long long withoutWindow(Win32Window* peer, const Win32Message& m) {
  switch (m.message) {
    case win32::WM_DESTROY:
      // With no framework window to tell, losing the platform window ends the message loop.
      Win32Dispatcher::get().postQuit(0);
      return 0;
    case win32::WM_CLOSE:
      // This sends WM_DESTROY, which comes back to the case above and posts the quit.
      peer->destroyNativeWindow();
      return 0;
    case win32::WM_GETDLGCODE:
      return win32::kDialogCodeAllKeys;
    default:
      return 0;
  }
}

}  // namespace

// A message hook comes first and takes every message, then the paths without a framework window,
// then the window's own operations. The helpers' negative answers are turned into 0 before
// returning.
long long Win32Window::windowProcedure(Win32Window* peer, const Win32Message& m) {
  if (!peer) return 0;
  if (peer->getMessageHook()) {
    // Called through a copy, so the function stays alive even if the hook is replaced or the peer
    // goes away during the call.
    auto hook = peer->getMessageHook();
    return hook(m);
  }
  qelWindow* w = peer->getUserData();
  if (!w) return withoutWindow(peer, m);
  switch (m.message) {
    case win32::WM_CREATE:
    case win32::WM_ERASEBKGND:
    case win32::WM_SHOWWINDOW:
      return 0;
    case win32::WM_GETDLGCODE:
      return win32::kDialogCodeAllKeys;
    case win32::WM_DESTROY:
      w->windowDestroyed();
      return 0;
    case win32::WM_SIZE: {
      qelRect r;
      peer->getClientRect(r);
      // A size the window was already painted at (the platform reports the
      // sizing of a window before it was shown) needs no new paint; the
      // painted picture is put on the screen again.
      const bool unchanged = w->isPainted() && w->getX() == r.x && w->getY() == r.y &&
                             w->getWidth() == r.width && w->getHeight() == r.height;
      // The comparison above must come before these two calls, which overwrite the old position
      // and size it reads.
      w->setPosition(r.x, r.y);
      w->setSize(r.width, r.height);
      // Called even when the size is unchanged; only the choice between presenting and repainting
      // depends on that.
      w->windowResized();
      if (unchanged)
        w->present(r.x, r.y, r.width, r.height);
      else
        w->repaint();
      return 0;
    }
    case win32::WM_SETFOCUS: {
      FocusEvent e;
      e.commandId = w->getId();
      e.nativeWindow = peer->getNativeHandle();
      e.gainingWindow = peer->getNativeHandle();
      // Here wParam names the window losing the focus, in WM_KILLFOCUS the one gaining it. The
      // handle travels as an integer, and 0 becomes null.
      e.losingWindow = reinterpret_cast<void*>(static_cast<std::uintptr_t>(m.wParam));
      w->focusGained(&e);
      return 0;
    }
    case win32::WM_KILLFOCUS: {
      FocusEvent e;
      e.commandId = w->getId();
      e.nativeWindow = peer->getNativeHandle();
      e.gainingWindow = reinterpret_cast<void*>(static_cast<std::uintptr_t>(m.wParam));
      e.losingWindow = peer->getNativeHandle();
      w->focusLost(&e);
      return 0;
    }
    case win32::WM_PAINT:
      w->repaint();
      return 0;
    case win32::WM_CLOSE:
      // Only passes the request on; nothing is destroyed here, so the framework window decides.
      w->closeRequested();
      return 0;
    case win32::WM_KEYDOWN: {
      const long long r = handleKeyDown(w, peer, m);
      return r < 0 ? 0 : r;
    }
    case win32::WM_CHAR:
      return handleChar(w, peer, m);
    case win32::WM_COMMAND: {
      ActionEvent e;
      setUpEvent(e, w, peer, m);
      // The low 16 bits are the command, so 0x10005 gives 5.
      e.commandId = static_cast<std::int64_t>(m.wParam & 0xFFFF);
      e.sourceId = -1;
      w->actionPerformed(&e);
      return 0;
    }
    case win32::WM_TIMER:
      // Other timers are ignored.
      if (m.wParam == win32::kShutdownTimerId) getApplication().closeAllWindows();
      return 0;
    default: {
      const long long r = handleMouse(w, peer, m);
      return r < 0 ? 0 : r;
    }
  }
}
