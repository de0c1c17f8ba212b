// Enter and Escape in a dialog: Enter presses the focused button, and from a
// one-line field the default button; Escape presses Cancel (or Close).

#include "DialogTestSupport.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelTextField.h"

using namespace dialogTests;

namespace {

// Names the button each action came from.
struct PressRecorder : qelActionHandler {
    // The event carries only an id, so the button is found by comparing ids and noted by its
    // caption. An action from any other component adds nothing.
    void actionPerformed(ActionEvent* e) override {
        for (const qelButton* b : buttons)
            if (e->getSourceId() == b->getId()) pressed.push_back(str(b->getText()));
    }
    // Pointers to buttons that belong to the form or the test, which must stay in place while
    // actions can arrive.
    std::vector<const qelButton*> buttons;
    std::vector<std::u16string> pressed;
};

// A form of one text field, one masked field and buttons of the given captions.
struct KeysForm {
    // The vector gets its full size at once, because the pane and the recorder keep pointers to
    // its elements; growing it later could move the buttons and leave those pointers dangling.
    explicit KeysForm(const std::vector<const char16_t*>& captions) : buttons(captions.size()) {
        qelTablePanel* pane = dialog.getContentPane();
        pane->setInsets(10, 10, 10, 10);
        pane->addColumn(300);
        pane->add(&field, 0, pane->addRow(25));
        pane->add(&amount, 0, pane->addRow(25));
        std::size_t i = 0;
        for (const char16_t* caption : captions) {
            qelButton& b = buttons[i++];
            b.setText(caption);
            b.setActionHandler(&recorder);
            recorder.buttons.push_back(&b);
            pane->add(&b, 0, pane->addRow(30));
        }
    }
    qelButton& button(int index) { return buttons[static_cast<std::size_t>(index)]; }

    // Declared first, so it is built before the components placed on its pane and destroyed after
    // them.
    basicWidgets::HostDialog dialog{400, 300};
    qelTextField field;
    qelMaskedField amount;
    std::vector<qelButton> buttons;
    PressRecorder recorder;
};

// Shows forms that the tests build themselves, so the key is sent from the dialog's script and not
// from a queued answer.
class DialogKeysTest : public DialogHostTest {
protected:
    // Opens the form, gives the focus to the component, sends the key, closes
    // the form (when the key did not) and answers which buttons were pressed.
    std::vector<std::u16string> keyOn(KeysForm& form, qelComponent& target, int virtualKey) {
        // A form may be shown several times, and each result must hold only the presses of its own
        // key.
        form.recorder.pressed.clear();
        // Set before showModal, which returns only when the form has closed. The close at the end
        // is needed for keys that press nothing or whose button leaves the form open.
        form.dialog.script = [&] {
            // The same key acts differently by focus, so the focus is set before the key is sent.
            target.requestFocus();
            sendTo(form.dialog, Win32Message::keyDown(virtualKey));
            if (form.dialog.isRunning()) form.dialog.closeWindow();
        };
        form.dialog.showModal(&owner);
        return form.recorder.pressed;
    }
};

using Pressed = std::vector<std::u16string>;

TEST_F(DialogKeysTest, EnterPressesTheFocusedButtonAndFromAFieldTheDefault) {
    KeysForm form({u"OK", u"Print", u"Cancel"});
    struct Case {
        qelComponent* target;
        int key;
        Pressed expected;
    };
    // Enter on a button presses that button, even Print or Cancel, and OK is pressed only from the
    // two fields. Escape presses Cancel wherever the focus is.
    const std::vector<Case> cases = {
        {&form.field, win32::VK_RETURN, {u"OK"}},         {&form.amount, win32::VK_RETURN, {u"OK"}},
        {&form.button(1), win32::VK_RETURN, {u"Print"}},  {&form.button(2), win32::VK_RETURN, {u"Cancel"}},
        {&form.field, win32::VK_ESCAPE, {u"Cancel"}},     {&form.amount, win32::VK_ESCAPE, {u"Cancel"}},
        {&form.button(1), win32::VK_ESCAPE, {u"Cancel"}},
    };
    // One form serves every case and is opened again each time.
    for (const Case& c : cases) {
        EXPECT_EQ(keyOn(form, *c.target, c.key), c.expected) << "key " << c.key << " on component " << c.target->getId();
    }
}

TEST_F(DialogKeysTest, TheDefaultIsOkSaveOrLoginThenSelectAndCloseCancels) {
    struct Case {
        std::vector<const char16_t*> captions;
        Pressed enter;
        Pressed escape;
    };
    // Captions decide, not the order of the buttons: Save wins over Select though Select comes
    // first, and Select is the default only where no stronger caption exists. Print is never a
    // default, so Enter presses nothing there. Without Cancel or Close, as with Find and Login,
    // Escape presses nothing.
    const std::vector<Case> cases = {
        {{u"Select", u"Save", u"Close"}, {u"Save"}, {u"Close"}},
        {{u"Find", u"Login"}, {u"Login"}, {}},
        {{u"Select", u"Cancel"}, {u"Select"}, {u"Cancel"}},
        {{u"Print", u"Close"}, {}, {u"Close"}},
    };
    for (const Case& c : cases) {
        // Each key gets its own form, so Escape is not tried on a form that Enter has already been
        // through.
        KeysForm enterForm(c.captions), escapeForm(c.captions);
        EXPECT_EQ(keyOn(enterForm, enterForm.field, win32::VK_RETURN), c.enter) << enterForm.button(0).getText().toUtf8();
        EXPECT_EQ(keyOn(escapeForm, escapeForm.field, win32::VK_ESCAPE), c.escape)
            << escapeForm.button(0).getText().toUtf8();
    }
}

TEST_F(DialogKeysTest, AFieldWithItsOwnEnterKeepsItAndAChosenDefaultWins) {
    KeysForm form({u"OK", u"Find", u"Close"});
    ActionRecorder fieldActions;
    // With its own handler, the field takes Enter as its action: the event carries the field's id,
    // and OK is not pressed.
    form.field.setActionHandler(&fieldActions);
    EXPECT_EQ(keyOn(form, form.field, win32::VK_RETURN), Pressed{});
    ASSERT_EQ(fieldActions.events.size(), 1u);
    EXPECT_EQ(fieldActions.events[0].getSourceId(), form.field.getId());

    // A default set by the program goes before the one found by caption, so Find is pressed and
    // not OK. The key is sent from the masked field, since the text field still has its own
    // handler.
    form.dialog.setDefaultButton(&form.button(1));
    EXPECT_EQ(keyOn(form, form.amount, win32::VK_RETURN), Pressed{u"Find"});
}

// A default button that is disabled does not swallow Enter: a dialog whose
// Enter accepts hears its own accept, and no button is pressed.
TEST_F(DialogKeysTest, ADisabledDefaultLetsEnterReachTheDialogsOwnAccept) {
    // The override only counts and does not close the dialog, so the script has to close it.
    struct AcceptingDialog : basicWidgets::HostDialog {
        AcceptingDialog() : HostDialog(400, 200) {}
        void acceptPressed() override { ++accepts; }
        int accepts = 0;
    };
    // The setting is also the expected count: with 1 the dialog hears one accept, with 0 none. In
    // both runs the disabled button stays unpressed.
    for (int enterAccepts : {1, 0}) {
        AcceptingDialog dialog;
        qelTextField field;
        qelButton ok;
        PressRecorder recorder;
        ok.setText(u"OK");
        ok.setActionHandler(&recorder);
        recorder.buttons.push_back(&ok);
        qelTablePanel* pane = dialog.getContentPane();
        pane->addColumn(300);
        pane->add(&field, 0, pane->addRow(25));
        pane->add(&ok, 0, pane->addRow(30));
        dialog.setDefaultButton(&ok);
        dialog.setEnterAccepts(enterAccepts);
        dialog.script = [&] {
            // Disabled only after the dialog has opened, so a button that was a usable default
            // when set is found disabled when Enter arrives.
            ok.setEnabled(0);
            field.requestFocus();
            sendTo(dialog, Win32Message::keyDown(win32::VK_RETURN));
            if (dialog.isRunning()) dialog.closeWindow();
        };
        dialog.showModal(&owner);
        EXPECT_EQ(dialog.accepts, enterAccepts) << "Enter accepts: " << enterAccepts;
        EXPECT_TRUE(recorder.pressed.empty()) << "the disabled button was pressed";
    }
}

TEST_F(DialogKeysTest, AMessageBoxAnswersTheButtonTabMovedTo) {
    // Three tabs pass No and Cancel and come round to Yes, so Enter answers 1 again. Escape
    // answers 4, as Cancel does, even when one tab has moved the focus to No.
    struct Case {
        int tabs;
        int key;
        int expected;
    };
    // The box opens with the focus on Yes; Yes, No, Cancel answer 1, 2 and 4.
    const std::vector<Case> cases = {
        {0, win32::VK_RETURN, 1}, {1, win32::VK_RETURN, 2}, {2, win32::VK_RETURN, 4},
        {3, win32::VK_RETURN, 1}, {1, win32::VK_ESCAPE, 4},
    };
    for (const Case& c : cases) {
        // 0 is none of the expected answers, so a box that gave no answer would show up as a
        // failure.
        int answered = 0;
        run([&] {
            // Queued before the question is asked, because askQuestion returns only after the box
            // has been answered.
            answer<qelMessageBox>([c](qelMessageBox& box) {
                for (int i = 0; i < c.tabs; ++i) keyIn(box, win32::VK_TAB);
                keyIn(box, c.key);
            });
            answered = askQuestion(&host, u"Discard the changes?", u"Discard Changes?", 6);
        });
        EXPECT_EQ(answered, c.expected) << c.tabs << " tabs, key " << c.key;
    }
}

}  // namespace
