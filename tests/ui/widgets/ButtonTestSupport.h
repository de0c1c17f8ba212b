#pragma once
// The host of the basic widget tests: a dialog run modally with a script
// acting inside its loop, every event sent through the dispatcher's entry
// point, and helpers to answer the pop-up menus a widget opens.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/widgets/PopupMenuAnswer.h"
#include "foundation/qelApplication.h"
#include "foundation/qelString.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/SelectionEvent.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32PopupMenu.h"
#include "ui/core/win32/Win32Window.h"
#include "../core/ComponentTestSupport.h"

namespace basicWidgets {

inline std::u16string str(const qelString& s) { return std::u16string(s.cStr()); }
// "r,g,b", so colours compare and print readably.
inline std::string rgb(const qelColor& c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

// Records the actions it receives.
struct ActionRecorder : qelActionHandler {
    void actionPerformed(ActionEvent* e) override { events.push_back(*e); }
    std::vector<ActionEvent> events;
};

// The command ids of the recorded actions, in order.
inline std::vector<long long> commandIds(const ActionRecorder& recorder) {
    std::vector<long long> out;
    for (const ActionEvent& e : recorder.events) out.push_back(e.commandId);
    return out;
}

// Records the selections it receives.
struct SelectionRecorder : qelSelectionHandler {
    void selectionChanged(SelectionEvent* e) override { events.push_back(*e); }
    std::vector<SelectionEvent> events;
};

// A dialog whose content the test lays out; the script runs once it is open.
class HostDialog : public qelDialog {
public:
    HostDialog(int w, int h) { setSize(w, h); }
    void windowOpened(WindowEvent*) override {
        if (script) Win32Dispatcher::get().postCall(script);
    }
    std::function<void()> script;
};

// A fresh dispatcher on a manual clock, a 1024 x 768 screen, no focus and a
// watchdog for every test (the windowing core's dialog fixture), plus a host.
class WidgetHostTest : public componentTests::DialogFixture {
protected:
    // Puts c into a new row of the host (one column of the given width).
    void addRow(qelComponent& c, int height, int columnWidth = 300) {
        qelTablePanel* pane = host.getContentPane();
        if (pane->getColumns().empty()) {
            pane->setInsets(10, 10, 10, 10);
            pane->addColumn(columnWidth);
        }
        const int row = pane->addRow(height);
        pane->add(&c, 0, row);
    }
    // Shows the host modally, runs the script inside its loop, then closes it.
    void run(std::function<void()> script) {
        host.script = [this, script] {
            script();
            host.closeWindow();
        };
        host.showModal(&owner);
    }

    // --- input through the dispatcher's entry point ---
    long long deliver(const Win32Message& m) { return Win32Dispatcher::get().deliver(host.getPeer(), m); }
    void press(int x, int y) { deliver(Win32Message::mouse(win32::WM_LBUTTONDOWN, x, y)); }
    void release(int x, int y) { deliver(Win32Message::mouse(win32::WM_LBUTTONUP, x, y)); }
    void move(int x, int y) { deliver(Win32Message::mouse(win32::WM_MOUSEMOVE, x, y)); }
    void click(int x, int y) {
        press(x, y);
        release(x, y);
    }
    // What the platform sends for a double click: down, up, double click, up.
    void doubleClick(int x, int y) {
        click(x, y);
        deliver(Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
        release(x, y);
    }
    void rightClick(int x, int y) {
        deliver(Win32Message::mouse(win32::WM_RBUTTONDOWN, x, y));
        deliver(Win32Message::mouse(win32::WM_RBUTTONUP, x, y));
    }
    void key(int virtualKey) { deliver(Win32Message::keyDown(virtualKey)); }
    void type(char16_t ch) { deliver(Win32Message::character(ch)); }
    static int centerX(const qelComponent& c) { return c.getX() + c.getWidth() / 2; }
    static int centerY(const qelComponent& c) { return c.getY() + c.getHeight() / 2; }
    void clickCenter(const qelComponent& c) { click(centerX(c), centerY(c)); }
    void clickInRect(const qelRect& r) { click(r.x + r.width / 2, r.y + r.height / 2); }

    // --- the next pop-up menu: its item texts are recorded, then the item
    // at index is chosen (or the menu dismissed for index -1) ---
    void answerNextMenu(int index) {
        answerNextPopupMenu(index, menusShown, [this] { key(win32::VK_ESCAPE); });
    }

    // Saves a dialog's back buffer (the host's by default) as <build>/screenshots/<name>.png.
    void saveScreenshot(const char* name) { saveScreenshotOf(host, name); }
    static void saveScreenshotOf(qelDialog& dialog, const char* name = "widgets-rearranger") {
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (std::string(name) + ".png")).string();
        EXPECT_TRUE(dialog.getModalState()->backBuffer.savePng(qelString::fromUtf8(path)));
    }
    // The colour of a pixel of the host's back buffer.
    qelColor pixel(int x, int y) { return host.getModalState()->backBuffer.back.getPixel(x, y); }

    // Item counts of the menus that were shown.
    std::vector<int> menusShown;
    HostDialog host{400, 300};
};

using componentTests::TempFolder;

}  // namespace basicWidgets
