// The check box driven through its window: clicks, double clicks, the space
// bar, and the states in which it ignores input.

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "ui/widgets/qelCheckBox.h"

using namespace basicWidgets;

namespace {

class CheckBoxTest : public WidgetHostTest {
protected:
    CheckBoxTest() {
        box.setText(u"Taxable");
        box.setActionHandler(&actions);
        addRow(box, 30);
    }
    qelCheckBox box;
    ActionRecorder actions;
};

TEST_F(CheckBoxTest, ClickTogglesAndFiresWithTheIdAndCaption) {
    run([&] {
        clickCenter(box);
        EXPECT_TRUE(box.isChecked());
        EXPECT_TRUE(box.hasFocus());
        clickCenter(box);
        EXPECT_FALSE(box.isChecked());
    });
    ASSERT_EQ(actions.events.size(), 2u);
    for (const ActionEvent& e : actions.events) {
        EXPECT_EQ(e.commandId, box.getId());
        EXPECT_EQ(e.sourceId, box.getId());
        EXPECT_EQ(str(e.text), u"Taxable");
        EXPECT_TRUE(e.commandText.isEmpty());
    }
}

TEST_F(CheckBoxTest, DoubleClickTogglesTwiceAndEndsWhereItBegan) {
    run([&] { doubleClick(centerX(box), centerY(box)); });
    EXPECT_EQ(actions.events.size(), 2u);
    EXPECT_FALSE(box.isChecked());
}

TEST_F(CheckBoxTest, SetCheckedFiresNothing) {
    box.setChecked(1);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(actions.events.empty());
}

TEST_F(CheckBoxTest, SpaceTogglesOnlyWithTheFocusAndOtherCharactersDoNothing) {
    qelCheckBox other;
    addRow(other, 30);
    run([&] {
        host.setFocus(&other);
        type(u' ');
        EXPECT_FALSE(box.isChecked()) << "not focused";
        EXPECT_TRUE(other.isChecked());
        host.setFocus(&box);
        type(u'x');
        EXPECT_FALSE(box.isChecked());
        type(u' ');
        EXPECT_TRUE(box.isChecked());
    });
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(actions.events[0].commandId, box.getId());
}

TEST_F(CheckBoxTest, DisabledOrHiddenCheckBoxIgnoresPressesAndSpace) {
    qelCheckBox hidden;
    hidden.setActionHandler(&actions);
    hidden.setVisible(0);
    addRow(hidden, 30);
    box.setEnabled(0);
    run([&] {
        clickCenter(box);
        host.setFocus(&box);
        type(u' ');
        hidden.setChecked(0);
        hidden.mousePressed(nullptr);
    });
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(hidden.isChecked());
    EXPECT_TRUE(actions.events.empty());
}

}  // namespace
