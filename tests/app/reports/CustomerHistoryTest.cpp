// One customer's history: the ten most recent rows of each kind naming orders
// and products, the summary of the customer's one balance, and nothing for
// the walk-in or an unknown customer, on both kinds of database.

#include "app/reports/App_CustomerHistoryPanel.h"
#include "app/reports/CustomerActivityQueries.h"
#include "records/OrderHeader.h"
#include "records/Refund.h"
#include "tests/app/reports/ReportTestSupport.h"

namespace {

using Panel = App_CustomerHistoryPanel;

// Fills the history panel for one customer and reads its grid back as text, table by table. Each
// test books its rows first and then calls loadCustomer, since the panel shows what is stored at
// that moment. The summary is checked against both hand-worked figures and computeCustomerTotals,
// so the panel cannot drift from the balance used elsewhere.
class CustomerHistoryTest : public reporttest::ReportDatabaseTest {
protected:
    // Reads one column of one table in the grid, top to bottom. Each table is a group of rows in a
    // shared grid, so its key gives the first and last row, both inclusive. A table without a key
    // or without rows gives an empty vector, which the walk-in test relies on.
    static std::vector<std::u16string> column(Panel& panel, Panel::Table table, const char16_t* name) {
        std::vector<std::u16string> out;
        int first = 0, last = -1;
        const int key = panel.tableKey(table);
        if (key < 0 || !panel.grid.getGroupRowRange(key, first, last)) return out;
        for (int row = first; row <= last; ++row) {
            qelString value;
            panel.grid.getCellValue(key, row, name, value);
            out.push_back(std::u16string(value.cStr()));
        }
        return out;
    }
};

TEST_P(CustomerHistoryTest, TheSummaryIsTheCustomersOneBalanceReturnsIncludedAndRowsNameOrdersAndProducts) {
    const qelString pat = customer(u"Pat"), item = product(u"H-1");
    const qelString sale = order(pat, item,
                                 {{1, 20, 0, 0, false, u"SALE"},
                                  {1, 30, 0, 0, false, u"SALE"},
                                  {1, 50, 0, 0, false, u"SALE"},
                                  {1, 4.25, 0, 0, false, u"RETURN"}},
                                 true, {reporttest::tender(pat, u"Cash", 60)});
    refund(pat, 5);
    // The change handed back on the sale is change, not a refund.
    Refund change;
    change.CustomerID = pat;
    change.OrderID = sale;
    change.PaymentType = u"Cash";
    change.RefundDate = u"20250105";
    change.RefundAmount = 2.94;
    // This note and saveChange set the row apart from the refund of 5 above, so the summary lists
    // 2.94 under Change and leaves Refunds at 5.00.
    change.Note = Refund::changeNote();
    qelString message;
    ASSERT_TRUE(change.saveChange(message)) << message.toUtf8();
    Panel panel;
    panel.loadCustomer(pat);
    EXPECT_EQ(column(panel, Panel::Summary, u"Type"),
              (std::vector<std::u16string>{u"Purchases", u"Returns", u"Payments", u"Refunds", u"Change", u"BALANCE"}));
    // 100 - 4.25 - 60 + 5 + 2.94, as the customer's profile and every report count it.
    EXPECT_EQ(column(panel, Panel::Summary, u"Amount"),
              (std::vector<std::u16string>{u"100.00", u"4.25", u"60.00", u"5.00", u"2.94", u"43.69"}));
    CustomerTotals totals;
    ASSERT_TRUE(computeCustomerTotals(pat, totals));
    // Compared as text with two decimals, the form in which the grid shows the amount.
    EXPECT_EQ(column(panel, Panel::Summary, u"Amount").back(), std::u16string(qelString::fromDouble(totals.balance, 2).cStr()));
    // The order has four lines; the returned one is listed under Returns and not here.
    EXPECT_EQ(column(panel, Panel::Purchases, u"Total").size(), 3u);
    EXPECT_EQ(panel.grid.getTitle().indexOfCStr(u"Customer Name: "), 0);

    OrderHeader stored;
    ASSERT_TRUE(stored.loadByUid(sale));
    EXPECT_EQ(column(panel, Panel::Payments, u"Order Number"), (std::vector<std::u16string>{std::u16string(stored.getNativeId().cStr())}))
        << "the order's number, not its key";
    EXPECT_EQ(column(panel, Panel::Returns, u"Product"), (std::vector<std::u16string>{u"Item H-1"}))
        << "the product's name, not its key";
}

TEST_P(CustomerHistoryTest, TwelvePaymentsShowTheTenNewestAndTheSummaryCountsAllTwelve) {
    const qelString pat = customer(u"Pat");
    for (int day = 1; day <= 12; ++day) {
        // Days below 10 get a leading zero so that each date has eight digits: day 3 gives
        // 20250103, day 12 gives 20250112.
        const qelString date = u"202501" + qelString(day < 10 ? u"0" : u"") + qelString::fromInt(day);
        payment(pat, day, qelString(), date.cStr());
    }
    Panel panel;
    panel.loadCustomer(pat);
    // Each amount equals its day, so 12.00 down to 3.00 proves that days 1 and 2 are the ones left
    // out.
    const std::vector<std::u16string> amounts = column(panel, Panel::Payments, u"Amount");
    ASSERT_EQ(amounts.size(), 10u);
    EXPECT_EQ(amounts.front(), u"12.00") << "newest first";
    EXPECT_EQ(amounts.back(), u"3.00");
    // The summary keeps its six rows even though only payments exist; index 2 below is the
    // Payments row.
    ASSERT_EQ(column(panel, Panel::Summary, u"Amount").size(), 6u);
    EXPECT_EQ(column(panel, Panel::Summary, u"Amount")[2], u"78.00") << "1 + 2 + ... + 12, not only the rows shown";
}

TEST_P(CustomerHistoryTest, TheWalkInAndAnUnknownCustomerShowNothing) {
    const qelString pat = customer(u"Pat");
    // Gives the database a payment that would show up if the customer condition were dropped.
    payment(pat, 10);
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    // A new panel for each id, so that nothing can be left over from the previous load.
    for (const qelString& id : {walkIn, qelString(u"no-such-customer")}) {
        Panel panel;
        panel.loadCustomer(id);
        EXPECT_TRUE(column(panel, Panel::Payments, u"Amount").empty());
        EXPECT_TRUE(column(panel, Panel::Summary, u"Type").empty());
        EXPECT_EQ(std::u16string(panel.grid.getTitle().cStr()), u"10 Most Recent transactions/type");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerHistoryTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
