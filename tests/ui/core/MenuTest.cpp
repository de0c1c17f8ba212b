// The self-drawn pop-up menu: choosing by mouse, keys and mnemonics, greyed
// items, dismissing, one showing only, and staying on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "FrameTestSupport.h"
#include "ui/core/win32/Win32MenuBar.h"
#include "ui/core/Win32PopupMenu.h"

namespace {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.reset();
    Win32Window::setScreenSizeForTests(1024, 768);
    frame = std::make_unique<RecordingFrame>();
    menu.addItem(u"&Open", 1, 1);
    menu.addItem(u"Delete", 2, 0);
    menu.addSeparator();
    menu.addItem(u"E&xit", 3, 1);
  }
  void TearDown() override {
    frame.reset();
    Win32Window::setScreenSizeForTests(0, 0);
    d.reset();
  }
  // Shows the menu and runs the script against it once it is up.
  int showWith(std::function<void(Win32PopupMenu&)> script, int x = 100, int y = 100) {
    d.postCall([script] {
      Win32PopupMenu* showing = Win32PopupMenu::getShowing();
      ASSERT_NE(showing, nullptr);
      script(*showing);
    });
    return menu.show(x, y, frame.get());
  }
  void click(Win32PopupMenu& m, int item) {
    const qelRect r = m.getItemRect(item);
    const int x = r.x + r.width / 2, y = r.y + r.height / 2;
    d.deliver(m.getPopupWindow(), Win32Message::mouse(win32::WM_MOUSEMOVE, x, y));
    d.deliver(m.getPopupWindow(), Win32Message::mouse(win32::WM_LBUTTONDOWN, x, y));
    d.deliver(m.getPopupWindow(), Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
  }
  void key(int vk) { d.deliver(frame->getPeer(), Win32Message::keyDown(vk)); }

  Win32Dispatcher& d = Win32Dispatcher::get();
  std::unique_ptr<RecordingFrame> frame;
  Win32PopupMenu menu;
};

TEST_F(MenuTest, ClickOnAnItemAnswersItsCommand) {
  const std::filesystem::path png = std::filesystem::path(QEL_BUILD_DIR) / "screenshots" / "menu.png";
  std::filesystem::create_directories(png.parent_path());
  EXPECT_EQ(showWith([&](Win32PopupMenu& m) {
              const qelRect r = m.getItemRect(3);
              d.deliver(m.getPopupWindow(), Win32Message::mouse(win32::WM_MOUSEMOVE, r.x + 5, r.y + 5));
              EXPECT_EQ(m.getHotItem(), 3);
              d.pumpPending();
              m.getPopupWindow()->saveScreenPng(png.string().c_str());
              click(m, 3);
            }),
            3);
  EXPECT_EQ(Win32PopupMenu::getShowing(), nullptr);
  EXPECT_FALSE(menu.isOwned());
  // Closing the menu's window does not end the loops around it.
  d.pumpPending();
  EXPECT_FALSE(d.isQuitPosted());
}

TEST_F(MenuTest, EscapeOrAClickOutsideDismissesWithZero) {
  EXPECT_EQ(showWith([&](Win32PopupMenu&) { key(win32::VK_ESCAPE); }), 0);
  Win32PopupMenu second;
  second.addItem(u"Open", 1, 1);
  d.postCall([&] { d.deliver(frame->getPeer(), Win32Message::mouse(win32::WM_LBUTTONDOWN, 5, 5)); });
  EXPECT_EQ(second.show(100, 100, frame.get()), 0);
  // The press that dismissed the menu did not reach the frame.
  EXPECT_TRUE(std::find(frame->log.begin(), frame->log.end(), "window-focus") == frame->log.end());
}

TEST_F(MenuTest, GreyedItemCannotBeChosenAndKeysSkipIt) {
  EXPECT_EQ(showWith([&](Win32PopupMenu& m) {
              click(m, 1);
              EXPECT_EQ(Win32PopupMenu::getShowing(), &m);
              key(win32::VK_DOWN);
              key(win32::VK_DOWN);
              EXPECT_EQ(m.getHotItem(), 3);
              key(win32::VK_RETURN);
            }),
            3);
}

TEST_F(MenuTest, MnemonicChoosesItsItem) {
  EXPECT_EQ(showWith([&](Win32PopupMenu&) { d.deliver(frame->getPeer(), Win32Message::character(u'x')); }), 3);
}

TEST_F(MenuTest, MenuIsShownOnceAndAnswersTheSameCommandAgain) {
  EXPECT_EQ(showWith([&](Win32PopupMenu& m) { click(m, 0); }), 1);
  menu.addItem(u"Late", 9, 1);
  EXPECT_EQ(menu.getItemCount(), 0);
  int showings = 0;
  d.postCall([&] { showings += Win32PopupMenu::getShowing() != nullptr; });
  EXPECT_EQ(menu.show(100, 100, frame.get()), 1);
  d.pumpPending();
  EXPECT_EQ(showings, 0);
}

TEST_F(MenuTest, WithoutOwnerAndMainWindowTheAnswerIsMinusOne) {
  frame.reset();
  EXPECT_EQ(menu.show(10, 10, nullptr), -1);
}

TEST_F(MenuTest, MenuNearTheScreenCornerOpensLeftAndUp) {
  int x = 0, y = 0, w = 0, h = 0;
  showWith(
      [&](Win32PopupMenu& m) {
        m.getPopupWindow()->getScreenPosition(&x, &y);
        w = m.getPopupWindow()->getClientWidth();
        h = m.getPopupWindow()->getClientHeight();
        key(win32::VK_ESCAPE);
      },
      1000, 760);
  EXPECT_LE(x + w, 1024);
  EXPECT_LE(y + h, 768);
  EXPECT_GT(w, 0);
}

TEST(MenuBarTest, HandleLivesAsLongAsTheMenuBar) {
  const void* handle = nullptr;
  {
    Win32MenuBar bar;
    handle = bar.getHandle();
    EXPECT_TRUE(Win32MenuBar::isMenu(handle));
  }
  EXPECT_FALSE(Win32MenuBar::isMenu(handle));
}

}  // namespace
