// The caption bar's buttons (where they are painted, which press calls the
// listener) and the status bar's look.

#include <gtest/gtest.h>

#include "foundation/qelColor.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelCaptionBar.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelStatusBar.h"

namespace {

// Counts the three callbacks separately, so a test can tell which button a press reached and that
// the other two stayed silent.
struct CountingListener : qelCaptionBarListener {
  void minimizeClicked() override { ++minimized; }
  void maximizeClicked() override { ++maximized; }
  void closeClicked() override { ++closed; }
  int minimized = 0, maximized = 0, closed = 0;
};

class CaptionBarTest : public ::testing::Test {
 protected:
  // With a null window the painting stays in the off-screen buffer, whose pixels can be read back.
  // A failed attach is fatal here, so the test body does not run without a surface.
  void SetUp() override { ASSERT_TRUE(buffer.attachWindow(nullptr)); }
  // Takes the component's position and size from the same rectangle that it hands to paint, so its
  // own bounds and the painted area cannot differ. The caption bar's button rectangles are filled
  // only by such a paint.
  void paint(qelComponent& c, const qelRect& area) {
    c.setPosition(area.x, area.y);
    c.setSize(area.width, area.height);
    c.paint(&buffer.back, area);
  }
  qelColor pixel(int x, int y) { return buffer.back.getPixel(x, y); }
  static MouseEvent pressAt(int x, int y) {
    MouseEvent e;
    e.x = x;
    e.y = y;
    e.button = 1;
    return e;
  }
  qelBackBuffer buffer;
};

void expectRect(const qelRect& r, int x, int y, int w, int h) {
  EXPECT_EQ(r.x, x);
  EXPECT_EQ(r.y, y);
  EXPECT_EQ(r.width, w);
  EXPECT_EQ(r.height, h);
}

// Traces the layout from the right: the close box starts at 369 and is 21 wide, so it ends 10
// pixels before 400. Each further button starts 25 to the left, which leaves a gap of 4. Buttons
// are centred in height: (30 - 18) / 2 = 6 and (16 - 12) / 2 = 2.
TEST_F(CaptionBarTest, ButtonsArePlacedFromTheRightEdge) {
  struct Case {
    // The three flags go to the setShown calls; a button that is not shown must report the same
    // rectangle as a default qelRect.
    int height, minimize, maximize, close;
    qelRect minRect, maxRect, closeRect;
  } cases[] = {
      // 400 x 30 at x = 0 with all three: close 369..389, maximise 344..364, minimise 319..339, 18 high, 6 down.
      {30, 1, 1, 1, qelRect(319, 6, 21, 18), qelRect(344, 6, 21, 18), qelRect(369, 6, 21, 18)},
      // 16 high: buttons 12 high, 2 below the top.
      {16, 1, 1, 1, qelRect(319, 2, 21, 12), qelRect(344, 2, 21, 12), qelRect(369, 2, 21, 12)},
      // Only the minimise button takes the place at the right edge.
      {30, 1, 0, 0, qelRect(369, 6, 21, 18), qelRect(), qelRect()},
  };
  for (const Case& c : cases) {
    // A new bar for each case keeps flags and rectangles of the case before from leaking in.
    qelCaptionBar bar;
    bar.setMinimizeShown(c.minimize);
    bar.setMaximizeShown(c.maximize);
    bar.setCloseShown(c.close);
    paint(bar, qelRect(0, 0, 400, c.height));
    expectRect(bar.getMinimizeRect(), c.minRect.x, c.minRect.y, c.minRect.width, c.minRect.height);
    expectRect(bar.getMaximizeRect(), c.maxRect.x, c.maxRect.y, c.maxRect.width, c.maxRect.height);
    expectRect(bar.getCloseRect(), c.closeRect.x, c.closeRect.y, c.closeRect.width, c.closeRect.height);
  }
}

TEST_F(CaptionBarTest, PaintsTheBlueStripAndTheRedCloseBox) {
  qelCaptionBar bar;
  bar.setCloseShown(1);
  bar.setTitle(u"Inventory");
  paint(bar, qelRect(0, 0, 400, 30));
  // Only the order of the channels is compared, so the exact shade of the strip may change.
  const qelColor strip = pixel(200, 15);
  EXPECT_LT(strip.red, strip.blue);
  // This point is 3 right of and 2 below the close box's corner at (369, 6), which is checked
  // below as white.
  const qelColor close = pixel(372, 8);
  EXPECT_GT(close.red, 150);
  EXPECT_LT(close.green, 100);
  EXPECT_TRUE(pixel(369, 6).equals(qelColor(255, 255, 255)));
  EXPECT_TRUE(pixel(0, 0).equals(qelColor(128, 128, 128)));
  EXPECT_EQ(bar.getTitle().cStr(), std::u16string(u"Inventory"));
}

// Of four presses with a listener only two count: the one on the close box after painting and the
// double click there. The press before painting and the one at x = 100 reach no button.
TEST_F(CaptionBarTest, PressCallsTheListenerOfTheShownButtonOnly) {
  qelCaptionBar bar;
  CountingListener listener;
  MouseEvent onClose = pressAt(380, 10);
  // Before the first paint every button rectangle is empty.
  bar.setListener(&listener);
  bar.setCloseShown(1);
  bar.mousePressed(&onClose);
  EXPECT_EQ(listener.closed, 0);
  paint(bar, qelRect(0, 0, 400, 30));
  bar.mousePressed(&onClose);
  MouseEvent elsewhere = pressAt(100, 10);
  bar.mousePressed(&elsewhere);
  // A double click on the button calls the listener once more, which takes the count from 1 to 2.
  bar.mouseDoubleClicked(&onClose);
  EXPECT_EQ(listener.closed, 2);
  EXPECT_EQ(listener.minimized + listener.maximized, 0);
  // Without a listener nothing happens.
  bar.setListener(nullptr);
  bar.mousePressed(&onClose);
  EXPECT_EQ(listener.closed, 2);
}

TEST_F(CaptionBarTest, EmptyStatusBarDrawsOnlyItsTwoTopLines) {
  qelStatusBar status;
  const qelRect area(10, 100, 300, 24);
  // Floods the surface with a colour that no expectation uses, so a pixel the status bar fails to
  // paint shows up as a mismatch.
  buffer.back.fillRectWithColor(qelRect(0, 0, 400, 200), qelColor(1, 2, 3));
  paint(status, area);
  EXPECT_TRUE(pixel(10, 100).equals(qelColor(255, 255, 255)));
  EXPECT_TRUE(pixel(308, 100).equals(qelColor(255, 255, 255)));
  EXPECT_TRUE(pixel(10, 101).equals(qelColor(172, 168, 153)));
  // Fills leave out the right column and the bottom row.
  const qelColor background = defaultWindowBackgroundColor();
  // The area ends at column 309 and row 123, and both loops stop just before these. The fatal
  // assertion ends the test at the first wrong pixel instead of reporting thousands.
  for (int y = 102; y < 123; ++y) {
    for (int x = 10; x < 309; ++x) {
      ASSERT_TRUE(pixel(x, y).equals(background)) << x << "," << y;
    }
  }
}

TEST_F(CaptionBarTest, StatusTextIsRightAligned) {
  qelStatusBar status;
  status.setText(u"Signed in: Administrator");
  const qelRect area(0, 0, 400, 24);
  paint(status, area);
  const qelColor background = defaultWindowBackgroundColor();
  // Stays -1 when no text is drawn at all, which then fails the check against 150 as well.
  int leftmostInk = -1;
  // Searches column by column from the left, so the first pixel that differs from the background
  // is the left end of the text. Rows 4 to 21 keep the lines at the top edge out of the search.
  for (int x = 0; x < 400 && leftmostInk < 0; ++x) {
    for (int y = 4; y < 22; ++y) {
      if (!pixel(x, y).equals(background)) {
        leftmostInk = x;
        break;
      }
    }
  }
  EXPECT_GT(leftmostInk, 150);
  EXPECT_TRUE(pixel(395, 12).equals(background));
}

}  // namespace
