// A customer's activity as the profile panel sums it: settled sale lines with
// both kinds of discount and their stored taxes, returns, payments on account
// apart from layaway payments, layaways and refunds, on both kinds of
// database, and nothing of other customers, other locations or open orders.

#include <algorithm>

#include "app/reports/CustomerActivityQueries.h"
#include "app/shell/SchemaBuild.h"
#include "db/ReadOnlyCursor.h"
#include "records/Customer.h"
#include "records/Layaway.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/Product.h"
#include "records/Refund.h"
#include "records/qelRecordStore.h"
#include "tests/app/shell/ShellTestSupport.h"

namespace {

using shelltest::ascii;

class CustomerActivityTest : public ::testing::TestWithParam<dbtest::Backend> {
protected:
    void SetUp() override {
        std::string skip;
        if (!database.open(skip)) {
            if (!skip.empty()) GTEST_SKIP() << skip;
            FAIL() << database.lastError();
        }
        qelRecordStore::useDatabase(&database.db());
        qelString error;
        ASSERT_TRUE(buildSchema(database.db(), error)) << ascii(error);
        alice = customer(u"Alice");
        bob = customer(u"Bob");
        widget = product(u"W-1");
    }
    void TearDown() override { qelRecordStore::useDatabase(nullptr); }

    qelString customer(const char16_t* first) {
        Customer c;
        c.FirstName = first;
        c.LastName = u"Ng";
        qelString message;
        EXPECT_TRUE(c.save(message)) << ascii(message);
        return c.getUid();
    }
    qelString product(const char16_t* sku) {
        Product p;
        p.Sku = sku;
        p.Name = u"Widget";
        p.CategoryID = u"c1";
        p.CurrentInventory = 100;
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        return p.getUid();
    }
    struct Line {
        double quantity;
        double price;
        double taxRate;
        double discount;
        bool discountIsAmount;
        const char16_t* itemType;
    };
    void order(const qelString& customerId, std::vector<Line> lines, bool settle) {
        OrderHeader o;
        o.CustomerID = customerId;
        for (const Line& l : lines)
            ASSERT_GE(o.addLine(widget, u"W-1", qelString(), qelString(), u"Widget", l.quantity, l.price, qelString(),
                                l.taxRate, 0, 0, l.discount, l.discountIsAmount, qelString(), false, false,
                                qelString(), l.itemType, qelString()),
                      0);
        qelString message;
        ASSERT_TRUE(o.save(std::vector<PaymentEntry>{}, false, message)) << ascii(message);
        if (settle) {
            ASSERT_TRUE(OrderHeader::setStatus(o.getUid(), u"Settled"));
        }
    }
    void payment(const qelString& customerId, double amount, const qelString& layawayItem = qelString()) {
        OrderPayment p;
        p.CustomerID = customerId;
        p.LayawayItemID = layawayItem;
        p.PaymentType = u"Cash";
        p.PaymentAmount = amount;
        qelString message;
        ASSERT_TRUE(p.save(message)) << ascii(message);
    }
    void refund(const qelString& customerId, double amount) {
        Refund r;
        r.CustomerID = customerId;
        r.PaymentType = u"Cash";
        r.RefundDate = u"20250105";
        r.RefundAmount = amount;
        qelString message;
        ASSERT_TRUE(r.save(message)) << ascii(message);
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
    // One column of every row of the statement.
    std::vector<std::string> column(const qelSqlStatement& s, const char16_t* name) {
        ReadOnlyCursor cursor;
        std::vector<std::string> values;
        EXPECT_TRUE(qelRecordStore::query(cursor, s.text, s.params)) << ascii(s.text);
        while (cursor.FetchNext()) values.push_back(ascii(qelString::fromDouble(cursor.GetFieldValue(name).toDouble(), 2)));
        cursor.Close();
        std::sort(values.begin(), values.end());
        return values;
    }

    shelltest::AppFolders folders;
    shelltest::AppDatabase database{GetParam()};
    qelString alice, bob, widget;
};

TEST_P(CustomerActivityTest, TotalsCountSettledLinesWithBothDiscountsAndKeepEveryoneElseOut) {
    // 3 x 10 less 5 as an amount plus 10 % tax; 3 x 10 less 5 %.
    order(alice, {{3, 10, 10, 5, true, u"SALE"}, {3, 10, 0, 5, false, u"SALE"}, {1, 10, 0, 0, false, u"RETURN"}},
          true);
    order(alice, {{1, 100, 0, 0, false, u"SALE"}}, false);
    order(bob, {{1, 40, 0, 0, false, u"SALE"}}, true);
    payment(alice, 20);
    payment(alice, 7, layaway(alice, 7));
    payment(bob, 9);
    refund(alice, 4);
    database.db().useLocation(u"2");
    payment(alice, 500);
    refund(alice, 500);
    database.db().useLocation(u"1");

    CustomerTotals t;
    ASSERT_TRUE(computeCustomerTotals(alice, t));
    EXPECT_NEAR(t.sales, 30 - 5 + 3 + 30 - 1.5, 0.001);
    EXPECT_NEAR(t.returns, 10, 0.001);
    EXPECT_NEAR(t.payments, 20, 0.001) << "the layaway's payment is counted with the layaway";
    EXPECT_NEAR(t.layawayPayments, 7, 0.001);
    EXPECT_NEAR(t.refunds, 4, 0.001);
    EXPECT_EQ(t.airtimePayments, 0);
    EXPECT_EQ(t.repairPayments, 0);

    EXPECT_EQ(column(buildSalesLinesQuery(alice, qelString(), qelString(), 0, 1), u"itemtotal"),
              (std::vector<std::string>{"28.00", "28.50"}));
    EXPECT_EQ(column(buildReturnsQuery(alice, qelString(), qelString(), 0, 0), u"Amount"),
              std::vector<std::string>{"10.00"});
    EXPECT_EQ(column(buildCustomerPaymentsQuery(alice, qelString(), qelString(), 0, 1), u"PaymentAmount"),
              std::vector<std::string>{"20.00"});
}

TEST_P(CustomerActivityTest, ACustomerWithoutActivityHasZerosAndAnUnknownKeyNone) {
    CustomerTotals t;
    t.sales = 99;
    EXPECT_TRUE(computeCustomerTotals(bob, t));
    EXPECT_EQ(t.sales, 0);
    EXPECT_EQ(t.returns, 0) << "the returns give no row at all";
    t.payments = 99;
    EXPECT_FALSE(computeCustomerTotals(u"' OR '1'='1", t));
    EXPECT_EQ(t.payments, 0);
    EXPECT_FALSE(computeCustomerTotals(u"99999999", t)) << "the walk-in customer has no row";
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerActivityTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
