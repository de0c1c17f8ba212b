// A customer's activity as the profile panel sums it: sale lines with both
// kinds of discount and their stored taxes, returns, payments on account
// apart from layaway payments, layaways and refunds, on both kinds of
// database, and nothing of other customers or voided orders.

#include <algorithm>
#include <utility>

#include "app/reports/CustomerActivityQueries.h"
#include "app/reports/ReportQueries.h"
#include "records/Layaway.h"
#include "tests/app/reports/ReportTestSupport.h"

namespace {

using reporttest::ascii;
using reporttest::Line;

// Books a fixed set of orders, payments, layaways and refunds for two customers, then compares the
// computed totals with sums worked out by hand. SetUp stores the customers and one product for
// each test, and the small helpers turn short literals into saved records. The totals come from
// computeCustomerTotals, while the lists are built as SQL statements and read back column by
// column. Both routes are checked on the same rows, so a rule changed in one but not the other
// shows up here.
class CustomerActivityTest : public reporttest::ReportDatabaseTest {
protected:
    void SetUp() override {
        ReportDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it is tested
        // here before anything is written to a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        alice = customer(u"Alice");
        bob = customer(u"Bob");
        widget = product(u"W-1");
    }
    // This overload hides the base one inside the fixture; the qualified call reaches the base and
    // keeps the function from calling itself.
    qelString order(const qelString& customerId, std::vector<Line> lines, bool settle) {
        return ReportDatabaseTest::order(customerId, widget, std::move(lines), settle);
    }
    qelString layaway(const qelString& customerId, double paid) {
        Layaway l;
        l.CustomerID = customerId;
        l.ProductID = widget;
        l.Sku = u"W-1";
        l.OrderQuantity = 1;
        l.UnitPrice = 50;
        l.PaymentsTotal = paid;
        qelString message;
        EXPECT_TRUE(l.save(message)) << ascii(message);
        return l.getUid();
    }
    // The row order is not part of these checks, so the values are sorted as text before they are
    // compared.
    std::vector<std::string> sorted(const qelSqlStatement& s, const char16_t* name) {
        std::vector<std::string> values = column(s, name);
        std::sort(values.begin(), values.end());
        return values;
    }

    qelString alice, bob, widget;
};

TEST_P(CustomerActivityTest, TotalsCountSettledLinesWithBothDiscountsAndKeepEveryoneElseOut) {
    // 3 x 10 less 5 as an amount plus 10 % tax; 3 x 10 less 5 %.
    order(alice, {{3, 10, 10, 5, true, u"SALE"}, {3, 10, 0, 5, false, u"SALE"}, {1, 10, 0, 0, false, u"RETURN"}},
          true);
    // Counted by mistake, this order would lift the sales from 56.50 to 156.50.
    EXPECT_TRUE(OrderHeader::setStatus(order(alice, {{1, 100, 0, 0, false, u"SALE"}}, false), u"Voided"));
    order(bob, {{1, 40, 0, 0, false, u"SALE"}}, true);
    payment(alice, 20);
    // The inner call saves the layaway first, because the payment needs its key.
    payment(alice, 7, layaway(alice, 7));
    payment(bob, 9);
    refund(alice, 4);
    database.db().useLocation(u"2");
    payment(alice, 500);
    refund(alice, 300);
    database.db().useLocation(u"1");

    CustomerTotals t;
    ASSERT_TRUE(computeCustomerTotals(alice, t));
    EXPECT_NEAR(t.sales, 30 - 5 + 3 + 30 - 1.5, 0.001);
    EXPECT_NEAR(t.returns, 10, 0.001);
    EXPECT_NEAR(t.payments, 520, 0.001)
        << "the layaway's payment is counted with the layaway; the balance counts every location";
    EXPECT_NEAR(t.layawayPayments, 7, 0.001);
    EXPECT_NEAR(t.refunds, 304, 0.001);
    // Comes to -169.50: the customer has paid more than is owed.
    EXPECT_NEAR(t.balance, 56.5 - 10 - 520 + 304, 0.001);
    EXPECT_EQ(t.airtimePayments, 0);
    EXPECT_EQ(t.repairPayments, 0);

    EXPECT_EQ(sorted(buildSalesLinesQuery(alice, qelString(), qelString(), 0, 1), u"itemtotal"),
              (std::vector<std::string>{"28.00", "28.50"}));
    EXPECT_EQ(sorted(buildReturnsQuery(alice, qelString(), qelString(), 0, 0), u"Amount"),
              std::vector<std::string>{"10.00"});
    // The 500 booked under location 2 is in the totals above but not in this list, and neither is
    // the layaway's 7.
    EXPECT_EQ(sorted(buildCustomerPaymentsQuery(alice, qelString(), qelString(), 0, 1), u"PaymentAmount"),
              std::vector<std::string>{"20.00"});
}

TEST_P(CustomerActivityTest, ACustomerWithoutActivityHasZerosAndAnUnknownKeyNone) {
    CustomerTotals t;
    // Stale figures are put in first to show that the call resets the totals and does not add to
    // them.
    t.sales = 99;
    EXPECT_TRUE(computeCustomerTotals(bob, t));
    EXPECT_EQ(t.sales, 0);
    EXPECT_EQ(t.returns, 0) << "the returns give no row at all";
    t.payments = 99;
    // Pasted into the SQL text, these quotes would make the condition true for every row; taken as
    // a plain key it matches no customer.
    EXPECT_FALSE(computeCustomerTotals(u"' OR '1'='1", t));
    EXPECT_EQ(t.payments, 0);
    EXPECT_FALSE(computeCustomerTotals(u"99999999", t)) << "the walk-in customer has no row";
}

// A line's modifiers (add-ons priced a unit of the item) are part of what it
// sold, in the customer's sales and in the sales report, as in the order's total.
TEST_P(CustomerActivityTest, ALinesModifiersCountInItsSales) {
    OrderHeader o;
    o.CustomerID = alice;
    ASSERT_GE(o.addLine(widget, u"W-1", qelString(), qelString(), u"Item", 2, 10, qelString(), 10, 0, 0, 0, false,
                        qelString(), false, false, qelString(), u"SALE", qelString()),
              0);
    // The 0 is the index of the line just added, so the add-on belongs to that line and is
    // multiplied by its quantity of 2.
    ASSERT_TRUE(o.addAddOn(0, u"Extra Cheese", 1.25));
    qelString message;
    ASSERT_TRUE(o.save(std::vector<PaymentEntry>{}, true, message)) << ascii(message);
    ASSERT_TRUE(OrderHeader::setStatus(o.getUid(), u"Settled"));
    // 2 x (10 + 1.25), plus 10 % tax: 22.50 + 2.25.
    CustomerTotals t;
    ASSERT_TRUE(computeCustomerTotals(alice, t));
    EXPECT_NEAR(t.sales, 24.75, 0.001) << "with its tax";
    EXPECT_EQ(column(buildDetailedSalesQuery(u"19000101", u"29991231", qelString(), qelString()), u"salesamount"),
              std::vector<std::string>{"24.75"});
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerActivityTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
