// Promotions: entered on their screen, refused above 100 % and without an
// effective date, stored read-only, limited to a product or not, and
// applied to a sale line on the sale screen.

#include "app/sales/App_PromotionDialog.h"
#include "foundation/qelDateTime.h"
#include "records/Promotion.h"
#include "tests/app/sales/SalesSetUpTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

using namespace setuptest;

namespace {

// These tests type promotions into their dialog as a clerk would, then compare the message boxes,
// the dialog's result and the stored rows. Most go through enter, which opens a new form, fills
// it, presses Save and checks that the form stays open exactly when a refusal is expected. The
// boxes add up over a test, so a test clears them before counting those of its next step. The
// drill stored by SetUp is the product that the sale test scans.
class PromotionScreenTest : public SalesSetUpTest {
protected:
    void SetUp() override {
        SalesSetUpTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp only returns from that function, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        drill = addProduct(u"DR-18", u"Cordless Drill", 80.00);
    }
    // Fills the form and presses Save; one box answered (its OK) when
    // refused. The screen's result.
    int enter(const std::u16string& number, const std::u16string& rate, const std::u16string& effective,
              bool refused, std::function<void(App_PromotionDialog&)> more = {}) {
        // An empty second argument opens a blank form; the read-only test passes a stored
        // promotion's native id instead.
        App_PromotionDialog screen(1, qelString());
        runScreen<App_PromotionDialog>(screen, [&](App_PromotionDialog& d) {
            retype(d, d.numberField, number);
            retype(d, d.nameField, u"Spring sale");
            retype(d, d.rateField, rate);
            // The word "today" is a marker and is not typed: the field keeps the date the form
            // opened with. An empty string is typed, which clears the field.
            if (effective != u"today") retype(d, d.effectiveField, effective);
            // The extra steps run after the fields are filled and before Save, so they can still
            // change what is saved.
            if (more) more(d);
            if (refused) answerBox();
            clickOn(d, d.saveButton);
            EXPECT_EQ(isOpen(d), refused);
        });
        return screen.getResult();
    }
    int promotions() { return std::stoi(scalar("SELECT COUNT(*) FROM Promotion")); }

    Product drill;
};

// A rate typed with anything after its number is refused with its reason
// rather than saved as the number it starts with.
TEST_F(PromotionScreenTest, ARateThatIsNotANumberWholeIsRefused) {
    EXPECT_EQ(enter(u"SP-11", u"15%", u"today", true), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"\"15%\" is not an amount: \"%\" follows the number");
    EXPECT_EQ(promotions(), 0);
}

TEST_F(PromotionScreenTest, RefusedAt150PercentAcceptedAt10AndAppliedToASaleLine) {
    EXPECT_EQ(enter(u"SP-10", u"150", u"today", true), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"A percentage discount rate cannot be more than 100");
    EXPECT_EQ(promotions(), 0);
    boxes.clear();
    // The refused number is used again: had the 150 % entry been stored, this one would be turned
    // down as a duplicate.
    ASSERT_EQ(enter(u"SP-10", u"10", u"today", false), 1);
    qelString today;
    getTodayDate(today);
    // In SQL, joining a NULL with || makes the whole text NULL, so ProductID goes through
    // COALESCE. The expected text ends in "|" because the promotion names no product.
    EXPECT_EQ(scalar("SELECT EffectiveDate || '|' || ExpirationDate || '|' || DiscountRateIsPercentagePoint || '|' "
                     "|| COALESCE(ProductID, '') FROM Promotion"),
              ascii(today) + "|20991231|Y|");
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT DiscountRate FROM Promotion")), 10.0);

    App_SaleDialog sale{addCustomer(u"Lee", u"Shopper")};
    runNewOrder(sale, [&](App_SaleDialog& d) {
        scan(d, u"DR-18");
        // The picker's answer has to be in place before PromotionCommand opens it. It lists one
        // row, the promotion saved above.
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& picker) {
            ASSERT_EQ(picker.grid.getRowCount(), 1);
            picker.grid.setSelectedRow(0);
            clickOn(picker, picker.selectButton);
        });
        press(d, App_SaleDialog::PromotionCommand);
        press(d, App_SaleDialog::SaveCommand);
    });
    EXPECT_EQ(boxes.size(), 0u);
    Promotion stored;
    ASSERT_TRUE(stored.loadByPromotionNumber(u"SP-10"));
    EXPECT_EQ(scalar("SELECT PromotionID FROM OrderDetail"), ascii(stored.getUid()));
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT DiscountRate FROM OrderDetail")), 10.0);
    // The tax is 8 % of the full 80.00, which is 6.40. Taxing the discounted 72.00 would give 5.76
    // and a total of 77.76.
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT OrderTotal FROM OrderHeader")), 78.40) << "80 + 6.40 tax - 8 off";
}

TEST_F(PromotionScreenTest, EachRefusalSaysWhyAndStoresNothing) {
    // This stored SP-1 is what the duplicate case below collides with, and the one row still
    // counted at the end.
    enter(u"SP-1", u"5", u"today", false);
    boxes.clear();
    const struct {
        std::u16string number, rate, effective, text, title;
    } cases[] = {
        {u" ", u"5", u"today", u"You must enter the Promotion number", u""},
        {u"SP-1", u"5", u"today", u"The Promotion number you have entered is already in use.",
         u"Duplicate Promotion number found"},
        {u"SP-2", u"5", u"", u"Please enter the date the promotion takes effect", u""},
        {u"SP-3", u"0", u"today", u"Discount rate cannot be zero or less", u""},
    };
    for (const auto& c : cases) {
        boxes.clear();
        EXPECT_EQ(enter(c.number, c.rate, c.effective, true), 0);
        ASSERT_EQ(boxes.size(), 1u) << ascii(qelString(c.number.c_str()));
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].title, c.title);
    }
    EXPECT_EQ(promotions(), 1);
}

TEST_F(PromotionScreenTest, AStoredPromotionIsShownReadOnlyAndAnAmountRateMayExceed100) {
    // The percentage box starts checked, so one click turns the rate into an amount and the limit
    // of 100 no longer applies.
    ASSERT_EQ(enter(u"SP-250", u"250", u"today", false,
                    [](App_PromotionDialog& d) { clickOn(d, d.percentageBox); }),
              1)
        << "an amount of 250 off is no percentage";
    Promotion stored;
    ASSERT_TRUE(stored.loadByPromotionNumber(u"SP-250"));
    App_PromotionDialog screen(1, stored.getNativeId());
    runScreen<App_PromotionDialog>(screen, [&](App_PromotionDialog& d) {
        EXPECT_EQ(textOf(d.rateField), u"250.00");
        EXPECT_FALSE(d.percentageBox.isChecked());
        EXPECT_FALSE(d.numberField.isEnabled());
        EXPECT_TRUE(d.deleteButton.isEnabled());
        d.repaint();
        saveScreenshotOf(d, "sales-promotion");
        // Save on a stored promotion raises one box and changes nothing; Delete then raises the
        // second, answered Yes. The form stays open after the deletion, with its number emptied.
        answerBox();
        clickOn(d, d.saveButton);
        answerBox(yesButton);
        clickOn(d, d.deleteButton);
        EXPECT_EQ(textOf(d.numberField), u"");
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"You may not update existing Promotion");
    EXPECT_EQ(boxes[1].text, u"Are you sure you want to delete this promotion from the system?");
    EXPECT_EQ(promotions(), 0);
}

}  // namespace
