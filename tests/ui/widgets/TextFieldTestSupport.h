#pragma once
// Helpers of the text entry tests: typing whole texts, Ctrl and Shift keys,
// a recorder of change events and the clipboard.

#include <string>
#include <vector>

#include "ButtonTestSupport.h"
#include "foundation/qelServices.h"
#include "ui/core/ChangeEvent.h"
#include "ui/core/qelDataChangeHandler.h"

namespace textWidgets {

using namespace basicWidgets;

struct ChangeRecorder : qelDataChangeHandler {
    void dataChanged(ChangeEvent* e) override { events.push_back(*e); }
    std::vector<ChangeEvent> events;
};

class TextHostTest : public WidgetHostTest {
protected:
    void SetUp() override {
        WidgetHostTest::SetUp();
        getApplication().keyboardEnabled = 0;
        getClipboard().setText(u"");
    }
    void TearDown() override {
        getApplication().keyboardEnabled = 0;
        WidgetHostTest::TearDown();
    }
    void typeText(const char16_t* s) {
        for (; *s; ++s) type(*s);
    }
    void keyWith(int virtualKey, int ctrl, int shift) { deliver(Win32Message::keyDown(virtualKey, ctrl, shift)); }
    void shiftKey(int virtualKey) { keyWith(virtualKey, 0, 1); }
    void ctrlKey(int virtualKey) { keyWith(virtualKey, 1, 0); }
    // Ctrl with a letter, as the platform sends it: the control character.
    void ctrlLetter(char16_t upper) { deliver(Win32Message::character(static_cast<char16_t>(upper - u'A' + 1), 1)); }
    static void putOnClipboard(const char16_t* text) { getClipboard().setText(text); }
    static std::u16string clipboardText() {
        qelString text;
        if (!getClipboard().getText(text)) return u"<none>";
        return str(text);
    }
};

}  // namespace textWidgets
