// The pop-up menu and the menu bar: a choice answers its command, a dismissal
// 0, no owner -1, and a menu is shown once.

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "ui/core/win32/Win32MenuBar.h"
#include "ui/widgets/qelMenuBar.h"
#include "ui/widgets/qelPopupMenu.h"

using namespace basicWidgets;

namespace {

class MenuTest : public WidgetHostTest {};

TEST_F(MenuTest, ChoiceAnswersItsCommandAndDismissalZero) {
    int chosen = -5, dismissed = -5, disabled = -5;
    run([&] {
        qelPopupMenu menu;
        menu.addItem(u"Copy", 2024, 1);
        menu.addSeparator();
        menu.addItem(u"Paste", 2026, 1);
        answerNextMenu(2);
        chosen = menu.show(100, 100, &host);
        EXPECT_EQ(menu.show(100, 100, &host), chosen) << "a menu is shown once";

        qelPopupMenu other;
        other.addItem(u"Copy", 2024, 1);
        answerNextMenu(-1);
        dismissed = other.show(100, 100, &host);

        qelPopupMenu greyed;
        greyed.addItem(u"Copy", 2024, 0);
        answerNextMenu(0);
        Win32Dispatcher::get().postCall([this] { key(win32::VK_ESCAPE); });
        disabled = greyed.show(100, 100, &host);
    });
    EXPECT_EQ(chosen, 2026);
    EXPECT_EQ(dismissed, 0);
    EXPECT_EQ(disabled, 0) << "a greyed item cannot be chosen";
    EXPECT_EQ(menusShown, (std::vector<int>{3, 1, 1}));
}

TEST_F(MenuTest, NoWindowToOwnTheMenuAnswersMinusOne) {
    ASSERT_EQ(getApplication().getMainWindow(), nullptr);
    qelPopupMenu menu;
    menu.addItem(u"Copy", 2024, 1);
    EXPECT_EQ(menu.show(10, 10, nullptr), -1);
}

TEST_F(MenuTest, MenuBarOwnsALiveHandle) {
    void* handle = nullptr;
    {
        qelMenuBar bar;
        handle = bar.getHandle();
        ASSERT_NE(handle, nullptr);
        EXPECT_TRUE(Win32MenuBar::isMenu(handle));
    }
    EXPECT_FALSE(Win32MenuBar::isMenu(handle));
}

}  // namespace
