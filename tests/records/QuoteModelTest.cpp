// The quote model against the database: saved, re-saved, loaded and
// removed as a whole.

#include "records/QuoteHeader.h"
#include "tests/records/SalesTestSupport.h"

namespace {

using rectest::ascii;
using rectest::q;
using salestest::SalesTest;

// One quote goes through its whole life in a single test, run on both backends: refused, saved,
// loaded into a second object, cut down, emptied and removed. Each step relies on the rows and
// keys left by the steps before it, so their order matters.
class QuoteModelTest : public SalesTest {};

TEST_P(QuoteModelTest, SavedLoadedAndRemovedWhole) {
    QuoteHeader quote;
    qelString message;
    // Nine digits are one too many for a date. The customer is missing as well, so the message
    // also shows that the date is checked first.
    quote.QuoteDate = q("202501011");
    EXPECT_FALSE(quote.save(message));
    EXPECT_EQ(ascii(message), "Invalid Quote Date");
    quote.QuoteDate = q("20250101");
    EXPECT_FALSE(quote.save(message));
    EXPECT_EQ(ascii(message), "CustomerID not set");
    quote.CustomerID = customer("Q");
    quote.addLine(q("P1"), q("S1"), q("C1"), q("First"), 2.5, 10, qelString());
    quote.addLine(q("P2"), q("S2"), q("C2"), q("Second"), 1, 4, q("9"));
    QuoteDetailAddOn extra;
    extra.Description = q("Engraving");
    extra.Price = 1;
    quote.lines[1].addOns.push_back(extra);
    quote.lines[1].AddOnsPricePerUnit = 1;
    // The lines come to 2.5 times 10 = 25 and 1 times (4 + 1) = 5, with the add-on counted per
    // unit. Ten percent of 30 is 3, which leaves 27.
    quote.setDiscountPercent(10);
    ASSERT_TRUE(quote.save(message)) << ascii(message);
    EXPECT_FALSE(quote.getNativeId().isEmpty());
    EXPECT_DOUBLE_EQ(quote.DiscountAmount, 3);
    EXPECT_DOUBLE_EQ(quote.QuoteTotal, 27);
    EXPECT_EQ(quote.lines[0].EmployeeID, q("7"));
    EXPECT_EQ(count("QuoteDetail", "QuoteID = ?", {qelSqlValue(quote.qeluid)}), 2);
    EXPECT_EQ(count("QuoteDetailAddOn", "OrderDetailID = ?", {qelSqlValue(quote.lines[1].qeluid)}), 1);

    QuoteHeader loaded;
    ASSERT_TRUE(loaded.loadByNativeId(quote.getNativeId()));
    ASSERT_EQ(loaded.getLineCount(), 2);
    EXPECT_EQ(loaded.lines[0].Name, q("First"));
    EXPECT_DOUBLE_EQ(loaded.lines[0].QuoteQuantity, 2.5);
    ASSERT_EQ(loaded.lines[1].addOns.size(), 1u);
    // This changes the object in memory only; the save below has to delete the row of the missing
    // line and keep the other line's add-on.
    loaded.lines.erase(loaded.lines.begin());
    ASSERT_TRUE(loaded.save(message)) << ascii(message);
    EXPECT_EQ(count("QuoteDetail"), 1);
    EXPECT_EQ(count("QuoteDetailAddOn"), 1);
    // Without lines its totals are nothing.
    loaded.removeAllLines();
    ASSERT_TRUE(loaded.save(message)) << ascii(message);
    EXPECT_DOUBLE_EQ(number("SELECT QuoteTotal FROM QuoteHeader WHERE qeluid = ?", loaded.qeluid), 0);
    EXPECT_EQ(count("QuoteDetailAddOn"), 0);
    EXPECT_FALSE(loaded.loadByNativeId(q("424242")));
    EXPECT_FALSE(QuoteHeader::remove(qelString()));
    EXPECT_TRUE(QuoteHeader::remove(quote.getUid()));
    EXPECT_EQ(count("QuoteHeader"), 0);
    EXPECT_FALSE(loaded.loadByUid(quote.getUid()));
    // A quote whose row is gone is not written again under its old key.
    quote.QuoteNote = q("edited");
    // The removal went by key, so this object still carries the key of the deleted row.
    EXPECT_FALSE(quote.save(message));
    EXPECT_EQ(count("QuoteHeader"), 0);
}

RECORDS_TEST_BACKENDS(QuoteModelTest);

}  // namespace
