// The collected-tax and tender rows of one business day: the day's rows
// listed, a row edited through its form, and a row deleted.

#include "app/payments/App_CollectedTaxesDialog.h"
#include "app/payments/App_CollectedTaxesFormDialog.h"
#include "app/payments/App_TenderInfoDialog.h"
#include "app/payments/App_TenderInfoFormDialog.h"
#include "records/CollectedTax.h"
#include "records/TenderInfo.h"
#include "tests/app/payments/PaymentsTestSupport.h"

using namespace paymentstest;

namespace {

// Stores rows through the record classes and then drives the dialogs over them, so the tests cover
// the grid, the form's checks and what ends up stored.
class JournalRowsTest : public PaymentsTest {
protected:
    // Saves straight through the record, without the form. A failed ASSERT returns from this
    // helper, not from the test that called it.
    void tax(const char* date, const char* taxId, double taxable, double collected) {
        CollectedTax t;
        t.EntryDate = q(date);
        t.TaxID = q(taxId);
        t.TaxableAmount = taxable;
        t.CollectedTaxAmount = collected;
        qelString message;
        int existing = 0;
        ASSERT_TRUE(t.save(message, existing)) << ascii(message);
    }
    static std::string cell(qelGrid& g, int64_t row, const char* column) {
        qelString text;
        g.getCellValue(row, q(column), text);
        return ascii(text);
    }
};

// Three rows are stored, but the dialog for June 1 and STATE lists one. What the grid shows is
// collected in seen while the dialog is up and compared after run returns.
TEST_F(JournalRowsTest, TheDaysTaxesAreListedAndARowIsEditedOrDeleted) {
    tax("20240601", "STATE", 100, 7);
    tax("20240601", "CITY", 100, 1.5);
    tax("20240602", "STATE", 50, 3.5);
    std::vector<std::string> seen;
    run([&] {
        App_CollectedTaxesDialog dialog(q("20240601"), q("STATE"));
        answer<App_CollectedTaxesDialog>([&](App_CollectedTaxesDialog& d) {
            seen.push_back(std::to_string(d.grid.getRowCount()));
            seen.push_back(ascii(d.grid.getTitle()));
            // Set up before the click that opens the form, since the form is answered while
            // clickRow runs.
            answer<App_CollectedTaxesFormDialog>([&](App_CollectedTaxesFormDialog& f) {
                // The first save, with 0, is refused with the message checked at the end and
                // leaves the form open; the second, with 120 and 8.4, goes through.
                retype(f, f.taxableField, u"0");
                answerBox();
                clickOn(f, f.saveButton);
                retype(f, f.taxableField, u"120");
                retype(f, f.collectedField, u"8.4");
                clickOn(f, f.saveButton);
            });
            clickRow(d, d.grid, 0, true);
            seen.push_back(cell(d.grid, 0, "TaxableAmount") + " " + cell(d.grid, 0, "CollectedTaxAmount"));
            clickRow(d, d.grid, 0);
            answerBox(1);
            clickOn(d, d.deleteButton);
            answerBox(0);
            clickOn(d, d.deleteButton);
            seen.push_back(std::to_string(d.grid.getRowCount()));
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "Collected Taxes on 06/01/2024", "120.00 8.40", "0"}));
    // The delete questions come after the first box, so this asks for at least one before boxes[0]
    // is read.
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Taxable Amount must be greater than zero");
    EXPECT_EQ(boxes[0].title, u"Missing entry");
    // Left are CITY on June 1 and STATE on June 2, so the delete went by neither the date nor the
    // tax alone.
    std::vector<CollectedTax> left;
    ASSERT_TRUE(CollectedTax::loadList(left));
    EXPECT_EQ(left.size(), 2u) << "the other day's row and the other tax stay";
}

TEST_F(JournalRowsTest, ATenderOfAnUnknownTypeNeedsOneChosenAndKeepsOnlyTheLastFourDigits) {
    TenderInfo t;
    t.EntryDate = q("20240601");
    t.TenderName = q("Coupons");
    t.Amount = 20;
    qelString message;
    int existing = 0;
    ASSERT_TRUE(t.save(message, existing)) << ascii(message);
    run([&] {
        App_TenderInfoDialog dialog(q("20240601"), qelString());
        answer<App_TenderInfoDialog>([&](App_TenderInfoDialog& d) {
            answer<App_TenderInfoFormDialog>([&](App_TenderInfoFormDialog& f) {
                // The stored name Coupons selects no entry of the combo, so the first save asks
                // for a type.
                EXPECT_TRUE(f.typeCombo.getSelectedKey().isEmpty());
                answerBox();
                clickOn(f, f.saveButton);
                f.typeCombo.requestFocus();
                // Home picks the first entry, which the checks below expect to be Cash.
                keyIn(f, win32::VK_HOME);
                retype(f, f.textFields[5], u"4111111111111111");
                clickOn(f, f.saveButton);
            });
            clickRow(d, d.grid, 0);
            clickOn(d, d.editButton);
            EXPECT_EQ(cell(d.grid, 0, "TenderName"), "Cash");
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Please select a Tender Type");
    // Loaded afresh by uid, so the checks see what was stored and not what the form held:
    // 4111111111111111 was typed and 1111 is kept.
    TenderInfo stored;
    ASSERT_TRUE(stored.loadByUid(t.getUid()));
    EXPECT_EQ(ascii(stored.TenderName), "Cash");
    EXPECT_EQ(ascii(stored.AccountNumber), "1111");
}

}  // namespace
