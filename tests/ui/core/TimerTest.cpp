// Timers on the main window: ticks with tags, a throwing handler, a null
// handler, timers inside a modal dialog's loop and timers destroyed while armed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/qelApplication.h"
#include "ui/core/WindowEvent.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelFrame.h"
#include "ui/core/qelTimer.h"
#include "ui/core/qelTimerHandler.h"
#include "ui/core/win32/Win32Dispatcher.h"

namespace {

struct RecordingHandler : qelTimerHandler {
  void timerFired(std::int64_t tag) override {
    tags.push_back(tag);
    if (throws) throw std::runtime_error("handler failure");
  }
  std::vector<std::int64_t> tags;
  bool throws = false;
};

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.reset();
    d.setManualClock(1);
    frame = std::make_unique<qelFrame>();
  }
  void TearDown() override {
    frame.reset();
    d.reset();
  }
  Win32Dispatcher& d = Win32Dispatcher::get();
  std::unique_ptr<qelFrame> frame;
  RecordingHandler handler;
};

TEST_F(TimerTest, TwoTimersWithOneHandlerAreToldApartByTheirTags) {
  qelTimer scroll, spin;
  scroll.setTag(1001);
  spin.setTag(2034);
  scroll.start(&handler, 25, 0);
  spin.start(&handler, 200, 0);
  d.advanceClock(200);
  EXPECT_EQ(std::count(handler.tags.begin(), handler.tags.end(), 1001), 8);
  EXPECT_EQ(std::count(handler.tags.begin(), handler.tags.end(), 2034), 1);
}

TEST_F(TimerTest, ThrowingHandlerIsCalledAgainAtTheNextTick) {
  qelTimer t;
  handler.throws = true;
  t.start(&handler, 10, 0);
  d.advanceClock(35);
  EXPECT_EQ(handler.tags.size(), 3u);
  EXPECT_TRUE(t.isRunning());
}

TEST_F(TimerTest, NullHandlerLeavesTheTimerStopped) {
  qelTimer t;
  t.start(nullptr, 10, 0);
  EXPECT_FALSE(t.isRunning());
  d.advanceClock(100);
  EXPECT_TRUE(handler.tags.empty());
}

TEST_F(TimerTest, StopDisarmsAndStartArmsAgainWithTheNewInterval) {
  qelTimer t;
  t.start(&handler, 10, 0);
  d.advanceClock(10);
  t.stop();
  t.stop();
  EXPECT_TRUE(t.isStopped());
  d.advanceClock(100);
  EXPECT_EQ(handler.tags.size(), 1u);
  t.start(&handler, 50, 0);
  d.advanceClock(49);
  EXPECT_EQ(handler.tags.size(), 1u);
  d.advanceClock(1);
  EXPECT_EQ(handler.tags.size(), 2u);
}

TEST_F(TimerTest, WithoutMainWindowStartArmsNothing) {
  frame.reset();
  ASSERT_EQ(getApplication().getMainWindow(), nullptr);
  qelTimer t;
  t.start(&handler, 10, 0);
  EXPECT_FALSE(t.isRunning());
  EXPECT_FALSE(t.isStopped());
  d.advanceClock(100);
  EXPECT_TRUE(handler.tags.empty());
}

TEST_F(TimerTest, DestroyedTimerNeverFires) {
  auto t = std::make_unique<qelTimer>();
  t->start(&handler, 10, 0);
  d.advanceClock(10);
  t.reset();
  d.advanceClock(100);
  EXPECT_EQ(handler.tags.size(), 1u);
}

// A dialog whose timer ticks inside its own modal loop and closes it at the third tick.
class TickingDialog : public qelDialog, public qelTimerHandler {
 public:
  void windowOpening(WindowEvent*) override {
    setSize(200, 100);
    timer.setTag(7);
    timer.start(this, 100, 0);
  }
  void timerFired(std::int64_t tag) override {
    ++ticks;
    lastTag = tag;
    if (ticks == 3) {
      timer.stop();
      closeWindow();
    }
  }
  qelTimer timer;
  int ticks = 0;
  std::int64_t lastTag = 0;
};

TEST_F(TimerTest, TimersFireInsideAModalLoopAndTheOuterOnesKeepTicking) {
  qelTimer outer;
  outer.setTag(1);
  outer.start(&handler, 50, 0);
  TickingDialog dialog;
  EXPECT_EQ(dialog.showModal(frame.get()), 1);
  EXPECT_EQ(dialog.ticks, 3);
  EXPECT_EQ(dialog.lastTag, 7);
  // The main window's timer went on ticking while the dialog ran (300 ms at 50 ms).
  EXPECT_EQ(handler.tags.size(), 6u);
}

}  // namespace
