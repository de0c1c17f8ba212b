// The record selector: the walk-in customer, a customer found by typed text,
// and promotions limited by a bound product key.

#include "app/shell/RecordSelector.h"
#include "app/shell/SchemaBuild.h"
#include "records/Customer.h"
#include "records/Promotion.h"
#include "records/qelRecordStore.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

using namespace dialogTests;

namespace {

// Drives the record selector's search dialog on a fresh SQLite database for each test. Each test
// saves its records through the store, registers a handler that acts inside the dialog, and then
// makes the select call, which returns once the dialog is closed. The results come back through
// the caller's own strings, so the tests fill or reuse these to see whether a call wrote to them.
// SetUp must point the store at the database before any save, and TearDown must release it before
// the fixture's members are destroyed.
class RecordSelectorTest : public DialogHostTest {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        std::string skip;
        ASSERT_TRUE(database.openBuilt(skip)) << database.lastError();
        qelRecordStore::useDatabase(&database.db());
    }
    void TearDown() override {
        qelRecordStore::useDatabase(nullptr);
        DialogHostTest::TearDown();
    }
    shelltest::AppFolders folders;
    shelltest::AppDatabase database{dbtest::Backend::SQLite};
};

TEST_F(RecordSelectorTest, TheWalkInButtonHandsBackTheWalkInCustomerAndTypedTextFindsOne) {
    // Both names contain "ob" once the quote is dropped, so the search text has to keep its quote
    // to tell them apart.
    for (const char16_t* last : {u"O'Brien", u"Obst"}) {
        Customer c;
        c.FirstName = u"Pat";
        c.LastName = last;
        c.Telephone = u"555-0100";
        qelString message;
        ASSERT_TRUE(c.save(message)) << shelltest::ascii(message);
    }
    RecordSelector selector;
    qelString id(u"kept"), name(u"kept");
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& d) {
            // The walk-in button is the second extra button, so both must be there before it is
            // indexed.
            ASSERT_EQ(d.extraButtons.size(), 2u);
            clickOn(d, d.extraButtons[1]->button);
        });
        EXPECT_EQ(selector.selectCustomer(&host, id, name, 1, 1, 1, 0), 1);
    });
    EXPECT_EQ(str(id), u"99999999");
    EXPECT_EQ(str(name), u"Walk-in Customer");

    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& d) {
            clickOn(d, d.searchText);
            // The lower-case "o'b" finds O'Brien but not Obst, so one row is left to select.
            typeIn(d, u"o'b");
            EXPECT_EQ(d.grid.getRowCount(), 1);
            d.grid.setSelectedRow(0);
            clickOn(d, d.selectButton);
        });
        EXPECT_EQ(selector.selectCustomer(&host, id, name, 0, 0, 0, 0), 1);
    });
    EXPECT_EQ(str(name), u"Pat O'Brien");

    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& d) { clickOn(d, d.cancelButton); });
        // The earlier choice is overwritten with a known value, so a write by the cancelled call
        // would show.
        id = u"kept";
        EXPECT_EQ(selector.selectCustomer(&host, id, name, 1, 1, 0, 0), 0);
    });
    EXPECT_EQ(str(id), u"kept") << "nothing chosen leaves the caller's values";
}

// A promotion with an empty product key holds for every product; the others hold only for the key
// they name.
TEST_F(RecordSelectorTest, PromotionsForEveryProductOrThisOneAndTheKeyIsMatchedLiterally) {
    const struct {
        const char16_t* number;
        // As a LIKE pattern, "prod%" would also fit "prod'1" and bring in P4. The quote in P2's
        // key checks that the value is bound rather than pasted into the SQL.
        const char16_t* product;
    } promotions[] = {{u"P1", u""}, {u"P2", u"prod'1"}, {u"P3", u"other"}, {u"P4", u"prod%"}};
    for (const auto& p : promotions) {
        Promotion promotion;
        promotion.PromotionNumber = p.number;
        promotion.PromotionName = qelString(u"Promotion ") + p.number;
        promotion.ProductID = p.product;
        promotion.DiscountRate = 5;
        qelString message;
        ASSERT_TRUE(promotion.save(message)) << shelltest::ascii(message);
    }
    RecordSelector selector;
    int64_t offered = -1;
    qelString number, name;
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& d) {
            offered = d.grid.getRowCount();
            clickOn(d, d.cancelButton);
        });
        // The result is not looked at, since the handler cancels; only the number of rows offered
        // counts.
        selector.selectPromotion(&host, number, name, u"prod'1");
    });
    EXPECT_EQ(offered, 2) << "P1 for every product and P2 for this one";
}

}  // namespace
