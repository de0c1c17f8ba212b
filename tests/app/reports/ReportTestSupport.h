#pragma once
// A database of either kind with the schema built, and the few records the
// report tests make through the record classes: customers, products, orders
// with their lines and payments, payments on account and refunds. A row can
// be dated to a day of the fixture's month (the bookkeeping day that the
// reports bound their periods on).

#include <gtest/gtest.h>

#include <vector>

#include "app/reports/ReportDispatch.h"
#include "app/shell/SchemaBuild.h"
#include "print/qelReportViewer.h"
#include "db/ReadOnlyCursor.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/Product.h"
#include "records/Refund.h"
#include "records/qelRecordStore.h"
#include "tests/app/shell/ShellTestSupport.h"

namespace reporttest {

using shelltest::ascii;

struct Line {
    double quantity;
    double price;
    double taxRate;
    double discount;
    bool discountIsAmount;
    const char16_t* itemType;
};

// The records the report tests make, each saved through its record class.
inline qelString makeCustomer(const char16_t* first) {
    Customer c;
    c.FirstName = first;
    c.LastName = u"Ng";
    qelString message;
    EXPECT_TRUE(c.save(message)) << ascii(message);
    return c.getUid();
}
inline qelString makeProduct(const char16_t* sku, double price = 10, double cost = 0, bool service = false) {
    Product p;
    p.Sku = sku;
    p.Name = qelString(u"Item ") + sku;
    p.CategoryID = u"c1";
    p.Price = price;
    p.ProductCost = cost;
    p.IsServiceProduct = service ? 1 : 0;
    p.CurrentInventory = 1000;
    qelString message;
    EXPECT_TRUE(p.save(message)) << ascii(message);
    return p.getUid();
}
inline PaymentEntry tender(const qelString& customerId, const char16_t* type, double amount,
                           const char16_t* date = u"20250105") {
    PaymentEntry p;
    p.CustomerID = customerId;
    p.PaymentType = type;
    p.PaymentAmount = amount;
    p.PaymentDate = date;
    return p;
}
// One line of an order: its product, quantity, price, three tax rates and discount.
struct Sold {
    qelString product;
    double quantity, price, tax1, tax2, tax3, discount;
    bool discountIsAmount;
    const char16_t* itemType;
};
// An order of the lines, saved with its payments and tip, then settled
// when asked; its key.
inline qelString makeOrder(const qelString& customerId, const std::vector<Sold>& lines,
                           const std::vector<PaymentEntry>& payments, double gratuity = 0, bool settle = true) {
    OrderHeader o;
    o.CustomerID = customerId;
    o.GratuityAmount = gratuity;
    for (const Sold& l : lines)
        EXPECT_GE(o.addLine(l.product, u"SKU", qelString(), qelString(), u"Item", l.quantity, l.price, qelString(),
                            l.tax1, l.tax2, l.tax3, l.discount, l.discountIsAmount, qelString(), false, false,
                            qelString(), l.itemType, qelString()),
                  0);
    qelString message;
    EXPECT_TRUE(o.save(payments, true, message)) << ascii(message);
    if (settle) {
        EXPECT_TRUE(OrderHeader::setStatus(o.getUid(), u"Settled"));
    }
    return o.getUid();
}

// Reports that ask for no one.
struct NoOne : ReportChooser {
    bool choose(ReportChoice, qelString&) override { return false; }
};

// Runs the report of the list with that name on the viewer, as the report
// screen does.
inline void runListedReport(const char16_t* name, const ReportFilters& filters, qelReportViewer& viewer) {
    NoOne chooser;
    ReportCall call;
    EXPECT_TRUE(planReport(name, filters, chooser, call)) << ascii(qelString(name));
    qelString message;
    bool shown = false;
    EXPECT_TRUE(runReport(viewer, call, message, shown)) << ascii(message);
}

class ReportDatabaseTest : public shelltest::BuiltDatabaseTest {
protected:
    ReportDatabaseTest() : BuiltDatabaseTest(true) {}

    qelString customer(const char16_t* first) { return makeCustomer(first); }
    qelString product(const char16_t* sku, double price = 10, double cost = 0, bool service = false) {
        return makeProduct(sku, price, cost, service);
    }
    // An order of lines of one product with no tax but the first.
    qelString order(const qelString& customerId, const qelString& productId, std::vector<Line> lines, bool settle,
                    std::vector<PaymentEntry> payments = {}, double gratuity = 0) {
        std::vector<Sold> sold;
        for (const Line& l : lines)
            sold.push_back({productId, l.quantity, l.price, l.taxRate, 0, 0, l.discount, l.discountIsAmount, l.itemType});
        return makeOrder(customerId, sold, payments, gratuity, settle);
    }
    qelString payment(const qelString& customerId, double amount, const qelString& layawayItem = qelString(),
                      const char16_t* date = u"20250105") {
        OrderPayment p(reporttest::tender(customerId, u"Cash", amount, date));
        p.LayawayItemID = layawayItem;
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        return p.getUid();
    }
    qelString refund(const qelString& customerId, double amount, const char16_t* date = u"20250105") {
        Refund r;
        r.CustomerID = customerId;
        r.PaymentType = u"Cash";
        r.RefundDate = date;
        r.RefundAmount = amount;
        qelString message;
        EXPECT_TRUE(r.save(message)) << ascii(message);
        return r.getUid();
    }
    // Dates the rows of table whose column holds value to that day (their
    // bookkeeping day, or the date column named).
    void dateRows(const char16_t* table, const char16_t* column, const qelString& value, const char16_t* day,
                  const char16_t* dateColumn = u"lastupdatedate") {
        qelString message;
        const qelString sql = qelString(u"update ") + table + u" set " + dateColumn + u"=? where " + column + u"=?";
        EXPECT_TRUE(qelRecordStore::execute(sql, {qelSqlValue(day), qelSqlValue(value)}, message)) << ascii(message);
    }
    // One column of every row of the statement, as amounts with 2 decimals.
    std::vector<std::string> column(const qelSqlStatement& s, const char16_t* name) {
        ReadOnlyCursor cursor;
        std::vector<std::string> values;
        EXPECT_TRUE(qelRecordStore::query(cursor, s.text, s.params)) << ascii(s.text) << ascii(cursor.GetLastError());
        while (cursor.FetchNext())
            values.push_back(ascii(qelString::fromDouble(cursor.GetFieldValue(name).toDouble(), 2)));
        EXPECT_FALSE(cursor.HasError()) << ascii(cursor.GetLastError());
        cursor.Close();
        return values;
    }
    double storedBalance(const qelString& customerId) {
        Customer c;
        EXPECT_TRUE(c.loadByUid(customerId));
        return c.Balance;
    }
};

}  // namespace reporttest
