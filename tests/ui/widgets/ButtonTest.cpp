// The push button driven through its window: clicks, double clicks, the space
// bar, focus changes, disabled buttons, the caption's translation and the
// hover outline.

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "foundation/qelGlobals.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelButton.h"

using namespace basicWidgets;

namespace {

// Two buttons in rows of one column share a recorder, so the tests tell them apart by the sourceId
// of the event. Both are laid out before run shows the host.
class ButtonTest : public WidgetHostTest {
protected:
    ButtonTest() {
        ok.setText(u"OK");
        other.setText(u"Other");
        ok.setActionHandler(&actions);
        other.setActionHandler(&actions);
        addRow(ok, 40);
        addRow(other, 40);
    }
    qelButton ok;
    qelButton other;
    ActionRecorder actions;
};

TEST_F(ButtonTest, ClickInsideFiresOnceWithTheButtonsIdAndPressPosition) {
    run([&] {
        const int x = centerX(ok), y = centerY(ok);
        press(x, y);
        EXPECT_TRUE(ok.isPressed());
        // A mouse click fires on release, unlike the space bar, which fires on the character
        // itself.
        EXPECT_TRUE(actions.events.empty()) << "the click completes on release";
        release(x, y);
        EXPECT_FALSE(ok.isPressed());
        EXPECT_TRUE(ok.hasFocus());
    });
    // Checked after run has returned: the recorder holds copies, and a failing ASSERT inside the
    // script would leave only the lambda, not the test.
    ASSERT_EQ(actions.events.size(), 1u);
    const ActionEvent& e = actions.events[0];
    EXPECT_EQ(e.commandId, ok.getId());
    EXPECT_EQ(e.sourceId, ok.getId());
    EXPECT_EQ(e.x, centerX(ok));
    EXPECT_EQ(e.y, centerY(ok));
    // lastButtonPress is static and therefore shared by all buttons. It still describes this press
    // because no other one followed.
    EXPECT_EQ(e.screenX, qelButton::lastButtonPress.screenX);
    EXPECT_TRUE(e.commandText.isEmpty());
}

TEST_F(ButtonTest, ReleasingOutsideCancelsTheClick) {
    run([&] {
        press(centerX(ok), centerY(ok));
        // The pointer leaves the button while it is held down, and the release 60 pixels below its
        // edge must end the press without an action.
        move(centerX(ok), ok.getY() + ok.getHeight() + 60);
        release(centerX(ok), ok.getY() + ok.getHeight() + 60);
        EXPECT_FALSE(ok.isPressed());
    });
    EXPECT_TRUE(actions.events.empty());
}

TEST_F(ButtonTest, DoubleClickIsTwoClicks) {
    // The second press arrives as a double-click message. The button treats it like an ordinary
    // press, so both releases fire.
    run([&] { doubleClick(centerX(ok), centerY(ok)); });
    ASSERT_EQ(actions.events.size(), 2u);
    EXPECT_EQ(actions.events[1].sourceId, ok.getId());
}

TEST_F(ButtonTest, SpaceClicksOnlyTheFocusedButtonWhichStaysPressedUntilTheFocusLeaves) {
    run([&] {
        host.setFocus(&other);
        // Another character must not act as a click; otherwise the count after the space would be
        // 2.
        type(u'x');
        EXPECT_TRUE(actions.events.empty());
        type(u' ');
        ASSERT_EQ(actions.events.size(), 1u);
        EXPECT_EQ(actions.events[0].sourceId, other.getId());
        // The space bar has no release here, so the button stays down after its action until the
        // focus moves on.
        EXPECT_TRUE(other.isPressed());
        EXPECT_FALSE(ok.isPressed());
        // This click does two things: it takes the focus from the other button, which ends its
        // press, and it adds the second event.
        clickCenter(ok);
        EXPECT_FALSE(other.isPressed()) << "losing the focus ends the press";
    });
    ASSERT_EQ(actions.events.size(), 2u);
    EXPECT_EQ(actions.events[1].sourceId, ok.getId());
}

TEST_F(ButtonTest, TabShowsWhichButtonHasTheFocus) {
    // The pixels of a row just inside the face, where the focus frame runs.
    auto frameRow = [&](const qelButton& b) {
        std::vector<int> row;
        // Starts 4 pixels in from the left and stops 4 short of the right, 3 pixels below the top,
        // so the row misses the outer edge of the button.
        for (int x = b.getX() + 4; x < b.getX() + b.getWidth() - 4; ++x) {
            const qelColor p = pixel(x, b.getY() + 3);
            // Packs a pixel into one number so that rows compare as plain vectors: 255, 165, 0
            // becomes 255 * 65536 + 165 * 256 + 0 = 16753920.
            row.push_back(p.red * 65536 + p.green * 256 + p.blue);
        }
        return row;
    };
    run([&] {
        host.setFocus(&ok);
        // The pixels are read from the back buffer, so the host is repainted after each focus
        // change before a row is taken.
        host.repaint();
        const std::vector<int> okFocused = frameRow(ok), otherPlain = frameRow(other);
        deliver(Win32Message::keyDown(win32::VK_TAB));
        ASSERT_TRUE(other.hasFocus());
        host.repaint();
        EXPECT_NE(frameRow(other), otherPlain) << "the focused button shows it";
        EXPECT_NE(frameRow(ok), okFocused) << "the one that lost the focus no longer does";
        // The two buttons can be compared directly because they share a column and so have rows of
        // the same length.
        EXPECT_EQ(frameRow(ok), otherPlain);
    });
}

// A button that counts its paints; its action notes how many came before it.
class CountedButton : public qelButton, public qelActionHandler {
public:
    // The button is its own handler, so paints and actions are counted in one object and their
    // order can be checked.
    CountedButton() { setActionHandler(this); }
    void paint(qelDrawable* g, const qelRect& area) override {
        ++paints;
        qelButton::paint(g, area);
    }
    // Adds one entry per action, holding the paints so far. The length of the list is the number
    // of actions and each value tells how many paints came first.
    void actionPerformed(ActionEvent*) override { paintsBeforeAction.push_back(paints); }
    int paints = 0;
    std::vector<int> paintsBeforeAction;
};

TEST_F(ButtonTest, AClickPaintsThePressedAndTheReleasedFaceOnceEachBeforeItsAction) {
    CountedButton counted;
    counted.setText(u"Counted");
    addRow(counted, 40);
    struct Case {
        const char* what;
        bool focusedFirst;
        bool bySpace;
        int paints;
    };
    // A mouse click paints the pressed face and then the released one, which makes 2. The space
    // bar leaves the button down, so only the pressed face is painted, which makes 1.
    const Case cases[] = {
        {"a click that takes the focus", false, false, 2},
        {"a click on the focused button", true, false, 2},
        {"the space bar", true, true, 1},
    };
    run([&] {
        for (const Case& c : cases) {
            host.setFocus(c.focusedFirst ? static_cast<qelComponent*>(&counted) : &other);
            // Reset after setFocus, so that paints caused by moving the focus beforehand are not
            // counted.
            counted.paints = 0;
            counted.paintsBeforeAction.clear();
            if (c.bySpace) {
                type(u' ');
            } else {
                press(centerX(counted), centerY(counted));
                release(centerX(counted), centerY(counted));
            }
            // The braces build a list with one element, so this checks two things at once: exactly
            // one action fired, and it came after the expected number of paints.
            EXPECT_EQ(counted.paintsBeforeAction, std::vector<int>{c.paints}) << c.what;
            // The total still equals the count at the action, so nothing was painted after it.
            EXPECT_EQ(counted.paints, c.paints) << c.what;
        }
        // A release outside still paints the face up, and fires nothing.
        counted.paints = 0;
        counted.paintsBeforeAction.clear();
        press(centerX(counted), centerY(counted));
        release(centerX(counted), counted.getY() + counted.getHeight() + 60);
        EXPECT_FALSE(counted.isPressed());
        EXPECT_EQ(counted.paints, 2);
        EXPECT_TRUE(counted.paintsBeforeAction.empty());
    });
}

TEST_F(ButtonTest, DisabledButtonNeitherPressesNorFires) {
    ok.setEnabled(0);
    run([&] {
        press(centerX(ok), centerY(ok));
        EXPECT_FALSE(ok.isPressed());
        release(centerX(ok), centerY(ok));
        host.setFocus(&ok);
        type(u' ');
        // Calling fireAction directly skips the mouse and the keyboard; the disabled state has to
        // stop it there as well.
        ok.fireAction();
    });
    EXPECT_TRUE(actions.events.empty());
    ok.setEnabled(1);
    // The button is enabled again first, so being hidden is the only reason left for it not to
    // fire.
    ok.setVisible(0);
    ok.fireAction();
    EXPECT_TRUE(actions.events.empty()) << "a hidden button does not fire";
}

TEST_F(ButtonTest, CaptionIsStoredTranslated) {
    languageDictionary.setTranslation(u"Save", u"Guardar");
    qelButton save;
    save.setText(u"Save");
    // The dictionary is emptied before the caption is read, so "Guardar" can only come from the
    // text stored by setText. It also keeps the entry from reaching later tests.
    languageDictionary.clear();
    EXPECT_EQ(str(save.getText()), u"Guardar");
}

TEST_F(ButtonTest, OrangeOutlineOnlyWhileThePointerIsOver) {
    const std::string orange = "255,165,0";
    run([&] {
        move(centerX(ok), centerY(ok));
        ok.repaint();
        EXPECT_EQ(rgb(pixel(ok.getX(), ok.getY())), orange);
        // Checks the opposite corner, whose last pixel lies at width - 1 and height - 1, so the
        // outline must enclose the whole button.
        EXPECT_EQ(rgb(pixel(ok.getX() + ok.getWidth() - 1, ok.getY() + ok.getHeight() - 1)), orange);
        move(centerX(other), centerY(other));
        ok.repaint();
        EXPECT_NE(rgb(pixel(ok.getX(), ok.getY())), orange);
        EXPECT_EQ(rgb(pixel(other.getX(), other.getY())), orange);
    });
}

}  // namespace

#include "ui/core/qelProgramImages.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTabbedPane.h"

namespace {

// One screen of the basic widgets, saved for a look: pictures on buttons,
// the picture-only style, check boxes, a label and a tabbed pane.
TEST_F(WidgetHostTest, BasicWidgetsGallery) {
    TempFolder root;
    qelString oldData, oldImages, oldSettings;
    // The folders belong to the application and not to this test, so they are kept here and put
    // back at the end.
    getApplication().getFolders(oldData, oldImages, oldSettings);
    getApplication().setFolders(root.text("data"), root.text("images"), root.text("data/test.ini"));
    ASSERT_GT(installProgramImages(root.text("images")), 0);
    // The 400 wide column and the insets of 10 on both sides need 420. Seven rows of 36, the 90
    // high tabs and the insets come to 362 in height.
    host.setSize(420, 420);
    qelLabel caption;
    caption.setText(u"Customer Name:");
    caption.setUnderlined(1);
    qelButton ok, cancel, pictureOnly, disabled;
    ok.setText(u"OK");
    ok.setImage(standardButtonImagePath(u"ok.gif"), 0);
    cancel.setText(u"Cancel");
    cancel.setImage(standardButtonImagePath(u"cancel.gif"), 0);
    pictureOnly.setDisplayStyle(2);
    pictureOnly.setImage(standardButtonImagePath(u"ok.gif"), 0);
    disabled.setText(u"Disabled");
    disabled.setEnabled(0);
    qelCheckBox taxable, inactive;
    taxable.setText(u"Taxable");
    taxable.setChecked(1);
    inactive.setText(u"Inactive");
    qelTabbedPane tabs;
    qelTablePanel general, stock, pictures;
    tabs.addTab(u"General", 1, &general, 0, u"");
    tabs.addTab(u"Stock", 2, &stock, 0, u"");
    tabs.addTab(u"Pictures", 3, &pictures, 0, u"");
    for (qelComponent* c : std::initializer_list<qelComponent*>{&caption, &ok, &cancel, &pictureOnly, &disabled,
                                                                &taxable, &inactive})
        addRow(*c, 36, 400);
    // The width has no effect at this point: addRow creates the column on its first call, and
    // later calls only add rows.
    addRow(tabs, 90, 400);
    run([&] {
        tabs.selectTab(u"Stock");
        // Puts the pointer over Cancel so that the picture also shows a button with the hover
        // outline; the repaint brings it into the buffer before saving.
        move(centerX(cancel), centerY(cancel));
        host.getContentPane()->repaint();
        saveScreenshot("widgets-basic");
    });
    getApplication().setFolders(oldData, oldImages, oldSettings);
}

}  // namespace
