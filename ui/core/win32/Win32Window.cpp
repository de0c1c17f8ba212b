/*
 * Wraps one SDL window behind calls shaped like the Windows API and carries painted pixels to it
 * in three stages. Boxes of a cairo image are queued first, then copied into SDL's window surface,
 * then pushed to the display, so several paints can share one copy and one push. The native handle
 * is the state everything hangs on: creation sets it, discarding clears it, and without it the
 * window operations do nothing or answer an empty value. Focus, registration and messages go
 * through the shared dispatcher, which therefore has to be initialized before a window can be
 * made.
 */
#include "ui/core/win32/Win32Window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "foundation/qelPoint.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32ImageLibrary.h"
#include "ui/core/win32/Win32XDisplay.h"

namespace {

// The program's instance handle: any stable address will do.
int gProgramInstance = 0;

// The two sizes count as fixed when above 0, the frame answer when it is 0 or more; that is why
// its resting value is -1, since 0 is a real answer there.
int gTestScreenWidth = 0;
int gTestFramedByPlatform = -1;
int gTestScreenHeight = 0;

SDL_Window* sdl(void* handle) { return static_cast<SDL_Window*>(handle); }

SDL_SystemCursor cursorFor(int code) {
  switch (code) {
    case 2: return SDL_SYSTEM_CURSOR_SIZEALL;
    case 3: return SDL_SYSTEM_CURSOR_HAND;
    case 4: return SDL_SYSTEM_CURSOR_WAIT;
    case 5: case 9: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case 6: case 10: return SDL_SYSTEM_CURSOR_SIZENS;
    case 7: case 11: return SDL_SYSTEM_CURSOR_SIZENESW;
    case 8: case 12: return SDL_SYSTEM_CURSOR_SIZEWE;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

// The system cursors, made once.
SDL_Cursor* systemCursor(SDL_SystemCursor id) {
  // Indexed by SDL's cursor id. A null slot means not made yet or failed, so a failed creation is
  // tried again at the next request.
  static SDL_Cursor* cursors[SDL_NUM_SYSTEM_CURSORS] = {};
  if (!cursors[id]) cursors[id] = SDL_CreateSystemCursor(id);
  return cursors[id];
}

}  // namespace

Win32Window::Win32Window() : instanceHandle(&gProgramInstance) {}

Win32Window::~Win32Window() {
  // The close routines destroy the platform window; one left over is removed quietly.
  discardNativeWindow();
  // discardNativeWindow returns before its own unregister call when there is no native handle;
  // this call covers a peer in that state.
  Win32Dispatcher::get().unregisterWindow(this);
}

// Can be called repeatedly, as a null handle ends it at once. Title, user data, message hook and
// enabled state survive, so createNativeWindow can give the same peer a new platform window
// afterwards.
void Win32Window::discardNativeWindow() {
  if (!nativeHandle) return;
  releaseCapture();
  // The dispatcher lets go of the peer while handle and id are still set, before SDL destroys the
  // window behind them.
  Win32Dispatcher::get().unregisterWindow(this);
  SDL_DestroyWindow(sdl(nativeHandle));
  nativeHandle = nullptr;
  platformId = 0;
  owner = nullptr;
  // Boxes still queued are dropped uncopied, since their target surface went with the window; this
  // also gives back the reference on the cairo image.
  dropWaiting();
  unpushed.clear();
}

void Win32Window::hideCaret() {
  // The platform caret is never shown; there is nothing to hide.
  if (caretShown) caretShown = 0;
}

// Both pointers are written without a test, so callers must pass two valid ones.
void Win32Window::getScreenPosition(int* x, int* y) const {
  *x = 0;
  *y = 0;
  if (nativeHandle) SDL_GetWindowPosition(sdl(nativeHandle), x, y);
}

// With the client area at (100, 100) on the screen, the point (5, 7) becomes (105, 107). Without a
// platform window the point stays as it was.
void Win32Window::clientToScreen(qelPoint* point) {
  if (!point || !nativeHandle) return;
  int wx = 0, wy = 0;
  getScreenPosition(&wx, &wy);
  point->x += wx;
  point->y += wy;
}

void Win32Window::screenToClient(qelPoint* point) {
  if (!point || !nativeHandle) return;
  int wx = 0, wy = 0;
  getScreenPosition(&wx, &wy);
  point->x -= wx;
  point->y -= wy;
}

// Needs both pointers: if one is null, the other receives 0 and not the position. The result is
// relative to the client area, so it is negative when the pointer is left of or above it.
void Win32Window::getMousePosition(int* x, int* y) {
  if (x) *x = 0;
  if (y) *y = 0;
  if (!nativeHandle || !x || !y) return;
  int sx = 0, sy = 0, wx = 0, wy = 0;
  Win32Dispatcher::get().getPointerPosition(&sx, &sy);
  getScreenPosition(&wx, &wy);
  *x = sx - wx;
  *y = sy - wy;
}

void Win32Window::setCursor(int code) {
  if (!Win32Dispatcher::get().isInitialized()) return;
  // If SDL cannot make the cursor, the current one stays.
  if (SDL_Cursor* c = systemCursor(cursorFor(code))) SDL_SetCursor(c);
}

int Win32Window::getClientWidth() {
  if (!nativeHandle) return 0;
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl(nativeHandle), &w, &h);
  return w;
}

int Win32Window::getClientHeight() {
  if (!nativeHandle) return 0;
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl(nativeHandle), &w, &h);
  return h;
}

void Win32Window::getClientRect(qelRect& rect) {
  if (!nativeHandle) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl(nativeHandle), &w, &h);
  rect.setBounds(0, 0, w, h);
}

void Win32Window::getClientRect(qelRect* rect) {
  if (rect) getClientRect(*rect);
}

// The text is always stored, but SDL gets it here only while the window is visible. A title set on
// a hidden window reaches SDL when showWindow next shows it. A null string counts as empty.
void Win32Window::setTitle(const qelString& text) {
  const char16_t* s = text.cStr();
  title.assign(s ? s : u"");
  if (nativeHandle && isVisible()) SDL_SetWindowTitle(sdl(nativeHandle), wideToUtf8(title).c_str());
}

qelString Win32Window::getTitle() const { return qelString(title.c_str()); }

std::string Win32Window::getPlatformTitle() const {
  if (!nativeHandle) return std::string();
  const char* t = SDL_GetWindowTitle(sdl(nativeHandle));
  return t ? std::string(t) : std::string();
}

int Win32Window::createNativeWindow(const qelString& text, unsigned int style, Win32Window* ownerWindow) {
  // An existing window is kept and counts as success; the title, style and owner passed in are
  // then ignored.
  if (nativeHandle) return 1;
  Win32Dispatcher& d = Win32Dispatcher::get();
  if (!d.initialize()) return 0;
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
  // Compared with the whole mask, so a style holding just some of the caption bits still gives a
  // borderless window.
  if ((style & win32::kCaptionStyle) != win32::kCaptionStyle) flags |= SDL_WINDOW_BORDERLESS;
  if (ownerWindow && (style & win32::kPopupStyle)) flags |= SDL_WINDOW_SKIP_TASKBAR;
  const char16_t* s = text.cStr();
  title.assign(s ? s : u"");
  SDL_Window* w = SDL_CreateWindow(wideToUtf8(title).c_str(), 100, 100, 100, 100, flags);
  if (!w) return 0;
  nativeHandle = w;
  platformId = SDL_GetWindowID(w);
  owner = ownerWindow;
  // The owner is remembered even when it has no platform window; only the modal link needs both
  // handles.
  if (owner && owner->nativeHandle) SDL_SetWindowModalFor(w, sdl(owner->nativeHandle));
  // Registered last, when handle, id and owner are in place.
  d.registerWindow(this);
  return 1;
}

// Focus and capture are given up first, then WM_DESTROY goes out while the handle is still valid,
// so its handler can still query the window. If that handler has already discarded the window, the
// final call finds no handle and returns.
void Win32Window::destroyNativeWindow() {
  if (!nativeHandle) return;
  Win32Dispatcher& d = Win32Dispatcher::get();
  if (d.getFocusWindow() == this) d.setFocusWindow(nullptr);
  releaseCapture();
  d.sendMessage(this, Win32Message::make(win32::WM_DESTROY));
  discardNativeWindow();
}

int Win32Window::isVisible() const {
  return nativeHandle && (SDL_GetWindowFlags(sdl(nativeHandle)) & SDL_WINDOW_SHOWN) ? 1 : 0;
}

int Win32Window::isMaximized() const {
  return nativeHandle && (SDL_GetWindowFlags(sdl(nativeHandle)) & SDL_WINDOW_MAXIMIZED) ? 1 : 0;
}

int Win32Window::isMinimized() const {
  return nativeHandle && (SDL_GetWindowFlags(sdl(nativeHandle)) & SDL_WINDOW_MINIMIZED) ? 1 : 0;
}

void Win32Window::moveWindow(int x, int y, int width, int height) {
  if (!nativeHandle) return;
  SDL_SetWindowPosition(sdl(nativeHandle), x, y);
  // SDL refuses sizes below 1 and would keep the old size, so a request for 0 x -5 becomes 1 x 1.
  SDL_SetWindowSize(sdl(nativeHandle), std::max(1, width), std::max(1, height));
}

// Hiding and minimizing return early; the other modes go on to set the title, take the focus and
// paint.
void Win32Window::showWindow(int mode) {
  if (!nativeHandle) return;
  SDL_Window* w = sdl(nativeHandle);
  switch (mode) {
    case win32::SW_HIDE:
      SDL_HideWindow(w);
      return;
    case win32::SW_MINIMIZE:
    case win32::SW_SHOWMINIMIZED:
      SDL_MinimizeWindow(w);
      return;
    case win32::SW_MAXIMIZE:
      SDL_ShowWindow(w);
      SDL_MaximizeWindow(w);
      break;
    case win32::SW_RESTORE:
      SDL_ShowWindow(w);
      SDL_RestoreWindow(w);
      break;
    default:
      SDL_ShowWindow(w);
      break;
  }
  // Delivers a title that setTitle could only store while the window was hidden.
  SDL_SetWindowTitle(w, wideToUtf8(title).c_str());
  // Showing activates the window (unless asked not to); then it paints at once.
  if (mode != win32::SW_SHOWNOACTIVATE) setFocus();
  // The handle is tested again in case handlers run by the focus change have destroyed the window.
  if (nativeHandle) Win32Dispatcher::get().sendMessage(this, Win32Message::make(win32::WM_PAINT));
}

void Win32Window::enableWindow(int flag) { enabled = flag ? 1 : 0; }

void Win32Window::bringToTop() {
  if (nativeHandle && isVisible()) SDL_RaiseWindow(sdl(nativeHandle));
}

void Win32Window::setFocus() {
  if (!nativeHandle) return;
  // The dispatcher's focus moves even to a hidden window, SDL's only to a visible one. isVisible
  // also tests the handle again after this call.
  Win32Dispatcher::get().setFocusWindow(this);
  // The platform's input focus too: without a window manager nobody else
  // moves it, and keys would go to a closed dialog or nowhere.
  if (isVisible()) SDL_SetWindowInputFocus(sdl(nativeHandle));
}

// Answers from the dispatcher's record, not by asking SDL.
int Win32Window::hasPlatformFocus() const { return Win32Dispatcher::get().getFocusWindow() == this ? 1 : 0; }

// SDL's mouse capture belongs to the whole program, not to one window. The flag makes repeated
// calls harmless and keeps a window that never captured from ending another window's capture.
void Win32Window::setCapture() {
  if (!nativeHandle || capturing) return;
  capturing = 1;
  SDL_CaptureMouse(SDL_TRUE);
}

void Win32Window::releaseCapture() {
  if (!capturing) return;
  capturing = 0;
  SDL_CaptureMouse(SDL_FALSE);
}

int Win32Window::setIcon(const qelString& iconPath) {
  if (!nativeHandle) return 0;
  const char16_t* s = iconPath.cStr();
  const std::string path = wideToUtf8(std::u16string_view(s ? s : u""));
  if (path.empty()) return 0;
  const Win32ImageFunctions* images = win32ImageLibrary();
  SDL_Surface* icon = images ? images->IMG_Load(path.c_str()) : nullptr;
  if (!icon) return 0;
  SDL_SetWindowIcon(sdl(nativeHandle), icon);
  // SDL keeps its own copy of the icon, so the loaded surface can go.
  SDL_FreeSurface(icon);
  return 1;
}

namespace {

// How many boxes wait at most; more are copied at once.
constexpr std::size_t kMostWaiting = 16;

// Empty or inverted edges give 0, which is how addBox gets a shared area of 0 for boxes that do
// not meet. The width is widened before multiplying: 70000 x 70000 does not fit in an int.
long long areaOf(int left, int top, int right, int bottom) {
  return right <= left || bottom <= top ? 0 : static_cast<long long>(right - left) * (bottom - top);
}

}  // namespace

// Two boxes merge when their bounding box covers exactly what they cover together. {0,0,10,10} and
// {10,0,20,10}: 200 = 200 - 0, merged. {0,0,10,10} and {5,5,15,15}: 225 against 200 - 25 = 175,
// kept apart, so boxes in a list may overlap.
void Win32Window::addBox(std::vector<Box>& boxes, Box box) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    const Box joined{std::min(b.left, box.left), std::min(b.top, box.top), std::max(b.right, box.right),
                     std::max(b.bottom, box.bottom)};
    const long long shared = areaOf(std::max(b.left, box.left), std::max(b.top, box.top),
                                    std::min(b.right, box.right), std::min(b.bottom, box.bottom));
    const long long both = areaOf(b.left, b.top, b.right, b.bottom) + areaOf(box.left, box.top, box.right, box.bottom);
    if (areaOf(joined.left, joined.top, joined.right, joined.bottom) != both - shared) continue;
    // The union may now join another box.
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
    // joined is a value because erase has invalidated b. The recursion ends because the list is
    // one box shorter at each level.
    addBox(boxes, joined);
    return;
  }
  boxes.push_back(box);
}

void Win32Window::presentPixels(cairo_surface_t* image, int x, int y, int width, int height) {
  // Only image surfaces have a size and pixel memory that can be read directly; other kinds are
  // ignored.
  if (!nativeHandle || !image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE) return;
  // Clipped to the image; the screen image clips again when the copy is made.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(x + width, cairo_image_surface_get_width(image));
  const int y1 = std::min(y + height, cairo_image_surface_get_height(image));
  // x = -5 with width 20 leaves the columns 0 to 15. Nothing empty is queued, and queued left and
  // top edges are never negative.
  if (x1 <= x0 || y1 <= y0) return;
  // All queued boxes belong to one image, so a different image first forces out the old ones. On
  // the very first call nothing waits and this has no effect.
  if (image != waitingImage || waiting.size() >= kMostWaiting) copyWaiting();
  // The reference keeps the surface alive until dropWaiting, even if the caller releases its own
  // before the copy.
  if (!waitingImage) waitingImage = cairo_surface_reference(image);
  addBox(waiting, Box{x0, y0, x1, y1});
}

void Win32Window::dropWaiting() {
  waiting.clear();
  if (waitingImage) cairo_surface_destroy(waitingImage);
  waitingImage = nullptr;
}

void Win32Window::copyWaiting() {
  // Fetched anew for each copy, because SDL replaces the window surface when the window is
  // resized. If there is none, the queue is dropped.
  SDL_Surface* screen = nativeHandle && waitingImage ? SDL_GetWindowSurface(sdl(nativeHandle)) : nullptr;
  if (!screen) {
    dropWaiting();
    return;
  }
  // Cairo requires a flush before its pixel memory is read directly.
  cairo_surface_flush(waitingImage);
  const unsigned char* pixels = cairo_image_surface_get_data(waitingImage);
  const int stride = cairo_image_surface_get_stride(waitingImage);
  const Uint32 format = screen->format->format;
  // Both formats keep red, green and blue in the same bits as cairo's ARGB32; they differ only in
  // the meaning of the top byte.
  const bool sameLayout = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  // Locked only for direct writes, as SDL must not blit to a locked surface.
  if (sameLayout && SDL_MUSTLOCK(screen)) SDL_LockSurface(screen);
  for (const Box& b : waiting) {
    const int x0 = b.left, y0 = b.top;
    // The surface may be smaller than the image, so right and bottom are clipped again;
    // presentPixels has already seen to left and top.
    const int x1 = std::min(b.right, screen->w), y1 = std::min(b.bottom, screen->h);
    if (x1 <= x0 || y1 <= y0) continue;
    // Four bytes a pixel: with stride 400, the box corner (3, 2) starts at byte 2 * 400 + 3 * 4 =
    // 812.
    const unsigned char* from = pixels + static_cast<std::ptrdiff_t>(y0) * stride + x0 * 4;
    if (sameLayout) {
      // The same 32-bit layout: rows are copied as they are.
      unsigned char* to =
          static_cast<unsigned char*>(screen->pixels) + static_cast<std::ptrdiff_t>(y0) * screen->pitch + x0 * 4;
      const std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * 4;
      for (int row = y0; row < y1; ++row, from += stride, to += screen->pitch) std::memcpy(to, from, rowBytes);
    } else {
      // Wraps the cairo memory without copying it, starting at the box's corner; freeing the
      // surface later leaves the pixels alone.
      SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(from), x1 - x0, y1 - y0, 32,
                                                            stride, SDL_PIXELFORMAT_ARGB8888);
      if (!src) continue;
      // A surface with alpha blends by default, which would mix in the old screen content instead
      // of replacing it.
      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
      SDL_BlitSurface(src, nullptr, screen, &dst);
      SDL_FreeSurface(src);
    }
    addBox(unpushed, Box{x0, y0, x1, y1});
  }
  if (sameLayout && SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
  dropWaiting();
  if (unpushed.size() > kMostWaiting) {
    // Pushed as one: the screen image outside the copies holds what the screen shows.
    Box all = unpushed.front();
    for (const Box& b : unpushed)
      all = Box{std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
                std::max(all.bottom, b.bottom)};
    unpushed.assign(1, all);
  }
}

void Win32Window::flushScreen() {
  if (waitingImage) copyWaiting();
  if (!nativeHandle || unpushed.empty()) return;
  // A copy leaves kMostWaiting boxes at the most.
  SDL_Rect rects[kMostWaiting];
  int n = 0;
  // Exclusive edges become sizes: {10,20,30,50} is pushed as x 10, y 20, width 20, height 30.
  for (const Box& b : unpushed)
    if (n < static_cast<int>(kMostWaiting)) rects[n++] = SDL_Rect{b.left, b.top, b.right - b.left, b.bottom - b.top};
  // Cleared even when the window is hidden and nothing is pushed; showWindow sends a paint when it
  // appears.
  unpushed.clear();
  if (isVisible()) SDL_UpdateWindowSurfaceRects(sdl(nativeHandle), rects, n);
}

int Win32Window::saveScreenPng(const char* path) {
  if (!nativeHandle || !path) return 0;
  // Boxes copied here remain in unpushed, so a later flushScreen still shows them.
  if (waitingImage) copyWaiting();
  SDL_Surface* screen = SDL_GetWindowSurface(sdl(nativeHandle));
  if (!screen) return 0;
  const Win32ImageFunctions* images = win32ImageLibrary();
  return images && images->IMG_SavePNG(screen, path) == 0 ? 1 : 0;
}

int Win32Window::isFramedByPlatform() const {
  if (gTestFramedByPlatform >= 0) return gTestFramedByPlatform;
  // Only a definite 0 means unframed; -1, given without an X11 window, counts as framed.
  return Win32XDisplay::windowManagerRuns(nativeHandle) == 0 ? 0 : 1;
}

void Win32Window::setFramedByPlatformForTests(int framed) { gTestFramedByPlatform = framed; }

int Win32Window::getScreenWidth() {
  if (gTestScreenWidth > 0) return gTestScreenWidth;
  SDL_Rect r{0, 0, 0, 0};
  // Measures the first display, initializing the platform if need be; 1024 stands in when that
  // fails.
  if (Win32Dispatcher::get().initialize() && SDL_GetDisplayBounds(0, &r) == 0 && r.w > 0) return r.w;
  return 1024;
}

int Win32Window::getScreenHeight() {
  if (gTestScreenHeight > 0) return gTestScreenHeight;
  SDL_Rect r{0, 0, 0, 0};
  if (Win32Dispatcher::get().initialize() && SDL_GetDisplayBounds(0, &r) == 0 && r.h > 0) return r.h;
  return 768;
}

// Passing 0 or less for a dimension returns it to the real display.
void Win32Window::setScreenSizeForTests(int width, int height) {
  gTestScreenWidth = width;
  gTestScreenHeight = height;
}
