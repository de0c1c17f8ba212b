// The payroll register: a payment whose net pay is not gross pay less the
// deductions is refused to the cent; every deduction slot that holds
// anything is shown again; a payment of an employee no longer active keeps
// its employee.

#include "app/employees/PayrollDialog.h"
#include "app/employees/PayrollEntryDialog.h"
#include "app/products/GridColumns.h"
#include "foundation/qelDateTime.h"
#include "records/PayrollRecord.h"
#include "tests/app/employees/EmployeesTestSupport.h"
#include "tests/app/products/ProductTestSupport.h"
#include "ui/widgets/qelCalendarDialog.h"

using namespace employeestest;
using producttest::typeIntoCell;

namespace {

// Works the payroll list and its entry form through their own controls, then reads the payments
// back from the store to see what was really saved. The handler for a dialog or message box is
// registered before the click that opens it, so the calls nest: list, then entry form, then
// calendar. The test enters one payment, changes its row directly in the store, and opens it again
// through editFirst, so the second half depends on the single row the first half saved.
class PayrollTest : public EmployeesTest {
protected:
    // A failed load is reported here but does not stop the test, so callers assert the row count
    // before they index rows[0].
    std::vector<PayrollRecord> payments() {
        std::vector<PayrollRecord> rows;
        EXPECT_TRUE(PayrollRecord::loadList(rows));
        return rows;
    }
    // Opens the payment of the list's first row, acts on its form, and closes the list.
    void editFirst(const std::function<void(PayrollEntryDialog&)>& act) {
        run([&] {
            PayrollDialog dialog;
            answer<PayrollDialog>([&](PayrollDialog& d) {
                ASSERT_EQ(d.payroll.grid.getRowCount(), 1);
                // The form's handler has to be in place before the menu item opens the form, and
                // the row is clicked first so that the menu item has a payment to act on.
                answer<PayrollEntryDialog>(act);
                clickRow(d, d.payroll.grid, 0);
                pressMenuItem(d, d.payroll.actionMenu, "1002");
                clickOn(d, d.closeButton);
            });
            dialog.showModal(&host);
        });
    }
};

TEST_F(PayrollTest, APaymentWhoseNetPayIsNotGrossLessDeductionsIsRefusedToTheCent) {
    const qelString ann = addEmployee("Ann", "Lee");
    qelString today;
    getTodayDate(today);
    run([&] {
        PayrollDialog dialog;
        answer<PayrollDialog>([&](PayrollDialog& d) {
            answer<PayrollEntryDialog>([&](PayrollEntryDialog& f) {
                // The calendar is accepted as it opens, with no date chosen; the later check
                // against today relies on that.
                answer<qelCalendarDialog>([](qelCalendarDialog& c) { clickOn(c, c.okButton); });
                clickOn(f, f.dateButton);
                ASSERT_TRUE(f.employeeCombo.selectByKey(ann));
                retype(f, f.amountField, u"500.00");
                typeIntoCell(f, f.deductionsGrid, 0, u"DeductionName", u"Tax");
                typeIntoCell(f, f.deductionsGrid, 0, u"DeductionAmount", u"50.00");
                // Grid rows count from 0 and record slots from 1, so row 3 is Deduction4 and row 8
                // is Deduction9. Union has a name but no amount and adds nothing: 500.00 - (50.00
                // + 10.00) leaves 440.00.
                typeIntoCell(f, f.deductionsGrid, 3, u"DeductionName", u"Union");
                typeIntoCell(f, f.deductionsGrid, 8, u"DeductionName", u"Garnishment");
                typeIntoCell(f, f.deductionsGrid, 8, u"DeductionAmount", u"10.00");
                retype(f, f.netPayField, u"480.00");
                answerBox();
                clickOn(f, f.okButton);
                EXPECT_TRUE(isOpen(f));
                // One cent too much must still be refused. The form stayed open after the first
                // refusal, so only the net pay is typed again.
                retype(f, f.netPayField, u"440.01");
                answerBox();
                clickOn(f, f.okButton);
                retype(f, f.netPayField, u"440.00");
                clickOn(f, f.okButton);
                EXPECT_FALSE(isOpen(f));
            });
            pressMenuItem(d, d.payroll.actionMenu, "1001");
            EXPECT_EQ(d.payroll.grid.getRowCount(), 1) << "a payment of today is listed at once";
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    // Three presses of OK gave two boxes: the exact 440.00 was taken without a message.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Net pay (480.00) is not gross pay less the deductions (440.00)");
    EXPECT_EQ(boxes[1].text, u"Net pay (440.01) is not gross pay less the deductions (440.00)");
    std::vector<PayrollRecord> rows = payments();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].EmployeeID, ann);
    EXPECT_EQ(rows[0].PaymentDate, today);
    EXPECT_EQ(ascii(rows[0].Deduction1Name), "Tax");
    EXPECT_DOUBLE_EQ(rows[0].Deduction1Amount, 50.0);
    EXPECT_EQ(ascii(rows[0].Deduction4Name), "Union") << "slots are kept where they were typed";
    EXPECT_EQ(ascii(rows[0].Deduction9Name), "Garnishment");
    EXPECT_DOUBLE_EQ(rows[0].Deduction9Amount, 10.0);
    EXPECT_DOUBLE_EQ(rows[0].NetPay, 440.0);

    // A correction of -5.00 without a name is shown; Ann has left meanwhile.
    rows[0].Deduction3Amount = -5.0;
    // Net pay moves with the new deduction, 500 - (50 - 5 + 10) = 445; otherwise the form would
    // refuse the payment when OK is pressed below.
    rows[0].NetPay = 445.0;
    qelString message;
    ASSERT_TRUE(rows[0].save(message)) << ascii(message);
    ASSERT_TRUE(qelRecordStore::execute(u"UPDATE Employee SET isactive = 'N' WHERE qeluid = ?", {qelSqlValue(ann)},
                                        message))
        << ascii(message);
    editFirst([&](PayrollEntryDialog& f) {
        EXPECT_EQ(ascii(cellOf(f.deductionsGrid, 2, u"DeductionAmount")), "-5.00");
        EXPECT_EQ(f.employeeCombo.getSelectedKey(), ann);
        // The new reference shows afterwards that the form really saved, so the kept employee and
        // the kept -5.00 come from that save and not from the row as it was before.
        retype(f, f.referenceField, u"CHK-1001");
        clickOn(f, f.okButton);
    });
    rows = payments();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].EmployeeID, ann) << "the payment keeps the employee who left";
    EXPECT_DOUBLE_EQ(rows[0].Deduction3Amount, -5.0);
    EXPECT_EQ(ascii(rows[0].ReferenceNumber), "CHK-1001");
}

}  // namespace
