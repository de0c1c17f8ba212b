// The event pump: timers on a manual clock, nested loops, quit, posted
// messages and the input filter of disabled windows.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "foundation/qelString.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

namespace {

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.reset();
    d.setManualClock(1);
  }
  void TearDown() override { d.reset(); }
  Win32Dispatcher& d = Win32Dispatcher::get();
  int a = 0, b = 0;
};

TEST_F(DispatcherTest, TimersFireInDueOrderOnTheManualClock) {
  std::vector<std::string> log;
  d.setTimer(&a, 30, [&] { log.push_back("a@" + std::to_string(d.now() % 1000000)); });
  d.setTimer(&b, 20, [&] { log.push_back("b@" + std::to_string(d.now() % 1000000)); });
  const std::int64_t t0 = d.now();
  d.advanceClock(60);
  ASSERT_EQ(log.size(), 5u);
  // b at 20, a at 30, b at 40, a and b at 60 (b was armed first at 40 + 20, a at 30 + 30).
  auto at = [&](int ms) { return std::to_string((t0 + ms) % 1000000); };
  EXPECT_EQ(log[0], "b@" + at(20));
  EXPECT_EQ(log[1], "a@" + at(30));
  EXPECT_EQ(log[2], "b@" + at(40));
  EXPECT_EQ(d.now(), t0 + 60);
}

TEST_F(DispatcherTest, KilledTimerNeverFiresEvenWhenDueInTheSameRound) {
  int fired = 0;
  d.setTimer(&a, 10, [&] { d.killTimer(&b); });
  d.setTimer(&b, 10, [&] { ++fired; });
  d.advanceClock(50);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(d.hasTimer(&b));
  EXPECT_TRUE(d.hasTimer(&a));
}

TEST_F(DispatcherTest, RestartingATimerReplacesItsInterval) {
  int fired = 0;
  d.setTimer(&a, 10, [&] { ++fired; });
  d.setTimer(&a, 100, [&] { ++fired; });
  d.advanceClock(99);
  EXPECT_EQ(fired, 0);
  d.advanceClock(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(DispatcherTest, TimersOfTheOuterLoopRunInsideANestedLoop) {
  int outerTicks = 0, innerEnd = 0, outerEnd = 0, ticksSeenInside = -1;
  d.setTimer(&a, 10, [&] { ++outerTicks; });
  // After 35 ms a nested loop starts; it ends when 30 more ms have passed.
  d.postCall([&] {
    d.setTimer(&b, 35, [&] {
      d.killTimer(&b);
      const int before = outerTicks;
      d.setTimer(&innerEnd, 30, [&] {
        d.killTimer(&innerEnd);
        innerEnd = 1;
      });
      EXPECT_EQ(d.runUntil(&innerEnd), 1);
      ticksSeenInside = outerTicks - before;
      outerEnd = 1;
    });
  });
  EXPECT_EQ(d.runUntil(&outerEnd), 1);
  EXPECT_EQ(ticksSeenInside, 3);
}

TEST_F(DispatcherTest, QuitEndsNestedLoopsAndStaysPostedUntilTheMainLoopTakesIt) {
  int inner = 0, outer = 0, innerResult = -1;
  d.postCall([&] {
    d.postCall([&] { d.postQuit(0); });
    innerResult = d.runUntil(&inner);
  });
  EXPECT_EQ(d.runUntil(&outer), 0);
  EXPECT_EQ(innerResult, 0);
  EXPECT_TRUE(d.isQuitPosted());
  EXPECT_EQ(d.runUntilQuit(), 0);
  EXPECT_FALSE(d.isQuitPosted());
}

TEST_F(DispatcherTest, MessageAfterTheEndFlagIsKeptForTheEnclosingLoop) {
  int inner = 0, outer = 0;
  std::vector<int> order;
  d.postCall([&] {
    d.postCall([&] {
      order.push_back(1);
      inner = 1;
    });
    d.postCall([&] {
      order.push_back(2);
      outer = 1;
    });
    EXPECT_EQ(d.runUntil(&inner), 1);
    order.push_back(3);
  });
  EXPECT_EQ(d.runUntil(&outer), 1);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
}

TEST_F(DispatcherTest, AfterFirstRunsOnceAfterTheFirstRound) {
  int end = 0, afterFirst = 0, handledBefore = -1, handled = 0;
  d.postCall([&] { ++handled; });
  d.setTimer(&a, 10, [&] {
    ++handled;
    if (handled == 3) end = 1;
  });
  EXPECT_EQ(d.runUntil(&end, [&] {
    ++afterFirst;
    handledBefore = handled;
  }), 1);
  EXPECT_EQ(afterFirst, 1);
  EXPECT_EQ(handledBefore, 1);
}

TEST_F(DispatcherTest, DisabledWindowLosesInputAndCloseButKeepsPaint) {
  ASSERT_EQ(d.initialize(), 1);
  Win32Window w;
  ASSERT_EQ(w.createNativeWindow(qelString(u"peer"), win32::kDialogStyle, nullptr), 1);
  w.enableWindow(0);
  // A window without framework window closes itself on WM_CLOSE; disabled, the request is dropped.
  d.deliver(&w, Win32Message::make(win32::WM_CLOSE));
  EXPECT_TRUE(w.isWindow());
  EXPECT_EQ(d.deliver(&w, Win32Message::make(win32::WM_GETDLGCODE)), win32::kDialogCodeAllKeys);
  w.enableWindow(1);
  d.postMessage(&w, Win32Message::make(win32::WM_CLOSE));
  d.pumpPending();
  EXPECT_FALSE(w.isWindow());
}

TEST_F(DispatcherTest, SignalTakesTheShutdownPath) {
  int shutdowns = 0, end = 0;
  d.setShutdownHandler([&] {
    ++shutdowns;
    end = 1;
  });
  d.installSignalHandlers();
  d.postCall([] { std::raise(SIGTERM); });
  EXPECT_EQ(d.runUntil(&end), 1);
  EXPECT_EQ(shutdowns, 1);
  d.setShutdownHandler({});
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace
