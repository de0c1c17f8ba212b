#pragma once
// The message record of the platform layer: what the SDL translation hands to
// the window procedure, and what tests inject through the dispatcher.

#include <cstdint>

namespace win32 {

// Message numbers, as the window procedure compares them.
constexpr unsigned int WM_CREATE = 0x0001;
constexpr unsigned int WM_DESTROY = 0x0002;
constexpr unsigned int WM_SIZE = 0x0005;
constexpr unsigned int WM_SETFOCUS = 0x0007;
constexpr unsigned int WM_KILLFOCUS = 0x0008;
constexpr unsigned int WM_PAINT = 0x000F;
constexpr unsigned int WM_CLOSE = 0x0010;
constexpr unsigned int WM_QUIT = 0x0012;
constexpr unsigned int WM_ERASEBKGND = 0x0014;
constexpr unsigned int WM_SHOWWINDOW = 0x0018;
constexpr unsigned int WM_GETDLGCODE = 0x0087;
constexpr unsigned int WM_KEYDOWN = 0x0100;
constexpr unsigned int WM_CHAR = 0x0102;
constexpr unsigned int WM_COMMAND = 0x0111;
constexpr unsigned int WM_TIMER = 0x0113;
constexpr unsigned int WM_MOUSEMOVE = 0x0200;
constexpr unsigned int WM_LBUTTONDOWN = 0x0201;
constexpr unsigned int WM_LBUTTONUP = 0x0202;
constexpr unsigned int WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned int WM_RBUTTONDOWN = 0x0204;
constexpr unsigned int WM_RBUTTONUP = 0x0205;
constexpr unsigned int WM_MOUSEWHEEL = 0x020A;

// Virtual-key numbers carried in keyCode.
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18;
constexpr int VK_PAUSE = 19;
constexpr int VK_CAPITAL = 20;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_PRIOR = 33;
constexpr int VK_NEXT = 34;
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_INSERT = 45;
constexpr int VK_DELETE = 46;
constexpr int VK_NUMPAD0 = 96;
constexpr int VK_MULTIPLY = 106;
constexpr int VK_ADD = 107;
constexpr int VK_SUBTRACT = 109;
constexpr int VK_DECIMAL = 110;
constexpr int VK_DIVIDE = 111;
constexpr int VK_F1 = 112;
constexpr int VK_F12 = 123;

// The window procedure's answer to WM_GETDLGCODE.
constexpr long long kDialogCodeAllKeys = 0x87;
// The shutdown timer id: SIGTERM and SIGINT arrive as this timer message.
constexpr std::uint64_t kShutdownTimerId = 0x2614;

// Window styles of the two window kinds.
constexpr unsigned int kDialogStyle = 0x80CD0000u;
constexpr unsigned int kFrameStandardStyle = 0x00CF0000u;
constexpr unsigned int kFrameBorderStyle = 0x00040000u;
constexpr unsigned int kCaptionStyle = 0x00C00000u;
constexpr unsigned int kPopupStyle = 0x80000000u;

// showWindow modes.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

}  // namespace win32

// One platform message. wParam and lParam are packed as the window procedure
// expects them: mouse positions in lParam (x low 16 bits, y high 16 bits, each
// signed), the wheel distance in the high 16 bits of wParam. The key and
// button states are those at the time the message was made.
struct Win32Message {
  unsigned int message = 0;
  std::uint64_t wParam = 0;
  std::int64_t lParam = 0;
  int ctrlDown = 0;
  int shiftDown = 0;
  int leftButtonDown = 0;
  int rightButtonDown = 0;

  static std::int64_t packPoint(int x, int y) {
    return static_cast<std::int64_t>(((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16) |
                                     (static_cast<std::uint32_t>(x) & 0xFFFFu));
  }
  static int lowWord(std::int64_t v) { return static_cast<std::int16_t>(v & 0xFFFF); }
  static int highWord(std::int64_t v) { return static_cast<std::int16_t>((v >> 16) & 0xFFFF); }

  static Win32Message make(unsigned int message, std::uint64_t wParam = 0, std::int64_t lParam = 0) {
    Win32Message m;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    return m;
  }
  // A mouse message at client position (x, y).
  static Win32Message mouse(unsigned int message, int x, int y, int ctrl = 0, int shift = 0) {
    Win32Message m = make(message, 0, packPoint(x, y));
    m.ctrlDown = ctrl;
    m.shiftDown = shift;
    m.leftButtonDown = message == win32::WM_LBUTTONDOWN;
    m.rightButtonDown = message == win32::WM_RBUTTONDOWN;
    return m;
  }
  // A wheel turn at screen position (screenX, screenY); 120 per notch, positive away from the user.
  static Win32Message wheel(int screenX, int screenY, int delta, int ctrl = 0, int shift = 0) {
    Win32Message m = make(win32::WM_MOUSEWHEEL,
                          (static_cast<std::uint64_t>(static_cast<std::uint16_t>(delta)) << 16),
                          packPoint(screenX, screenY));
    m.ctrlDown = ctrl;
    m.shiftDown = shift;
    return m;
  }
  // A key press with a virtual-key number.
  static Win32Message keyDown(int virtualKey, int ctrl = 0, int shift = 0) {
    Win32Message m = make(win32::WM_KEYDOWN, static_cast<std::uint64_t>(virtualKey), 0);
    m.ctrlDown = ctrl;
    m.shiftDown = shift;
    return m;
  }
  // A typed character (Ctrl+letter arrives as the control character 1..26 with ctrl set).
  static Win32Message character(char16_t ch, int ctrl = 0, int shift = 0) {
    Win32Message m = make(win32::WM_CHAR, static_cast<std::uint64_t>(ch), 0);
    m.ctrlDown = ctrl;
    m.shiftDown = shift;
    return m;
  }
};
