// A small business month made through the records (sales with both kinds of
// discount and three tax rates, a return, an open order, a walk-in sale,
// payments by method with a tip, a payment on account, a layaway payment, a
// refund, payroll and a sale of the next month), and every report of this
// build run on it through the dispatch, on both kinds of database. The
// figures are worked out by hand from the fixture.

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "app/reports/ReportDispatch.h"
#include "app/reports/ReportQueries.h"
#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelUtilities.h"
#include "print/qelReportViewer.h"
#include "records/AirtimePayment.h"
#include "records/Category.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/InventoryAdjustment.h"
#include "records/Layaway.h"
#include "records/ProductInventory.h"
#include "records/PaymentMethod.h"
#include "records/PayrollRecord.h"
#include "records/Refund.h"
#include "tests/app/reports/ReportTestSupport.h"
#include "tests/app/shell/DashboardTestSupport.h"

namespace {

using reporttest::ascii;
using reporttest::Sold;
using reporttest::tender;
using reporttest::makeOrder;

using reporttest::NoOne;

class ReportMonthTest : public reporttest::ReportDatabaseTest {
protected:
    void SetUp() override {
        ReportDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        qelString walkIn;
        getApplication().getWalkInCustomerId(walkIn);
        method(u"Cash", u"Cash");
        method(u"Check", u"Check");
        method(u"Store Credit", u"Other");
        alice = customer(u"Alice");
        bob = customer(u"Bob");
        a = product(u"A", 10, 4);
        b = product(u"B", 25, 10);
        c = product(u"C", 3.33, 1);
        product(u"S", 40, 0, true);

        // Jan 3, Alice: 2 x A at 10 % tax 1; B less 5.00 at 5 % tax 2; a 3.00 tip; paid 46.25 in cash.
        dated(order(alice, {{a, 2, 10, 10, 0, 0, 0, false, u"SALE"}, {b, 1, 25, 0, 5, 0, 5, true, u"SALE"}},
                    {tender(alice, u"Cash", 46.25, u"20250103")}, 3),
              u"20250103");
        // Jan 10, a walk-in: 3 x A less 10 % at 10 % tax 1, and 1.5 x C; paid 35.00 by check.
        dated(order(walkIn, {{a, 3, 10, 10, 0, 0, 10, false, u"SALE"}, {c, 1.5, 3.33, 0, 0, 0, 0, false, u"SALE"}},
                    {tender(walkIn, u"Check", 35, u"20250110")}),
              u"20250110");
        // Jan 15, Bob returns one A with its tax.
        dated(order(bob, {{a, 1, 10, 10, 0, 0, 0, false, u"RETURN"}}, {}), u"20250115");
        // Jan 20, Alice's order on account, not settled; Feb 5, Alice buys a B.
        dated(order(alice, {{b, 1, 25, 0, 0, 0, 0, false, u"SALE"}}, {}, 0, false), u"20250120");
        dated(order(alice, {{b, 1, 25, 0, 0, 0, 0, false, u"SALE"}}, {}), u"20250205");

        OrderPayment onAccount(tender(alice, u"Other", 20, u"20250112"));
        qelString message;
        ASSERT_TRUE(onAccount.save(message)) << ascii(message);
        layawayPayment(7, u"20250114");
        refund(bob, 4.75, u"20250116");
        pay(u"20250115", 1000, {100, 50.5});
        // Every one of the nine slots counts.
        pay(u"20250131", 1000, {0, 0, 10, 10, 10, 10, 10, 10, 90.5});
        pay(u"20250215", 999, {});
        ProductInventory received;
        received.ProductID = a;
        received.Quantity = 20;
        ASSERT_TRUE(received.save(message)) << ascii(message);
        InventoryAdjustment adjusted;
        adjusted.ProductID = b;
        adjusted.AdjustmentQuantity = -2.5;
        adjusted.AdjustmentReason = u"Breakage";
        ASSERT_TRUE(adjusted.save(message)) << ascii(message);
    }

    qelString order(const qelString& customerId, std::vector<Sold> lines, std::vector<PaymentEntry> payments,
                    double gratuity = 0, bool settle = true) {
        return makeOrder(customerId, lines, payments, gratuity, settle);
    }
    // Orders of the customer on Jan 11, one of each list of lines; the sum of
    // the totals they stored.
    double storedTotals(const qelString& customerId, const std::vector<std::vector<Sold>>& orders) {
        double stored = 0;
        for (const std::vector<Sold>& lines : orders) {
            const qelString id = order(customerId, lines, {});
            dated(id, u"20250111");
            OrderHeader o;
            EXPECT_TRUE(o.loadByUid(id));
            stored += o.OrderTotal;
        }
        return stored;
    }
    void method(const char16_t* name, const char16_t* type) {
        PaymentMethod m;
        m.Name = name;
        m.PaymentType = type;
        qelString message;
        ASSERT_TRUE(m.save(message)) << ascii(message);
    }
    void dated(const qelString& orderId, const char16_t* day) {
        dateRows(u"OrderHeader", u"qeluid", orderId, day);
        dateRows(u"OrderDetail", u"OrderID", orderId, day);
        dateRows(u"OrderPayment", u"OrderID", orderId, day, u"PaymentDate");
    }
    void layawayPayment(double amount, const char16_t* day) {
        Layaway l;
        l.CustomerID = alice;
        l.ProductID = b;
        l.Sku = u"B";
        l.OrderQuantity = 1;
        l.UnitPrice = 25;
        l.PaymentsTotal = amount;
        qelString message;
        ASSERT_TRUE(l.save(message)) << ascii(message);
        payment(alice, amount, l.getUid(), day);
    }
    // A payment with its deductions in slots 1, 2, ... in turn.
    void pay(const char16_t* day, double gross, std::vector<double> deductions) {
        if (employee.isEmpty()) {
            Employee e;
            e.FirstName = u"Erin";
            e.LastName = u"Moss";
            e.LocationNumber = u"1";
            e.UserName = u"erin";
            e.Password = u"secret-1";
            qelString message;
            EXPECT_TRUE(e.save(message)) << ascii(message);
            employee = e.getUid();
        }
        PayrollRecord p;
        p.EmployeeID = employee;
        p.PaymentDate = day;
        p.GrossPay = gross;
        p.NetPay = gross;
        for (size_t slot = 0; slot < deductions.size(); ++slot) {
            p.setDeduction(static_cast<int>(slot) + 1, {u"Deduction", deductions[slot]});
            p.NetPay -= deductions[slot];
        }
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
    }

    // The report of that name run for January, its lines keyed by the
    // column named keyColumn, each as the values of the columns asked for.
    std::map<std::string, std::vector<std::string>> run(const char16_t* name, const char16_t* keyColumn,
                                                        std::vector<const char16_t*> columns) {
        qelReportViewer viewer;
        reporttest::runListedReport(name, ReportFilters{u"20250101", u"20250131", qelString(), qelString()}, viewer);
        std::map<std::string, std::vector<std::string>> lines;
        // Each value as its column shows it.
        std::map<std::string, int> formats;
        for (const ReportCell& column : viewer.getColumns()) formats[ascii(column.key)] = column.displayType;
        for (int64_t i = 0; i < viewer.getLineCount(); ++i) {
            std::vector<std::string>& values = lines[ascii(viewer.getLineValue(i, keyColumn))];
            EXPECT_TRUE(values.empty()) << "one line per key";
            for (const char16_t* column : columns) {
                const qelString raw = viewer.getLineValue(i, column);
                values.push_back(ascii(formatCellForDisplay(raw, formats[ascii(column)], qelString(), 0, 2)));
            }
        }
        return lines;
    }

    // Runs a maintenance entry of the list; what it says.
    std::string maintain(const char16_t* name) {
        NoOne chooser;
        ReportCall call;
        EXPECT_TRUE(planReport(name, ReportFilters(), chooser, call));
        qelReportViewer viewer;
        qelString message;
        bool shown = false;
        EXPECT_TRUE(runReport(viewer, call, message, shown)) << ascii(message);
        return ascii(message);
    }

    qelString alice, bob, a, b, c, employee;
};

using Lines = std::map<std::string, std::vector<std::string>>;

TEST_P(ReportMonthTest, SalesByProductNetReturnsAndDiscountsAndRoundHalfAway) {
    // A: sold 20 + 2.00 tax and 30 - 3.00 + 3.00 tax; one returned at 10 + 1.00; cost (5 - 1) x 4.
    // B: 25 - 5.00 + 1.25 tax; cost 10. C: 1.5 x 3.33 = 4.995, shown as 5.00; cost 1.5.
    const Lines lines = run(u"Sales Report", u"Sku", {u"salesamount", u"returnsamount", u"cost", u"profit"});
    EXPECT_EQ(lines.at("A"), (std::vector<std::string>{"52.00", "11.00", "16.00", "21.00"}));
    EXPECT_EQ(lines.at("B"), (std::vector<std::string>{"21.25", "0.00", "10.00", "10.00"}));
    EXPECT_EQ(lines.at("C"), (std::vector<std::string>{"5.00", "0.00", "1.50", "3.50"}));
    EXPECT_EQ(lines.at("S"), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    // Quantities keep their decimals.
    const Lines quantities = run(u"Sales Report", u"Sku", {u"salesquantity", u"returnsquantity"});
    EXPECT_EQ(std::stod(quantities.at("C")[0]), 1.5);
    EXPECT_EQ(std::stod(quantities.at("A")[0]), 5);
    EXPECT_EQ(std::stod(quantities.at("A")[1]), 1);
}

TEST_P(ReportMonthTest, SalesAddUpToTheTotalsTheOrdersStored) {
    // 10 % off 5.75 is half a cent, 0.575; at 8.25 % tax 1 a line's tax is 0.474375.
    const qelString h = product(u"H", 5.75, 2);
    const Sold sale{h, 1, 5.75, 8.25, 0, 0, 10, false, u"SALE"};
    Sold three = sale;
    three.quantity = 3;
    Sold back = sale;
    back.itemType = u"RETURN";
    const double stored = storedTotals(bob, {{sale}, {sale, sale}, {three, back}, {sale, sale, sale}});
    // 5.75 - 0.58 + 0.47; twice 11.50 - 1.15 + 0.95 (two sold, and three sold
    // with one returned); 17.25 - 1.73 + 1.42.
    EXPECT_EQ(ascii(qelString::fromDouble(stored, 2)), "45.18");
    const Lines lines = run(u"Sales Report", u"Sku", {u"salesamount", u"returnsamount", u"salesquantity"});
    const double sold = std::stod(lines.at("H")[0]), returned = std::stod(lines.at("H")[1]);
    EXPECT_EQ(ascii(qelString::fromDouble(sold - returned, 2)), "45.18");
    EXPECT_EQ(lines.at("H")[2], "9") << "a quantity reads alike on every database";
    // The period's takings: the fixture's 78.25 and 11.00 returned, and these.
    const Lines revenue = run(u"Revenue Report", u"none", {u"GrossSales", u"GrossReturns"});
    const double gross = std::stod(revenue.at("")[0]) - std::stod(revenue.at("")[1]);
    EXPECT_EQ(ascii(qelString::fromDouble(gross, 2)), "112.43");
}

TEST_P(ReportMonthTest, CustomerAndProductReportsAddUpToTheTotalsTheOrdersStored) {
    // Carol buys H of the kitchen in four orders: 10 % off 5.75 is half a
    // cent a line (0.575) and at 8.25 % tax 1 a line's tax is 0.474375. Dave
    // buys 1.5 x D at 3.33 in two orders, 4.995 each.
    Category kitchen;
    kitchen.Name = u"Kitchen";
    qelString message;
    ASSERT_TRUE(kitchen.save(message)) << ascii(message);
    const qelString h = product(u"H", 5.75, 2), d = product(u"D", 3.33, 1);
    ASSERT_TRUE(qelRecordStore::execute(u"update Product set CategoryID=? where qeluid=? or qeluid=?",
                                        {qelSqlValue(kitchen.getUid()), qelSqlValue(h), qelSqlValue(d)}, message))
        << ascii(message);
    const Sold sale{h, 1, 5.75, 8.25, 0, 0, 10, false, u"SALE"};
    Sold three = sale;
    three.quantity = 3;
    Sold back = sale;
    back.itemType = u"RETURN";
    const Sold part{d, 1.5, 3.33, 0, 0, 0, 0, false, u"SALE"};
    // 5.64, twice 11.30 and 16.94; twice 5.00.
    EXPECT_EQ(ascii(qelString::fromDouble(
                  storedTotals(customer(u"Carol"), {{sale}, {sale, sale}, {three, back}, {sale, sale, sale}}), 2)),
              "45.18");
    EXPECT_EQ(ascii(qelString::fromDouble(storedTotals(customer(u"Dave"), {{part}, {part}}), 2)), "10.00");
    const Lines sheet = run(u"Customer Balance Sheet Report", u"CustomerName", {u"Sales", u"Returns", u"Balance"});
    EXPECT_EQ(sheet.at("Carol Ng"), (std::vector<std::string>{"50.82", "5.64", "45.18"}));
    EXPECT_EQ(sheet.at("Dave Ng"), (std::vector<std::string>{"10.00", "0.00", "10.00"}));
    // Before discount and tax: H 51.75 sold and 5.75 returned, D 10.00.
    const Lines ranking =
        run(u"Customer Ranking Report", u"CustomerName", {u"TotalPurchases", u"TotalReturns", u"NetPurchases"});
    EXPECT_EQ(ranking.at("Carol Ng"), (std::vector<std::string>{"51.75", "5.75", "46.00"}));
    EXPECT_EQ(ranking.at("Dave Ng"), (std::vector<std::string>{"10.00", "0.00", "10.00"}));
    EXPECT_EQ(run(u"Product Popularity Report", u"Sku", {u"NetRevenue"}).at("D"), std::vector<std::string>{"10.00"});
    // The kitchen's products: the discounts the orders stored, 0.58 + 1.15 +
    // 1.15 + 1.73, and D's 10.00.
    const qelSqlStatement profit = buildProfitByCategoryQuery(u"20250101", u"20250131", qelString(), kitchen.getUid());
    std::vector<std::string> amounts = column(profit, u"SalesAmount"), discounts = column(profit, u"SalesDiscountAmount");
    std::sort(amounts.begin(), amounts.end());
    std::sort(discounts.begin(), discounts.end());
    EXPECT_EQ(amounts, (std::vector<std::string>{"10.00", "46.00"}));
    EXPECT_EQ(discounts, (std::vector<std::string>{"0.00", "4.61"}));
}

TEST_P(ReportMonthTest, TaxesNetOfReturnsInTotalAndPerDayIncludingADayOfReturnsOnly) {
    EXPECT_EQ(run(u"Tax Report Totals", u"none", {u"Tax1Amount", u"Tax2Amount", u"Tax3Amount"}),
              (Lines{{"", {"4.00", "1.25", "0.00"}}}));
    EXPECT_EQ(run(u"Tax Report - Detailed", u"TaxDate", {u"Tax1Amount", u"Tax2Amount", u"Tax3Amount"}),
              (Lines{{"20250103", {"2.00", "1.25", "0.00"}},
                     {"20250110", {"3.00", "0.00", "0.00"}},
                     {"20250115", {"-1.00", "0.00", "0.00"}}}));
}

TEST_P(ReportMonthTest, CustomerBalancesOfTheMonth) {
    // Alice: 43.25 of lines and the 25.00 of her order on account; 46.25 with
    // the order less its 3.00 tip, and 20.00 on account.
    // Bob: a return of 11.00 and a refund of 4.75.
    const Lines lines =
        run(u"Customer Balance Sheet Report", u"CustomerName", {u"Sales", u"Returns", u"Payments", u"Refunds", u"Balance"});
    EXPECT_EQ(lines, (Lines{{"Alice Ng", {"68.25", "0.00", "63.25", "0.00", "5.00"}},
                            {"Bob Ng", {"0.00", "11.00", "0.00", "4.75", "-6.25"}}}));
}

TEST_P(ReportMonthTest, PaymentsReceivedByMethodNewestFirst) {
    const Lines lines = run(u"Received Payments Report", u"PaymentDate", {u"PaymentMethodName", u"PaymentAmount"});
    EXPECT_EQ(lines, (Lines{{"20250103", {"Cash", "46.25"}},
                            {"20250110", {"Check", "35.00"}},
                            {"20250112", {"Store Credit", "20.00"}},
                            {"20250114", {"Cash", "7.00"}}}));
}

TEST_P(ReportMonthTest, PaymentTotalsByMethodOfTheMonthAtEveryLocation) {
    OrderPayment elsewhere(tender(bob, u"Check", 5, u"20250120"));
    qelString message;
    ASSERT_TRUE(elsewhere.save(message)) << ascii(message);
    ASSERT_TRUE(qelRecordStore::execute(u"UPDATE OrderPayment SET locationid = '2' WHERE qeluid = ?",
                                        {qelSqlValue(elsewhere.getUid())}, message));
    const auto byMethod = [](const qelString& customerId) {
        std::map<std::string, std::string> totals;
        for (const qelProperty& p : computePaymentTotalsByMethod(u"20250101", u"20250131", customerId, qelString()))
            totals[ascii(p.name)] = ascii(qelString::fromDouble(p.number, 2));
        return totals;
    };
    EXPECT_EQ(byMethod(qelString()), (std::map<std::string, std::string>{
                                         {"Cash", "53.25"}, {"Check", "40.00"}, {"Store Credit", "20.00"}}));
    EXPECT_EQ(byMethod(bob), (std::map<std::string, std::string>{{"Check", "5.00"}}));
}

TEST_P(ReportMonthTest, PayrollOfTheMonth) {
    EXPECT_EQ(run(u"Payroll Report", u"LastName", {u"PayrollGrossPay", u"PayrollDeductionsAmount", u"PayrollNetPay"}),
              (Lines{{"Moss", {"2000.00", "301.00", "1699.00"}}}));
}

TEST_P(ReportMonthTest, RevenueRankingPopularityAndBillingOfTheMonth) {
    // Airtime taken for the carrier in January: 30.00 still to confirm, 15.00 confirmed.
    for (const char* reference : {"", "ORB-1"}) {
        AirtimePayment airtime;
        airtime.CarrierID = u"carrier-1";
        airtime.CustomerID = alice;
        airtime.EmployeeID = u"0";
        airtime.IMEI = u"490154203237518";
        airtime.Telephone = u"555-0134";
        airtime.EntryDate = u"20250118";
        airtime.ReferenceNumber = qelString::fromUtf8(reference);
        airtime.PaymentAmount = *reference ? 15 : 30;
        qelString message;
        ASSERT_TRUE(airtime.save(message)) << ascii(message);
    }
    qelString message;
    ASSERT_TRUE(qelRecordStore::execute(u"UPDATE AirtimePayment SET lastupdatedate = '20250118'", {}, message));
    // The change handed back to the walk-in of January 10: change, no refund.
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    Refund change;
    change.CustomerID = walkIn;
    change.PaymentType = u"Cash";
    change.RefundDate = u"20250110";
    change.RefundAmount = 3.08;
    change.Note = Refund::changeNote();
    ASSERT_TRUE(change.saveChange(message)) << ascii(message);
    // Sold 43.25 + 34.995; returned 11.00; 108.25 taken in, 4.75 refunded,
    // 3.08 of change; the airtime is no takings of the till.
    EXPECT_EQ(run(u"Revenue Report", u"none",
                  {u"GrossSales", u"GrossReturns", u"Refunds", u"ChangeGiven", u"Expenses", u"PaymentsReceived",
                   u"ShouldHave"}),
              (Lines{{"", {"78.25", "11.00", "4.75", "3.08", "0.00", "108.25", "100.42"}}}));
    {
        dashtest::ScopedEdition cellphone(u"QoCellular");
        EXPECT_EQ(run(u"Revenue Report", u"none", {u"Refunds", u"ChangeGiven", u"ShouldHave", u"AirtimePayments"}),
                  (Lines{{"", {"4.75", "3.08", "100.42", "30.00"}}}))
            << "the airtime still to confirm is shown apart";
    }
    EXPECT_EQ(run(u"Customer Ranking Report", u"CustomerName", {u"TotalPurchases", u"TotalReturns", u"NetPurchases"}),
              (Lines{{"Alice Ng", {"45.00", "0.00", "45.00"}}, {"Bob Ng", {"0.00", "10.00", "-10.00"}}}));
    const Lines popular = run(u"Product Popularity Report", u"Sku", {u"NetRevenue"});
    EXPECT_EQ(popular.at("A"), std::vector<std::string>{"40.00"});
    EXPECT_EQ(popular.at("B"), std::vector<std::string>{"25.00"});
    EXPECT_EQ(popular.at("C"), std::vector<std::string>{"5.00"});
    // Every date: Alice's February sale of 25.00 counts.
    EXPECT_EQ(run(u"Billing Statements Report", u"CustomerName", {u"Balance"}),
              (Lines{{"Alice Ng", {"30.00"}}, {"Bob Ng", {"-6.25"}}}));
}

TEST_P(ReportMonthTest, StockCountsFromTheMovementsAndTheirRebuild) {
    // A: 20 received + 1 returned - 5 sold; B: -2.5 adjusted - 2 sold (one in
    // February); C: 1.5 sold; the service has no count.
    // Shown as every quantity is: up to two decimals, no trailing zeros.
    const Lines counts =
        run(u"Inventory Count Report", u"Sku", {u"sold", u"returnedquantity", u"AdjustmentQuantity", u"ReceivedInventory",
                                                u"CurrentInventory"});
    EXPECT_EQ(counts.size(), 3u) << "no service";
    EXPECT_EQ(counts.at("A"), (std::vector<std::string>{"5", "1", "0", "20", "16"}));
    EXPECT_EQ(counts.at("B").back(), "-4.5");
    EXPECT_EQ(counts.at("C").front(), "1.5");
    EXPECT_EQ(counts.at("C").back(), "-1.5");
    EXPECT_EQ(run(u"Inventory Value Report", u"Sku", {u"InventoryValue"}), (Lines{{"A", {"160.00"}}}));

    EXPECT_EQ(maintain(u"Rebuild Inventory"), "Finished rebuilding the inventory counts");
    Product p;
    ASSERT_TRUE(p.loadByUid(b));
    EXPECT_NEAR(p.CurrentInventory, -4.5, 0.001) << "the count keeps its decimals";
    ASSERT_TRUE(p.loadByUid(a));
    EXPECT_NEAR(p.CurrentInventory, 16, 0.001);
}

TEST_P(ReportMonthTest, ARentalOutAndBackIsNoStockSold) {
    // A rental with none in stock, rented out to Alice on Jan 12 (and back by
    // its serial number): the shop still has what it had, before and after
    // the rebuild.
    Product rental;
    ASSERT_TRUE(rental.loadByUid(product(u"R", 30)));
    rental.IsRentalProduct = 1;
    rental.IsSerialized = 1;
    rental.CurrentInventory = 0;
    qelString message;
    ASSERT_TRUE(rental.save(message)) << ascii(message);
    dated(order(alice, {{rental.getUid(), 1, 30, 10, 0, 0, 0, false, u"SALE"}}, {}), u"20250112");
    EXPECT_EQ(run(u"Inventory Count Report", u"Sku", {u"sold", u"returnedquantity", u"CurrentInventory"}).at("R"),
              (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(maintain(u"Rebuild Inventory"), "Finished rebuilding the inventory counts");
    ASSERT_TRUE(rental.loadByUid(rental.getUid()));
    EXPECT_NEAR(rental.CurrentInventory, 0, 0.001);
}

TEST_P(ReportMonthTest, TheBalanceRebuildRunsFromTheList) {
    EXPECT_EQ(maintain(u"Rebuild Customers Balance"), "Finished rebuilding the balances of 2 customers.");
    EXPECT_NEAR(storedBalance(alice), 43.25 + 25 + 25 - 63.25, 0.001)
        << "all dates: the February sale and the order on account count";
    EXPECT_NEAR(storedBalance(bob), -6.25, 0.001);
}

TEST_P(ReportMonthTest, EveryReportOfEveryEditionRunsOrSaysItIsNotInThisBuild) {
    struct Anyone : ReportChooser {
        qelString id;
        bool choose(ReportChoice, qelString& chosen) override {
            chosen = id;
            return true;
        }
    } chooser;
    chooser.id = alice;
    EmployeePermissions admin;
    admin.IsAdministrator = 1;
    std::set<std::string> ran, missing;
    for (const char16_t* edition : {u"QoGasStation", u"QoRetail", u"QoCellular", u"QoRestaurant", u"QoRental"}) {
        dashtest::ScopedEdition scoped(edition);
        App_Software::getInstance().setFulfillmentEnabled(1);
        for (const qelString& name : reportNames(App_Software::getInstance(), &admin)) {
            ReportCall call;
            ASSERT_TRUE(planReport(name, ReportFilters{u"20250101", u"20250131", qelString(), qelString()}, chooser,
                                   call));
            qelReportViewer viewer;
            qelString message;
            bool shown = false;
            if (runReport(viewer, call, message, shown)) {
                ran.insert(ascii(name));
            } else {
                EXPECT_EQ(ascii(message), "This report is not part of this build.") << ascii(name);
                missing.insert(ascii(name));
            }
        }
        App_Software::getInstance().setFulfillmentEnabled(0);
    }
    EXPECT_EQ(ran.size() + missing.size(), 36u) << "34 reports and the two rebuilds";
    std::string left;
    for (const std::string& m : missing) left += m + "; ";
    std::cout << "[ reports not in this build: " << left << "]" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportMonthTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
