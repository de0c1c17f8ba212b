#pragma once
// Answers the standard dialogs from inside their modal loops: a queued call
// finds the newest open window and acts on it through the dispatcher's entry
// point, as a user would.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ButtonTestSupport.h"
#include "foundation/qelServices.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelMessageBox.h"
#include "ui/widgets/qelWidgetServices.h"

namespace dialogTests {

using namespace basicWidgets;

// The window opened last (a dialog or a message box), null when none.
inline qelWindow* newestWindow() {
    const std::vector<Win32Window*> windows = Win32Dispatcher::get().getWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (qelWindow* w = (*it)->getUserData()) return w;
    return nullptr;
}

inline void sendTo(qelWindow& w, const Win32Message& m) { Win32Dispatcher::get().deliver(w.getPeer(), m); }
inline void clickIn(qelWindow& w, int x, int y) {
    sendTo(w, Win32Message::mouse(win32::WM_LBUTTONDOWN, x, y));
    sendTo(w, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
}
inline void clickOn(qelWindow& w, const qelComponent& c) {
    clickIn(w, c.getX() + c.getWidth() / 2, c.getY() + c.getHeight() / 2);
}
// What the platform sends for a double click, down to the window's entry point.
inline void doubleClickIn(qelWindow& w, int x, int y) {
    clickIn(w, x, y);
    sendTo(w, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
    sendTo(w, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
}
inline void keyIn(qelWindow& w, int virtualKey) { sendTo(w, Win32Message::keyDown(virtualKey)); }
inline void typeIn(qelWindow& w, const std::u16string& text) {
    for (char16_t ch : text) sendTo(w, Win32Message::character(ch));
}
// Clicks the component, clears what it holds and types the text.
inline void retype(qelWindow& w, const qelComponent& c, const std::u16string& text) {
    clickOn(w, c);
    keyIn(w, win32::VK_END);
    for (int i = 0; i < 40; ++i) keyIn(w, win32::VK_BACK);
    typeIn(w, text);
}

// How many pixels of the component, as the window's back buffer holds them,
// are clearly of the hue: 'g' green or 'r' red (the OK and Cancel pictures).
inline int huePixels(qelDialog& w, const qelComponent& c, char hue) {
    int count = 0;
    for (int y = c.getY(); y < c.getY() + c.getHeight(); ++y)
        for (int x = c.getX(); x < c.getX() + c.getWidth(); ++x) {
            const qelColor p = w.getModalState()->backBuffer.back.getPixel(x, y);
            const int main = hue == 'g' ? p.green : p.red;
            const int other = hue == 'g' ? std::max(p.red, p.blue) : std::max(p.green, p.blue);
            if (main > other + 60) ++count;
        }
    return count;
}

// A message box seen by the tests: its text, title and style.
struct SeenBox {
    std::u16string text;
    std::u16string title;
    int icon = 0;
};

// Host fixture with the widget services installed and helpers to queue
// answers for the next dialog or message box.
class DialogHostTest : public WidgetHostTest {
protected:
    void SetUp() override {
        WidgetHostTest::SetUp();
        installWidgetServices();
    }
    void TearDown() override {
        messageServices() = qelMessageServices();
        WidgetHostTest::TearDown();
    }
    // Queues an action on the newest window; it runs inside that window's loop.
    template <typename T>
    void answer(std::function<void(T&)> act) {
        Win32Dispatcher::get().postCall([act] {
            T* dialog = dynamic_cast<T*>(newestWindow());
            ASSERT_NE(dialog, nullptr) << "the expected window is not open";
            act(*dialog);
        });
    }
    // Queues the answer to the next message box: it is recorded, then closed
    // with the button at index.
    void answerBox(int buttonIndex = 0) {
        answer<qelMessageBox>([this, buttonIndex](qelMessageBox& box) {
            boxes.push_back(SeenBox{str(box.getText()), str(box.getTitle()), box.getIcon()});
            clickOn(box, box.getButton(buttonIndex));
        });
    }
    // Answers the box that the next click opens, when it opens one, with the
    // button at index; it is recorded. Nothing happens when none opens.
    void answerBoxIfAsked(int buttonIndex = 0) {
        Win32Dispatcher::get().postCall([this, buttonIndex] {
            auto* box = dynamic_cast<qelMessageBox*>(newestWindow());
            if (!box) return;
            boxes.push_back(SeenBox{str(box->getText()), str(box->getTitle()), box->getIcon()});
            clickOn(*box, box->getButton(buttonIndex));
        });
    }
    // Acts on the next window of type T for which ready holds, once it is the
    // newest window; queued again until then (for dialogs that open one after
    // another).
    template <typename T>
    void answerWhen(std::function<bool(T&)> ready, std::function<void(T&)> act, int tries = 2000) {
        Win32Dispatcher::get().postCall([this, ready, act, tries] {
            T* dialog = dynamic_cast<T*>(newestWindow());
            if (!dialog || !ready(*dialog)) {
                if (tries > 0) answerWhen<T>(ready, act, tries - 1);
                return;
            }
            act(*dialog);
        });
    }
    // Answers the message boxes that open one after another with the buttons
    // given, in turn; each answer waits, queued again, until a box is the
    // newest window (an answered box goes away at once).
    void answerBoxesInTurn(std::vector<int> buttons, int tries = 2000) {
        if (buttons.empty()) return;
        Win32Dispatcher::get().postCall([this, buttons, tries] {
            auto* box = dynamic_cast<qelMessageBox*>(newestWindow());
            if (!box) {
                if (tries > 0) answerBoxesInTurn(buttons, tries - 1);
                return;
            }
            boxes.push_back(SeenBox{str(box->getText()), str(box->getTitle()), box->getIcon()});
            answerBoxesInTurn(std::vector<int>(buttons.begin() + 1, buttons.end()));
            clickOn(*box, box->getButton(buttons.front()));
        });
    }
    std::vector<SeenBox> boxes;
};

}  // namespace dialogTests
