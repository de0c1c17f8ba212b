// The window procedure: messages become events for the framework window and
// its components, with the key, focus and mouse rules of the platform.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "foundation/qelServices.h"
#include "ui/core/ActionEvent.h"

namespace {

using Log = std::vector<std::string>;

class Win32WindowProcedureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.reset();
    fillContentPane(frame, target);
  }
  void TearDown() override {
    messageServices().messageBox = nullptr;
    d.reset();
  }
  // Runs the frame, hands it the messages once it is open, then closes it.
  void runWith(const std::vector<Win32Message>& messages) {
    frame.onOpened = [&] {
      target.requestFocus();
      log.clear();
      for (const Win32Message& m : messages) d.deliver(frame.getPeer(), m);
      frame.postClose();
    };
    ASSERT_EQ(frame.run(), 1);
  }

  Win32Dispatcher& d = Win32Dispatcher::get();
  Log log;
  RecordingFrame frame;
  RecordingComponent target{&log};
};

TEST_F(Win32WindowProcedureTest, TypedCharactersAndCtrlLetters) {
  runWith({Win32Message::character(u'a'), Win32Message::character(8 /* Ctrl+H */, 1),
           Win32Message::character(u'\u00E9')});
  EXPECT_EQ(log, (Log{"typed 97", "typed 72 ctrl", "typed 233"}));
}

TEST_F(Win32WindowProcedureTest, CtrlShiftHShowsTheAboutBoxInsteadOfTyping) {
  std::vector<std::u16string> boxes;
  messageServices().messageBox = [&](qelComponent*, const qelString&, const qelString& title, int) {
    boxes.emplace_back(title.cStr());
    return 3;
  };
  runWith({Win32Message::character(8, 1, 1)});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(boxes, (std::vector<std::u16string>{u"About"}));
}

TEST_F(Win32WindowProcedureTest, F12WithCtrlAndShiftIsNotDeliveredAsF12) {
  runWith({Win32Message::keyDown(win32::VK_F12, 1, 0), Win32Message::keyDown(win32::VK_F12, 1, 1),
           Win32Message::keyDown(win32::VK_RETURN)});
  EXPECT_EQ(log, (Log{"F12 ctrl", "enter"}));
}

TEST_F(Win32WindowProcedureTest, ClickGivesTheWindowTheFocusBeforeThePress) {
  frame.onOpened = [&] {
    // Another window holds the platform focus first.
    Win32Window other;
    other.createNativeWindow(qelString(u"other"), win32::kDialogStyle, nullptr);
    other.setFocus();
    frame.log.clear();
    log.clear();
    d.deliver(frame.getPeer(), Win32Message::mouse(win32::WM_LBUTTONDOWN, 20, 30));
    other.discardNativeWindow();
    frame.postClose();
  };
  ASSERT_EQ(frame.run(), 1);
  ASSERT_FALSE(frame.log.empty());
  EXPECT_EQ(frame.log.front(), "window-focus");
  EXPECT_EQ(log.back(), "press 20,30 b1");
}

TEST_F(Win32WindowProcedureTest, DragOutsideTheWindowDeliversNegativePositionsToThePressedComponent) {
  Win32Message drag = Win32Message::mouse(win32::WM_MOUSEMOVE, -7, -3);
  drag.leftButtonDown = 1;
  runWith({Win32Message::mouse(win32::WM_LBUTTONDOWN, 10, 10), drag,
           Win32Message::mouse(win32::WM_LBUTTONUP, -7, -3)});
  EXPECT_EQ(log, (Log{"press 10,10 b1", "move -7,-3 b0", "release -7,-3 b0"}));
}

TEST_F(Win32WindowProcedureTest, DoubleClickRightPressAndWheel) {
  frame.onOpened = [&] {
    log.clear();
    int wx = 0, wy = 0;
    frame.getPeer()->getScreenPosition(&wx, &wy);
    d.deliver(frame.getPeer(), Win32Message::mouse(win32::WM_LBUTTONDBLCLK, 5, 6));
    d.deliver(frame.getPeer(), Win32Message::mouse(win32::WM_RBUTTONDOWN, 7, 8));
    EXPECT_EQ(d.deliver(frame.getPeer(), Win32Message::wheel(wx + 40, wy + 50, -120)), 1);
    frame.postClose();
  };
  ASSERT_EQ(frame.run(), 1);
  EXPECT_EQ(log, (Log{"double 5,6 b2", "right 7,8 b1", "wheel 40,50 -120"}));
}

TEST_F(Win32WindowProcedureTest, CommandReachesTheWindowsOwnActionHandler) {
  frame.onOpened = [&] {
    frame.log.clear();
    d.deliver(frame.getPeer(), Win32Message::make(win32::WM_COMMAND, 0x12345));
    frame.postClose();
  };
  ASSERT_EQ(frame.run(), 1);
  ASSERT_FALSE(frame.log.empty());
  EXPECT_EQ(frame.log.front(), "action " + std::to_string(0x2345) + " -1");
}

TEST_F(Win32WindowProcedureTest, OnlyTheShutdownTimerEndsTheProgram) {
  frame.onOpened = [&] {
    d.sendMessage(frame.getPeer(), Win32Message::make(win32::WM_TIMER, 42));
    d.postCall([&] {
      frame.log.push_back("alive");
      d.sendMessage(frame.getPeer(), Win32Message::make(win32::WM_TIMER, win32::kShutdownTimerId));
    });
  };
  ASSERT_EQ(frame.run(), 1);
  EXPECT_EQ(frame.log, (Log{"opening", "window-focus", "opened", "alive", "closing", "closed"}));
}

TEST_F(Win32WindowProcedureTest, ResizeGivesTheWindowItsClientRectangle) {
  frame.onOpened = [&] {
    frame.getPeer()->moveWindow(0, 0, 500, 400);
    d.sendMessage(frame.getPeer(), Win32Message::make(win32::WM_SIZE, 0, Win32Message::packPoint(500, 400)));
    EXPECT_EQ(frame.getWidth(), 500);
    EXPECT_EQ(frame.getHeight(), 400);
    EXPECT_EQ(frame.getContentPane()->getWidth(), 500);
    EXPECT_EQ(frame.getContentPane()->getHeight(), 400);
    frame.postClose();
  };
  ASSERT_EQ(frame.run(), 1);
}

}  // namespace
