// The frame window and its main loop: the order of the window events, the
// closing veto, placement, and the ways the program ends (close box,
// shutdown signal with a dialog open, a quit posted inside a dialog).

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "foundation/qelApplication.h"
#include "ui/core/qelDialog.h"

namespace {

using Log = std::vector<std::string>;

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.reset();
    Win32Window::setScreenSizeForTests(1024, 768);
  }
  void TearDown() override {
    Win32Window::setScreenSizeForTests(0, 0);
    d.reset();
  }
  Win32Dispatcher& d = Win32Dispatcher::get();
};

TEST_F(FrameTest, RunShowsTheFrameAndEndsWhenItCloses) {
  RecordingFrame frame;
  EXPECT_EQ(getApplication().getMainWindow(), &frame);
  EXPECT_TRUE(frame.getPeer()->isWindow());
  EXPECT_FALSE(frame.getPeer()->isVisible());
  std::string shownTitle;
  frame.onOpened = [&] {
    shownTitle = frame.getPeer()->getPlatformTitle();
    frame.postClose();
  };
  EXPECT_EQ(frame.run(), 1);
  EXPECT_EQ(frame.log, (Log{"opening", "window-focus", "opened", "closing", "closed"}));
  EXPECT_EQ(shownTitle, "Test Frame");
  EXPECT_FALSE(frame.getPeer()->isWindow());
  EXPECT_FALSE(d.isQuitPosted());
  // Without a platform window the frame does not run again.
  EXPECT_EQ(frame.run(), 0);
}

// A component that counts its paints.
class CountingComponent : public qelComponent {
 public:
  void paint(qelDrawable*, const qelRect&) override { ++paints; }
  int paints = 0;
};

// Nothing is painted while the frame is hidden; a size report for the size
// already painted paints nothing again, a new size paints.
TEST_F(FrameTest, AHiddenFrameIsNotPaintedAndAnUnchangedSizeIsNotRepainted) {
  RecordingFrame frame;
  CountingComponent counted;
  int whileHidden = -1, whenShown = 0, afterSameSize = 0, afterNewSize = 0;
  frame.onOpening = [&] {
    qelTablePanel* pane = frame.getContentPane();
    pane->addColumn(qelTablePanel::fillSize);
    pane->addRow(qelTablePanel::fillSize);
    pane->add(&counted, 0, 0);
    pane->repaint();
    frame.repaint();
    whileHidden = counted.paints;
  };
  frame.onOpened = [&] {
    whenShown = counted.paints;
    const int w = frame.getClientWidth(), h = frame.getClientHeight();
    d.sendMessage(frame.getPeer(), Win32Message::make(win32::WM_SIZE, 0, Win32Message::packPoint(w, h)));
    afterSameSize = counted.paints;
    frame.getPeer()->moveWindow(0, 0, w - 100, h - 100);
    d.sendMessage(frame.getPeer(), Win32Message::make(win32::WM_SIZE, 0, Win32Message::packPoint(w - 100, h - 100)));
    afterNewSize = counted.paints;
    frame.postClose();
  };
  ASSERT_EQ(frame.run(), 1);
  EXPECT_EQ(whileHidden, 0);
  EXPECT_GE(whenShown, 1);
  EXPECT_EQ(afterSameSize, whenShown);
  EXPECT_GT(afterNewSize, afterSameSize);
}

TEST_F(FrameTest, ClosingVetoKeepsTheLoopGoing) {
  RecordingFrame frame;
  frame.vetoes = 1;
  frame.onOpened = [&] {
    frame.postClose();
    d.postCall([&] {
      frame.log.push_back("still running");
      frame.postClose();
    });
  };
  EXPECT_EQ(frame.run(), 1);
  EXPECT_EQ(frame.log, (Log{"opening", "window-focus", "opened", "closing", "still running", "closing", "closed"}));
}

TEST_F(FrameTest, CentredFrameIsPlacedByTheScreenRules) {
  RecordingFrame frame(800, 600);
  int x = -1, y = -1, w = 0, h = 0;
  frame.onOpened = [&] {
    frame.getPeer()->getScreenPosition(&x, &y);
    w = frame.getClientWidth();
    h = frame.getClientHeight();
    frame.postClose();
  };
  frame.run();
  EXPECT_EQ(x, 112);
  EXPECT_EQ(y, 66);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
}

TEST_F(FrameTest, MaximisedFrameTakesTheUsableScreen) {
  RecordingFrame frame(300, 200, true);
  qelRect bounds;
  frame.onOpened = [&] {
    bounds = qelRect(frame.getX(), frame.getY(), frame.getWidth(), frame.getHeight());
    frame.postClose();
  };
  frame.run();
  EXPECT_EQ(bounds.width, 1024);
  EXPECT_EQ(bounds.height, 733);
}

class LoggingDialog : public qelDialog {
 public:
  LoggingDialog(Log* sink, std::function<void()> opened) : log(sink), onOpened(std::move(opened)) {}
  void windowOpening(WindowEvent*) override { setSize(300, 200); }
  void windowOpened(WindowEvent*) override {
    if (onOpened) onOpened();
  }
  void windowClosed(WindowEvent*) override { log->push_back("dialog closed"); }

 private:
  Log* log;
  std::function<void()> onOpened;
};

TEST_F(FrameTest, ShutdownSignalClosesTheOpenDialogThenTheFrame) {
  d.installSignalHandlers();
  RecordingFrame frame;
  LoggingDialog dialog(&frame.log, [] { std::raise(SIGTERM); });
  int shown = -1;
  frame.onOpened = [&] { shown = dialog.showModal(&frame); };
  EXPECT_EQ(frame.run(), 1);
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  EXPECT_EQ(shown, 1);
  // The dialog's close routine and the end of its run both report it closed; then the frame goes.
  ASSERT_GE(frame.log.size(), 4u);
  EXPECT_EQ(frame.log[frame.log.size() - 3], "dialog closed");
  EXPECT_EQ(frame.log[frame.log.size() - 2], "closing");
  EXPECT_EQ(frame.log.back(), "closed");
}

// A frame whose first close only steps back (as the administration card
// goes back to the main card) still ends on a shutdown signal.
TEST_F(FrameTest, ShutdownSignalEndsAFrameThatRefusesItsFirstClose) {
  d.installSignalHandlers();
  RecordingFrame frame;
  frame.vetoes = 1;
  int rounds = 0;
  std::function<void()> guard = [&] {
    if (++rounds < 500) return d.postCall(guard);
    frame.log.push_back("still open");
    frame.vetoes = 0;
    frame.postClose();
  };
  frame.onOpened = [&] {
    std::raise(SIGTERM);
    d.postCall(guard);
  };
  EXPECT_EQ(frame.run(), 1);
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  EXPECT_EQ(std::count(frame.log.begin(), frame.log.end(), "still open"), 0);
  EXPECT_EQ(std::count(frame.log.begin(), frame.log.end(), "closing"), 2);
  EXPECT_EQ(frame.log.back(), "closed");
}

TEST_F(FrameTest, QuitPostedInsideADialogEndsTheMainLoopToo) {
  RecordingFrame frame;
  LoggingDialog dialog(&frame.log, [&] { d.postQuit(0); });
  frame.onOpened = [&] {
    dialog.showModal(&frame);
    frame.log.push_back("dialog returned");
  };
  EXPECT_EQ(frame.run(), 1);
  EXPECT_EQ(frame.log.back(), "closed");
  EXPECT_NE(std::find(frame.log.begin(), frame.log.end(), "dialog returned"), frame.log.end());
  EXPECT_FALSE(d.isQuitPosted());
}

}  // namespace
