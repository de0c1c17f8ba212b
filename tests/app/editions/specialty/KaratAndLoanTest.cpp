// The karat set-up (names kept unique, a karat in use retired only after its
// products move) and the loan payment calculator.

#include "app/editions/specialty/KaratDialog.h"
#include "app/editions/specialty/LoanCalculator.h"
#include "records/Karat.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "tests/app/editions/specialty/SpecialtyTestSupport.h"

using namespace specialtytest;

namespace {

// Drives the karat set-up dialog and the loan calculator as a user would, then checks the message
// boxes, the dialog's result and the stored rows. Karats are stored through their record and
// products by plain SQL, and the uid returned for a karat ties the two together. Answers to
// pickers and boxes are set up before the click that opens them, in the order they will appear.
// The loan cases call the payment calculation directly with typed text, and one screen test covers
// what the fields show around a warning.
class KaratTest : public SpecialtyHost {
protected:
    qelString saveKarat(const char16_t* name, int order) {
        Karat k;
        k.Name = name;
        k.SortOrder = order;
        qelString message;
        EXPECT_TRUE(k.save(message));
        return k.getUid();
    }
    // The sku also serves as uid and name, so each call in a test needs a different sku. Writing
    // the row by SQL lets a test store an inactive product directly. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void saveProduct(const char* sku, const qelString& karat, bool active) {
        qelString message;
        const qelString sql = u"INSERT INTO Product (qeluid, Sku, Name, KaratID, isactive) VALUES (?, ?, ?, ?, ?)";
        ASSERT_TRUE(qelRecordStore::execute(sql, {qelSqlValue(qelString::fromUtf8(sku)), qelSqlValue(qelString::fromUtf8(sku)),
                                                  qelSqlValue(qelString::fromUtf8(sku)), qelSqlValue(karat),
                                                  qelSqlValue(active ? u"Y" : u"N")},
                                            message))
            << message.toUtf8();
    }
    // The karat picker chooses the row showing that name.
    void pickKarat(const char16_t* name) {
        // The callback runs after this helper has returned, so it holds the bare pointer: pass a
        // string literal or text that outlives the dialog. When no row matches, the selection
        // stays as it was and the select button is still clicked.
        answer<qelIncrementalSearchDialog>([name](qelIncrementalSearchDialog& picker) {
            for (int64_t row = 0; row < picker.grid.getRowCount(); ++row) {
                qelString text;
                picker.grid.getCellValue(row, u"Name", text);
                if (text == name) picker.grid.setSelectedRow(row);
            }
            clickOn(picker, picker.selectButton);
        });
    }
};

// Four saves are tried: an empty name and a second 14K each bring up a box, while 18K and 22K go
// through without one. The save button keeps the dialog open for the next karat, and OK stores the
// last one and closes with its name as the choice.
TEST_F(KaratTest, NamesAreRequiredAndUniqueAndSaveStartsANewKarat) {
    saveKarat(u"14K", 2);
    KaratDialog dialog(1, 0);
    runDialog<KaratDialog>(dialog, [&](KaratDialog& d) {
        // Nothing has been loaded for editing yet, so there is no karat to delete.
        EXPECT_FALSE(d.deleteButton.isEnabled());
        answerBox();
        clickOn(d, d.saveButton);
        retype(d, d.nameField, u"14K");
        answerBox();
        clickOn(d, d.saveButton);
        retype(d, d.nameField, u"18K");
        clickOn(d, d.saveButton);
        EXPECT_EQ(str(d.nameField.getText()), u"") << "a saved karat leaves an empty form";
        retype(d, d.nameField, u"22K");
        retype(d, d.sortOrderField, u"4");
        screenshot(d, "specialty-karat-setup");
        clickOn(d, d.okButton);
    });
    // Stops the test before the indexing below could run past the end of the list. The count also
    // shows that the two good saves raised no box.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text + u"|" + boxes[0].title, u"Karat name is not set|Error saving karat");
    EXPECT_EQ(boxes[1].text, u"Another Karat with the same name already exists");
    EXPECT_EQ(dialog.getResult(), 1);
    EXPECT_EQ(str(dialog.getChosenName()), u"22K");
    EXPECT_EQ(scalar("SELECT SortOrder FROM Karat WHERE Name = '18K'"), "0") << "an empty sort order is 0";
    EXPECT_EQ(scalar("SELECT SortOrder FROM Karat WHERE Name = '22K'"), "4");
}

// Both products use 10K, one active and one not. The first delete picks 10K as its own replacement
// and is refused; the second picks 14K, is confirmed, moves both products and retires 10K.
TEST_F(KaratTest, AKaratInUseIsDeactivatedOnlyAfterItsProductsActiveOrNotMove) {
    const qelString old = saveKarat(u"10K", 1), replacement = saveKarat(u"14K", 2);
    saveProduct("RING-1", old, true);
    saveProduct("RING-2", old, false);
    KaratDialog dialog(1, 0);
    runDialog<KaratDialog>(dialog, [&](KaratDialog& d) {
        pickKarat(u"10K");
        clickOn(d, d.editButton);
        // The same karat as its own replacement is refused.
        answerBox();
        // Each delete here shows a box, then the karat picker, then another box, so the answers
        // must be given in that order before the click.
        pickKarat(u"10K");
        answerBox();
        clickOn(d, d.deleteButton);
        answerBox();
        pickKarat(u"14K");
        // Accepts the question that announces the deactivation; the answer after it closes the
        // closing notice.
        answerBox(0);
        answerBox();
        clickOn(d, d.deleteButton);
        EXPECT_FALSE(d.deleteButton.isEnabled());
        clickOn(d, d.cancelButton);
    });
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[1].text, u"The karat you selected is the same as the karat you are attempting to delete");
    EXPECT_NE(boxes[3].text.find(u"deactivate"), std::u16string::npos) << "the question says what happens";
    EXPECT_EQ(boxes[4].text, u"Karat deactivated");
    // Two, not one: a move that looked at active products only would leave RING-2 pointing at the
    // retired karat.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Product WHERE KaratID = ?", {qelSqlValue(replacement)}), "2");
    // The retired karat keeps its row and is only marked inactive.
    EXPECT_EQ(scalar("SELECT isactive FROM Karat WHERE qeluid = ?", {qelSqlValue(old)}), "N");
}

// One row of the table: the three inputs as the text a user would type, since the calculation does
// its own parsing and refuses text that is not an amount.
struct LoanCase {
    const char16_t* amount;
    const char16_t* payments;
    const char16_t* rate;
    const char16_t* shown;  // the payment, or the warning
};

TEST(LoanCalculatorTest, PaymentsOfATableOfCases) {
    // The rate is yearly, in percent: 1000 over 12 payments at 12 means 1% a month, giving 88.85.
    // A rate of 0.009 counts as no interest, as charging it would round to 83.34. Part payments
    // are cut off, so 12.7 works as 12, yet 0.5 becomes one payment of 1000.00 while -3 is
    // refused.
    const LoanCase cases[] = {
        {u"1000", u"12", u"0", u"83.33"},
        {u"1000", u"12", u"0.009", u"83.33"},
        {u"1000", u"12", u"12", u"88.85"},
        {u"100000", u"360", u"6", u"599.55"},
        {u"1000", u"12.7", u"12", u"88.85"},
        {u"1000", u"0.5", u"0", u"1000.00"},
        // A hundred years of payments at most; more is refused, not worked out as 1200.
        {u"1000", u"1200", u"0", u"0.83"},
        {u"1000", u"1200.9", u"0", u"0.83"},
        {u"1000", u"1201", u"12", u"Please enter a number of payments of at most 1200"},
        {u"1000", u"1000000000", u"0", u"Please enter a number of payments of at most 1200"},
        {u"", u"12", u"5", u"Please enter a loan amount greater than zero"},
        {u"0", u"12", u"5", u"Please enter a loan amount greater than zero"},
        {u"1000", u"-3", u"5", u"Please enter a number of payments greater than zero"},
        {u"1e308", u"12", u"5", u"\"1e308\" is too large for an amount: an amount keeps 15 digits to the cent"},
        {u"1000", u"12", u"5%", u"\"5%\" is not an amount: \"%\" follows the number"},
    };
    for (const LoanCase& c : cases) {
        // Fresh strings for each case, so a result left by the case before cannot make this one
        // pass.
        qelString payment, message;
        const bool ok = LoanCalculator::computePayment(c.amount, c.payments, c.rate, payment, message);
        EXPECT_EQ(str(ok ? payment : message), std::u16string(c.shown))
            << str(qelString(c.amount)).size() << " " << qelString(c.payments).toUtf8() << " " << qelString(c.rate).toUtf8();
    }
}

class LoanCalculatorScreenTest : public SetupHost {};

TEST_F(LoanCalculatorScreenTest, CalculateShowsThePaymentAndAWarningKeepsIt) {
    LoanCalculator dialog;
    std::u16string shown, kept;
    // Starts as true so that the check for a locked field fails if the screen steps never ran.
    bool editable = true;
    runDialog<LoanCalculator>(dialog, [&](LoanCalculator& d) {
        retype(d, d.amountField, u"100000");
        retype(d, d.paymentsField, u"360");
        retype(d, d.rateField, u"6");
        clickOn(d, d.okButton);
        shown = str(d.paymentField.getText());
        editable = d.paymentField.isEnabled();
        screenshot(d, "specialty-loan-calculator");
        // An amount of zero is refused with a box. The dialog stays open and the payment of the
        // last good calculation is still shown, so the cancel click is what closes it.
        retype(d, d.amountField, u"0");
        answerBox();
        clickOn(d, d.okButton);
        kept = str(d.paymentField.getText());
        clickOn(d, d.cancelButton);
    });
    EXPECT_EQ(shown, u"599.55");
    EXPECT_FALSE(editable);
    EXPECT_EQ(kept, u"599.55");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Please enter a loan amount greater than zero");
}

}  // namespace
