// Radio groups, the button selector, the switch, the separator and the colour
// chooser field, driven by clicks and keys through the window.

#include "DialogTestSupport.h"
#include "ui/widgets/qelButtonSelector.h"
#include "ui/widgets/qelColorChooserField.h"
#include "ui/widgets/qelGetColorDialog.h"
#include "ui/widgets/qelRadioButton.h"
#include "ui/widgets/qelSeparator.h"
#include "ui/widgets/qelSwitch.h"

using namespace dialogTests;

namespace {

// Drives each widget the way a user would: a test fills the widget, addRow places it in the host
// window with a given height and width, and run executes the lambda that sends clicks and keys.
// The handler has to be set before that input, because the fired actions collect in one shared
// recorder and their ids and texts are compared once run has returned. Widget state such as
// rectangles and selection is read inside the lambda, while the window is up. The colour test also
// queues an answer for the modal dialog before the click that opens it.
class OptionGroupsTest : public DialogHostTest {
protected:
    std::vector<long long> ids() const { return commandIds(actions); }
    ActionRecorder actions;
};

TEST_F(OptionGroupsTest, RadioColumnSelectsByClickAndReportsOnlyChanges) {
    qelRadioButton group;
    group.setActionHandler(&actions);
    group.addOption(u"Cash", 11);
    group.addOption(u"Check", 12);
    group.addOption(u"Card", 13);
    // With the group required, validate depends on the index: 1 while option 1 is selected, 0 once
    // option 0 is.
    group.setRequired(1);
    addRow(group, 80, 200);
    run([&] {
        EXPECT_EQ(group.getLastVisibleOption(), 2);
        clickInRect(group.optionAt(1).rect);
        // The repeated click leaves the selection where it is, so it must add no second 12 to the
        // recorded ids.
        clickInRect(group.optionAt(1).rect);
        EXPECT_EQ(str(group.getSelectedText()), u"Check");
        EXPECT_EQ(host.isModified(), 1);
        EXPECT_EQ(group.validate(), 1);
        clickInRect(group.optionAt(0).rect);
        EXPECT_EQ(group.validate(), 0) << "the first option counts as no choice";
        // Matching ignores case, so CARD finds Card at index 2, while a text that no option
        // carries leaves that index alone.
        group.selectByText(u"CARD");
        EXPECT_EQ(group.getSelectedIndex(), 2);
        group.selectByText(u"Voucher");
        EXPECT_EQ(group.getSelectedIndex(), 2);
        // A press beside the options does nothing.
        click(group.getX() + 2, group.getY() + group.getHeight() - 2);
    });
    // Only the clicks on Check (12) and Cash (11) count. Selecting Card by text changes the index
    // but fires nothing, so 13 is absent.
    EXPECT_EQ(ids(), (std::vector<long long>{12, 11}));
    EXPECT_EQ(str(actions.events[0].text), u"Check");
    EXPECT_EQ(actions.events[0].sourceId, group.getId());
}

TEST_F(OptionGroupsTest, NarrowRadioRowShowsTheFirstOptionsAndTheArrowKeysScrollIt) {
    qelRadioButton group;
    group.setHorizontal(1);
    group.setActionHandler(&actions);
    for (const char16_t* t : {u"Daily", u"Weekly", u"Monthly", u"Yearly"}) group.addOption(t, 1);
    addRow(group, 30, 180);
    run([&] {
        const int shown = group.getLastVisibleOption();
        ASSERT_GE(shown, 0);
        // At least one option must lie beyond the visible ones, or the Right key would have
        // nothing to scroll to and the later checks would mean nothing.
        ASSERT_LT(shown, 3);
        // The first visible option starts 22 pixels in from the left edge. After one scroll step
        // option 1 is expected at this same place.
        EXPECT_EQ(group.optionAt(0).rect.x, group.getX() + 22);
        clickInRect(group.optionAt(0).rect);
        EXPECT_EQ(group.getFirstVisibleOption(), 0);
        key(win32::VK_DOWN);  // the column keys do nothing in a row
        EXPECT_EQ(group.getFirstVisibleOption(), 0);
        key(win32::VK_RIGHT);
        EXPECT_EQ(group.getFirstVisibleOption(), 1);
        EXPECT_EQ(group.getLastVisibleOption(), shown + 1);
        EXPECT_EQ(group.optionAt(1).rect.x, group.getX() + 22);
        key(win32::VK_LEFT);
        // The second Left arrives when option 0 is already the first one shown, so the position
        // goes 1, 0, 0 and not below zero.
        key(win32::VK_LEFT);
        EXPECT_EQ(group.getFirstVisibleOption(), 0);
        EXPECT_EQ(group.getSelectedIndex(), 0) << "scrolling leaves the selection";
    });
}

TEST_F(OptionGroupsTest, ButtonSelectorStartsOnItsFirstItemAndFiresOnlyForAnother) {
    qelButtonSelector selector;
    selector.setActionHandler(&actions);
    selector.addItem(u"Hourly", u"1");
    // An item added without a value is dropped: four calls leave three items, and Commission ends
    // up at index 2.
    selector.addItem(u"Ignored", qelString());
    selector.addItem(u"Salary", u"2");
    selector.addItem(u"Commission", u"3");
    qelString caption, value;
    // The first item is already selected here, before the widget has been placed or clicked, which
    // is why the later click on item 0 fires nothing.
    EXPECT_EQ(selector.getSelected(caption, value), 1);
    EXPECT_EQ(str(caption), u"Hourly");
    EXPECT_EQ(selector.itemCount(), 3);
    // The width does not divide evenly by three: 301 / 3 is 100 with 1 left over, and that pixel
    // goes to the last button.
    addRow(selector, 36, 301);
    run([&] {
        clickInRect(selector.itemAt(0).rect);
        clickInRect(selector.itemAt(2).rect);
        EXPECT_EQ(selector.itemAt(0).rect.width, 100);
        EXPECT_EQ(selector.itemAt(2).rect.width, 101) << "the last button reaches the right edge";
    });
    EXPECT_EQ(ids(), (std::vector<long long>{3}));
    // The command text carries the item's value and the event text its caption.
    EXPECT_EQ(str(actions.events[0].commandText), u"3");
    EXPECT_EQ(str(actions.events[0].text), u"Commission");
    selector.getSelected(caption, value);
    EXPECT_EQ(str(value), u"3");
}

TEST_F(OptionGroupsTest, SwitchTicksTheChosenHalfAndFiresOncePerChange) {
    qelSwitch onOff;
    onOff.setActionHandler(&actions);
    addRow(onOff, 24, 160);
    std::vector<std::u16string> states;
    run([&] {
        // No half is chosen at first, so the state is empty and not OFF.
        EXPECT_TRUE(onOff.getState().isEmpty());
        clickInRect(onOff.getOnRect());
        clickInRect(onOff.getOnRect());
        states.push_back(str(onOff.getState()));
        key(win32::VK_RIGHT);
        states.push_back(str(onOff.getState()));
        key(win32::VK_LEFT);
        states.push_back(str(onOff.getState()));
        clickInRect(onOff.getOffRect());
        states.push_back(str(onOff.getState()));
        // The label is compared without regard to case, but the state reads back as it was passed
        // in, hence the lower-case "on". A text that matches neither label leaves the state as it
        // was.
        onOff.setState(u"on");
        states.push_back(str(onOff.getState()));
        onOff.setState(u"maybe");
        states.push_back(str(onOff.getState()));
    });
    EXPECT_EQ(states, (std::vector<std::u16string>{u"ON", u"OFF", u"ON", u"OFF", u"on", u"on"}));
    // The input changes the state four times, ON, OFF, ON, OFF, yet two events are expected. They
    // fit the first click on the On half and the final click on the Off half; the arrow keys and
    // setState add none.
    ASSERT_EQ(actions.events.size(), 2u);
    EXPECT_EQ(str(actions.events[0].text), u"ON");
    EXPECT_EQ(str(actions.events[1].text), u"OFF");
    EXPECT_EQ(actions.events[1].commandId, 1);
    onOff.setLabels(qelString(), qelString());
    // Had the empty labels been taken over, OFF would match neither of them and the state would
    // still be "on".
    onOff.setState(u"OFF");
    EXPECT_EQ(str(onOff.getState()), u"OFF") << "empty labels are refused";
}

TEST_F(OptionGroupsTest, SeparatorCaptionKeepsThirtyPixelsFromItsEdgeOrHidesWhenTooWide) {
    qelSeparator left, right, narrow, centred;
    left.setText(u"Address");
    right.setText(u"Address");
    // Alignment 2 measures the 30 pixels from the right edge; the other three separators keep the
    // default alignment.
    right.setAlignment(2);
    narrow.setText(u"A caption far wider than the separator, going on and on and on and on");
    centred.setText(u"A caption that fills nearly all of the width there is");
    addRow(left, 20, 360);
    addRow(right, 20);
    addRow(narrow, 20);
    addRow(centred, 20);
    run([&] {
        EXPECT_EQ(left.getCaptionRect().x, left.getX() + 30);
        EXPECT_EQ(right.getCaptionRect().getRight(), right.getX() + right.getWidth() - 1 - 30);
        // A zero width is how the separator tells that its caption is not shown.
        EXPECT_EQ(narrow.getCaptionRect().width, 0);
        const qelRect c = centred.getCaptionRect();
        // This caption has the same default alignment as the first one, but less than 60 pixels
        // are free beside it. It is therefore centred and may start closer to the edge than 30
        // pixels.
        EXPECT_EQ(c.x, centred.getX() + (centred.getWidth() - c.width) / 2);
        EXPECT_LT(c.x, centred.getX() + 30);
    });
}

TEST_F(OptionGroupsTest, ColourFieldTakesTheConfirmedColourAndKeepsItsOwnOnCancel) {
    qelColorChooserField field;
    addRow(field, 30, 60);
    run([&] {
        EXPECT_EQ(rgb(pixel(field.getX() + 5, field.getY() + 5)), "0,0,0");
        // The field's own edge is a grey frame, so colour samples are taken 5 pixels inside it.
        EXPECT_EQ(rgb(pixel(field.getX(), field.getY() + 5)), "128,128,128");
        // The answer has to be in place before the click, because the click opens the dialog and
        // the next check already expects it to be closed again.
        answer<qelGetColorDialog>([](qelGetColorDialog& d) { clickOn(d, d.cancelButton); });
        clickCenter(field);
        EXPECT_EQ(rgb(field.getColor()), "0,0,0");
        answer<qelGetColorDialog>([](qelGetColorDialog& d) {
            const qelRect r = d.chart.getCellRect(48);
            // Three pixels in from the corner puts the click inside cell 48 and not on its border.
            clickIn(d, r.x + 3, r.y + 3);
            clickOn(d, d.okButton);
        });
        clickCenter(field);
        EXPECT_EQ(rgb(field.getColor()), "65,46,40");
        EXPECT_EQ(rgb(pixel(field.getX() + 5, field.getY() + 5)), "65,46,40");
    });
}

}  // namespace
