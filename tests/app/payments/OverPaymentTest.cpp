// The over-payment allocation: the proposed refund, the split kept while
// typing, the bounds of both amounts and the employee a tip needs.

#include "app/payments/App_OverPaymentAllocationDialog.h"
#include "app/payments/App_SalePayments.h"
#include "tests/app/payments/PaymentsTestSupport.h"

using namespace paymentstest;

namespace {

// Puts an over-payment of 7.70, from 50.00 paid on 42.30, through the allocation dialog and checks
// how it is divided between a refund and a tip. The tests pass their steps to allocate, which
// opens the dialog, runs them and returns whether the split was confirmed. The amounts and the
// employee come back in the fixture's own fields, so a test reads them after allocate returns.
class OverPaymentTest : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        ann = addEmployee("Ann", "Lee");
        bo = addEmployee("Bo", "Ray");
    }
    // Allocates 50.00 paid on 42.30 through the installed screens.
    bool allocate(std::function<void(App_OverPaymentAllocationDialog&)> act) {
        App_SalePayments screens;
        bool confirmed = false;
        run([&] {
            answer<App_OverPaymentAllocationDialog>(act);
            confirmed = screens.allocateOverPayment(&host, 42.30, 50.00, tip, refund, employee);
        });
        return confirmed;
    }
    qelString ann, bo;
    // No split can give -1, so these values still being there shows that the dialog wrote nothing
    // back. The employee's "untouched" serves the same end.
    double tip = -1, refund = -1;
    qelString employee = q("untouched");
};

TEST_F(OverPaymentTest, TheWholeDifferenceIsProposedAsRefundAndTypingKeepsTheSplit) {
    std::vector<std::string> seen;
    EXPECT_TRUE(allocate([&](App_OverPaymentAllocationDialog& d) {
        seen = {ascii(d.balanceField.getText()), ascii(d.overPaymentField.getText()), ascii(d.refundField.getText()),
                ascii(d.tipField.getText())};
        EXPECT_TRUE(d.tipField.hasFocus());
        // Typed without a click first, since the dialog opens with the focus in the tip field.
        typeIn(d, u"2.00");
        seen.push_back(ascii(d.refundField.getText()));
        retype(d, d.refundField, u"7.70");
        seen.push_back(ascii(d.tipField.getText()));
        clickOn(d, d.okButton);
    }));
    // 50.00 less 42.30 proposes a refund of 7.70 and an empty tip. A tip of 2.00 leaves 5.70 to
    // refund, and a refund typed back to 7.70 leaves a tip of 0.00.
    EXPECT_EQ(seen, (std::vector<std::string>{"42.30", "50.00", "7.70", "", "5.70", "0.00"}));
    EXPECT_DOUBLE_EQ(tip, 0.0);
    EXPECT_DOUBLE_EQ(refund, 7.70);
    EXPECT_TRUE(employee.isEmpty()) << "no tip, no employee";
}

// A refund typed with anything after its number is refused with its reason,
// not given back as the number it starts with.
TEST_F(OverPaymentTest, ATypedRefundIsTakenWholeOrRefused) {
    EXPECT_TRUE(allocate([&](App_OverPaymentAllocationDialog& d) {
        retype(d, d.refundField, u"7.70abc");
        answerBox();
        clickOn(d, d.okButton);
        // The refused OK left the dialog open, so the field is simply typed again. A leading
        // dollar sign is accepted as part of an amount.
        retype(d, d.refundField, u"$7.70");
        clickOn(d, d.okButton);
    }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"\"7.70abc\" is not an amount: \"abc\" follows the number");
    EXPECT_DOUBLE_EQ(refund, 7.70);
}

TEST_F(OverPaymentTest, ATipNeedsAnEmployeeAndNeitherAmountLeavesTheDifference) {
    std::vector<std::string> refundShown;
    EXPECT_TRUE(allocate([&](App_OverPaymentAllocationDialog& d) {
        // A tip of 9.00 is above the 7.70 there is, so the refund shown stops at 0.00 and does not
        // become -1.30; OK then refuses the tip. A tip of -1 is refused with the same message.
        // With 2.50 the refund is 5.20 and only the employee is missing.
        retype(d, d.tipField, u"9.00");
        refundShown.push_back(ascii(d.refundField.getText()));
        answerBox();
        clickOn(d, d.okButton);
        retype(d, d.tipField, u"-1");
        answerBox();
        clickOn(d, d.okButton);
        retype(d, d.tipField, u"2.50");
        refundShown.push_back(ascii(d.refundField.getText()));
        answerBox();
        clickOn(d, d.okButton);
        d.employeeCombo.requestFocus();
        keyIn(d, win32::VK_DOWN);
        clickOn(d, d.okButton);
    }));
    EXPECT_EQ(refundShown, (std::vector<std::string>{"0.00", "5.20"}));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text.substr(0, 46), u"The tip and the refund together cannot be more");
    EXPECT_EQ(boxes[1].text.substr(0, 46), u"The tip and the refund together cannot be more");
    EXPECT_EQ(boxes[2].text, u"Please select the employee to whom the tip amount should go");
    EXPECT_EQ(boxes[2].title, u"Missing Selection");
    EXPECT_DOUBLE_EQ(tip, 2.50);
    EXPECT_DOUBLE_EQ(refund, 5.20);
    EXPECT_EQ(ascii(employee), ascii(ann)) << "Ann Lee sorts first";
}

TEST_F(OverPaymentTest, CancelLeavesTheCallersAmounts) {
    EXPECT_FALSE(allocate([](App_OverPaymentAllocationDialog& d) { clickOn(d, d.cancelButton); }));
    EXPECT_EQ(tip, -1);
    EXPECT_EQ(ascii(employee), "untouched");
}

}  // namespace

// The employee the sale proposes (a visit's stylist) is the one the list
// starts on: a tip needs no pick.
TEST_F(OverPaymentTest, TheTipListStartsOnTheEmployeeProposed) {
    // The proposal goes in through the same argument that brings the choice back. Bo is used
    // because Ann sorts first: a list that merely started on its first entry would fail here.
    employee = bo;
    std::string shown;
    EXPECT_TRUE(allocate([&](App_OverPaymentAllocationDialog& d) {
        shown = ascii(d.employeeCombo.getSelectedText());
        retype(d, d.tipField, u"2.50");
        clickOn(d, d.okButton);
    }));
    EXPECT_EQ(shown, "Bo Ray");
    EXPECT_TRUE(boxes.empty()) << "no pick asked for";
    EXPECT_DOUBLE_EQ(tip, 2.50);
    EXPECT_EQ(ascii(employee), ascii(bo));
}
