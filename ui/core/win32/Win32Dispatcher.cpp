#include "foundation/qelString.h"
#include "ui/core/win32/Win32Dispatcher.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <poll.h>

#include "ui/core/win32/Win32KeyMap.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/core/win32/Win32XDisplay.h"

namespace {

volatile std::sig_atomic_t gShutdownSignal = 0;

extern "C" void onShutdownSignal(int) { gShutdownSignal = 1; }

// How long a loop waits at most, so that a shutdown signal is seen promptly.
constexpr int kMaxWaitMs = 50;

bool isInputMessage(unsigned int m) {
  switch (m) {
    case win32::WM_KEYDOWN:
    case win32::WM_CHAR:
    case win32::WM_MOUSEMOVE:
    case win32::WM_LBUTTONDOWN:
    case win32::WM_LBUTTONUP:
    case win32::WM_LBUTTONDBLCLK:
    case win32::WM_RBUTTONDOWN:
    case win32::WM_RBUTTONUP:
    case win32::WM_MOUSEWHEEL:
    case win32::WM_CLOSE:
    case win32::WM_COMMAND:
      return true;
    default:
      return false;
  }
}

bool isHeadlessDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// SDL falls back to its off-screen driver when the display it tried does not
// answer: a program that asked for no such driver would then run with no
// window at all. Answers why, or an empty text when the driver is right.
std::string headlessFallbackProblem() {
  if (!isHeadlessDriver(SDL_GetCurrentVideoDriver())) return {};
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return {};
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string tried = display && *display ? std::string("the X display \"") + display + "\""
                      : wayland && *wayland ? std::string("the Wayland display \"") + wayland + "\""
                                            : std::string("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  return "no display could be opened: tried " + tried +
         ". Start the program on a running display, or set SDL_VIDEODRIVER=offscreen to run it without one.";
}

int ctrlHeld(Uint16 mod) { return (mod & KMOD_CTRL) ? 1 : 0; }
int shiftHeld(Uint16 mod) { return (mod & KMOD_SHIFT) ? 1 : 0; }

}  // namespace

Win32Dispatcher& Win32Dispatcher::get() {
  static Win32Dispatcher dispatcher;
  return dispatcher;
}

int Win32Dispatcher::initialize() {
  if (initialized) return 1;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The window surface is a plain memory image; no GL context is made for it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    initializeError = SDL_GetError();
    return 0;
  }
  const std::string fallback = headlessFallbackProblem();
  if (!fallback.empty()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    initializeError = fallback;
    return 0;
  }
  Win32XDisplay::installErrorHandler();
  SDL_StartTextInput();
  initialized = 1;
  return 1;
}

// ---------------------------------------------------------------- loops

int Win32Dispatcher::runUntil(const int* endFlag, const std::function<void()>& afterFirst) {
  const int* outerFlag = currentEndFlag;
  currentEndFlag = endFlag;
  ++loopDepth;
  int first = 1;
  int result = 0;
  for (;;) {
    if (endFlag && *endFlag) {
      result = 1;
      break;
    }
    if (quitPosted) break;
    roundOfWork(waitTimeout());
    if (first) {
      first = 0;
      if (afterFirst && !(endFlag && *endFlag)) afterFirst();
    }
  }
  --loopDepth;
  currentEndFlag = outerFlag;
  return result;
}

int Win32Dispatcher::runUntilQuit(const std::function<void()>& afterFirst) {
  runUntil(nullptr, afterFirst);
  quitPosted = 0;
  return quitCode;
}

void Win32Dispatcher::pumpPending() {
  // Work until a round finds nothing more to do.
  for (int guard = 0; guard < 1000 && !shouldStop(); ++guard) {
    if (roundOfWork(0) == 0) break;
  }
}

int Win32Dispatcher::pumpWhileWaiting() {
  // Input stays held back until endWaiting.
  waiting = 1;
  handlePlatformEvents(0);
  flushScreens();
  return !closesHeld.empty() || gShutdownSignal || quitPosted ? 1 : 0;
}

void Win32Dispatcher::endWaiting() {
  waiting = 0;
  std::vector<Win32Window*> held;
  held.swap(closesHeld);
  for (Win32Window* w : held)
    if (std::find(windows.begin(), windows.end(), w) != windows.end())
      postMessage(w, Win32Message::make(win32::WM_CLOSE));
}

void Win32Dispatcher::postQuit(int code) {
  quitPosted = 1;
  quitCode = code;
}

int Win32Dispatcher::shouldStop() const {
  return quitPosted || (currentEndFlag && *currentEndFlag);
}

int Win32Dispatcher::waitTimeout() const {
  std::int64_t due = 0;
  if (!nextDue(&due)) return kMaxWaitMs;
  std::int64_t left = due - now();
  if (left < 0) left = 0;
  return static_cast<int>(std::min<std::int64_t>(left, kMaxWaitMs));
}

// One round: posted calls and messages, platform events, due timers, then the
// screens. Waits up to waitMs when nothing was pending. Answers the amount of work done.
int Win32Dispatcher::roundOfWork(int waitMs) {
  checkShutdownSignal();
  int done = handlePosted();
  if (!shouldStop()) done += handlePlatformEvents(0);
  if (!shouldStop()) done += runDueTimers();
  if (done == 0 && !shouldStop()) {
    std::int64_t due = 0;
    if (manualClock && nextDue(&due)) {
      // Nothing else to do: the manual clock jumps to the next due timer.
      if (due > manualNow) manualNow = due;
      done += runDueTimers();
    } else if (waitMs > 0) {
      done += handlePlatformEvents(waitMs);
      if (!shouldStop()) done += runDueTimers();
    }
  }
  flushScreens();
  return done;
}

int Win32Dispatcher::hasPendingKey() {
  for (const Posted& p : posted)
    if (!p.call && (p.message.message == win32::WM_KEYDOWN || p.message.message == win32::WM_CHAR)) return 1;
  if (!initialized) return 0;
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) > 0 ? 1 : 0;
}

int Win32Dispatcher::handlePosted() {
  int done = 0;
  // What stood posted when the round began, and the messages posted since;
  // a call posted since waits for the next round, so that a call that posts
  // another (a search run again once the typed keys are in) leaves the keys
  // and the platform's events their turn before it.
  size_t standing = posted.size();
  while (!posted.empty() && !shouldStop() && (standing > 0 || !posted.front().call)) {
    if (standing > 0) --standing;
    Posted p = std::move(posted.front());
    posted.pop_front();
    ++done;
    if (p.call) {
      p.call();
    } else if (p.window) {
      deliver(p.window, p.message);
    }
  }
  return done;
}

// ---------------------------------------------------------------- messages

long long Win32Dispatcher::sendMessage(Win32Window* window, const Win32Message& message) {
  if (!window) return 0;
  return Win32Window::windowProcedure(window, message);
}

void Win32Dispatcher::postMessage(Win32Window* window, const Win32Message& message) {
  if (!window) return;
  posted.push_back(Posted{window, message, {}});
}

Win32Dispatcher::InputFilter Win32Dispatcher::setInputFilter(InputFilter filter) {
  InputFilter previous = std::move(inputFilter);
  inputFilter = std::move(filter);
  return previous;
}

void Win32Dispatcher::postCall(std::function<void()> call) {
  if (!call) return;
  posted.push_back(Posted{nullptr, Win32Message{}, std::move(call)});
}

long long Win32Dispatcher::deliver(Win32Window* window, const Win32Message& message) {
  if (!window) return 0;
  // What the message painted reaches the screen images when its handling
  // ends (and the screens when the round ends).
  struct Delivery {
    Win32Dispatcher& d;
    explicit Delivery(Win32Dispatcher& dispatcher) : d(dispatcher) { ++d.deliveryDepth; }
    ~Delivery() {
      if (--d.deliveryDepth == 0)
        for (Win32Window* w : d.windows) w->copyWaiting();
    }
  } delivery(*this);
  return handOver(window, message);
}

long long Win32Dispatcher::handOver(Win32Window* window, const Win32Message& message) {
  notePointer(window, message);
  if (waiting && isInputMessage(message.message)) {
    if (message.message == win32::WM_CLOSE &&
        std::find(closesHeld.begin(), closesHeld.end(), window) == closesHeld.end())
      closesHeld.push_back(window);
    return 0;
  }
  if (inputFilter) {
    InputFilter filter = inputFilter;
    if (filter(window, message)) return 0;
  }
  if (!window->isEnabled() && isInputMessage(message.message)) {
    // A click on a window that a modal run disabled brings the dialog forward.
    if (message.message == win32::WM_LBUTTONDOWN || message.message == win32::WM_RBUTTONDOWN) {
      if (Win32Window* top = topEnabledWindowOver(window)) {
        top->bringToTop();
        top->setFocus();
      }
    }
    return 0;
  }
  return Win32Window::windowProcedure(window, message);
}

void Win32Dispatcher::notePointer(Win32Window* window, const Win32Message& message) {
  switch (message.message) {
    case win32::WM_MOUSEMOVE:
    case win32::WM_LBUTTONDOWN:
    case win32::WM_LBUTTONUP:
    case win32::WM_LBUTTONDBLCLK:
    case win32::WM_RBUTTONDOWN:
    case win32::WM_RBUTTONUP: {
      int wx = 0, wy = 0;
      window->getScreenPosition(&wx, &wy);
      pointerX = wx + Win32Message::lowWord(message.lParam);
      pointerY = wy + Win32Message::highWord(message.lParam);
      break;
    }
    case win32::WM_MOUSEWHEEL:
      pointerX = Win32Message::lowWord(message.lParam);
      pointerY = Win32Message::highWord(message.lParam);
      break;
    default:
      break;
  }
}

Win32Window* Win32Dispatcher::topEnabledWindowOver(Win32Window* window) const {
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    Win32Window* w = *it;
    if (!w->isEnabled()) continue;
    for (Win32Window* o = w->getOwner(); o; o = o->getOwner()) {
      if (o == window) return w;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- timers

void Win32Dispatcher::setTimer(const void* id, int intervalMs, std::function<void()> fire) {
  if (!id || !fire) return;
  if (intervalMs < 1) intervalMs = 1;
  for (Timer& t : timers) {
    if (t.id == id) {
      t.interval = intervalMs;
      t.due = now() + intervalMs;
      t.fire = std::move(fire);
      return;
    }
  }
  timers.push_back(Timer{id, intervalMs, now() + intervalMs, std::move(fire), ++timerSerial});
}

void Win32Dispatcher::killTimer(const void* id) {
  timers.erase(std::remove_if(timers.begin(), timers.end(), [id](const Timer& t) { return t.id == id; }),
               timers.end());
}

int Win32Dispatcher::hasTimer(const void* id) const {
  return std::any_of(timers.begin(), timers.end(), [id](const Timer& t) { return t.id == id; }) ? 1 : 0;
}

int Win32Dispatcher::nextDue(std::int64_t* due) const {
  if (timers.empty()) return 0;
  std::int64_t best = timers.front().due;
  for (const Timer& t : timers) best = std::min(best, t.due);
  *due = best;
  return 1;
}

int Win32Dispatcher::runDueTimers() {
  const std::int64_t t0 = now();
  // Which timers are due is decided once; each fires at most once per round.
  std::vector<std::pair<std::int64_t, std::uint64_t>> due;
  for (const Timer& t : timers) {
    if (t.due <= t0) due.emplace_back(t.due, t.serial);
  }
  std::sort(due.begin(), due.end());
  int fired = 0;
  for (const auto& d : due) {
    if (shouldStop()) break;
    // A handler may have stopped or restarted any timer: look it up again.
    auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.serial == d.second; });
    if (it == timers.end() || it->due > t0) continue;
    it->due = now() + it->interval;
    std::function<void()> fire = it->fire;
    ++fired;
    fire();
  }
  return fired;
}

std::int64_t Win32Dispatcher::now() const {
  if (manualClock) return manualNow;
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Win32Dispatcher::setManualClock(int manual) {
  if (manual && !manualClock) manualNow = now();
  manualClock = manual ? 1 : 0;
}

void Win32Dispatcher::advanceClock(std::int64_t ms) {
  if (!manualClock || ms <= 0) return;
  const std::int64_t target = manualNow + ms;
  std::int64_t due = 0;
  while (nextDue(&due) && due <= target) {
    if (due > manualNow) manualNow = due;
    if (runDueTimers() == 0) break;
  }
  manualNow = target;
}

// ---------------------------------------------------------------- windows

void Win32Dispatcher::registerWindow(Win32Window* window) {
  if (window && std::find(windows.begin(), windows.end(), window) == windows.end()) windows.push_back(window);
}

void Win32Dispatcher::unregisterWindow(Win32Window* window) {
  std::erase(closesHeld, window);
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
  posted.erase(std::remove_if(posted.begin(), posted.end(), [window](const Posted& p) { return p.window == window; }),
               posted.end());
  if (focusWindow == window) focusWindow = nullptr;
}

Win32Window* Win32Dispatcher::windowUnderPointer(int* x, int* y) const {
  int sx = 0, sy = 0;
  SDL_GetGlobalMouseState(&sx, &sy);
  // The newest windows lie on top.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    Win32Window* w = *it;
    if (!w->isVisible()) continue;
    int wx = 0, wy = 0;
    w->getScreenPosition(&wx, &wy);
    if (sx < wx || sy < wy || sx >= wx + w->getClientWidth() || sy >= wy + w->getClientHeight()) continue;
    *x = sx - wx;
    *y = sy - wy;
    return w;
  }
  return nullptr;
}

Win32Window* Win32Dispatcher::findWindow(std::uint32_t platformId) const {
  if (platformId == 0) return nullptr;
  for (Win32Window* w : windows) {
    if (w->getPlatformId() == platformId) return w;
  }
  return nullptr;
}

void Win32Dispatcher::setFocusWindow(Win32Window* window) {
  if (window == focusWindow) return;
  Win32Window* old = focusWindow;
  // The losing window may close itself on WM_KILLFOCUS: keep only its handle.
  void* oldHandle = old ? old->getNativeHandle() : nullptr;
  focusWindow = window;
  if (old) {
    sendMessage(old, Win32Message::make(win32::WM_KILLFOCUS, reinterpret_cast<std::uintptr_t>(
                                                                 window ? window->getNativeHandle() : nullptr)));
  }
  if (window && focusWindow == window) {
    sendMessage(window, Win32Message::make(win32::WM_SETFOCUS, reinterpret_cast<std::uintptr_t>(oldHandle)));
  }
}

int Win32Dispatcher::flushScreens() {
  int n = 0;
  for (Win32Window* w : windows) {
    w->flushScreen();
    ++n;
  }
  return n;
}

// ---------------------------------------------------------------- shutdown

void Win32Dispatcher::installSignalHandlers() {
  std::signal(SIGTERM, onShutdownSignal);
  std::signal(SIGINT, onShutdownSignal);
}

void Win32Dispatcher::checkShutdownSignal() {
  if (!gShutdownSignal) return;
  gShutdownSignal = 0;
  requestShutdown();
}

void Win32Dispatcher::requestShutdown() {
  if (shutdownHandler) {
    shutdownHandler();
  } else {
    postQuit(0);
  }
}

void Win32Dispatcher::reset() {
  posted.clear();
  timers.clear();
  quitPosted = 0;
  quitCode = 0;
  manualClock = 0;
  manualNow = 0;
  gShutdownSignal = 0;
  inputFilter = nullptr;
  waiting = 0;
  closesHeld.clear();
}

// ---------------------------------------------------------------- SDL translation

int Win32Dispatcher::handlePlatformEvents(int waitMs) {
  if (!initialized) {
    if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
    return 0;
  }
  int done = 0;
  SDL_Event e;
  if (waitMs > 0) {
    if (!waitForEvent(e, waitMs)) return 0;
    translate(e);
    ++done;
  }
  while (!shouldStop() && SDL_PollEvent(&e)) {
    translate(e);
    ++done;
  }
  return done;
}

// On X11 the loop waits on the X connection itself: SDL's own wait wakes up
// by sending an event, through a second connection, to a window it picked when
// the wait began, and a dialog closed in the meantime made that X_SendEvent a
// BadWindow error.
int Win32Dispatcher::waitForEvent(SDL_Event& e, int waitMs) {
  if (SDL_PollEvent(&e)) return 1;
  int fd = -1;
  for (Win32Window* w : windows) {
    if (w->getNativeHandle()) {
      fd = Win32XDisplay::connectionOf(w->getNativeHandle());
      break;
    }
  }
  if (fd < 0) return SDL_WaitEventTimeout(&e, waitMs);
  pollfd ready{fd, POLLIN, 0};
  ::poll(&ready, 1, waitMs);
  return SDL_PollEvent(&e);
}

void Win32Dispatcher::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      translateWindowEvent(e);
      break;
    case SDL_KEYDOWN: {
      Win32Window* w = findWindow(e.key.windowID);
      if (!w) w = focusWindow;
      if (!w) break;
      const Uint16 mod = e.key.keysym.mod;
      const int vk = Win32KeyMap::virtualKeyFromSdl(e.key.keysym.sym, (mod & KMOD_NUM) ? 1 : 0);
      if (vk) {
        Win32Message m = Win32Message::keyDown(vk, ctrlHeld(mod), shiftHeld(mod));
        deliver(w, m);
      }
      // Ctrl+letter types its control character (SDL sends no text for it).
      const int cc = Win32KeyMap::controlCharacterFromSdl(e.key.keysym.sym);
      if (cc && (mod & KMOD_CTRL) && !(mod & (KMOD_ALT | KMOD_MODE))) {
        deliver(w, Win32Message::character(static_cast<char16_t>(cc), 1, shiftHeld(mod)));
      }
      break;
    }
    case SDL_TEXTINPUT: {
      Win32Window* w = findWindow(e.text.windowID);
      if (!w) w = focusWindow;
      if (!w) break;
      const Uint16 mod = static_cast<Uint16>(SDL_GetModState());
      // Ctrl (without AltGr) or left Alt held: no typed text, as on the original platform.
      if (((mod & KMOD_CTRL) && !(mod & (KMOD_MODE | KMOD_RALT))) || (mod & KMOD_LALT)) break;
      for (char16_t unit : utf8ToWide(e.text.text)) {
        deliver(w, Win32Message::character(unit, 0, shiftHeld(mod)));
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      Win32Window* w = findWindow(e.motion.windowID);
      if (!w) break;
      const Uint16 mod = static_cast<Uint16>(SDL_GetModState());
      Win32Message m = Win32Message::mouse(win32::WM_MOUSEMOVE, e.motion.x, e.motion.y, ctrlHeld(mod), shiftHeld(mod));
      m.leftButtonDown = (e.motion.state & SDL_BUTTON_LMASK) ? 1 : 0;
      m.rightButtonDown = (e.motion.state & SDL_BUTTON_RMASK) ? 1 : 0;
      deliver(w, m);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int x = e.button.x, y = e.button.y;
      Win32Window* w = findWindow(e.button.windowID);
      // SDL names the window that had the pointer last; when that one has just
      // been destroyed (a menu closed under the pointer) it names none.
      if (!w) w = windowUnderPointer(&x, &y);
      if (!w) break;
      const Uint16 mod = static_cast<Uint16>(SDL_GetModState());
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const bool second = (e.button.clicks % 2) == 0;
      unsigned int msg = 0;
      if (e.button.button == SDL_BUTTON_LEFT) {
        msg = down ? (second ? win32::WM_LBUTTONDBLCLK : win32::WM_LBUTTONDOWN) : win32::WM_LBUTTONUP;
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        // The second press of a right double click is dropped, as on the original platform.
        if (down && second) break;
        msg = down ? win32::WM_RBUTTONDOWN : win32::WM_RBUTTONUP;
      }
      // A press into an enabled window gives it the keyboard, also without a window manager.
      if (down && w->isEnabled() && focusWindow != w) w->setFocus();
      if (msg) deliver(w, Win32Message::mouse(msg, x, y, ctrlHeld(mod), shiftHeld(mod)));
      break;
    }
    case SDL_MOUSEWHEEL: {
      Win32Window* w = findWindow(e.wheel.windowID);
      if (!w) break;
      const Uint16 mod = static_cast<Uint16>(SDL_GetModState());
      double notches = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      const int delta = static_cast<int>(std::lround(notches * 120.0));
      if (delta == 0) break;
      int wx = 0, wy = 0;
      SDL_Window* sw = SDL_GetWindowFromID(e.wheel.windowID);
      if (sw) SDL_GetWindowPosition(sw, &wx, &wy);
      deliver(w, Win32Message::wheel(wx + e.wheel.mouseX, wy + e.wheel.mouseY, delta, ctrlHeld(mod), shiftHeld(mod)));
      break;
    }
    default:
      break;
  }
}

void Win32Dispatcher::translateWindowEvent(const SDL_Event& e) {
  Win32Window* w = findWindow(e.window.windowID);
  if (!w) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      deliver(w, Win32Message::make(win32::WM_CLOSE));
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      const std::uint64_t kind = w->isMaximized() ? 2 : w->isMinimized() ? 1 : 0;
      deliver(w, Win32Message::make(win32::WM_SIZE, kind, Win32Message::packPoint(e.window.data1, e.window.data2)));
      break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
      deliver(w, Win32Message::make(win32::WM_PAINT));
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      setFocusWindow(w);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (focusWindow == w) setFocusWindow(nullptr);
      break;
    default:
      break;
  }
}
