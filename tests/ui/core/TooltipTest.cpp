// The hint pop-up of a window: placement on the screen, a second show while
// open, the ways it closes, and its picture.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameTestSupport.h"

namespace {

// The window's screen image, pixel by pixel, once the paints so far are shown.
std::vector<std::uint32_t> screenPixels(Win32Window* w) {
  std::vector<std::uint32_t> out;
  if (w) w->copyWaiting();
  SDL_Surface* s = w ? SDL_GetWindowSurface(static_cast<SDL_Window*>(w->getNativeHandle())) : nullptr;
  if (!s || s->format->BytesPerPixel != 4) return out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

// The colour of one pixel of the window's screen image as 0xRRGGBB, once
// the paints so far are shown.
std::uint32_t pixelAt(Win32Window* w, int x, int y) {
  w->copyWaiting();
  SDL_Surface* s = SDL_GetWindowSurface(static_cast<SDL_Window*>(w->getNativeHandle()));
  const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s->pixels) + y * s->pitch);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(row[x], s->format, &r, &g, &b);
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
}

class TooltipTest : public ::testing::Test {
 public:
  void SetUp() override {
    d.reset();
    Win32Window::setScreenSizeForTests(1024, 768);
    frame = std::make_unique<RecordingFrame>();
    frame->getPeer()->moveWindow(50, 40, 640, 480);
  }
  void TearDown() override {
    frame.reset();
    Win32Window::setScreenSizeForTests(0, 0);
    d.reset();
  }
  // Runs the frame, placed at (50, 40), with the script once it is up.
  void runWith(const std::function<void()>& script) {
    frame->onOpened = [this, script] {
      frame->getPeer()->moveWindow(50, 40, 640, 480);
      script();
      frame->postClose();
    };
    ASSERT_EQ(frame->run(), 1);
  }
  qelTooltip& tip() { return frame->getTooltip(); }
  Win32Window* popup() { return tip().getPopupWindow(); }
  int isRegistered(Win32Window* w) const {
    const std::vector<Win32Window*> all = d.getWindows();
    return std::find(all.begin(), all.end(), w) != all.end() ? 1 : 0;
  }

  Win32Dispatcher& d = Win32Dispatcher::get();
  std::unique_ptr<RecordingFrame> frame;
};

TEST_F(TooltipTest, OpensAtTheClientPointAndStaysOnTheScreen) {
  const struct {
    int px, py;
    qelRect expected;
  } cases[] = {{10, 20, qelRect(60, 60, 300, 300)},
               // Right edge on the last column.
               {900, 20, qelRect(724, 60, 300, 300)},
               // Bottom edge 10 pixels above the screen's bottom.
               {10, 600, qelRect(60, 459, 300, 300)},
               {2000, 2000, qelRect(724, 459, 300, 300)}};
  for (const auto& c : cases) {
    frame->showTooltip(c.px, c.py, u"Enter the amount");
    ASSERT_NE(popup(), nullptr) << c.px << "," << c.py;
    int x = -1, y = -1;
    popup()->getScreenPosition(&x, &y);
    const qelRect r = tip().getScreenRect();
    EXPECT_EQ((std::vector<int>{x, y, popup()->getClientWidth(), popup()->getClientHeight()}),
              (std::vector<int>{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
        << c.px << "," << c.py;
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}), (std::vector<int>{x, y, 300, 300}));
    EXPECT_EQ(popup()->getPlatformTitle(), "My Dialog");
    EXPECT_TRUE(popup()->isVisible());
    tip().close(1);
    EXPECT_FALSE(tip().isVisible());
  }
}

TEST_F(TooltipTest, AHintLargerThanTheScreenIsCutToIt) {
  const qelRect r = qelTooltip::placeOnScreen(100, 100, 1500, 900, 1024, 768);
  EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}), (std::vector<int>{0, 0, 1024, 759}));
}

TEST_F(TooltipTest, ASecondShowChangesTheTextButNeitherMovesNorRepaints) {
  frame->showTooltip(10, 20, u"First hint");
  ASSERT_NE(popup(), nullptr);
  Win32Window* first = popup();
  d.pumpPending();
  const std::vector<std::uint32_t> before = screenPixels(first);
  ASSERT_FALSE(before.empty());

  frame->showTooltip(300, 200, u"A different, much longer second hint");
  EXPECT_EQ(popup(), first);
  EXPECT_EQ(tip().getText().view(), u"A different, much longer second hint");
  int x = -1, y = -1;
  first->getScreenPosition(&x, &y);
  EXPECT_EQ((std::vector<int>{x, y}), (std::vector<int>{60, 60}));
  EXPECT_EQ(tip().getScreenRect().x, 60);
  EXPECT_EQ(screenPixels(first), before);

  // Its next paint shows the new text.
  d.deliver(first, Win32Message::make(win32::WM_PAINT));
  EXPECT_NE(screenPixels(first), before);
}

TEST_F(TooltipTest, ClosesOnEscapeCloseRequestFramePressAndFocusElsewhere) {
  const struct {
    const char* name;
    std::function<void(TooltipTest&)> act;
  } cases[] = {
      {"escape", [](TooltipTest& t) { t.d.deliver(t.popup(), Win32Message::keyDown(win32::VK_ESCAPE)); }},
      {"close request",
       [](TooltipTest& t) {
         t.d.postMessage(t.popup(), Win32Message::make(win32::WM_CLOSE));
         t.d.pumpPending();
       }},
      {"press on the frame",
       [](TooltipTest& t) { t.d.deliver(t.popup(), Win32Message::mouse(win32::WM_LBUTTONDOWN, 0, 150)); }},
      {"click in another window",
       [](TooltipTest& t) { t.d.deliver(t.frame->getPeer(), Win32Message::mouse(win32::WM_LBUTTONDOWN, 5, 5)); }},
  };
  runWith([&] {
  for (const auto& c : cases) {
    frame->showTooltip(10, 20, u"Hint");
    Win32Window* shown = popup();
    ASSERT_NE(shown, nullptr) << c.name;
    d.pumpPending();
    c.act(*this);
    EXPECT_FALSE(tip().isVisible()) << c.name;
    EXPECT_FALSE(isRegistered(shown) && shown->isWindow()) << c.name;
    EXPECT_EQ(d.getFocusWindow(), frame->getPeer()) << c.name;
    d.pumpPending();
    EXPECT_FALSE(d.isQuitPosted()) << c.name;
  }
  });
  EXPECT_EQ(frame->log.back(), "closed");
}

TEST_F(TooltipTest, KeysPressesInsideAndPointerMovesKeepItOpen) {
  frame->showTooltip(10, 20, u"Hint");
  ASSERT_NE(popup(), nullptr);
  d.deliver(popup(), Win32Message::mouse(win32::WM_LBUTTONDOWN, 150, 150));
  EXPECT_EQ(d.getFocusWindow(), popup());
  d.deliver(popup(), Win32Message::mouse(win32::WM_LBUTTONUP, 150, 150));
  d.deliver(popup(), Win32Message::mouse(win32::WM_MOUSEMOVE, 20, 20));
  d.deliver(popup(), Win32Message::keyDown(win32::VK_DOWN));
  d.deliver(popup(), Win32Message::character(u'a'));
  d.deliver(popup(), Win32Message::wheel(100, 100, 120));
  EXPECT_TRUE(tip().isVisible());
  // Closed, the next show makes a new pop-up.
  tip().close(1);
  frame->showTooltip(10, 20, u"Hint");
  EXPECT_TRUE(tip().isVisible());
}

TEST_F(TooltipTest, TheWindowGoingAwayClosesItsHint) {
  frame->showTooltip(10, 20, u"Hint");
  Win32Window* shown = popup();
  ASSERT_NE(shown, nullptr);
  const std::size_t windows = d.getWindows().size();
  frame.reset();
  EXPECT_EQ(d.getWindows().size(), windows - 2);
  d.pumpPending();
  EXPECT_FALSE(d.isQuitPosted());
}

TEST_F(TooltipTest, PaintsTheTextCentredOnWhiteInsideAThinFrame) {
  const std::filesystem::path png = std::filesystem::path(QEL_BUILD_DIR) / "screenshots" / "tooltip.png";
  std::filesystem::create_directories(png.parent_path());
  frame->showTooltip(10, 20, u"Press F1 on any field to see what it expects; Escape closes this hint.");
  ASSERT_NE(popup(), nullptr);
  d.pumpPending();
  ASSERT_TRUE(popup()->saveScreenPng(png.string().c_str()));
  EXPECT_NE(pixelAt(popup(), 0, 0), 0xFFFFFFu);
  EXPECT_NE(pixelAt(popup(), 299, 299), 0xFFFFFFu);
  EXPECT_EQ(pixelAt(popup(), 1, 1), 0xFFFFFFu);
  EXPECT_EQ(pixelAt(popup(), 298, 298), 0xFFFFFFu);
  // Text only in the middle band, the top and bottom rows stay white.
  int inkTop = 300, inkBottom = -1, inkLeft = 300, inkRight = -1;
  for (int y = 1; y < 299; ++y) {
    for (int x = 1; x < 299; ++x) {
      if (pixelAt(popup(), x, y) == 0xFFFFFFu) continue;
      inkTop = std::min(inkTop, y);
      inkBottom = std::max(inkBottom, y);
      inkLeft = std::min(inkLeft, x);
      inkRight = std::max(inkRight, x);
    }
  }
  ASSERT_GE(inkBottom, 0);
  EXPECT_GT(inkTop, 100);
  EXPECT_LT(inkBottom, 200);
  EXPECT_LE(std::abs((inkTop - 1) - (298 - inkBottom)), 4);
  EXPECT_LE(std::abs((inkLeft - 1) - (298 - inkRight)), 12);
}

}  // namespace
