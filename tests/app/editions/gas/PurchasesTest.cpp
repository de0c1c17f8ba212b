// The day's fuel and store invoices: lines worked out as they are typed,
// an invoice saved in one transaction and opened again with its fractions,
// a second invoice of the same vendor and number refused, store lines
// stored as they are entered.

#include "app/editions/gas/App_FuelPurchasesDialog.h"
#include "app/editions/gas/App_GasStationStorePurchasesDialog.h"
#include "app/editions/gas/App_StorePurchaseFormDialog.h"
#include "records/CustomerNote.h"
#include "tests/app/editions/gas/GasScreenTestSupport.h"
#include "ui/core/qelDrawnTexts.h"
#include "ui/core/win32/Win32Window.h"

using namespace gastest;

namespace {

// Gives each test a fuel type and a saved vendor, and small helpers that work the rows of the fuel
// invoice's grid by row id.
class PurchasesTest : public GasScreenTest {
protected:
    void SetUp() override {
        GasScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp() leaves only that function, so it has to be
        // asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        qelString report;
        ASSERT_TRUE(qelTableSchema::buildAll(&scratch.db, {&Supplier::schema(), &BusinessSettings::schema()}, report))
            << ascii(report);
        regular = addFuelType("Regular", "001");
        Supplier s;
        s.Name = u"Fuel Co";
        qelString message;
        ASSERT_TRUE(s.save(message)) << ascii(message);
        vendor = s.qeluid;
    }
    // The text the grid holds for a column, so the expected values below include its decimals.
    static std::string line(App_FuelPurchasesDialog& d, int id, const char* column) {
        qelString name, label, value;
        d.grid.getCell(id, q(column), name, label, value);
        return ascii(value);
    }
    // Setting the cell does not stand for the whole of typing: computeLine() is called after it so
    // that the totals of the line follow each value.
    static void type(App_FuelPurchasesDialog& d, int id, const char* column, const char* text) {
        d.grid.setCell(id, q(column), q(text));
        d.computeLine(id);
    }
    // The rows are named by the key of their fuel type. If the row is missing the check fails
    // without ending the test, and -1 is returned.
    int regularRow(App_FuelPurchasesDialog& d) {
        int id = -1;
        EXPECT_TRUE(d.grid.findRowIdByName(regular, id));
        return id;
    }
    // The key of the fuel type, which names its row in the grid, and the qeluid of the vendor,
    // which selects it in the combo.
    qelString regular, vendor;
};

// Three dialogs over one table: the first saves an invoice, the second is refused the same number
// on the next day, the third opens the saved one and changes it. The count of rows stays at 1
// throughout.
TEST_P(PurchasesTest, AFuelInvoiceIsWorkedOutSavedAndOpenedAgain) {
    {
        App_FuelPurchasesDialog dialog(u"20240305");
        // The answer is set up before showModal(), which returns only when the dialog has been
        // closed, here by the save.
        answer<App_FuelPurchasesDialog>([&](App_FuelPurchasesDialog& d) {
            int id = regularRow(d);
            for (auto [c, v] : {std::pair{"GrossVolume", "8600"}, {"Volume", "8500.75"}, {"CostPerGallon", "2.5"},
                                {"FederalExciseTax", "0.184"}, {"StateExciseTax", "0.2"}, {"SalesTax", "0.05"}})
                type(d, id, c, v);
            // The cost and the three taxes: 2.5 + 0.184 + 0.2 + 0.05 = 2.934.
            EXPECT_EQ(line(d, id, "TotalCostPerGallon"), "2.934000");
            // The taxes come to 0.434 a gallon, and 0.434 x 8500.75 = 3689.3255, shown as 3689.33.
            // The net volume counts, as the gross 8600 would give 3732.40.
            EXPECT_EQ(line(d, id, "TaxAmount"), "3689.33") << "money with two decimals";
            d.vendorCombo.selectByKey(vendor);
            // The blanks around the number are not stored, as the query after the dialog shows.
            // Otherwise "INV-7" typed later could pass as another invoice.
            retype(d, d.numberField, u" INV-7 ");
            clickOn(d, d.saveButton);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 1);
    }
    EXPECT_EQ(one("SELECT InvoiceNo FROM FuelPurchase"), "INV-7");
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT Volume FROM FuelPurchase")), 8500.75);

    App_FuelPurchasesDialog dialog(u"20240306");
    answer<App_FuelPurchasesDialog>([&](App_FuelPurchasesDialog& d) {
        // The same vendor and number again, on another day: refused.
        int id = regularRow(d);
        type(d, id, "Volume", "10");
        d.vendorCombo.selectByKey(vendor);
        retype(d, d.numberField, u"INV-7");
        // Set up before the click, since the message box opens while the click is still being
        // handled.
        answerBox();
        clickOn(d, d.saveButton);
        // The 6th has no invoice to open.
        answerBox();
        clickOn(d, d.editInvoiceButton);
        // The refused save leaves the dialog open, so it has to be closed here for showModal() to
        // return.
        clickOn(d, d.cancelButton);
    });
    dialog.showModal(&host);
    // Fatal, because the lines below index into the boxes.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Another invoice with the same invoice number and vendor was entered on 03/05/2024");
    EXPECT_EQ(boxes[1].text, u"Please select the invoice you wish to view or modify");
    EXPECT_EQ(one("SELECT COUNT(*) FROM FuelPurchase"), "1");

    App_FuelPurchasesDialog again(u"20240305");
    answer<App_FuelPurchasesDialog>([&](App_FuelPurchasesDialog& d) {
        ASSERT_EQ(d.invoiceCombo.getItemCount(), 1);
        d.invoiceCombo.setSelectedIndex(0);
        clickOn(d, d.editInvoiceButton);
        EXPECT_TRUE(d.isEditing());
        EXPECT_EQ(d.vendorCombo.isEnabled(), 0) << "the vendor is locked while the invoice is edited";
        int id = regularRow(d);
        // Saved as 8500.75 and shown with three decimals: the fraction came back from the database
        // whole.
        EXPECT_EQ(line(d, id, "Volume"), "8500.750");
        type(d, id, "Volume", "8400.5");
        clickOn(d, d.saveButton);
    });
    again.showModal(&host);
    // Saving while editing changes the stored invoice and adds no second one, nor is its own
    // number taken for a duplicate.
    EXPECT_EQ(one("SELECT COUNT(*) FROM FuelPurchase"), "1");
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT Volume FROM FuelPurchase")), 8400.5);
}

// A delivery's costs a gallon come in thousandths: stored as typed, the
// invoice's total is what the books count for it afterwards.
TEST_P(PurchasesTest, CostsAGallonAreStoredWithTheirThousandths) {
    // No sales tax is typed, so the total is 2.415 + 0.184 + 0.2 = 2.799 a gallon.
    App_FuelPurchasesDialog dialog(u"20240305");
    answer<App_FuelPurchasesDialog>([&](App_FuelPurchasesDialog& d) {
        int id = regularRow(d);
        for (auto [c, v] : {std::pair{"GrossVolume", "4000"}, {"Volume", "3990"}, {"CostPerGallon", "2.415"},
                            {"FederalExciseTax", "0.184"}, {"StateExciseTax", "0.2"}})
            type(d, id, c, v);
        d.vendorCombo.selectByKey(vendor);
        retype(d, d.numberField, u"INV-881");
        clickOn(d, d.saveButton);
    });
    dialog.showModal(&host);
    ASSERT_EQ(dialog.getResult(), 1);
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT CostPerGallon FROM FuelPurchase")), 2.415);
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT FederalExciseTax FROM FuelPurchase")), 0.184);
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT TotalCostPerGallon FROM FuelPurchase")), 2.799);
    // 3990 x 2.799 = 11168.01, where a cost rounded to cents would give 11172.00. The tolerance of
    // half a cent tells the two apart.
    EXPECT_NEAR(std::stod(one("SELECT SUM(Volume * TotalCostPerGallon) FROM FuelPurchase")), 11168.01, 0.005)
        << "the invoice's total, not 3990 x 2.80";
}

// The invoice at both screen sizes: its headings and amounts stand whole.
TEST_P(PurchasesTest, AFuelInvoiceShowsItsHeadingsAndAmountsWholeAtBothScreenSizes) {
    for (const auto& size : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        // Set before the dialog is made, so that it is laid out for this size from the start.
        Win32Window::setScreenSizeForTests(size.first, size.second);
        std::vector<qelDrawnText> drawn;
        App_FuelPurchasesDialog dialog(u"20240305");
        answer<App_FuelPurchasesDialog>([&](App_FuelPurchasesDialog& d) {
            const int id = regularRow(d);
            for (auto [c, v] : {std::pair{"GrossVolume", "8600"}, {"Volume", "8500.75"}, {"CostPerGallon", "2.5"},
                                {"FederalExciseTax", "0.184"}, {"StateExciseTax", "0.2"}, {"SalesTax", "0.05"}})
                type(d, id, c, v);
            // Watching starts only after the values are typed, so the texts collected are those of
            // one full repaint with the final amounts.
            watchDrawnTexts([&](const qelDrawnText& t) { drawn.push_back(t); });
            d.repaint();
            // The watcher refers to "drawn", which lives for one round of the loop, so it is taken
            // off as soon as the repaint is done.
            watchDrawnTexts({});
            saveScreenshotOf(d, ("gas-fuel-invoice-" + std::to_string(size.first)).c_str());
            // Closing with typed values may bring up a question, which is answered if it comes.
            answerBoxIfAsked();
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
        int seen = 0;
        for (const qelDrawnText& t : drawn) {
            const std::string text = ascii(t.shown);
            // Only the tax headings and the worked-out tax amount are checked, the other texts are
            // passed over.
            if (text.find("Tax") == std::string::npos && text.find("3689.33") == std::string::npos) continue;
            ++seen;
            EXPECT_FALSE(t.isCut()) << "\"" << text << "\" is cut at " << size.first;
        }
        // Without a least number the check above would also pass when none of these texts was
        // drawn at all.
        EXPECT_GE(seen, 4) << size.first;
    }
    // The size outlasts the dialogs and the loop leaves it at 1280 x 1024, so it is put back for
    // the tests that follow.
    Win32Window::setScreenSizeForTests(1024, 768);
}

TEST_P(PurchasesTest, StoreLinesAreStoredAsTheyAreEntered) {
    App_GasStationStorePurchasesDialog dialog(u"20240305");
    answer<App_GasStationStorePurchasesDialog>([&](App_GasStationStorePurchasesDialog& d) {
        answerBox();
        clickOn(d, d.addButton);  // no invoice number yet
        d.vendorCombo.selectByKey(vendor);
        retype(d, d.numberField, u"S-1");
        // Set up only now, as the first press of the add button was refused before a form opened.
        answer<App_StorePurchaseFormDialog>([&](App_StorePurchaseFormDialog& f) {
            retype(f, f.codeField, u"0001234");
            // The refused quantity leaves the form open, so the same form is corrected and
            // accepted below.
            retype(f, f.quantityField, u"0");
            answerBox();
            clickOn(f, f.okButton);
            retype(f, f.quantityField, u"3");
            retype(f, f.amountField, u"10");
            clickOn(f, f.okButton);
        });
        clickOn(d, d.addButton);
        // 10 / 3 shown in cents. The amount stays as entered, so the total is 10.00 and not 3 x
        // 3.33 = 9.99.
        EXPECT_EQ(cell(d.grid, 0, "CostPerUnit"), "3.33");
        EXPECT_EQ(ascii(d.totalField.getText()), "10.00");
        answer<App_StorePurchaseFormDialog>([&](App_StorePurchaseFormDialog& f) {
            retype(f, f.amountField, u"12");
            clickOn(f, f.okButton);
        });
        // Opens the stored line in the form again, where the answer above changes its amount to
        // 12. The count below shows that the line was changed and not added.
        clickRow(d, d.grid, 0, true);
        EXPECT_EQ(cell(d.grid, 0, "Amount"), "12.00");
        saveScreenshotOf(d, "gas-store-purchases");
        clickOn(d, d.closeButton);
    });
    dialog.showModal(&host);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Please enter the invoice number");
    EXPECT_EQ(boxes[1].text, u"Quantity must be greater than zero");
    EXPECT_EQ(one("SELECT COUNT(*) FROM GasStationStorePurchase"), "1");
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT Amount FROM GasStationStorePurchase")), 12);
    EXPECT_EQ(one("SELECT InvoiceDate FROM GasStationStorePurchase"), "20240305");
}

// A typed amount is taken whole or refused with its reason, never cut to
// the number it starts with.
TEST_P(PurchasesTest, ATypedAmountIsTakenWholeOrRefused) {
    App_GasStationStorePurchasesDialog dialog(u"20240305");
    answer<App_GasStationStorePurchasesDialog>([&](App_GasStationStorePurchasesDialog& d) {
        d.vendorCombo.selectByKey(vendor);
        retype(d, d.numberField, u"S-2");
        answer<App_StorePurchaseFormDialog>([&](App_StorePurchaseFormDialog& f) {
            retype(f, f.codeField, u"0001234");
            retype(f, f.quantityField, u"2");
            // Each refusal shows its own box and leaves the form open for the next try, so a box
            // is answered for each round.
            for (const char16_t* refused : {u"10.50abc", u"10,50"}) {
                retype(f, f.amountField, refused);
                answerBox();
                clickOn(f, f.okButton);
            }
            // A currency sign and a comma before a full group of three digits are accepted, and
            // the amount is stored as 1010.5.
            retype(f, f.amountField, u"$1,010.50");
            clickOn(f, f.okButton);
        });
        clickOn(d, d.addButton);
        clickOn(d, d.closeButton);
    });
    dialog.showModal(&host);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"\"10.50abc\" is not an amount: \"abc\" follows the number");
    EXPECT_EQ(boxes[1].text, u"\"10,50\" is not an amount: \",\" separates groups of three digits only");
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT Amount FROM GasStationStorePurchase")), 1010.5);
}

// TEST_P cases run only for the parameters their suite is instantiated with, and nothing else here
// supplies them.
GAS_SCREEN_BACKENDS(PurchasesTest);

}  // namespace
