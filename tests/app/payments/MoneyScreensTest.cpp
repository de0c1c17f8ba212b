// The lists of money records and their forms: cash tips, commission and tax
// payments, expenses and refunds; the rights their changes need, what a
// refused save keeps, and the balance a refund moves.

#include "app/payments/App_CashTipEntryDialog.h"
#include "app/payments/App_CashTipsDialog.h"
#include "app/payments/App_CommissionsPaymentsDialog.h"
#include "app/payments/App_ExpensesDialog.h"
#include "app/payments/App_ExpensesFormDialog.h"
#include "app/payments/App_RefundEntryDialog.h"
#include "app/payments/App_RefundsDialog.h"
#include "app/shell/CurrentUserRights.h"
#include "foundation/qelDateTime.h"
#include "records/Customer.h"
#include "records/EmployeePermissions.h"
#include "records/Expense.h"
#include "records/PayrollRecord.h"
#include "records/Refund.h"
#include "records/TaxPayment.h"
#include "tests/app/payments/PaymentsTestSupport.h"
#include "ui/widgets/qelCalendarDialog.h"

using namespace paymentstest;

namespace {

// Drives the screens for cash tips, commission and tax payments, expenses and refunds with clicks
// and keys, then loads the records again to see what was really stored. A test starts logged in as
// the manager, who holds the rights to edit payments and refunds; the clerk holds none, so
// changing the login changes what a screen allows. Within run, the answer to a dialog or message
// box is registered before the click that opens it. The boxes shown collect in boxes, which a test
// clears when it wants to count a later phase from zero.
class MoneyScreensTest : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        addStoreMethods();
        manager = addEmployee("Ann", "Lee");
        clerk = addEmployee("Bo", "Ray");
        // Only the manager gets a rights record. The Unauthorized boxes that the tests expect rest
        // on the clerk having none.
        grant(manager);
        getTodayDate(today);
        logInAs(manager, "Ann");
    }
    void TearDown() override {
        // Rights looked up for this test's login are dropped here, so that the next test does not
        // start with them.
        CurrentUserRights::forget();
        PaymentsTest::TearDown();
    }
    void grant(const qelString& employee) {
        EmployeePermissions rights;
        rights.EmployeeID = employee;
        rights.EditPayments = 1;
        rights.EditRefunds = 1;
        qelString message;
        // ASSERT_TRUE leaves only this helper, so SetUp would still run its remaining lines. The
        // failure is fatal all the same, and gtest then skips the test body.
        ASSERT_TRUE(rights.save(message)) << ascii(message);
    }
    void logInAs(const qelString& id, const char* name) {
        getApplication().setCurrentUser(id, q(name), qelString());
        // Must follow each change of user, or rights looked up for the former login could still
        // decide for the new one.
        CurrentUserRights::forget();
    }
    // The calendar's OK: today.
    void answerCalendar() {
        answer<qelCalendarDialog>([](qelCalendarDialog& c) { clickOn(c, c.okButton); });
    }
    qelString customer(const char* name) {
        Customer c;
        c.FirstName = q(name);
        c.LastName = q("Doe");
        c.Telephone = q("555-0101");
        qelString message;
        // EXPECT_TRUE and not ASSERT_TRUE, because gtest's ASSERT macros return without a value
        // and do not compile in a function that returns one.
        EXPECT_TRUE(c.save(message)) << ascii(message);
        return c.getUid();
    }
    double balanceOf(const qelString& id) {
        // A new record is loaded on each call, so the result is the stored balance after a
        // screen's change and not a copy held from before.
        Customer c;
        c.loadByUid(id);
        return c.Balance;
    }
    qelString manager, clerk, today;
};

TEST_F(MoneyScreensTest, ACashTipIsReportedByAnEmployeeForThemselvesAndOnlyAManagerDeletesIt) {
    qelString date, error;
    logInAs(q("0"), "ADMIN");
    run([&] {
        // Only a box is answered, not an entry form: this login is turned away before the form
        // would open.
        answerBox();
        EXPECT_FALSE(reportCashTip(&host, date, error));
    });
    ASSERT_EQ(boxes.size(), 1u);
    // The first 40 characters end with the word "employee"; the rest of the message is left open.
    EXPECT_EQ(boxes[0].text.substr(0, 40), u"You must be logged in with your employee");

    logInAs(clerk, "Bo");
    boxes.clear();
    run([&] {
        answer<App_CashTipEntryDialog>([&](App_CashTipEntryDialog& f) {
            EXPECT_TRUE(f.dateField.getText().isEmpty()) << "no date until one is chosen";
            // Two presses of OK are refused and leave the same form open: the first has no date,
            // the second has a date but 0.01, which counts as no amount. The 12.50 typed after
            // that is accepted, so one tip is stored and not three.
            answerBox();
            clickOn(f, f.okButton);
            answerCalendar();
            clickOn(f, f.dateButton);
            retype(f, f.amountField, u"0.01");
            answerBox();
            clickOn(f, f.okButton);
            retype(f, f.amountField, u"12.50");
            clickOn(f, f.okButton);
        });
        EXPECT_TRUE(reportCashTip(&host, date, error));
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Reported date is not set");
    EXPECT_EQ(boxes[1].text, u"Amount is not set");
    EXPECT_EQ(date, today);
    std::vector<CashTip> tips;
    ASSERT_TRUE(CashTip::loadList(tips));
    ASSERT_EQ(tips.size(), 1u);
    // The steps above pick no employee, so both ids come from the login: the clerk reports the tip
    // and receives it.
    EXPECT_EQ(tips[0].ReportedByID, clerk);
    EXPECT_EQ(tips[0].TippedEmployeeID, clerk);

    boxes.clear();
    // Starts at -1, a count no grid can have, so a screen that never opened is not mistaken for an
    // empty list.
    int64_t listed = -1;
    run([&] {
        App_CashTipsDialog dialog;
        answer<App_CashTipsDialog>([&](App_CashTipsDialog& d) {
            listed = d.tips.grid.getRowCount();
            clickRow(d, d.tips.grid, 0);
            answerBox();
            clickOn(d, d.deleteButton);
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    EXPECT_EQ(listed, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Unauthorized") << "a clerk cannot delete money records";
    // The vector still holds the tip from the first load. A count of 1 here also depends on
    // loadList replacing the contents and not adding to them.
    ASSERT_TRUE(CashTip::loadList(tips));
    EXPECT_EQ(tips.size(), 1u);

    logInAs(manager, "Ann");
    run([&] {
        App_CashTipsDialog dialog;
        answer<App_CashTipsDialog>([&](App_CashTipsDialog& d) {
            clickRow(d, d.tips.grid, 0);
            // Answer 1 is No and answer 0 is Yes. The row stays selected after No, so the second
            // delete needs no new click on it.
            answerBox(1);
            clickOn(d, d.deleteButton);
            EXPECT_EQ(d.tips.grid.getRowCount(), 1) << "No keeps the row";
            answerBox(0);
            clickOn(d, d.deleteButton);
            EXPECT_EQ(d.tips.grid.getRowCount(), 0);
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    ASSERT_TRUE(CashTip::loadList(tips));
    EXPECT_TRUE(tips.empty());
}

TEST_F(MoneyScreensTest, ARefusedSaveOpensTheFormAgainWithWhatWasTypedAndAStoredTaxTypeShows) {
    std::vector<std::string> retyped;
    run([&] {
        App_CommissionsPaymentsDialog dialog{qelString(), qelString()};
        answer<App_CommissionsPaymentsDialog>([&](App_CommissionsPaymentsDialog& d) {
            answer<App_CommissionsPaymentFormDialog>([&](App_CommissionsPaymentFormDialog& f) {
                answerCalendar();
                clickOn(f, f.dateButton);
                retype(f, f.amountField, u"310.25");
                retype(f, f.referenceField, u"Q3 bonus");
                // The error box and the second form both open while the OK of the first form is
                // still being handled, so their answers have to be waiting before that click.
                answerBoxWhenOpen();
                answerWhenOpen<App_CommissionsPaymentFormDialog>([&](App_CommissionsPaymentFormDialog& again) {
                    // Copied into strings while the second form is open, as the form no longer
                    // exists when the values are compared.
                    retyped = {ascii(again.amountField.getText()), ascii(again.referenceField.getText())};
                    // The payer is the one thing missing from the first attempt. One press of Down
                    // selects the first employee in the list, and the date, amount and reference
                    // are not entered again.
                    again.employeeCombo.requestFocus();
                    keyIn(again, win32::VK_DOWN);
                    clickOn(again, again.okButton);
                });
                clickOn(f, f.okButton);
            });
            pressMenuItem(d, d.payments.actionMenu, "1001");
            // Both forms and the box are finished by now, so the grid must already show the
            // payment that the second form saved, without the screen being reopened.
            EXPECT_EQ(d.payments.grid.getRowCount(), 1);
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Error adding entry to the database: Paid By Employee is not set");
    EXPECT_EQ(retyped, (std::vector<std::string>{"310.25", "Q3 bonus"}));
    std::vector<CommissionsPayment> payments;
    ASSERT_TRUE(CommissionsPayment::loadList(payments));
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].PaidByEmployeeID, manager) << "Ann Lee sorts first";

    TaxPayment tax;
    tax.PaymentDate = today;
    // Stored directly as the bare "2", so the form has to find the matching entry of its list by
    // itself and show it as "Tax 2".
    tax.TaxType_1_2_or3 = q("2");
    tax.PaymentAmount = 80;
    qelString message;
    ASSERT_TRUE(tax.save(message)) << ascii(message);
    std::string shown;
    run([&] {
        App_TaxPaymentsDialog dialog{qelString(), qelString()};
        answer<App_TaxPaymentsDialog>([&](App_TaxPaymentsDialog& d) {
            answer<App_TaxPaymentFormDialog>([&](App_TaxPaymentFormDialog& f) {
                shown = ascii(f.taxTypeCombo.getSelectedText());
                clickOn(f, f.cancelButton);
            });
            // With true as the last argument the click also opens the form of the row, which is
            // why the form's answer is registered above.
            clickRow(d, d.payments.grid, 0, true);
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    EXPECT_EQ(shown, "Tax 2");
}

TEST_F(MoneyScreensTest, AnEditedExpenseKeepsItsPayerAndAClerkCannotEditOne) {
    Expense e;
    e.PaidToName = q("Sparkle Windows");
    e.PaymentType = q("Cash");
    e.PaymentAmount = 45;
    e.PaymentDate = today;
    // The payer is the clerk while the manager makes the edit below. A save that put the logged-in
    // user into PaidByID would show up in the last check.
    e.PaidByID = clerk;
    qelString message;
    ASSERT_TRUE(e.save(message)) << ascii(message);

    logInAs(clerk, "Bo");
    run([&] {
        App_ExpensesDialog dialog{qelString(), qelString()};
        answer<App_ExpensesDialog>([&](App_ExpensesDialog& d) {
            clickRow(d, d.expenses.grid, 0);
            // Only a box is answered: the refusal comes in place of the form.
            answerBox();
            pressMenuItem(d, d.expenses.actionMenu, "1002");
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Unauthorized");

    logInAs(manager, "Ann");
    run([&] {
        App_ExpensesDialog dialog{qelString(), qelString()};
        answer<App_ExpensesDialog>([&](App_ExpensesDialog& d) {
            answer<App_ExpensesFormDialog>([&](App_ExpensesFormDialog& f) {
                EXPECT_EQ(ascii(f.paidToNameField.getText()), "Sparkle Windows");
                retype(f, f.amountField, u"47.50");
                clickOn(f, f.okButton);
            });
            clickRow(d, d.expenses.grid, 0, true);
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    // Loaded into a new record, because e still holds the 45 from before the edit.
    Expense stored;
    ASSERT_TRUE(stored.loadByUid(e.getUid()));
    EXPECT_DOUBLE_EQ(stored.PaymentAmount, 47.50);
    EXPECT_EQ(stored.PaidByID, clerk) << "the payer stays who paid it";
}

TEST_F(MoneyScreensTest, ARefundNeedsTheRightOnEveryPathAndItsDeleteGivesTheBalanceBack) {
    const qelString dora = customer("Dora");
    logInAs(clerk, "Bo");
    Refund refund;
    run([&] {
        answerBox();
        EXPECT_FALSE(issueRefund(&host, dora, refund));
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"You do not have the proper permissions to access this feature");
    EXPECT_EQ(boxes[0].title, u"Unauthorized");

    logInAs(manager, "Ann");
    boxes.clear();
    // Read before the refund and used as the base, so the checks measure the change and do not
    // depend on what a new customer starts with.
    const double before = balanceOf(dora);
    run([&] {
        answer<App_RefundEntryDialog>([&](App_RefundEntryDialog& f) {
            EXPECT_EQ(f.getHeight(), 250);
            EXPECT_EQ(ascii(f.customerField.getText()), "Dora Doe");
            EXPECT_EQ(ascii(f.dateField.getText()), ascii(formatDisplayDate(today)));
            EXPECT_EQ(ascii(f.amountField.getText()), "0.00");
            clickOn(f, f.amountField);  // the click that brings the focus: typing replaces the 0.00
            typeIn(f, u"19.99");
            // The first OK is refused for want of a refund method. The form stays open with 19.99
            // in it, so only the method has to be chosen before the second OK.
            answerBox();
            clickOn(f, f.okButton);
            f.methodCombo.requestFocus();
            keyIn(f, win32::VK_DOWN);
            clickOn(f, f.okButton);
        });
        EXPECT_TRUE(issueRefund(&host, dora, refund));
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Please select the refund method");
    EXPECT_EQ(refund.EmployeeID, manager) << "the shift of who issued it counts it";
    // Issuing a refund raises the balance by its amount: from 0.00 it would go to 19.99. The small
    // tolerance allows for rounding in sums of doubles.
    EXPECT_NEAR(balanceOf(dora), before + 19.99, 0.001);

    boxes.clear();
    run([&] {
        App_RefundsDialog dialog;
        answer<App_RefundsDialog>([&](App_RefundsDialog& d) {
            EXPECT_EQ(d.refunds.grid.getRowCount(), 1);
            saveGalleryPicture(d, "payments-refunds");
            clickRow(d, d.refunds.grid, 0);
            // Yes to the question the delete asks; without it the row would stay and the count
            // below would be 1.
            answerBox(0);
            pressMenuItem(d, d.refunds.actionMenu, "1003");
            EXPECT_EQ(d.refunds.grid.getRowCount(), 0);
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    EXPECT_NEAR(balanceOf(dora), before, 0.001) << "the delete gave the amount back in the same transaction";
}

}  // namespace
