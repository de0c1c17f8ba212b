#pragma once
// The framework's event loop as screens see it: handling what is pending,
// waiting for something outside the program while the screens still paint,
// asking whether a key waits, and queueing a call for the running loop.

#include <functional>
#include <string>

class qelWindow;

namespace qelEventLoop {

// Starts the platform's windowing once (the first window also does); true
// when windows can be made.
bool start();
// Why the last start failed, in the platform's words.
std::string startProblem();
// From now on a termination or interrupt signal takes the shutdown path
// (the main window's shutdown), handled by the running loop.
void handleShutdownSignals();

// Handles everything that is pending now (events, posted calls, due timers) without waiting.
void pumpPending();
// While the program waits for something outside it: handles what is pending
// and shows the screens; from now until endWaiting every input and close
// request is held back. True once a close was asked for.
bool pumpWhileWaiting();
// The wait is over: the close requests held back are handled as if they came now.
void endWaiting();
// Whether a key waits to be handled, without handling anything.
bool hasPendingKey();
// Queues a call that the running loop makes between two events.
void postCall(std::function<void()> call);
// Calls fire every intervalMs from the running loop until killTimer(id); a
// timer set again under the same id takes the new interval and call.
void setTimer(const void* id, int intervalMs, std::function<void()> fire);
void killTimer(const void* id);
// The window that has the keyboard focus; null when none has it.
qelWindow* focusWindow();
// The last opened window that takes input (enabled; shown on the screen
// when visibleOnly); null when there is none.
qelWindow* lastInputWindow(bool visibleOnly);

}  // namespace qelEventLoop
