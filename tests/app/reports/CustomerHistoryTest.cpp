// One customer's history: the ten most recent rows of each kind, the summary
// over the rows shown, and nothing for the walk-in or an unknown customer,
// on both kinds of database.

#include "app/reports/App_CustomerHistoryPanel.h"
#include "tests/app/reports/ReportTestSupport.h"

namespace {

using Panel = App_CustomerHistoryPanel;

class CustomerHistoryTest : public reporttest::ReportDatabaseTest {
protected:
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

TEST_P(CustomerHistoryTest, TheSummaryIsTheBalanceOfTheRowsShown) {
    const qelString pat = customer(u"Pat"), item = product(u"H-1");
    order(pat, item, {{1, 20, 0, 0, false, u"SALE"}, {1, 30, 0, 0, false, u"SALE"}, {1, 50, 0, 0, false, u"SALE"}},
          true);
    payment(pat, 60);
    refund(pat, 5);
    Panel panel;
    panel.loadCustomer(pat);
    EXPECT_EQ(column(panel, Panel::Summary, u"Type"),
              (std::vector<std::u16string>{u"Purchases", u"Payments", u"Refunds", u"BALANCE"}));
    EXPECT_EQ(column(panel, Panel::Summary, u"Amount"),
              (std::vector<std::u16string>{u"100.00", u"60.00", u"5.00", u"45.00"}));
    EXPECT_EQ(column(panel, Panel::Purchases, u"Total").size(), 3u);
    EXPECT_EQ(panel.grid.getTitle().indexOfCStr(u"Customer Name: "), 0);
}

TEST_P(CustomerHistoryTest, APaymentShowsTheNumberOfItsOrder) {
    const qelString pat = customer(u"Pat"), item = product(u"H-1");
    const qelString key =
        order(pat, item, {{1, 20, 0, 0, false, u"SALE"}}, true, {reporttest::tender(pat, u"Cash", 20, u"20250105")});
    ReadOnlyCursor c;
    ASSERT_TRUE(qelRecordStore::query(c, u"SELECT NativeID FROM OrderHeader WHERE qeluid = ?", {qelSqlValue(key)}) &&
                c.FetchNext());
    const std::u16string number(c.GetFieldValue(u"NativeID").cStr());
    c.Close();
    Panel panel;
    panel.loadCustomer(pat);
    EXPECT_EQ(column(panel, Panel::Payments, u"Order Number"), (std::vector<std::u16string>{number}));
    EXPECT_NE(number, std::u16string(key.cStr()));
}

TEST_P(CustomerHistoryTest, TwelvePaymentsShowTheTenNewestAndTheSummarySumsThoseTen) {
    const qelString pat = customer(u"Pat");
    for (int day = 1; day <= 12; ++day) {
        const qelString date = u"202501" + qelString(day < 10 ? u"0" : u"") + qelString::fromInt(day);
        payment(pat, day, qelString(), date.cStr());
    }
    Panel panel;
    panel.loadCustomer(pat);
    const std::vector<std::u16string> amounts = column(panel, Panel::Payments, u"Amount");
    ASSERT_EQ(amounts.size(), 10u);
    EXPECT_EQ(amounts.front(), u"12.00") << "newest first";
    EXPECT_EQ(amounts.back(), u"3.00");
    EXPECT_EQ(column(panel, Panel::Summary, u"Amount")[1], u"75.00") << "3 + 4 + ... + 12";
}

TEST_P(CustomerHistoryTest, TheWalkInAndAnUnknownCustomerShowNothing) {
    const qelString pat = customer(u"Pat");
    payment(pat, 10);
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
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
