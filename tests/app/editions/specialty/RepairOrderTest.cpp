// The repair order screens: a cellphone repair taken in through the screen,
// found again by its number, updated and printed; the jewelry edition's
// repair taken for a customer given by the profile.

#include "app/editions/specialty/App_GeneralRepair.h"
#include "app/editions/specialty/App_RepairOrderDialog.h"
#include "foundation/qelDateTime.h"
#include "app/payments/ShiftTakings.h"
#include "records/OrderPayment.h"
#include "records/RepairDeposit.h"
#include "records/RepairOrder.h"
#include "tests/app/editions/specialty/SpecialtyTestSupport.h"
#include "tests/app/payments/OpenShift.h"

using namespace specialtytest;
using paymentstest::openCashierShift;

namespace {

// Takes repairs in through the cellphone and jewelry screens and checks what reaches the database,
// the printed receipt, the customer's balance and the cashier's shift. The cellphone tests share
// one routine that fills in and saves a new repair; later steps open the stored order again by its
// number to update it or give its deposit back. The host supplies one carrier, one customer and
// three payment methods, and the pickers rely on there being a single row to choose. Boxes,
// pickers and print dialogs get their answers before the click that opens them.
class RepairOrderTest : public SpecialtyHost {
protected:
    void SetUp() override {
        SpecialtyHost::SetUp();
        // Set after the host's own set-up and held by pointer, so that its lifetime can end at a
        // chosen moment instead of with the fixture object.
        edition = std::make_unique<dashtest::ScopedEdition>(u"QoCellular");
    }
    void TearDown() override {
        // Ends the edition before the host is torn down, the reverse of the set-up order. Left to
        // the member's destructor, it would outlive the host's TearDown.
        edition.reset();
        SpecialtyHost::TearDown();
    }
    // A new repair typed in and saved, the receipt question answered.
    void takeInRepair(App_RepairOrderDialog& d, bool print, const std::string& path) {
        // The carrier picker and then the customer picker each get an answer just ahead of their
        // own button. The answer asserts that exactly one row is listed, so a test that stores a
        // second supplier or customer cannot use this routine unchanged.
        pickOnlyRow();
        clickOn(d, d.selectCarrierButton);
        pickOnlyRow();
        clickOn(d, d.selectCustomerButton);
        retype(d, d.imeiField, u"356938035643809");
        retype(d, d.telephoneField, u"555-0101");
        retype(d, d.passwordField, u"2468");
        retype(d, d.repair.estimateField, u"80.00");
        retype(d, d.repair.depositField, u"20.00");
        // The click puts the focus in the note area, because the typing that follows goes to the
        // dialog and not to a named field.
        clickOn(d, d.noteArea);
        typeIn(d, u"Cracked screen");
        // Answer 0 asks for the receipt and 1 declines it. The print dialog is only prepared in
        // the first case, since an answer for a dialog that never opens would be left waiting.
        answerBox(print ? 0 : 1);
        if (print) printTo(path);
        clickOn(d, d.okButton);
    }
    std::unique_ptr<dashtest::ScopedEdition> edition;
};

// Follows one order through its life: stored with a receipt, found by number on a second screen,
// printed again, then saved as Repaired. The table must still hold a single row at the end.
TEST_F(RepairOrderTest, ARepairIsTakenInFoundAgainUpdatedAndItsLoadedOrderPrinted) {
    const std::string first = pdf("repair.pdf"), again = pdf("repair-again.pdf");
    bool passwordHidden = false;
    {
        App_RepairOrderDialog dialog{qelString()};
        runDialog<App_RepairOrderDialog>(dialog, [&](App_RepairOrderDialog& d) {
            passwordHidden = d.passwordField.isPasswordMode();
            takeInRepair(d, true, first);
        });
        EXPECT_EQ(dialog.getResult(), 1);
    }
    EXPECT_TRUE(passwordHidden) << "the device password is not shown as typed";
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM RepairOrder"), "1");
    const std::string number = scalar("SELECT NativeID FROM RepairOrder");
    EXPECT_EQ(scalar("SELECT RepairStatus FROM RepairOrder"), "Not Started") << "no status chosen: queued";
    EXPECT_EQ(scalar("SELECT EmployeeID FROM RepairOrder"), "0");
    // The column must differ from the typed text, while loading the record below gives 2468 back,
    // so the cipher is undone on load.
    EXPECT_NE(scalar("SELECT Password FROM RepairOrder"), "2468") << "kept under the cipher";
    RepairOrder stored;
    ASSERT_TRUE(stored.loadByNativeId(qelString::fromUtf8(number)));
    EXPECT_EQ(str(stored.Password), u"2468");
    EXPECT_DOUBLE_EQ(stored.EstimatedRepairAmount, 80.0);

    const std::string text = printTests::pdfText(first);
    for (const char* expected : {"Repair Order Receipt", "Tellcom Wireless", "Pat Quill", "Admin", "356938035643809",
                                 "80.00", "20.00", "Not Started", "N/A", "Cracked screen",
                                 "Thank you for your business, see you again soon!"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    // The search covers the whole receipt, so no other value typed for this repair may contain the
    // digits 2468.
    EXPECT_EQ(text.find("2468"), std::string::npos) << "the device password is never printed";

    // Found by its number on a new screen: the fixed fields lock, and Print
    // prints the loaded order even when another number is typed over it.
    bool imeiLocked = false, printEnabled = false;
    App_RepairOrderDialog dialog{qelString()};
    runDialog<App_RepairOrderDialog>(dialog, [&](App_RepairOrderDialog& d) {
        retype(d, d.numberField, std::u16string(qelString::fromUtf8(number).view()));
        clickOn(d, d.findButton);
        imeiLocked = !d.imeiField.isEnabled();
        printEnabled = d.printButton.isEnabled();
        screenshot(d, "specialty-repair-order");
        // Typed over the number without pressing Find. The second print must still carry the first
        // order's IMEI, which shows that it follows the loaded order and not the text in the
        // field.
        retype(d, d.numberField, u"999999");
        printTo(again);
        clickOn(d, d.printButton);
        d.repair.statusCombo.selectByKey(u"Repaired");
        // The field is locked by now, so this typing must have no effect; the stored IMEI is
        // checked at the end to prove it.
        retype(d, d.imeiField, u"000");
        answerBox(1);
        clickOn(d, d.okButton);
    });
    EXPECT_TRUE(imeiLocked);
    EXPECT_TRUE(printEnabled);
    EXPECT_NE(printTests::pdfText(again).find("356938035643809"), std::string::npos);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RepairOrder"), "1") << "the found order is updated, not copied";
    EXPECT_EQ(scalar("SELECT RepairStatus FROM RepairOrder"), "Repaired");
    EXPECT_EQ(scalar("SELECT IMEI FROM RepairOrder"), "356938035643809");
}

// The deposit typed on the screen is taken by the method shown beside it
// (cash unless another is chosen) and counts in the shift of the cashier
// who took it.
TEST_F(RepairOrderTest, TheDepositIsAPaymentOfItsMethodInTheShift) {
    // This shift is filled in by hand and not saved. Its start is stamped before the repair is
    // taken in, so the deposit falls inside it, and its employee is the same 0 that the payment is
    // stored under.
    CashierShift shift;
    shift.EmployeeID = u"0";
    getNowStampMillis(shift.InDateTime);
    std::string method;
    {
        App_RepairOrderDialog dialog{qelString()};
        runDialog<App_RepairOrderDialog>(dialog, [&](App_RepairOrderDialog& d) {
            // Builds one line from the preselected method and the whole list, giving "Cash of Cash
            // Check". The host also stores a CreditCard method, so its absence here means the
            // screen leaves it out.
            method = d.repair.depositMethod.getSelectedText().toUtf8() + " of";
            for (int i = 0; i < d.repair.depositMethod.getItemCount(); ++i) {
                qelString text, key;
                d.repair.depositMethod.getItem(i, text, key);
                method += " " + text.toUtf8();
            }
            screenshot(d, "specialty-repair-order-deposit");
            takeInRepair(d, false, std::string());
        });
        EXPECT_EQ(dialog.getResult(), 1);
    }
    EXPECT_EQ(method, "Cash of Cash Check") << "a card is charged on the sale screen only";
    const std::string number = scalar("SELECT NativeID FROM RepairOrder");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment"), "1");
    // The brackets make the empty order id visible: the deposit belongs to no sale yet. Joining
    // with a NULL would turn the whole SQL text into NULL, so the match also shows that no joined
    // column is NULL.
    EXPECT_EQ(scalar("SELECT PaymentType || ' ' || PaymentMethodName || ' ' || printf('%.2f', PaymentAmount) || ' [' || "
                     "OrderID || '] ' || EmployeeID FROM OrderPayment"),
              "Cash Cash 20.00 [] 0");
    std::vector<OrderPayment> open;
    ASSERT_TRUE(RepairDeposit::loadOpen(customer, open));
    ASSERT_EQ(open.size(), 1u);
    // The reference text is what links the waiting deposit to its repair, as the payment carries
    // no order id.
    EXPECT_EQ(open[0].PaymentReferenceNo.toUtf8(), "Repair Order " + number);
    ShiftTakings takings;
    ASSERT_TRUE(computeShiftTakings(shift, takings));
    EXPECT_DOUBLE_EQ(takings.cashPayments, 20);

    // Found again, the held order's deposit is fixed: a save takes none again.
    App_RepairOrderDialog again{qelString::fromUtf8(number)};
    bool methodLocked = false;
    runDialog<App_RepairOrderDialog>(again, [&](App_RepairOrderDialog& d) {
        methodLocked = !d.repair.depositMethod.isEnabled();
        d.repair.statusCombo.selectByKey(u"Repaired");
        answerBox(1);
        clickOn(d, d.okButton);
    });
    EXPECT_TRUE(methodLocked);
    // Still one payment after the second save, although the order holds a deposit amount: saving a
    // loaded order must not take the 20.00 again.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment"), "1");
}

// A repair that is not done gives its deposit back on its screen: a refund
// of the deposit's method by the cashier, today, naming the repair, in the
// cashier's shift; the deposit no longer waits on the customer's account for
// the repair's sale, the customer's balance is even again, and the repair
// says its deposit went back. A second give-back finds nothing to give.
TEST_F(RepairOrderTest, TheDepositOfARepairNotDoneGoesBackByItsMethodInTheShift) {
    // The shift is opened before the repair is taken in and then loaded from the database, so that
    // both the deposit and its refund fall in it.
    openCashierShift();
    CashierShift shift;
    ASSERT_TRUE(shift.loadOpenShift());
    {
        App_RepairOrderDialog dialog{qelString()};
        runDialog<App_RepairOrderDialog>(dialog, [&](App_RepairOrderDialog& d) {
            EXPECT_FALSE(d.repair.giveBackButton.isEnabled()) << "nothing is stored yet";
            takeInRepair(d, false, std::string());
        });
    }
    // Drops the boxes raised while the repair was taken in, so that the indexes below count from
    // the first give-back click.
    boxes.clear();
    const std::string number = scalar("SELECT NativeID FROM RepairOrder");
    const qelSqlParams who{qelSqlValue(customer)};
    // A deposit is credit for the customer, so 20.00 paid ahead of any sale shows as a balance of
    // -20.00.
    EXPECT_EQ(scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE qeluid = ?", who), "-20.00");
    bool enabled = false;
    App_RepairOrderDialog again{qelString::fromUtf8(number)};
    runDialog<App_RepairOrderDialog>(again, [&](App_RepairOrderDialog& d) {
        enabled = d.repair.giveBackButton.isEnabled();
        // The first answer accepts the question and the second closes the notice that the money
        // went back. The next click needs just one answer, because it is told there is nothing to
        // give and no question comes up.
        answerBox(0);
        answerBox(0);
        clickOn(d, d.repair.giveBackButton);
        screenshot(d, "specialty-repair-order-deposit-given-back");
        answerBox(0);
        clickOn(d, d.repair.giveBackButton);
        clickOn(d, d.cancelButton);
    });
    EXPECT_TRUE(enabled);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Give the deposit of 20.00 back by Cash? The repair is then marked \"Deposit Given Back\".");
    EXPECT_EQ(boxes[1].text, u"20.00 was given back by Cash.");
    EXPECT_EQ(boxes[2].text, str(qelString(RepairDeposit::noneToGiveBack())));
    qelString today;
    getTodayDate(today);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Refund"), "1") << "given back once";
    // One line holds the whole refund: method, amount, cashier, today's date and the note naming
    // the repair. The filter on the customer also proves whose refund it is.
    EXPECT_EQ(scalar("SELECT PaymentType || ' ' || printf('%.2f', RefundAmount) || ' ' || EmployeeID || ' ' || "
                     "RefundDate || ' ' || Note FROM Refund WHERE CustomerID = ?",
                     who),
              "Cash 20.00 0 " + today.toUtf8() + " Repair Order " + number);
    EXPECT_EQ(scalar("SELECT RepairStatus FROM RepairOrder"), "Deposit Given Back");
    // Giving back adds a refund beside the payment and does not deactivate the payment. This is
    // why the shift below counts 20 in and 20 out instead of nothing at all.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment WHERE isactive <> 'N'"), "1") << "the deposit stays as taken";
    std::vector<OrderPayment> open;
    ASSERT_TRUE(RepairDeposit::loadOpen(customer, open));
    EXPECT_TRUE(open.empty()) << "no sale takes the deposit given back";
    EXPECT_EQ(scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE qeluid = ?", who), "0.00");
    ShiftTakings takings;
    ASSERT_TRUE(computeShiftTakings(shift, takings));
    EXPECT_DOUBLE_EQ(takings.cashPayments, 20);
    EXPECT_DOUBLE_EQ(takings.cashRefunds, 20);
    // The deposit and the refund cancel out: 100 + 20 - 20 = 100.
    EXPECT_DOUBLE_EQ(ShiftClose(takings, 100, 100, 0).cashToHold(), 100) << "the drawer holds what it started with";
}

// Three clicks, three boxes: Find with no number, Find with a number that no order has, and OK on
// a blank form. With everything missing, the carrier is the first thing the save complains about,
// and nothing is stored.
TEST_F(RepairOrderTest, FindAndSaveSayWhatIsMissing) {
    App_RepairOrderDialog dialog{qelString()};
    runDialog<App_RepairOrderDialog>(dialog, [&](App_RepairOrderDialog& d) {
        answerBox();
        clickOn(d, d.findButton);
        retype(d, d.numberField, u"4711");
        answerBox();
        clickOn(d, d.findButton);
        answerBox();
        clickOn(d, d.okButton);
        screenshot(d, "specialty-repair-order-new");
        clickOn(d, d.cancelButton);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Please enter the repair order id and press Find again");
    EXPECT_EQ(boxes[1].text + u"|" + boxes[1].title, u"Not found!|Order not found");
    EXPECT_EQ(boxes[2].text, u"Carrier ID is not set");
    // Cancel closes with 0, where a successful save closes with 1.
    EXPECT_EQ(dialog.getResult(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RepairOrder"), "0");
}

// A status is chosen first and the returned box ticked after it, so the test can show that the
// tick wins: In Progress is not what gets stored. Today is stored as the date of return.
TEST_F(RepairOrderTest, TheReturnedBoxMakesTheStatusReturnedToOwner) {
    App_RepairOrderDialog dialog{qelString()};
    runDialog<App_RepairOrderDialog>(dialog, [&](App_RepairOrderDialog& d) {
        d.repair.statusCombo.selectByKey(u"In Progress");
        clickOn(d, d.repair.returnedBox);
        takeInRepair(d, false, std::string());
    });
    EXPECT_EQ(scalar("SELECT RepairStatus FROM RepairOrder"), "Returned To Owner");
    EXPECT_EQ(scalar("SELECT ReturnedToOwner FROM RepairOrder"), "Y");
    qelString today;
    getTodayDate(today);
    EXPECT_EQ(scalar("SELECT ReturnedToOwnerDate FROM RepairOrder"), today.toUtf8());
}

// The counterpart with the box left alone: the flag is stored as N and the date stays empty, so a
// plain save must not stamp today's date.
TEST_F(RepairOrderTest, AnItemNotReturnedHasNoDateOfReturn) {
    App_RepairOrderDialog dialog{qelString()};
    runDialog<App_RepairOrderDialog>(dialog, [&](App_RepairOrderDialog& d) {
        d.repair.statusCombo.selectByKey(u"In Progress");
        takeInRepair(d, false, std::string());
    });
    EXPECT_EQ(scalar("SELECT ReturnedToOwner FROM RepairOrder"), "N");
    EXPECT_EQ(scalar("SELECT ReturnedToOwnerDate FROM RepairOrder"), "");
}

// Builds on the specialty host directly, so the cellphone edition set for the tests above is not
// in force here.
class GeneralRepairTest : public SpecialtyHost {};

TEST_F(GeneralRepairTest, ARepairForTheProfilesCustomerNeedsNoSelectionAndKeepsNoCarrier) {
    const std::string path = pdf("general-repair.pdf");
    std::u16string shownName, shownTelephone;
    // An empty order number makes this a new repair, and the second argument names the customer it
    // is for.
    App_GeneralRepair dialog(qelString(), customer);
    runDialog<App_GeneralRepair>(dialog, [&](App_GeneralRepair& d) {
        // Read before anything is typed, so the name and telephone can only have come from the
        // customer passed in.
        shownName = str(d.customerField.getText());
        shownTelephone = str(d.telephoneField.getText());
        retype(d, d.repair.estimateField, u"45.50");
        clickOn(d, d.noteArea);
        typeIn(d, u"Resize ring");
        screenshot(d, "specialty-general-repair");
        // No picker is answered before this: the receipt question and the print dialog are all
        // that saving is expected to open.
        answerBox(0);
        printTo(path);
        clickOn(d, d.okButton);
    });
    EXPECT_EQ(shownName, u"Pat Quill");
    EXPECT_EQ(shownTelephone, u"555-0101");
    EXPECT_EQ(scalar("SELECT CustomerID FROM RepairOrder"), customer.toUtf8());
    // The host does store a carrier, so an empty value here means the screen did not pick one up
    // by itself.
    EXPECT_EQ(scalar("SELECT CarrierID FROM RepairOrder"), "");
    EXPECT_EQ(scalar("SELECT RepairStatus FROM RepairOrder"), "Not Started");
    const std::string text = printTests::pdfText(path);
    for (const char* expected : {"Repair Order Receipt", "Telephone Number:", "555-0101", "45.50", "Resize ring"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    // The receipt drops the carrier label as well, instead of printing it with nothing beside it.
    EXPECT_EQ(text.find("Carrier:"), std::string::npos);
}

}  // namespace
