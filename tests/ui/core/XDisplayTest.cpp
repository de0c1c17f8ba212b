// The platform layer on a real X server without a window manager (run by
// xvfb_gtest.sh; skipped on other video drivers): an X error is logged and the
// program goes on, the X input focus follows a dialog and comes back to the
// window that opened it, a closed look-up gives the top and the keys back to
// the screen under it, and a dialog draws its own title bar and frame.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "foundation/qelApplication.h"
#include "tests/ui/core/ComponentTestSupport.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/core/win32/Win32XDisplay.h"
#include "ui/core/qelTablePanel.h"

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

    // Where the window lies in the X server's stacking order (higher is nearer the top).
    static int stackingPlace(Win32Window& w) {
        Display* display = infoOf(w).info.x11.display;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        int place = -1;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i)
                if (children[i] == infoOf(w).info.x11.window) place = static_cast<int>(i);
            XFree(children);
        }
        return place;
    }
    // Handles the platform's events until the condition holds (or a few seconds went by).
    static void pumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            Win32Dispatcher::get().pumpPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    componentTests::TempFolder folder;
};

// The salon's case: a screen opens a look-up through the window under it (its
// listener lives on the main window). The look-up goes on top of the screen,
// and once it is closed the screen is the top window and takes the keys typed
// on the real keyboard path of the X server.
TEST_F(XDisplayTest, AClosedLookUpGivesTheTopAndTheKeysBackToTheScreenUnderIt) {
    using componentTests::ScriptDialog;
    ScriptDialog hidden;  // owns the first dialog, never shown
    ScriptDialog base(nullptr, 900, 700);
    ScriptDialog screen(nullptr, 500, 400);
    ScriptDialog lookup(nullptr, 300, 200);
    componentTests::Log typed;
    componentTests::Probe field(&typed, "field");
    screen.onOpening = [&] {
        qelTablePanel* pane = screen.getContentPane();
        pane->addColumn(qelTablePanel::fillSize);
        pane->addRow(qelTablePanel::fillSize);
        pane->add(&field, 0, 0);
    };
    componentTests::Log keys;
    qelWindow* lookupOwner = nullptr;
    bool screenOnTop = false, screenHasKeyboard = false;
    auto later = [](std::function<void()> f) { Win32Dispatcher::get().postCall(std::move(f)); };
    lookup.onOpened = [&] { later([&] {
        lookupOwner = lookup.getOwnerWindow();
        lookup.closeWindow();
    }); };
    screen.onOpened = [&] { later([&] {
        field.requestFocus();
        lookup.showModal(&base);
        Win32Dispatcher::get().pumpPending();
        Display* display = infoOf(*screen.getPeer()).info.x11.display;
        screenOnTop = stackingPlace(*screen.getPeer()) > stackingPlace(*base.getPeer());
        screenHasKeyboard = focusOf(display) == infoOf(*screen.getPeer()).info.x11.window;
        typed.clear();
        EXPECT_EQ(std::system("xdotool type --delay 20 ab"), 0);
        pumpUntil([&] { return typed.size() >= 2; });
        keys = typed;
        screen.closeWindow();
    }); };
    base.onOpened = [&] { later([&] {
        screen.showModal(&base);
        base.closeWindow();
    }); };
    ASSERT_EQ(base.showModal(&hidden), 1);
    EXPECT_EQ(lookupOwner, &screen);
    EXPECT_TRUE(screenOnTop) << "the window under the screen was raised over it";
    EXPECT_TRUE(screenHasKeyboard);
    EXPECT_EQ(keys, (componentTests::Log{"field typed 97", "field typed 98"}));
}

// With no window manager a dialog draws its title bar with its title and a
// frame around its content; the content keeps the size the screen asked for.
TEST_F(XDisplayTest, WithoutAWindowManagerADialogDrawsItsOwnTitleBarAndFrame) {
    using componentTests::ScriptDialog;
    ScriptDialog hidden;
    ScriptDialog d(nullptr, 400, 200);
    d.onOpening = [&] { d.setTitle(u"Cash Drawer Setup"); };
    int ownFrame = -1;
    qelRect pane, client;
    qelColor titlePixel, framePixel, contentPixel;
    d.onOpened = [&] { Win32Dispatcher::get().postCall([&] {
        ownFrame = d.hasOwnFrame();
        pane = d.getContentPane()->getBounds();
        d.getClientRect(client);
        qelDrawable& back = d.getModalState()->backBuffer.back;
        titlePixel = back.getPixel(200, 5);
        framePixel = back.getPixel(0, client.height / 2);
        contentPixel = back.getPixel(200, 120);
        const std::filesystem::path out = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(out);
        EXPECT_EQ(d.getPeer()->saveScreenPng((out / "xvfb-dialog-own-title-bar.png").string().c_str()), 1);
        d.closeWindow();
    }); };
    ASSERT_EQ(d.showModal(&hidden), 1);
    EXPECT_EQ(ownFrame, 1);
    EXPECT_EQ((std::vector<int>{pane.width, pane.height}), (std::vector<int>{400, 200}));
    EXPECT_EQ((std::vector<int>{client.width, client.height}), (std::vector<int>{402, 227}));
    EXPECT_GT(titlePixel.blue, titlePixel.red + 40) << "the blue title strip";
    EXPECT_FALSE(framePixel.equals(contentPixel)) << "the frame's line at the left edge";
}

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
