#pragma once
// A timer held as a member by a component or screen: it calls its handler's
// timerFired with its tag at a fixed interval, on the GUI thread, from the
// innermost running message loop.

#include <cstdint>

class qelTimerHandler;

class qelTimer {
 public:
  qelTimer() = default;
  // Stops the timer, so a destroyed timer never fires.
  virtual ~qelTimer();
  qelTimer(const qelTimer&) = delete;
  qelTimer& operator=(const qelTimer&) = delete;

  // Nothing for a null handler. Otherwise stores handler and interval, clears the
  // stopped flag and, when the application has a main window, arms the platform
  // timer (a running timer gets the new interval).
  void start(qelTimerHandler* handler, int interval, int flag);
  // Nothing when already stopped; otherwise marks it stopped and disarms the platform timer.
  void stop();
  void setTag(std::int64_t value) { tag = value; }
  std::int64_t getTag() const { return tag; }
  int getInterval() const { return interval; }
  int isStopped() const { return stopped; }
  // The platform timer is armed.
  int isRunning() const;

 private:
  void fire();

  qelTimerHandler* handler = nullptr;
  int interval = 0;
  int startFlag = 0;
  std::int64_t tag = 0;
  unsigned char stopped = 0;
};
