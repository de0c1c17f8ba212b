// The one balance of a customer: what the profile panel's totals, the
// editor's figure and the rebuild of the stored balances all read, on both
// kinds of database. An order saved on account and not settled is owed like
// a settled one; the tip paid with an order is not a payment towards its
// lines, layaway payments (until the item is handed over as a sale), voided
// orders and deleted rows count nowhere, and
// period bounds compare days with days.

#include "app/reports/CustomerActivityQueries.h"
#include "app/reports/CustomerBalance.h"
#include "records/Layaway.h"
#include "records/LayawayMoves.h"
#include "records/OrderHeader.h"
#include "tests/app/reports/ReportTestSupport.h"

namespace {

using reporttest::ascii;
using reporttest::tender;

class CustomerBalanceTest : public reporttest::ReportDatabaseTest {
protected:
    void SetUp() override {
        ReportDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        alice = customer(u"Alice");
        bob = customer(u"Bob");
        item = product(u"B-1");
        // Alice: 2 x 50 + 10 % tax, paid 60 of it with a 5.00 tip; a return
        // of 20; an order of 999 on account, 9 of it paid with the order;
        // a voided order of 500; a payment on account of 30 and a refund of 12.
        order(alice, item, {{2, 50, 10, 0, false, u"SALE"}}, true, {tender(alice, u"Cash", 65)}, 5);
        order(alice, item, {{1, 20, 0, 0, false, u"RETURN"}}, true);
        order(alice, item, {{1, 999, 0, 0, false, u"SALE"}}, false, {tender(alice, u"Cash", 9)});
        EXPECT_TRUE(OrderHeader::setStatus(order(alice, item, {{1, 500, 0, 0, false, u"SALE"}}, false), u"Voided"));
        payment(alice, 30, qelString(), u"20250110");
        refund(alice, 12, u"20250120");
        const qelString deleted = payment(alice, 1000);
        EXPECT_TRUE(OrderPayment::remove(deleted));
        order(bob, item, {{1, 40, 0, 0, false, u"SALE"}}, true);
    }

    qelString alice, bob, item;
};

TEST_P(CustomerBalanceTest, PanelEditorAndRebuildAgreeOnOneFigure) {
    const double expected = 110 + 999 - 20 - (65 - 5 + 9 + 30) + 12;
    CustomerBalance figures;
    qelString message;
    ASSERT_TRUE(computeCustomerBalance(alice, qelString(), qelString(), figures, message)) << ascii(message);
    EXPECT_NEAR(figures.sales, 110 + 999, 0.001) << "the order on account is owed";
    EXPECT_NEAR(figures.returns, 20, 0.001);
    EXPECT_NEAR(figures.payments, 99, 0.001) << "the tip paid with the order is not a payment on its lines";
    EXPECT_NEAR(figures.refunds, 12, 0.001);
    EXPECT_NEAR(figures.balance, expected, 0.001);

    CustomerTotals totals;
    ASSERT_TRUE(computeCustomerTotals(alice, totals));
    EXPECT_NEAR(totals.balance, expected, 0.001);
    EXPECT_NEAR(totals.sales - totals.returns - totals.payments + totals.refunds, expected, 0.001);

    // The stored figures are spoiled on purpose; the rebuild puts back the definition.
    ASSERT_TRUE(qelRecordStore::execute(u"update Customer set Balance=12345", {}, message)) << ascii(message);
    int64_t count = 0;
    ASSERT_TRUE(rebuildCustomerBalances(count, message)) << ascii(message);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(storedBalance(alice), expected, 0.001);
    EXPECT_NEAR(storedBalance(bob), 40, 0.001);
}

TEST_P(CustomerBalanceTest, OneCustomerGivesOneRowAndBoundsCompareDays) {
    const qelSqlStatement one = buildCustomerSummaryQuery(bob, qelString(), qelString());
    EXPECT_EQ(column(one, u"Balance"), std::vector<std::string>{"40.00"}) << "only that customer's row";
    EXPECT_EQ(column(buildCustomerSummaryQuery(qelString(), qelString(), qelString()), u"Balance").size(), 2u);

    // A stamp as a bound reaches the whole of its day.
    CustomerBalance figures;
    qelString message;
    ASSERT_TRUE(computeCustomerBalance(alice, u"20250110000000000", u"20250110235959999", figures, message));
    EXPECT_NEAR(figures.payments, 30, 0.001);
    EXPECT_NEAR(figures.refunds, 0, 0.001);
    ASSERT_TRUE(computeCustomerBalance(alice, u"20250111", qelString(), figures, message));
    EXPECT_NEAR(figures.refunds, 12, 0.001) << "a lower bound alone leaves the upper end open";

    EXPECT_FALSE(computeCustomerBalance(u"' OR '1'='1", qelString(), qelString(), figures, message));
    EXPECT_FALSE(computeCustomerBalance(qelString(), qelString(), qelString(), figures, message));
}

// Percent discounts of half a cent: the order charges their sum rounded to
// the cent, and the customer's figures count what it charged.
TEST_P(CustomerBalanceTest, HalfCentDiscountsCountAsTheOrderChargedThem) {
    const qelString carol = customer(u"Carol");
    const qelString hoops = product(u"H-1");
    // 198.75 less 10 % (19.875, charged 19.88) + 8.25 % tax 16.39, and 174.25 + 14.38.
    const qelString first = reporttest::makeOrder(carol,
                                                  {{hoops, 1, 198.75, 8.25, 0, 0, 10, false, u"SALE"},
                                                   {item, 1, 174.25, 8.25, 0, 0, 0, false, u"SALE"}},
                                                  {});
    // Twice 198.75 less 10 %: 39.75 off, tax 32.79.
    const qelString second = reporttest::makeOrder(carol,
                                                   {{hoops, 1, 198.75, 8.25, 0, 0, 10, false, u"SALE"},
                                                    {hoops, 1, 198.75, 8.25, 0, 0, 10, false, u"SALE"}},
                                                   {});
    double charged = 0;
    for (const qelString& uid : {first, second}) {
        OrderHeader order;
        ASSERT_TRUE(order.loadByUid(uid));
        charged += order.OrderTotal;
        payment(carol, order.OrderTotal);
    }
    EXPECT_NEAR(charged, 383.89 + 390.54, 0.001);
    CustomerBalance figures;
    qelString message;
    ASSERT_TRUE(computeCustomerBalance(carol, qelString(), qelString(), figures, message)) << ascii(message);
    EXPECT_NEAR(figures.sales, 383.89 + 390.54, 0.001);
    EXPECT_NEAR(figures.balance, 0, 0.001) << "paid what the orders came to";
}

// A layaway item handed over is a sale its payments paid, and a layaway
// payment given back is no refund on the account: the rebuild agrees with
// the balance the moves stored.
TEST_P(CustomerBalanceTest, AHandedOverLayawayIsASaleItsPaymentsPaidAndAGivenBackOneIsNoRefund) {
    const qelString carol = customer(u"Carol");
    auto placed = [&](double price) {
        Layaway laid;
        laid.CustomerID = carol;
        laid.ProductID = item;
        laid.Sku = u"B-1";
        laid.Name = u"B-1";
        laid.OrderQuantity = 1;
        laid.UnitPrice = price;
        laid.Tax1Rate = 8;
        laid.Tax1Amount = price * 0.08;
        qelString message;
        EXPECT_TRUE(laid.save(message)) << ascii(message);
        return laid.getUid();
    };
    const qelString handed = placed(100), cancelled = placed(30);
    payment(carol, 50, handed);
    payment(carol, 58, handed);
    const qelString deposit = payment(carol, 10, cancelled);
    Refund refund;
    OrderHeader sale;
    qelString message;
    ASSERT_TRUE(LayawayMoves::givePaymentBack(deposit, refund, message)) << ascii(message);
    ASSERT_TRUE(LayawayMoves::handOver(handed, sale, message)) << ascii(message);
    EXPECT_NEAR(storedBalance(carol), 0, 0.001);
    CustomerBalance figures;
    ASSERT_TRUE(computeCustomerBalance(carol, qelString(), qelString(), figures, message)) << ascii(message);
    EXPECT_NEAR(figures.sales, 108, 0.001);
    EXPECT_NEAR(figures.payments, 108, 0.001);
    EXPECT_NEAR(figures.refunds, 0, 0.001);
    EXPECT_NEAR(figures.balance, 0, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerBalanceTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
