#pragma once
// The program's one event pump. It turns SDL events into window messages,
// keeps the timer table and serves the frame loop and every nested modal
// loop. Everything runs on the GUI thread.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/core/win32/Win32Message.h"

class Win32Window;

class Win32Dispatcher {
 public:
  // The one dispatcher of the program.
  static Win32Dispatcher& get();

  // Starts SDL's video part once (also done by the first platform window).
  // Answers 1 when windows can be made.
  int initialize();
  int isInitialized() const { return initialized; }
  // Why the last initialize failed, in the platform's words.
  const std::string& getInitializeError() const { return initializeError; }

  // --- loops ---
  // Runs until *endFlag is set (answers 1) or a quit is posted (answers 0; the
  // quit stays posted so that the enclosing loops end too). afterFirst runs once,
  // after the first round of messages has been handled.
  int runUntil(const int* endFlag, const std::function<void()>& afterFirst = {});
  // The main loop: runs until a quit is posted, then takes the quit back. Answers the quit code.
  int runUntilQuit(const std::function<void()>& afterFirst = {});
  // Handles everything that is pending now (events, posted messages, due timers) without waiting.
  void pumpPending();
  // While the program waits for something outside it (another till's hold
  // on the database): handles what the platform has now and shows the
  // screens; from now until endWaiting every input and close request is
  // held back. Answers 1 once a close was asked for (of a window, or by a
  // shutdown signal).
  int pumpWhileWaiting();
  // The wait is over: the close requests held back are handled as if they
  // came now.
  void endWaiting();
  // Answers 1 when a key waits to be handled (posted, or with the platform),
  // without handling anything: work that the key makes useless may stop.
  int hasPendingKey();
  // PostQuitMessage.
  void postQuit(int code = 0);
  int isQuitPosted() const { return quitPosted; }
  void clearQuit() { quitPosted = 0; }
  // The depth of the running loops (0 when none runs).
  int getLoopDepth() const { return loopDepth; }

  // --- messages ---
  // SendMessage: the window procedure at once, no filter.
  long long sendMessage(Win32Window* window, const Win32Message& message);
  // PostMessage: queued, handled by the running loop in order (through the input filter).
  void postMessage(Win32Window* window, const Win32Message& message);
  // The entry point the SDL translation uses: input and close requests for a
  // disabled window are dropped; everything else reaches the window procedure.
  // Answers the procedure's result, or 0 when the message was dropped. Once
  // the outermost message's handling ends, what it painted is in the
  // windows' screen images, which the round's end pushes to the screens.
  long long deliver(Win32Window* window, const Win32Message& message);
  // A filter that sees every message deliver is given before the window does;
  // answering true consumes it (a pop-up menu's capture). Answers the previous filter.
  using InputFilter = std::function<bool(Win32Window*, const Win32Message&)>;
  InputFilter setInputFilter(InputFilter filter);
  // Queues a call that the running loop makes between two messages.
  void postCall(std::function<void()> call);

  // --- timers (SetTimer / KillTimer): keyed by an id; re-armed at now + interval ---
  void setTimer(const void* id, int intervalMs, std::function<void()> fire);
  void killTimer(const void* id);
  int hasTimer(const void* id) const;
  // Fires every timer that is due now; answers how many fired.
  int runDueTimers();

  // --- the clock ---
  // Milliseconds on the dispatcher's clock.
  std::int64_t now() const;
  // With the manual clock, time moves only through advanceClock, and a loop
  // with nothing else to do moves it straight to the next due timer.
  void setManualClock(int manual);
  int isManualClock() const { return manualClock; }
  // Moves the manual clock forward, firing the timers that fall due on the way in order.
  void advanceClock(std::int64_t ms);

  // --- windows ---
  void registerWindow(Win32Window* window);
  // Also forgets what was queued for the window.
  void unregisterWindow(Win32Window* window);
  Win32Window* findWindow(std::uint32_t platformId) const;
  // The live platform windows in the order they were made.
  std::vector<Win32Window*> getWindows() const { return windows; }
  // The window that holds the platform focus (null when none).
  Win32Window* getFocusWindow() const { return focusWindow; }
  void setFocusWindow(Win32Window* window);

  // The pointer's last known screen position (from the mouse messages delivered).
  void getPointerPosition(int* screenX, int* screenY) const {
    *screenX = pointerX;
    *screenY = pointerY;
  }

  // SIGTERM and SIGINT take the shutdown path (the shutdown timer message to the main window).
  void installSignalHandlers();
  // What a shutdown request does; set by the program (default: the main window gets the shutdown timer).
  void setShutdownHandler(std::function<void()> handler) { shutdownHandler = std::move(handler); }
  void requestShutdown();

  // Forgets queued messages, calls and timers, clears the quit and uses the real clock (tests).
  void reset();

 private:
  Win32Dispatcher() = default;
  struct Posted {
    Win32Window* window;
    Win32Message message;
    std::function<void()> call;
  };
  struct Timer {
    const void* id;
    int interval;
    std::int64_t due;
    std::function<void()> fire;
    std::uint64_t serial;
  };
  int handlePlatformEvents(int waitMs);
  int waitForEvent(union SDL_Event& event, int waitMs);
  void translate(const union SDL_Event& event);
  void translateWindowEvent(const union SDL_Event& event);
  int shouldStop() const;
  Win32Window* topEnabledWindowOver(Win32Window* window) const;
  // The topmost visible window under the pointer, with the pointer's client position.
  Win32Window* windowUnderPointer(int* x, int* y) const;
  void notePointer(Win32Window* window, const Win32Message& message);
  // deliver's work: the filters, then the window procedure.
  long long handOver(Win32Window* window, const Win32Message& message);
  int handlePosted();
  int waitTimeout() const;
  int flushScreens();
  int roundOfWork(int waitMs);
  void checkShutdownSignal();
  int nextDue(std::int64_t* due) const;

  int initialized = 0;
  std::string initializeError;
  int quitPosted = 0;
  int quitCode = 0;
  int loopDepth = 0;
  const int* currentEndFlag = nullptr;
  int manualClock = 0;
  std::int64_t manualNow = 0;
  std::uint64_t timerSerial = 0;
  std::deque<Posted> posted;
  std::vector<Timer> timers;
  std::vector<Win32Window*> windows;
  Win32Window* focusWindow = nullptr;
  int pointerX = 0;
  int pointerY = 0;
  std::function<void()> shutdownHandler;
  InputFilter inputFilter;
  int waiting = 0;
  std::vector<Win32Window*> closesHeld;
  // How many deliver calls are running (a modal loop runs inside one).
  int deliveryDepth = 0;
};
