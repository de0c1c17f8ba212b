#pragma once
// Components and dialogs that record what reaches them, and a fixture that
// runs a dialog modally with a script acting inside its loop through the
// dispatcher's entry point.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/qelApplication.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelProgramImages.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

namespace componentTests {

using Log = std::vector<std::string>;

// A component that writes "<name> <what>" lines into a shared log.
class Probe : public qelComponent {
public:
    Probe(Log* sink, std::string probeName) : log(sink), name(std::move(probeName)) {}
    void mousePressed(MouseEvent*) override { note("press"); }
    void mouseReleased(MouseEvent*) override { note("release"); }
    void mouseMoved(MouseEvent*) override { note("move"); }
    void mouseDoubleClicked(MouseEvent*) override { note("double"); }
    void mouseRightPressed(MouseEvent*) override { note("right"); }
    void mouseWheel(MouseEvent* e) override { note("wheel " + std::to_string(e->wheelDelta)); }
    void keyTyped(KeyEvent* e) override { note("typed " + std::to_string(e->keyCode)); }
    void keyUp(KeyEvent*) override { note("up"); }
    void keyEnter(KeyEvent*) override { note("enter"); }
    void keyEscape(KeyEvent*) override { note("escape"); }
    void keyF5(KeyEvent*) override { note("F5"); }
    int keyTab(KeyEvent*) override {
        if (!keepsTab) return 0;
        note("tab");
        return 1;
    }
    void focusGained(FocusEvent*) override { note("focus"); }
    void focusLost(FocusEvent*) override { note("blur"); }
    void windowResized() override { note("resized"); }
    void note(const std::string& what) {
        if (log) log->push_back(name + " " + what);
    }

    Log* log;
    std::string name;
    int keepsTab = 0;
};

// A table panel that logs presses on its own empty space.
class ProbePanel : public qelTablePanel {
public:
    ProbePanel(Log* sink, std::string panelName) : log(sink), name(std::move(panelName)) {}
    void mousePressed(MouseEvent*) override { log->push_back(name + " press"); }
    Log* log;
    std::string name;
};

// A dialog whose handlers are set by the test.
class ScriptDialog : public qelDialog {
public:
    explicit ScriptDialog(Log* sink = nullptr, int w = 400, int h = 300) : log(sink) { setSize(w, h); }
    void windowOpening(WindowEvent*) override {
        note("opening");
        if (onOpening) onOpening();
    }
    void windowOpened(WindowEvent*) override {
        note(getPeer()->isVisible() ? "opened" : "opened-hidden");
        if (onOpened) onOpened();
    }
    int windowClosing(WindowEvent*) override {
        note("closing");
        if (vetoes > 0) {
            --vetoes;
            return 0;
        }
        return 1;
    }
    void windowClosed(WindowEvent*) override { note("closed"); }
    void acceptPressed() override { note("accept"); }
    void cancelPressed() override { note("cancel"); }
    void actionPerformed(ActionEvent* e) override { note("action " + std::to_string(e->commandId)); }
    void note(const std::string& what) {
        if (log) log->push_back(what);
    }

    Log* log;
    int vetoes = 0;
    std::function<void()> onOpening;
    std::function<void()> onOpened;
};

// Posts messages through the dispatcher's entry point, as the SDL translation does.
inline long long deliver(qelWindow& w, const Win32Message& m) { return Win32Dispatcher::get().deliver(w.getPeer(), m); }
inline void click(qelWindow& w, int px, int py) {
    deliver(w, Win32Message::mouse(win32::WM_LBUTTONDOWN, px, py));
    deliver(w, Win32Message::mouse(win32::WM_LBUTTONUP, px, py));
}
inline void key(qelWindow& w, int virtualKey, int ctrl = 0, int shift = 0) {
    deliver(w, Win32Message::keyDown(virtualKey, ctrl, shift));
}

// A private folder (mkdtemp, mode 0700) removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelwidgetsXXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path = made;
    }
    ~TempFolder() {
        std::error_code error;
        if (!path.empty()) std::filesystem::remove_all(path, error);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    qelString text(const std::string& name = std::string()) const {
        return qelString::fromUtf8(name.empty() ? path : file(name));
    }
    std::string path;
};

// The program's pictures, installed once per test run into a private
// folder as the program installs them when it starts.
inline const qelString& programPicturesFolder() {
    static const TempFolder folder;
    static const qelString path = [] {
        installProgramImages(folder.text());
        return folder.text();
    }();
    return path;
}

// Points the application's images folder at the program's pictures when no
// test has chosen one, so dialogs show the pictures of their buttons.
inline void useProgramPictures() {
    qelString data, images, settings;
    getApplication().getFolders(data, images, settings);
    if (images.isEmpty()) getApplication().setFolders(data, programPicturesFolder(), settings);
}

// Every test starts with a fresh dispatcher on a manual clock, a 1024 x 768
// screen and no focus; a test that leaves a dialog open is stopped by a
// watchdog timer that fires once the loops have nothing else to do.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Win32Dispatcher& d = Win32Dispatcher::get();
        d.reset();
        d.setManualClock(1);
        Win32Window::setScreenSizeForTests(1024, 768);
        getApplication().focusedComponentId = -1;
        useProgramPictures();
        d.setTimer(&watchdog, 60000, [this] {
            watchdogFired = true;
            Win32Dispatcher::get().postQuit(0);
        });
    }
    void TearDown() override {
        Win32Dispatcher& d = Win32Dispatcher::get();
        d.killTimer(&watchdog);
        d.reset();
        Win32Window::setScreenSizeForTests(0, 0);
        getApplication().focusedComponentId = -1;
        EXPECT_FALSE(watchdogFired) << "a dialog was left open";
    }
    // Runs a dialog over the owner; the script runs inside its loop.
    int run(ScriptDialog& dialog, qelComponent& ownerComponent, std::function<void()> script) {
        dialog.onOpened = [script, previous = dialog.onOpened] {
            if (previous) previous();
            if (script) Win32Dispatcher::get().postCall(script);
        };
        return dialog.showModal(&ownerComponent);
    }

    int watchdog = 0;
    bool watchdogFired = false;
    // The owner of the dialogs under test (never shown itself).
    ScriptDialog owner;
};

}  // namespace componentTests
