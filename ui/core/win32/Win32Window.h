#pragma once
// The platform peer of a framework window: one SDL window, its handles, its
// title and the screen image the window's back buffer is presented to.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/core/win32/Win32Message.h"

typedef struct _cairo_surface cairo_surface_t;

class qelString;
class qelPoint;
class qelRect;
class qelWindow;

class Win32Window {
 public:
  Win32Window();
  virtual ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // --- the peer's operations ---
  void hideCaret();
  void clientToScreen(qelPoint* point);
  void screenToClient(qelPoint* point);
  void clientToScreen(qelPoint& point) { clientToScreen(&point); }
  void screenToClient(qelPoint& point) { screenToClient(&point); }
  void getMousePosition(int* x, int* y);
  // 2 move, 3 hand, 4 wait, 5/9 NW-SE, 6/10 N-S, 7/11 NE-SW, 8/12 W-E, else the arrow.
  void setCursor(int code);
  // The real client size (0 when the platform window does not exist).
  int getClientWidth();
  int getClientHeight();
  // x = y = 0 and the client size; unchanged when the platform window does not exist.
  void getClientRect(qelRect& rect);
  void getClientRect(qelRect* rect);
  void setTitle(const qelString& text);
  qelString getTitle() const;
  void* getInstanceHandle() const { return instanceHandle; }
  void setInstanceHandle(void* handle) { instanceHandle = handle; }
  void* getNativeHandle() const { return nativeHandle; }
  void setNativeHandle(void* handle) { nativeHandle = handle; }

  // --- platform calls the window classes make (CreateWindow, ShowWindow ...) ---
  // Creates the platform window, hidden, at (100, 100) with 100 x 100; style is
  // win32::kDialogStyle, kFrameStandardStyle or kFrameBorderStyle; a dialog names
  // its owner. Answers 1, or 0 when the platform cannot make a window.
  int createNativeWindow(const qelString& title, unsigned int style, Win32Window* owner);
  // DestroyWindow: the procedure receives WM_DESTROY, then the window is gone.
  void destroyNativeWindow();
  // Removes the platform window without any message (its framework window is going away).
  void discardNativeWindow();
  // IsWindow, IsWindowVisible.
  int isWindow() const { return nativeHandle != nullptr; }
  int isVisible() const;
  // MoveWindow: client position and size.
  void moveWindow(int x, int y, int width, int height);
  // ShowWindow with a win32::SW_* mode, followed by an immediate paint (UpdateWindow).
  void showWindow(int mode);
  int isMaximized() const;
  int isMinimized() const;
  // EnableWindow: a disabled window gets no input and no close requests.
  void enableWindow(int enabled);
  int isEnabled() const { return enabled; }
  // BringWindowToTop and SetFocus.
  void bringToTop();
  void setFocus();
  int hasPlatformFocus() const;
  // SetCapture / ReleaseCapture.
  void setCapture();
  void releaseCapture();
  // The window's user data slot: the framework window it belongs to.
  void setUserData(qelWindow* window) { userData = window; }
  qelWindow* getUserData() const { return userData; }
  Win32Window* getOwner() const { return owner; }
  // A window of the platform layer itself (a pop-up menu) handles its messages here
  // instead of through a framework window.
  void setMessageHook(std::function<long long(const Win32Message&)> hook) { messageHook = std::move(hook); }
  const std::function<long long(const Win32Message&)>& getMessageHook() const { return messageHook; }
  // Loads a picture file and sets it as the window icon; 1 on success.
  int setIcon(const qelString& iconPath);
  // The window title as given to the platform (empty while not shown).
  std::string getPlatformTitle() const;

  // Shows a rectangle of an ARGB32 image surface at the same place of the
  // window. The copy waits, the image kept, until copyWaiting: what one
  // message paints reaches the screen image in one copy of each rectangle
  // it presented (the same rectangle presented twice is copied once), from
  // the image as it stands by then.
  void presentPixels(cairo_surface_t* image, int x, int y, int width, int height);
  // Copies what waits into the window's screen image; called by the
  // dispatcher when a message's handling ends.
  void copyWaiting();
  // Copies what waits, then pushes the rectangles copied since the last
  // flush to the screen; called by the dispatcher when a round of its loop
  // ends and wherever the program waits.
  void flushScreen();
  // Saves the window's screen image, with what waits copied into it, as PNG;
  // 1 on success (tests).
  int saveScreenPng(const char* path);

  // The client area's origin on the screen (0, 0 without a platform window).
  void getScreenPosition(int* x, int* y) const;

  // The SDL window id of the platform window (0 without one).
  std::uint32_t getPlatformId() const { return platformId; }

  // 1 when the platform draws the window's title bar and frame: on X11 only
  // while a window manager runs (a till runs none); other drivers show the
  // system's frame or nothing anyone sees. A test may fix the answer (-1: ask the platform).
  int isFramedByPlatform() const;
  static void setFramedByPlatformForTests(int framed);

  // GetSystemMetrics SM_CXSCREEN / SM_CYSCREEN (a test may fix them).
  static int getScreenWidth();
  static int getScreenHeight();
  static void setScreenSizeForTests(int width, int height);

  // The window procedure shared by the two window classes.
  static long long windowProcedure(Win32Window* window, const Win32Message& message);

 private:
  struct Box {
    int left, top, right, bottom;  // right and bottom exclusive
  };
  // Adds a box to a list; boxes whose union is a box itself (one holds the
  // other, or they line up edge to edge) become that union.
  static void addBox(std::vector<Box>& boxes, Box box);
  void dropWaiting();

  int caretShown = 0;
  std::u16string title;
  void* instanceHandle = nullptr;
  void* nativeHandle = nullptr;

  qelWindow* userData = nullptr;
  std::function<long long(const Win32Message&)> messageHook;
  Win32Window* owner = nullptr;
  std::uint32_t platformId = 0;
  int enabled = 1;
  int capturing = 0;
  // The image whose rectangles wait to be copied (referenced), the
  // rectangles, and those copied but not yet pushed to the screen.
  cairo_surface_t* waitingImage = nullptr;
  std::vector<Box> waiting;
  std::vector<Box> unpushed;
};
