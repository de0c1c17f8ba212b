// The peer's answers with and without a platform window: client size and
// rectangle, the title, coordinate conversion and the pointer position.

#include <gtest/gtest.h>

#include "foundation/qelPoint.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

namespace {

TEST(Win32WindowPeerTest, WithoutPlatformWindowEverythingIsNeutral) {
  Win32Window peer;
  EXPECT_FALSE(peer.isWindow());
  EXPECT_EQ(peer.getClientWidth(), 0);
  EXPECT_EQ(peer.getClientHeight(), 0);
  qelRect r(1, 2, 3, 4);
  peer.getClientRect(r);
  EXPECT_EQ(r.x + r.y + r.width + r.height, 10);
  qelPoint p(5, 6);
  peer.clientToScreen(&p);
  EXPECT_EQ(p.x, 5);
  int x = 9, y = 9;
  peer.getMousePosition(&x, &y);
  EXPECT_EQ(x + y, 0);
  peer.setTitle(u"Kept");
  EXPECT_EQ(std::u16string(peer.getTitle().cStr()), u"Kept");
  EXPECT_NE(peer.getInstanceHandle(), nullptr);
}

TEST(Win32WindowPeerTest, ClientAreaCoordinatesAndTitle) {
  Win32Dispatcher& d = Win32Dispatcher::get();
  ASSERT_EQ(d.initialize(), 1);
  Win32Window peer;
  ASSERT_EQ(peer.createNativeWindow(qelString(u"First"), win32::kDialogStyle, nullptr), 1);
  peer.moveWindow(120, 80, 300, 200);
  // The real client size, not one more.
  qelRect r;
  peer.getClientRect(r);
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.width, 300);
  EXPECT_EQ(r.height, 200);
  EXPECT_EQ(peer.getClientWidth(), 300);

  // A title reaches the platform only once the window is visible.
  peer.setTitle(u"Hidden Title");
  EXPECT_EQ(peer.getPlatformTitle(), "First");
  peer.showWindow(win32::SW_SHOW);
  EXPECT_EQ(peer.getPlatformTitle(), "Hidden Title");
  peer.setTitle(u"Inventory Adjustment History");
  EXPECT_EQ(peer.getPlatformTitle(), "Inventory Adjustment History");

  int wx = 0, wy = 0;
  peer.getScreenPosition(&wx, &wy);
  qelPoint p(10, 20);
  peer.clientToScreen(&p);
  EXPECT_EQ(p.x, wx + 10);
  EXPECT_EQ(p.y, wy + 20);
  peer.screenToClient(&p);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 20);

  // The pointer position is that of the last mouse message, in this window's client area.
  d.deliver(&peer, Win32Message::mouse(win32::WM_MOUSEMOVE, 33, 44));
  int x = 0, y = 0;
  peer.getMousePosition(&x, &y);
  EXPECT_EQ(x, 33);
  EXPECT_EQ(y, 44);
  peer.destroyNativeWindow();
  EXPECT_FALSE(peer.isWindow());
  d.reset();
}

}  // namespace
