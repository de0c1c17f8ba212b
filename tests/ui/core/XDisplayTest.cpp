// The platform layer on a real X server without a window manager (run by
// xvfb_gtest.sh; skipped on other video drivers): an X error is logged and the
// program goes on, and the X input focus follows a dialog and comes back to
// the window that opened it.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/qelApplication.h"
#include "tests/ui/core/ComponentTestSupport.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/core/win32/Win32XDisplay.h"

namespace {

class XDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Win32Dispatcher::get().reset();
        ASSERT_EQ(Win32Dispatcher::get().initialize(), 1);
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::string(driver) != "x11") GTEST_SKIP() << "needs an X server (SDL_VIDEODRIVER=x11)";
        getApplication().setFolders(folder.text(), folder.text("images"), folder.text("QoRental.ini"));
    }
    void TearDown() override { getApplication().setFolders(qelString(), qelString(), qelString()); }

    static SDL_SysWMinfo infoOf(Win32Window& w) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_GetWindowWMInfo(static_cast<SDL_Window*>(w.getNativeHandle()), &info);
        return info;
    }
    static Window focusOf(Display* display) {
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(display, &focused, &revert);
        return focused;
    }
    void show(Win32Window& w, const char16_t* title, Win32Window* owner) {
        ASSERT_EQ(w.createNativeWindow(qelString(title), win32::kDialogStyle, owner), 1);
        w.moveWindow(100, 100, 300, 200);
        w.showWindow(win32::SW_SHOW);
        Win32Dispatcher::get().pumpPending();
    }
    std::string log() const {
        std::ifstream in(getApplication().getLogFilePath().toUtf8());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    componentTests::TempFolder folder;
};

TEST_F(XDisplayTest, AnXErrorIsLoggedAndTheProgramGoesOn) {
    Win32Window w;
    show(w, u"Window", nullptr);
    Display* display = infoOf(w).info.x11.display;
    // An event sent to a window that no longer exists: BadWindow on X_SendEvent.
    const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    const int before = Win32XDisplay::getErrorCount();
    XSendEvent(display, gone, False, NoEventMask, &event);
    XSync(display, False);
    EXPECT_EQ(Win32XDisplay::getErrorCount(), before + 1);
    EXPECT_NE(log().find("X error: BadWindow"), std::string::npos) << log();
    Win32Dispatcher::get().pumpPending();
    EXPECT_TRUE(w.isWindow()) << "still running";
}

TEST_F(XDisplayTest, TheInputFocusFollowsADialogAndComesBackToItsOwner) {
    Win32Window owner;
    show(owner, u"Owner", nullptr);
    Display* display = infoOf(owner).info.x11.display;
    EXPECT_EQ(focusOf(display), infoOf(owner).info.x11.window);
    {
        Win32Window dialog;
        show(dialog, u"Dialog", &owner);
        EXPECT_EQ(focusOf(display), infoOf(dialog).info.x11.window) << "a shown dialog has the keyboard";
        // What a closing dialog does: the owner first, then the dialog goes.
        owner.setFocus();
        dialog.discardNativeWindow();
        Win32Dispatcher::get().pumpPending();
    }
    EXPECT_EQ(focusOf(display), infoOf(owner).info.x11.window) << "the keyboard is back with the owner";

    // A click into a window gives it the keyboard.
    Win32Window other;
    show(other, u"Other", nullptr);
    EXPECT_EQ(focusOf(display), infoOf(other).info.x11.window);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = owner.getPlatformId();
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.clicks = 1;
    press.button.x = 10;
    press.button.y = 10;
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    Win32Dispatcher::get().pumpPending();
    EXPECT_EQ(focusOf(display), infoOf(owner).info.x11.window);
}

}  // namespace
