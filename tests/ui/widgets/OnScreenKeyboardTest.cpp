// The on-screen keyboard shown modally and answered by clicks on its key
// grids, on its own and opened from a text field's keyboard button and a
// masked field's keyboard corner.

#include "ui/widgets/qelKeyboardDialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TextFieldTestSupport.h"
#include "ui/widgets/qelButtonGrid.h"

using namespace textWidgets;

namespace {

class OnScreenKeyboardTest : public TextHostTest {
protected:
    // The open keyboard (the innermost framework window), or null.
    static qelKeyboardDialog* openKeyboard() {
        const std::vector<Win32Window*> windows = Win32Dispatcher::get().getWindows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (auto* k = dynamic_cast<qelKeyboardDialog*>((*it)->getUserData())) return k;
        }
        return nullptr;
    }
    static void clickIn(qelWindow& w, const qelRect& r) {
        const int x = r.x + r.width / 2;
        const int y = r.y + r.height / 2;
        Win32Dispatcher::get().deliver(w.getPeer(), Win32Message::mouse(win32::WM_LBUTTONDOWN, x, y));
        Win32Dispatcher::get().deliver(w.getPeer(), Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
    }
    // Taps the keys with these key texts (or captions) in either grid of the open keyboard.
    static void tap(qelKeyboardDialog& k, std::initializer_list<const char16_t*> keys) {
        for (const char16_t* key : keys) {
            bool found = false;
            for (qelButtonGrid* grid : {&k.getLetterGrid(), &k.getDigitGrid()}) {
                for (const qelButtonGridItem& item : grid->items) {
                    if (found || !(item.key == qelString(key) || item.firstCaption() == qelString(key))) continue;
                    clickIn(k, item.screenRect);
                    found = true;
                }
            }
            EXPECT_TRUE(found) << std::string(qelString(key).toUtf8());
        }
    }
    static qelRect bounds(const qelComponent& c) { return c.getBounds(); }
    struct Opened {
        int mode = 0;
        std::u16string title = u"?";
    };
    // With the on-screen keyboard setting on, presses the field's keyboard
    // area (as painted), taps the keys in the keyboard that opens and ends it
    // with OK or Cancel.
    Opened answerFromField(qelComponent& field, const qelRect& keyboardArea, std::initializer_list<const char16_t*> keys,
                           bool ok) {
        getApplication().keyboardEnabled = 1;
        addRow(field, 24);
        field.setDataChangeHandler(&changes);
        Opened opened;
        run([&] {
            Win32Dispatcher::get().postCall([&] {
                qelKeyboardDialog* open = openKeyboard();
                if (!open) return;
                opened.mode = open->getMode();
                opened.title = str(open->getTitle());
                tap(*open, keys);
                clickIn(*open, bounds(ok ? open->getOkButton() : open->getCancelButton()));
            });
            clickIn(host, keyboardArea);
        });
        return opened;
    }
    // Runs the keyboard modally; the script acts inside its loop.
    void runKeyboard(qelKeyboardDialog& k, std::function<void(qelKeyboardDialog&)> script) {
        Win32Dispatcher::get().postCall([&k, script] { script(k); });
        k.showModal(&owner);
    }
    ChangeRecorder changes;
};

TEST_F(OnScreenKeyboardTest, NumberModeFollowsTheNumberRules) {
    qelKeyboardDialog k(qelKeyboardDialog::numberMode, qelString(), 2);
    runKeyboard(k, [](qelKeyboardDialog& open) {
        tap(open, {u"1", u"2", u".", u"3", u"4", u"5"});
        clickIn(open, bounds(open.getOkButton()));
    });
    EXPECT_EQ(k.result, 1);
    EXPECT_EQ(str(k.getResultText()), u"12.34");
}

TEST_F(OnScreenKeyboardTest, MaskModeRefusesLettersAndDelClearsTheValue) {
    qelKeyboardDialog k(qelKeyboardDialog::maskMode, u"##/##/####", 2);
    std::u16string typed;
    runKeyboard(k, [&typed](qelKeyboardDialog& open) {
        tap(open, {u"Q", u"1", u"2", u"A", u"3"});
        typed = str(open.getResultText());
        tap(open, {u"DEL"});
        clickIn(open, bounds(open.getOkButton()));
    });
    EXPECT_EQ(typed, u"123");
    EXPECT_EQ(str(k.getResultText()), u"");
    EXPECT_EQ(k.result, 1);
}

TEST_F(OnScreenKeyboardTest, PasswordModeHidesTheTextAndBlankKeysTypeBlanks) {
    qelKeyboardDialog k(qelKeyboardDialog::passwordMode, qelString(), 2);
    k.setInitialText(u"x");
    runKeyboard(k, [](qelKeyboardDialog& open) {
        tap(open, {u"RIGHT", u"A", u"SPACE", u"B", u" ", u"C", u"BACK", u"LEFT", u":", u"&"});
        clickIn(open, bounds(open.getOkButton()));
    });
    EXPECT_TRUE(k.textField.isPasswordMode());
    EXPECT_EQ(str(k.getResultText()), u"xA B:& ");
    EXPECT_EQ(k.result, 1);
}

TEST_F(OnScreenKeyboardTest, CancelLeavesTheCallersValue) {
    qelTextField field;
    field.setText(u"keep");
    const Opened opened = answerFromField(field, field.keyboardButtonRect, {u"Z"}, false);
    EXPECT_EQ(opened.mode, qelKeyboardDialog::plainMode);
    EXPECT_EQ(str(field.getText()), u"keep");
    EXPECT_TRUE(changes.events.empty());
}

TEST_F(OnScreenKeyboardTest, TextFieldButtonOpensTheKeyboardAndTakesItsText) {
    qelTextField field;
    field.setText(u"ab");
    field.setPasswordMode();
    const Opened opened = answerFromField(field, field.keyboardButtonRect, {u"Z"}, true);
    EXPECT_EQ(opened.mode, qelKeyboardDialog::passwordMode);
    EXPECT_EQ(opened.title, u"");
    EXPECT_EQ(field.keyboardButtonRect.width, 25);
    EXPECT_EQ(str(field.getText()), u"abZ");
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(str(changes.events[0].valueExtraText), u"abZ");
}

TEST_F(OnScreenKeyboardTest, MaskedFieldCornerOpensTheKeyboardInItsMode) {
    qelMaskedField field;
    field.setMask(u"##/##/####");
    const Opened opened = answerFromField(field, field.keyboardButtonRect,
                                          {u"0", u"1", u"0", u"2", u"2", u"0", u"2", u"4"}, true);
    EXPECT_EQ(opened.mode, qelKeyboardDialog::maskMode);
    EXPECT_EQ(str(field.getText()), u"01022024");
    EXPECT_EQ(str(field.getValue()), u"01/02/2024");
    ASSERT_GE(changes.events.size(), 1u);
    EXPECT_EQ(str(changes.events[0].valueExtraText), u"01/02/2024");
}

TEST_F(OnScreenKeyboardTest, KeyboardIsLaidOutAndSavedAsAPicture) {
    qelKeyboardDialog k(qelKeyboardDialog::plainMode, qelString(), 2);
    k.setInitialText(u"Table 12 & guest");
    std::string saved;
    runKeyboard(k, [&saved](qelKeyboardDialog& open) {
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        saved = (folder / "widgets-keyboard.png").string();
        EXPECT_TRUE(open.getModalState()->backBuffer.savePng(qelString::fromUtf8(saved)));
        clickIn(open, bounds(open.getCancelButton()));
    });
    EXPECT_EQ(k.result, 0);
    EXPECT_EQ(k.getLetterGrid().items.size(), 50u);
    EXPECT_EQ(k.getDigitGrid().items.size(), 15u);
    // Edit field across the top, the two grids side by side under it, OK and Cancel at the bottom right.
    EXPECT_NEAR(k.textField.getY(), 20, 1);
    EXPECT_LT(k.getLetterGrid().getX() + k.getLetterGrid().getWidth(), k.getDigitGrid().getX() + 1);
    EXPECT_LT(k.getOkButton().getX(), k.getCancelButton().getX());
    EXPECT_TRUE(std::filesystem::exists(saved));
}

}  // namespace
