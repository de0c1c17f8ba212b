#include "ui/core/qelTimer.h"

#include "foundation/qelApplication.h"
#include "ui/core/qelTimerHandler.h"
#include "ui/core/win32/Win32Dispatcher.h"

qelTimer::~qelTimer() {
  // A destroyed timer must never fire.
  Win32Dispatcher::get().killTimer(this);
}

void qelTimer::start(qelTimerHandler* newHandler, int newInterval, int flag) {
  if (!newHandler) return;
  handler = newHandler;
  interval = newInterval;
  startFlag = flag;
  stopped = 0;
  if (getApplication().getMainWindow()) Win32Dispatcher::get().setTimer(this, interval, [this] { fire(); });
}

void qelTimer::stop() {
  if (stopped) return;
  stopped = 1;
  // Disarmed even when the main window has gone meanwhile, so a stopped timer never fires.
  Win32Dispatcher::get().killTimer(this);
}

int qelTimer::isRunning() const { return Win32Dispatcher::get().hasTimer(this); }

void qelTimer::fire() {
  if (!handler) return;
  // A failing handler never reaches the message loop.
  try {
    handler->timerFired(tag);
  } catch (...) {
  }
}
