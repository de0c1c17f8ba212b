#pragma once
// A frame that shows one widget at fixed bounds and runs a test script inside
// its main loop; input goes through the dispatcher's entry point, as the SDL
// translation delivers it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/widgets/PopupMenuAnswer.h"
#include "foundation/qelApplication.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFrame.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32PopupMenu.h"
#include "ui/core/win32/Win32Window.h"

namespace widgetHost {

class HostFrame : public qelFrame {
public:
    HostFrame() {
        maximized = 0;
        setSize(900, 600);
    }
    void windowOpened(WindowEvent*) override {
        if (script) script();
        Win32Dispatcher::get().postMessage(getPeer(), Win32Message::make(win32::WM_CLOSE));
    }
    std::function<void()> script;
};

// Every test gets a fresh dispatcher on a manual clock and a frame that is the main window.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Win32Dispatcher& d = Win32Dispatcher::get();
        d.reset();
        d.setManualClock(1);
        Win32Window::setScreenSizeForTests(1024, 768);
        getApplication().focusedComponentId = -1;
    }
    void TearDown() override {
        Win32Dispatcher::get().reset();
        Win32Window::setScreenSizeForTests(0, 0);
        getApplication().focusedComponentId = -1;
    }

    // Shows c at (10, 10) with the given size and runs script while the frame is up.
    void show(qelComponent& c, int w, int h, const std::function<void()>& script) {
        qelTablePanel* pane = frame.getContentPane();
        pane->setInsets(10, 10, 10, 10);
        pane->addColumn(w);
        pane->addRow(h);
        pane->add(&c, 0, 0);
        run(script);
    }
    // Runs script while the frame shows the content pane as the test built it.
    void run(const std::function<void()>& script) {
        frame.script = script;
        frame.run();
    }

    long long deliver(const Win32Message& m) { return Win32Dispatcher::get().deliver(frame.getPeer(), m); }
    void press(int x, int y) { deliver(Win32Message::mouse(win32::WM_LBUTTONDOWN, x, y)); }
    void release(int x, int y) { deliver(Win32Message::mouse(win32::WM_LBUTTONUP, x, y)); }
    void click(int x, int y) {
        press(x, y);
        release(x, y);
    }
    void clickAt(const qelRect& r) { click(r.x + r.width / 2, r.y + r.height / 2); }
    // Two clicks in a row, the second arriving as a double click.
    void doubleClick(int x, int y) {
        click(x, y);
        deliver(Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
        release(x, y);
    }
    void move(int x, int y) { deliver(Win32Message::mouse(win32::WM_MOUSEMOVE, x, y)); }
    void rightPress(int x, int y) { deliver(Win32Message::mouse(win32::WM_RBUTTONDOWN, x, y)); }
    void key(int virtualKey, int ctrl = 0, int shift = 0) { deliver(Win32Message::keyDown(virtualKey, ctrl, shift)); }
    void type(char16_t ch, int ctrl = 0) { deliver(Win32Message::character(ch, ctrl)); }
    // A wheel turn over client position (x, y).
    void wheel(int x, int y, int delta) {
        int sx = 0, sy = 0;
        frame.getPeer()->getScreenPosition(&sx, &sy);
        move(x, y);
        deliver(Win32Message::wheel(sx + x, sy + y, delta));
    }
    void advance(int ms) { Win32Dispatcher::get().advanceClock(ms); }

    // The next pop-up menu: its item count is noted, then the item at index is
    // chosen with the pointer (or the menu dismissed for index -1).
    void answerNextMenu(int index) {
        answerNextPopupMenu(index, menuItemCounts, [this] { key(win32::VK_ESCAPE); });
    }
    std::vector<int> menuItemCounts;

    // Saves the frame's back buffer under <build>/screenshots.
    std::string screenshot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / name).string();
        qelDrawable* g = frame.getGraphics(nullptr);
        EXPECT_TRUE(g && g->savePng(qelString::fromUtf8(path)));
        return path;
    }

    HostFrame frame;
};

}  // namespace widgetHost
