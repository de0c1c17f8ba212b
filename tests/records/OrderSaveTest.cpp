// The order model against the database: what a save, a re-save, a void and
// a failed save leave in the tables, checked in the tables themselves.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sqlite3.h>

#include "db/qelDatabase.h"
#include "foundation/App_Software.h"
#include "records/GiftCertificate.h"
#include "records/OrderFullfilment.h"
#include "records/OrderHeader.h"
#include "records/PaymentAuthorization.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/RecordTransaction.h"
#include "records/Refund.h"
#include "records/RepairDeposit.h"
#include "records/SaleLookups.h"
#include "records/SaleStore.h"
#include "tests/records/SalesTestSupport.h"

namespace {

using salestest::SalesTest;
using rectest::q;
using rectest::ascii;

// Saves one well-known sale, changes or breaks it in many ways, and then asks the tables what is
// left of it. SetUp creates two customers, a counted product and a product sold by serial number;
// sale() builds the unsaved order of 134.84 from them, and tender() and gatewayCard() build its
// payments. Some tests save through save(), which calls the order itself, others through
// SaleStore::store, which also settles the order. Faults are armed just before a save and disarmed
// right after it. Tests that trace statements or read the file run on SQLite alone, and one that
// counts rows runs on MariaDB.
OrderPayment tender(const char* type, double amount, const char* reference = "") {
    OrderPayment p;
    p.PaymentType = q(type);
    p.PaymentAmount = amount;
    p.PaymentReferenceNo = q(reference);
    return p;
}

// A card the test gateway approved for the whole sale below.
OrderPayment gatewayCard(const char* transaction, const char* authorizationType) {
    // 134.84 is the full total of sale(), so this one card settles it. The reference is a whole
    // card number, of which a save keeps the last four digits.
    OrderPayment card = tender("CreditCard", 134.84, "4111 1111 1111 1111");
    card.GatewayID = q("TestGateway");
    card.GatewayTransactionID = q(transaction);
    card.GatewayAuthorizationType = q(authorizationType);
    return card;
}

class OrderSaveTest : public SalesTest {
protected:
    void SetUp() override {
        SalesTest::SetUp();
        // The base SetUp may have skipped or failed and still returned here; creating customers
        // and products would then work on a database that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        alice = customer("Alice", "0");
        bob = customer("Bob", "0");
        // Ten widgets are in stock. The camera is sold by serial number: its count is 0 and its
        // one piece is the part SN-1, whose state changes instead of the count.
        widget = product("W1", "10");
        camera = product("C1", "0", true);
        cameraPart = part(camera, "SN-1");
    }

    // Two widgets at 10.00 with 8 % tax and an add-on of 1.50; one camera
    // (serial SN-1) at 100.00; a tip of 2.00: 24.84 + 108.00 + 2.00.
    OrderHeader sale() {
        OrderHeader order;
        order.CustomerID = alice;
        order.GratuityAmount = 2;
        // The line's index is needed for its add-ons. One widget costs 10.00 + 0.75 + 0.75 =
        // 11.50, two cost 23.00, and 8 % of that is 1.84, which gives the line's 24.84.
        int w = order.addLine(widget, q("W1"), qelString(), qelString(), q("Widget"), 2, 10, qelString(), 8, 0, 0, 0,
                              false, qelString(), false, false, qelString(), q("SALE"), qelString());
        order.addAddOn(w, q("Gift wrap"), 0.75);
        order.addAddOn(w, q("Ribbon"), 0.75);
        order.addLine(camera, q("C1"), q("SN-1"), qelString(), q("Camera"), 1, 100, qelString(), 8, 0, 0, 0, false,
                      qelString(), false, false, qelString(), q("SALE"), qelString());
        return order;
    }

    // The order is changed by the save, which gives it keys and stored payments. The message is
    // kept in lastMessage so that an assertion can print it after the call.
    bool save(OrderHeader& order, const std::vector<OrderPayment>& payments, bool replace = true) {
        qelString message;
        bool ok = order.save(payments, replace, message);
        lastMessage = ascii(message);
        return ok;
    }

    // What a cash sale of sale() stored from its lookups and moved.
    void expectTheSaleStored() {
        // Name, cost and method name were not set on the sale: they come from the customer, the
        // product and the payment method. Finding them stored shows that each of the three lookups
        // reached the rows.
        EXPECT_EQ(one("SELECT ShipToName FROM OrderHeader"), "Alice");
        EXPECT_DOUBLE_EQ(qelString::fromUtf8(one("SELECT ProductCost FROM OrderDetail WHERE Sku = 'W1'")).toDouble(), 4);
        EXPECT_EQ(one("SELECT PaymentMethodName FROM OrderPayment"), "Cash");
        EXPECT_DOUBLE_EQ(stock(widget), 8);
        EXPECT_EQ(partState(cameraPart), "N");
    }

    // A certificate of 100.00 for Alice.
    ::testing::AssertionResult issueCertificate(const char* number, GiftCertificate& certificate) {
        // The caller's object is filled and saved, so it can be asked afterwards how much of the
        // certificate was used. Giving back an AssertionResult carries the save's message into the
        // failure.
        certificate.CertificateNumber = q(number);
        certificate.CustomerID = alice;
        certificate.IssuedToName = q("Dora");
        certificate.PurchaseValue = 100;
        qelString message;
        if (certificate.save(message)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << ascii(message);
    }

    qelString alice, bob, widget, camera, cameraPart;
    std::string lastMessage;
};

TEST_P(OrderSaveTest, SaveWritesTheOrderAndMovesStockPartsBalanceAndPayments) {
    OrderHeader order = sale();
    ASSERT_TRUE(save(order, {tender("Cash", 50)})) << lastMessage;
    EXPECT_FALSE(order.getUid().isEmpty());
    EXPECT_FALSE(order.getNativeId().isEmpty());
    EXPECT_EQ(order.OrderTotal, 134.84);
    EXPECT_EQ(count("OrderHeader"), 1);
    EXPECT_EQ(count("OrderDetail", "OrderID = ?", {qelSqlValue(order.qeluid)}), 2);
    EXPECT_EQ(count("OrderDetailAddOn", "OrderID = ? AND OrderDetailID = ?",
                    {qelSqlValue(order.qeluid), qelSqlValue(order.lines[0].qeluid)}),
              2);
    // The customer owes the total less what was paid: 134.84 - 50 = 84.84.
    EXPECT_DOUBLE_EQ(balance(alice), 134.84 - 50);
    EXPECT_DOUBLE_EQ(stock(widget), 8);
    // The camera's count stays at 0 although one was sold; its sale shows in the state of the
    // serial part below.
    EXPECT_DOUBLE_EQ(stock(camera), 0);
    EXPECT_EQ(partState(cameraPart), "N");
    // tender() sets no employee, so the save itself has put one on the payment.
    EXPECT_EQ(one("SELECT EmployeeID FROM OrderPayment WHERE OrderID = ?", {qelSqlValue(order.qeluid)}), "7");
    EXPECT_DOUBLE_EQ(number("SELECT PaymentsTotal FROM OrderHeader WHERE qeluid = ?", order.qeluid), 50);
    EXPECT_EQ(one("SELECT ShipToName FROM OrderHeader"), "Alice");
    EXPECT_DOUBLE_EQ(qelString::fromUtf8(one("SELECT ProductCost FROM OrderDetail WHERE Sku = 'W1'")).toDouble(), 4);
}

// On a server, whose other connections' commits the program cannot see, an
// order's payments of one type name their method from one read of the
// methods for the whole save (the server counts the rows each table gave).
TEST_P(OrderSaveTest, APaymentTypesMethodIsReadOnceForTheWholeSave) {
    if (GetParam() != rectest::Backend::MariaDB) GTEST_SKIP() << "SQLite keeps the names while nothing commits";
    // MariaDB counts the rows read from each table only while userstat is on.
    ASSERT_TRUE(scratch.db.ExecuteSql(q("SET GLOBAL userstat = 1")));
    auto methodRowsRead = [&] {
        return qelString::fromUtf8(one("SELECT COALESCE(SUM(ROWS_READ), 0) FROM information_schema.TABLE_STATISTICS "
                                       "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'PaymentMethod'"))
            .toInt();
    };
    int before = methodRowsRead();
    EXPECT_EQ(ascii(PaymentMethod::nameForType(q("Cash"))), "Cash");
    // The cost of one lookup is measured and not assumed, since the number of rows a read touches
    // depends on how the server finds them.
    const int oneRead = methodRowsRead() - before;
    ASSERT_GT(oneRead, 0);
    before = methodRowsRead();
    OrderHeader order = sale();
    ASSERT_TRUE(save(order, {tender("Cash", 50), tender("Cash", 20), tender("Cash", 10)})) << lastMessage;
    // Three payments of one type must cost as many rows as the single lookup measured before; a
    // lookup for each payment would give three times as many.
    EXPECT_EQ(methodRowsRead() - before, oneRead);
    EXPECT_EQ(count("OrderPayment", "PaymentMethodName = 'Cash'"), 3);
}

// A service (a haircut) is work, not stock: selling three moves no count.
TEST_P(OrderSaveTest, AServiceSoldMovesNoStock) {
    const qelString haircut = product("HC", "0");
    db().ExecuteSql(q("UPDATE Product SET IsServiceProduct = 'Y' WHERE Sku = 'HC'"));
    OrderHeader order;
    order.CustomerID = alice;
    order.addLine(haircut, q("HC"), qelString(), qelString(), q("Haircut"), 3, 10, qelString(), 0, 0, 0, 0, false,
                  qelString(), false, false, qelString(), q("SALE"), qelString());
    // The widget in the same order shows that stock does move in this save, from 10 to 9, while
    // the service's count stays where it was.
    order.addLine(widget, q("W1"), qelString(), qelString(), q("Widget"), 1, 10, qelString(), 0, 0, 0, 0, false,
                  qelString(), false, false, qelString(), q("SALE"), qelString());
    ASSERT_TRUE(save(order, {tender("Cash", 40)})) << lastMessage;
    EXPECT_DOUBLE_EQ(stock(haircut), 0) << "not -3";
    EXPECT_DOUBLE_EQ(stock(widget), 9);
}

// A sale with no ship-to takes the customer's name, address and telephone,
// from an active customer of this location only.
// A repair's deposit is money taken by its method and left on the
// customer's account; the sale that pays the repair takes it as one of its
// payments, so that it asks only the rest, and no other sale takes it again.
TEST_P(OrderSaveTest, ARepairsDepositComesOffTheSaleThatTakesIt) {
    ASSERT_TRUE(RepairOrder::createSchema(&db()));
    RepairOrder repair;
    repair.CustomerID = alice;
    repair.EmployeeID = q("0");
    repair.Telephone = q("555-0101");
    repair.EstimatedRepairAmount = 85;
    repair.PaymentAmount = 20;
    qelString message;
    // With a deposit but no way of paying it the whole call is refused, and the repair is not
    // stored either.
    EXPECT_FALSE(RepairDeposit::storeWithDeposit(repair, qelString(), qelString(), message));
    EXPECT_EQ(ascii(message), "Please choose how the deposit is paid");
    EXPECT_EQ(count("RepairOrder"), 0);
    ASSERT_TRUE(RepairDeposit::storeWithDeposit(repair, q("Cash"), q("Cash"), message)) << ascii(message);
    // A deposit is an ordinary payment row whose OrderID is empty until a sale takes it.
    EXPECT_EQ(count("OrderPayment", "OrderID = '' AND PaymentType = 'Cash' AND PaymentAmount = 20"), 1);
    // The customer owes nothing yet, so 20.00 paid in advance makes the balance negative.
    EXPECT_DOUBLE_EQ(balance(alice), -20) << "the deposit is on the customer's account";
    std::vector<OrderPayment> open;
    ASSERT_TRUE(RepairDeposit::loadOpen(alice, open));
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(ascii(open[0].PaymentReferenceNo), "Repair Order " + ascii(repair.getNativeId()));
    // Saved again (its status moved on), the repair takes no second deposit.
    repair.RepairStatus = q("Repaired");
    ASSERT_TRUE(RepairDeposit::storeWithDeposit(repair, q("Cash"), q("Cash"), message)) << ascii(message);
    EXPECT_EQ(count("OrderPayment"), 1);

    const qelString depositKey = open[0].getUid();
    OrderHeader order = sale();
    // 20.00 of deposit and 114.84 in cash add up to the total of 134.84.
    ASSERT_TRUE(SaleStore::store(order, {open[0], tender("Cash", 114.84)}, true, 0.0, message)) << ascii(message);
    // The deposit's own row gets the order's key. No second payment is written for it, which would
    // credit the customer twice.
    EXPECT_EQ(one("SELECT OrderID FROM OrderPayment WHERE qeluid = ?", {qelSqlValue(depositKey)}),
              ascii(order.getUid()));
    EXPECT_DOUBLE_EQ(order.PaymentsTotal, 134.84);
    EXPECT_EQ(ascii(order.OrderStatus), "Settled");
    // The account goes from -20 by the sale of 134.84 to 114.84, and the cash brings it to 0.
    EXPECT_DOUBLE_EQ(balance(alice), 0) << "the deposit paid its part of the sale once";
    ASSERT_TRUE(RepairDeposit::loadOpen(alice, open));
    EXPECT_TRUE(open.empty());

    OrderPayment taken;
    // The payment is read again and now carries the key of the first sale, as a till would hold it
    // that picked the deposit up too late.
    ASSERT_TRUE(taken.loadByUid(depositKey));
    OrderHeader again = sale();
    // The amounts would fit the new sale exactly, so the refusal is due to the deposit being
    // taken, and the second order leaves no row.
    EXPECT_FALSE(SaleStore::store(again, {taken, tender("Cash", 114.84)}, true, 0.0, message));
    EXPECT_EQ(count("OrderHeader"), 1) << "a deposit taken by one sale pays no other";
}

TEST_P(OrderSaveTest, TheShipToIsTheActiveCustomersOfThisLocation) {
    const struct {
        const char* change;
        const char* name;
        const char* line1;
        const char* telephone;
    } cases[] = {
        {"UPDATE Customer SET AddressLine2 = 'Flat 2'", "Bob", "1 Main St", "555-0100"},
        {"UPDATE Customer SET isactive = 'N'", "", "", ""},
        {"UPDATE Customer SET locationid = '2'", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case leaves its change in the table, so every round first makes the customers
        // active, local and without a second address line again.
        ASSERT_TRUE(db().ExecuteSql(q("UPDATE Customer SET isactive = 'Y', locationid = '1', AddressLine2 = NULL")));
        ASSERT_TRUE(db().ExecuteSql(q(c.change)));
        OrderHeader order = sale();
        order.CustomerID = bob;
        // A customer that is inactive or belongs to another location does not stop the sale: it is
        // stored with an empty ship-to.
        ASSERT_TRUE(save(order, {tender("Cash", 50)})) << lastMessage;
        const qelSqlParams key{qelSqlValue(order.qeluid)};
        EXPECT_EQ(one("SELECT COALESCE(ShipToName, '') FROM OrderHeader WHERE qeluid = ?", key), c.name);
        EXPECT_EQ(one("SELECT COALESCE(ShipToAddressLine1, '') FROM OrderHeader WHERE qeluid = ?", key), c.line1);
        EXPECT_EQ(one("SELECT COALESCE(ShipToTelephone, '') FROM OrderHeader WHERE qeluid = ?", key), c.telephone);
        EXPECT_EQ(one("SELECT COALESCE(ShipToAddressLine2, '') FROM OrderHeader WHERE qeluid = ?", key),
                  c.name[0] ? "Flat 2" : "");
    }
}

TEST_P(OrderSaveTest, SavingAgainMovesNothingAndKeepsThePaymentRows) {
    OrderHeader order = sale();
    ASSERT_TRUE(save(order, {tender("Cash", 50)})) << lastMessage;
    std::string paymentRow = one("SELECT qeluid || PaymentDate || EmployeeID FROM OrderPayment");
    // In MariaDB || is a logical OR by default, so the texts must be joined with CONCAT there.
    if (GetParam() == rectest::Backend::MariaDB)
        paymentRow = one("SELECT CONCAT(qeluid, PaymentDate, EmployeeID) FROM OrderPayment");
    // The product's cost and commission change after the sale: the stored
    // lines keep those of the sale.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE Product SET ProductCost = 9, CommissionRate = 7 WHERE Sku = 'W1'")));
    // Another cashier re-saves the order loaded afresh.
    getApplication().setCurrentUser(q("8"), q("other"), qelString());
    // The second round loads what the first re-save wrote, so a value that is lost or moved only
    // on a later save is found too.
    for (int round = 0; round < 2; ++round) {
        OrderHeader again;
        ASSERT_TRUE(again.loadByUid(order.getUid()));
        ASSERT_EQ(again.payments.size(), 1u);
        // The payment goes back in with its stored key and so keeps its row, its date and the
        // first cashier, although another user is logged in now.
        ASSERT_TRUE(save(again, again.payments)) << lastMessage;
    }
    EXPECT_DOUBLE_EQ(balance(alice), 134.84 - 50);
    EXPECT_DOUBLE_EQ(stock(widget), 8);
    EXPECT_EQ(partState(cameraPart), "N");
    EXPECT_EQ(count("OrderPayment"), 1);
    EXPECT_EQ(count("OrderDetail"), 2);
    EXPECT_EQ(count("OrderDetailAddOn"), 2);
    std::string after = GetParam() == rectest::Backend::MariaDB
                            ? one("SELECT CONCAT(qeluid, PaymentDate, EmployeeID) FROM OrderPayment")
                            : one("SELECT qeluid || PaymentDate || EmployeeID FROM OrderPayment");
    EXPECT_EQ(after, paymentRow);
    // The line still has the cost 4 and the commission 2.5 of the sale, and not the product's
    // present 9 and 7.
    EXPECT_DOUBLE_EQ(number("SELECT ProductCost FROM OrderDetail WHERE Sku = ?", q("W1")), 4);
    EXPECT_DOUBLE_EQ(number("SELECT CommissionRate FROM OrderDetail WHERE Sku = ?", q("W1")), 2.5);
}

TEST_P(OrderSaveTest, APaymentAddedWhenTheOrderIsSavedAgainIsStoredOnce) {
    OrderHeader order = sale();
    ASSERT_TRUE(save(order, {tender("Cash", 50)})) << lastMessage;
    OrderHeader again;
    ASSERT_TRUE(again.loadByUid(order.getUid()));
    std::vector<OrderPayment> list = again.payments;
    // The list mixes a payment that has a key with one that has none. The first is kept as it is
    // and the second gets a new row, which makes 50 + 30 = 80.
    list.push_back(tender("Cash", 30));
    ASSERT_TRUE(save(again, list)) << lastMessage;
    EXPECT_EQ(again.payments.size(), 2u);
    EXPECT_DOUBLE_EQ(again.PaymentsTotal, 80);
    EXPECT_EQ(count("OrderPayment"), 2);
    EXPECT_DOUBLE_EQ(number("SELECT PaymentsTotal FROM OrderHeader WHERE qeluid = ?", order.getUid()), 80);
    EXPECT_DOUBLE_EQ(balance(alice), 134.84 - 80);
}

TEST_P(OrderSaveTest, ChangingTheCustomerMovesLinesAndKeptPayments) {
    OrderHeader order = sale();
    ASSERT_TRUE(save(order, {tender("Cash", 50)})) << lastMessage;
    // The re-save has to give the first customer back the whole 134.84 and the 50 paid, and put
    // both on the second one, who then owes 84.84.
    order.CustomerID = bob;
    order.ShipToName = q("Bob");
    ASSERT_TRUE(save(order, order.payments)) << lastMessage;
    EXPECT_DOUBLE_EQ(balance(alice), 0);
    EXPECT_DOUBLE_EQ(balance(bob), 134.84 - 50);
    // The payment is kept, not written anew, but it must follow the order to its new customer.
    EXPECT_EQ(one("SELECT CustomerID FROM OrderPayment"), ascii(bob));
}

TEST_P(OrderSaveTest, RemovedLinesAndPaymentsTakeBackWhatTheyMoved) {
    OrderHeader order = sale();
    ASSERT_TRUE(save(order, {tender("Cash", 50), tender("Cash", 20)})) << lastMessage;
    order.lines.pop_back();
    order.lines[0].OrderQuantity = 3;
    // Payments loaded or saved with the order and absent from the list handed in are taken as
    // removed: the 50.00 goes and the 20.00 stays.
    std::vector<OrderPayment> kept{order.payments[1]};
    ASSERT_TRUE(save(order, kept)) << lastMessage;
    // The camera's line is gone, so its serial part is for sale again. The widgets went from two
    // to three, so one more leaves the stock: 8 becomes 7.
    EXPECT_EQ(partState(cameraPart), "Y");
    EXPECT_DOUBLE_EQ(stock(widget), 7);
    EXPECT_EQ(count("OrderPayment"), 1);
    EXPECT_DOUBLE_EQ(number("SELECT PaymentAmount FROM OrderPayment WHERE OrderID = ?", order.qeluid), 20);
    // 3 × 11.50 + 8 % of 34.50 + tip 2.00 = 39.26, less the 20.00 still paid.
    EXPECT_DOUBLE_EQ(balance(alice), 39.26 - 20);
    EXPECT_DOUBLE_EQ(number("SELECT PaymentsTotal FROM OrderHeader WHERE qeluid = ?", order.qeluid), 20);
}

TEST_P(OrderSaveTest, APaymentTakenElsewhereMeanwhileIsKept) {
    OrderHeader order = sale();
    ASSERT_TRUE(save(order, {tender("Cash", 50)})) << lastMessage;
    // This payment is stored on its own, behind the back of the order held in memory, as another
    // till would do it.
    OrderPayment other = tender("Cash", 30);
    other.OrderID = order.qeluid;
    other.CustomerID = alice;
    qelString message;
    ASSERT_TRUE(other.save(message)) << ascii(message);
    // The new payment is missing from the list as well, but the order never knew of it, so it is
    // not a removal as in the test above. It stays and counts: 50 + 30 = 80.
    ASSERT_TRUE(save(order, order.payments)) << lastMessage;
    EXPECT_EQ(count("OrderPayment"), 2);
    EXPECT_DOUBLE_EQ(balance(alice), 134.84 - 80);
    EXPECT_DOUBLE_EQ(order.PaymentsTotal, 80);
}

TEST_P(OrderSaveTest, VoidTakesBackStockPartsAndBalanceOnceThePaymentsAreRefunded) {
    OrderHeader order = sale();
    ASSERT_TRUE(save(order, {tender("Cash", 50)})) << lastMessage;
    qelString message;
    // The 50.00 paid has not been given back yet, so the void is refused with a reason.
    EXPECT_FALSE(OrderHeader::voidOrder(order.getUid(), message));
    EXPECT_FALSE(message.isEmpty());
    Refund refund;
    refund.CustomerID = alice;
    refund.OrderID = order.qeluid;
    refund.PaymentType = q("Cash");
    refund.RefundAmount = 50;
    ASSERT_TRUE(refund.save(message)) << ascii(message);
    // The order is named by its native number here and by its key above: voidOrder accepts both.
    ASSERT_TRUE(OrderHeader::voidOrder(order.getNativeId(), message)) << ascii(message);
    // The refund puts the 50.00 back on the account and the void takes off the 134.84, so nothing
    // is owed.
    EXPECT_DOUBLE_EQ(balance(alice), 0);
    EXPECT_DOUBLE_EQ(stock(widget), 10);
    EXPECT_EQ(partState(cameraPart), "Y");
    EXPECT_EQ(one("SELECT OrderStatus FROM OrderHeader"), "Voided");
    // Nothing more moves: no second void, no status change, no save.
    EXPECT_FALSE(OrderHeader::voidOrder(order.getUid()));
    EXPECT_FALSE(OrderHeader::setStatus(order.getUid(), q("Settled")));
    OrderHeader loaded;
    ASSERT_TRUE(loaded.loadByUid(order.getUid()));
    // The voided order can still be loaded, but saving it is refused; otherwise its lines would
    // take stock and balance a second time.
    EXPECT_FALSE(save(loaded, loaded.payments));
    EXPECT_DOUBLE_EQ(balance(alice), 0);
    EXPECT_DOUBLE_EQ(stock(widget), 10);
}

TEST_P(OrderSaveTest, StatusAndDeliveryChangesSurviveALaterSave) {
    OrderHeader order = sale();
    ASSERT_TRUE(save(order, {})) << lastMessage;
    EXPECT_TRUE(OrderHeader::setStatus(order.getUid(), q("New")));
    // The static calls write to the stored row and leave the order in memory with its old status.
    ASSERT_TRUE(OrderHeader::setStatus(order.getUid(), q("Settled")));
    ASSERT_TRUE(OrderHeader::setDeliveryStatus(order.getUid(), q("Delivered"), q("42"), q("20250101120000")));
    // Empty texts for the employee and the time mean "not given": the 42 who delivered is still
    // there after the return.
    ASSERT_TRUE(OrderHeader::setDeliveryStatus(order.getUid(), q("Returned"), qelString(), qelString()));
    order.OrderNote = q("later edit");
    // The order in memory holds an older status than the row. The save must write its note and yet
    // not put the old status back.
    ASSERT_TRUE(save(order, order.payments)) << lastMessage;
    EXPECT_EQ(one("SELECT OrderStatus FROM OrderHeader"), "Settled");
    EXPECT_EQ(one("SELECT OrderDeliveryStatus FROM OrderHeader"), "Returned");
    EXPECT_EQ(one("SELECT DeliveredByEmployeeID FROM OrderHeader"), "42");
    EXPECT_EQ(one("SELECT OrderNote FROM OrderHeader"), "later edit");
    // The save also brings the stored status into the model, so the two agree afterwards.
    EXPECT_EQ(order.OrderStatus, q("Settled"));
}

TEST_P(OrderSaveTest, ChecksComeFirstAndAFailedLoadClearsTheModel) {
    OrderHeader order = sale();
    // Seven digits are not a date, and the eight of 20251301 name a thirteenth month; both are
    // refused with the same words.
    order.OrderDate = q("2025011");
    EXPECT_FALSE(save(order, {}));
    EXPECT_EQ(lastMessage, "Invalid Order Date");
    order.OrderDate = q("20251301");
    EXPECT_FALSE(save(order, {}));
    EXPECT_EQ(lastMessage, "Invalid Order Date");
    order.OrderDate = q("20250131");
    order.CustomerID = qelString();
    EXPECT_FALSE(save(order, {}));
    EXPECT_EQ(lastMessage, "CustomerID not set");
    // All the refusals came before the first write, so no order has been stored.
    EXPECT_EQ(count("OrderHeader"), 0);
    order.CustomerID = alice;
    // An empty type and status are not refused; they are stored as DineIn and New.
    order.OrderType = qelString();
    order.OrderStatus = qelString();
    ASSERT_TRUE(save(order, {})) << lastMessage;
    EXPECT_EQ(one("SELECT OrderType || '/' || OrderStatus FROM OrderHeader").empty(), false);
    OrderHeader loaded;
    ASSERT_TRUE(loaded.loadByUid(order.getUid()));
    EXPECT_EQ(loaded.OrderType, q("DineIn"));
    EXPECT_EQ(loaded.OrderStatus, q("New"));
    // The model still holds the order loaded just before. A number that is not found must empty
    // it, or a caller could go on with the wrong order.
    EXPECT_FALSE(loaded.loadByNativeId(q("999999")));
    EXPECT_TRUE(loaded.qeluid.isEmpty());
    EXPECT_EQ(loaded.getLineCount(), 0);
}

TEST_P(OrderSaveTest, LinesComeBackInTheOrderTheyWereWrittenWithTheirAddOns) {
    OrderHeader order;
    order.CustomerID = alice;
    for (int i = 0; i < 60; ++i)
        order.addLine(widget, q("W1"), qelString(), qelString(), q("Line " + std::to_string(i)), 1, 1, qelString(), 0,
                      0, 0, 0, false, qelString(), false, false, qelString(), q("SALE"), qelString());
    order.addAddOn(59, q("last"), 0.5);
    ASSERT_TRUE(save(order, {})) << lastMessage;
    // The second round reads what the first one saved again, so the order of the lines must
    // survive a rewrite too.
    for (int round = 0; round < 2; ++round) {
        OrderHeader loaded;
        ASSERT_TRUE(loaded.loadByUid(order.getUid()));
        ASSERT_EQ(loaded.getLineCount(), 60);
        for (int i = 0; i < 60; ++i) EXPECT_EQ(ascii(loaded.lines[i].Name), "Line " + std::to_string(i));
        ASSERT_EQ(loaded.lines[59].addOns.size(), 1u);
        EXPECT_EQ(loaded.lines[59].AddOnsPricePerUnit, 0.5);
        ASSERT_TRUE(save(loaded, loaded.payments)) << lastMessage;
    }
    // Stock may go below zero: 10 - 60 = -50. The two re-saves have moved nothing further.
    EXPECT_DOUBLE_EQ(stock(widget), -50);
}

TEST_P(OrderSaveTest, ALineStoresItsRatesToSixPlacesAndNoRateAsZero) {
    OrderHeader order;
    order.CustomerID = alice;
    order.addLine(widget, q("W1"), qelString(), qelString(), q("Rope"), 1, 10, qelString(), 8.875, 0, 0, 0, false,
                  qelString(), false, false, qelString(), q("SALE"), qelString());
    ASSERT_TRUE(save(order, {})) << lastMessage;
    // Joins the four stored rates, each followed by a blank, so one comparison shows all of them.
    // A rate that is not set must appear as 0.000000.
    auto stored = [&] {
        std::string texts;
        for (const char* column : {"Tax1RateExact", "Tax2RateExact", "Tax3RateExact", "CommissionRateExact"})
            texts += one(std::string("SELECT ") + column + " FROM OrderDetail") + " ";
        return texts;
    };
    // The 2.5 was not handed to addLine; it is the product's commission rate.
    EXPECT_EQ(stored(), "8.875000 0.000000 0.000000 2.500000 ");
    // Saved again, the line is written with the rates it holds now.
    OrderHeader loaded;
    ASSERT_TRUE(loaded.loadByUid(order.getUid()));
    loaded.lines[0].Tax2Rate = 1.0625;
    ASSERT_TRUE(save(loaded, loaded.payments)) << lastMessage;
    EXPECT_EQ(stored(), "8.875000 1.062500 0.000000 2.500000 ");
}

TEST_P(OrderSaveTest, FractionalQuantitiesAndExactRatesSurviveAReload) {
    OrderHeader order;
    order.CustomerID = alice;
    order.addLine(widget, q("W1"), qelString(), qelString(), q("Rope"), 2.5, 1000, qelString(), 8.875, 0, 0, 0,
                  false, qelString(), false, false, qelString(), q("SALE"), qelString());
    ASSERT_TRUE(save(order, {})) << lastMessage;
    // 2.5 * 1000 = 2500.00 and 8.875 % of it is 221.875, rounded to 221.88. A rate cut to 8.88
    // would give 222.00, so the total shows whether the exact rate was used.
    EXPECT_DOUBLE_EQ(order.OrderTotal, 2721.88);
    EXPECT_DOUBLE_EQ(stock(widget), 7.5);
    OrderHeader loaded;
    ASSERT_TRUE(loaded.loadByUid(order.getUid()));
    EXPECT_DOUBLE_EQ(loaded.lines[0].Tax1Rate, 8.875);
    ASSERT_TRUE(save(loaded, loaded.payments)) << lastMessage;
    // The total after the reload is the same, so the rate came back unrounded and the balance did
    // not shift with the second save.
    EXPECT_DOUBLE_EQ(loaded.OrderTotal, 2721.88);
    EXPECT_DOUBLE_EQ(balance(alice), 2721.88);
}

// Each line's taxes rounded on their own would miss the order's tax by a
// cent; the stored taxes add up to it, the cent on the largest tax of the
// line with the largest tax (the first of lines that tie).
TEST_P(OrderSaveTest, StoredLineTaxesAddUpToTheOrdersTax) {
    struct Line {
        const char* type;
        double price, rate1, rate2;
    };
    // First case: the lines round to 0.08 three times and 0.41, together 0.65, but 8.25 % of 8.00
    // is 0.66, so the 0.41 becomes 0.42. Second case: 0.19 + 0.04 less 0.06 + 0.01 is 0.16, but
    // 7.55 % of 2.00 is 0.15, so the 0.19 becomes 0.18.
    const struct {
        const char* what;
        std::vector<Line> lines;
        const char* stored;
    } cases[] = {
        {"a cent short", {{"SALE", 1, 8.25, 0}, {"SALE", 1, 8.25, 0}, {"SALE", 1, 8.25, 0}, {"SALE", 5, 8.25, 0}},
         "0.08+0.00 0.08+0.00 0.08+0.00 0.42+0.00"},
        {"a cent over, two rates, a return", {{"SALE", 3, 6.25, 1.3}, {"RETURN", 1, 6.25, 1.3}},
         "0.18+0.04 0.06+0.01"},
        {"three equal lines: the first of them takes the cent",
         {{"SALE", 1, 8.25, 0}, {"SALE", 1, 8.25, 0}, {"SALE", 1, 8.25, 0}},
         "0.09+0.00 0.08+0.00 0.08+0.00"},
        {"the return has the largest tax", {{"SALE", 1, 8.25, 0}, {"SALE", 1, 8.25, 0}, {"SALE", 1, 8.25, 0},
                                            {"RETURN", 4, 8.25, 0}},
         "0.08+0.00 0.08+0.00 0.08+0.00 0.32+0.00"},
    };
    // In the last case the lines give 0.24 less 0.33, which is -0.09, while the order's tax is
    // 8.25 % of -1.00, rounded to -0.08. The missing cent is added by lowering the return's tax to
    // 0.32, because a return counts against the sum.
    for (const auto& c : cases) {
        OrderHeader order;
        order.CustomerID = alice;
        for (const Line& l : c.lines)
            order.addLine(widget, q("W1"), qelString(), qelString(), q("Widget"), 1, l.price, qelString(), l.rate1,
                          l.rate2, 0, 0, false, qelString(), false, false, qelString(), q(l.type), qelString());
        ASSERT_TRUE(save(order, {})) << lastMessage;
        OrderHeader loaded;
        ASSERT_TRUE(loaded.loadByUid(order.getUid()));
        std::string stored;
        int64_t sum = 0;
        for (const OrderDetail& line : loaded.lines) {
            EXPECT_EQ(line.Tax3Amount, 0.0);
            stored += (stored.empty() ? "" : " ") + qelString::fromDouble(line.Tax1Amount, 2).toUtf8() + "+" +
                      qelString::fromDouble(line.Tax2Amount, 2).toUtf8();
            // The amounts are doubles, so they are turned into whole cents before adding; a sum of
            // fractions could miss by a tiny part and fail the comparison.
            const int64_t cents = std::llround(line.Tax1Amount * 100) + std::llround(line.Tax2Amount * 100);
            // A return stores its tax as a positive amount, so its sign has to be applied here.
            sum += line.isReturn() ? -cents : cents;
        }
        EXPECT_EQ(stored, c.stored) << c.what;
        EXPECT_EQ(sum, std::llround(loaded.totals().tax * 100)) << c.what;
    }
}

TEST_P(OrderSaveTest, AFailureAtAnyStepLeavesTheDatabaseAsItWas) {
    OrderHeader saved = sale();
    ASSERT_TRUE(save(saved, {tender("Cash", 50), tender("Cash", 10)})) << lastMessage;
    // The re-save: one line less, a line more, a payment removed and one added.
    OrderHeader change = saved;
    // Index 1 is the camera's line, so the re-save must also release a serial part, and the added
    // return brings widgets back into stock.
    change.lines.erase(change.lines.begin() + 1);
    change.addLine(widget, q("W1"), qelString(), qelString(), q("More"), 4, 3, qelString(), 8, 0, 0, 0, false,
                   qelString(), false, false, qelString(), q("RETURN"), qelString());
    // The list keeps the 50.00, leaves out the 10.00 and adds a check, so the save has to keep,
    // delete and insert payments in one go.
    std::vector<OrderPayment> payments{saved.payments[0], tender("Check", 5, "1001")};
    OrderHeader fresh = sale();
    // The same loop runs over a re-save and over a first save, whose steps differ.
    for (OrderHeader* model : {&change, &fresh}) {
        std::vector<OrderPayment> list = model == &change ? payments : std::vector<OrderPayment>{tender("Cash", 9)};
        int step = 1;
        for (;; ++step) {
            std::string before = snapshot();
            // Every attempt works on a new copy, so whatever a failed save did to its model does
            // not reach the next step.
            OrderHeader attempt = *model;
            // The fault is set one step further each time. Once the number is past the last step
            // nothing fails, the save succeeds and the loop ends.
            SaveFaults::failAt(step);
            bool ok = save(attempt, list);
            SaveFaults::disarm();
            if (ok) break;
            ASSERT_EQ(snapshot(), before) << "step " << step;
            // A first save that failed must not leave the order with a key, or the next save would
            // take it for an order already stored.
            ASSERT_EQ(ascii(attempt.qeluid), ascii(model->qeluid));
        }
        // Guards the loop itself: if no fault ever fired, the first attempt would succeed and none
        // of the comparisons would have run.
        EXPECT_GT(step, 12);
    }
    EXPECT_EQ(count("OrderHeader"), 2);
}

// The order's values as its save writes them, with its lines', their
// add-ons' and every key.
std::string written(const OrderHeader& order) {
    std::string out = ascii(order.qeluid) + "|" + ascii(order.NativeID);
    auto add = [&out](const std::vector<FieldValue>& values) {
        for (const FieldValue& f : values) out += "|" + f.value.toUtf8();
    };
    add(OrderHeader::table().values(order, true));
    for (const OrderDetail& line : order.lines) {
        out += ";" + ascii(line.qeluid);
        add(OrderDetail::table().values(line, true));
        for (const OrderDetailAddOn& addOn : line.addOns) add(OrderDetailAddOn::table().values(addOn, true));
    }
    // Payments enter by their number only; that is enough to notice a payment left in the order by
    // a failed save.
    return out + ";" + std::to_string(order.payments.size());
}

TEST_P(OrderSaveTest, ASaleThatFailsAtAnyStepLeavesItsOrderAsItWas) {
    OrderHeader order = sale();
    const std::string before = written(order);
    qelString message;
    int step = 1;
    for (;; ++step) {
        // Unlike the test above, the same order goes into every attempt without a copy. The store
        // itself must undo what it changed, for a cashier who tries again uses that very order.
        SaveFaults::failAt(step);
        const bool stored = SaleStore::store(order, {tender("Cash", 134.84)}, true, 0.0, message);
        SaveFaults::disarm();
        if (stored) break;
        ASSERT_EQ(written(order), before) << "step " << step;
    }
    EXPECT_GT(step, 5);
    // The successful store does change the order, which shows that written() would have noticed a
    // change in the failed ones.
    EXPECT_NE(written(order), before);
    EXPECT_EQ(ascii(order.OrderStatus), "Settled");
    EXPECT_EQ(count("OrderHeader"), 1);
}

// Whichever way an order is saved, a card charge no row records yet gets
// its row before the save's transaction.
TEST_P(OrderSaveTest, ACardAuthorisationOutlivesAFailedSave) {
    OrderHeader order = sale();
    OrderPayment card = gatewayCard("TX-1001", "AUTH_ONLY");
    // The fault strikes after the row for the card charge was committed. Rolling the order back
    // cannot undo a charge at the gateway, so that row has to outlast the rollback.
    SaveFaults::failAt(3);
    EXPECT_FALSE(save(order, {card}));
    SaveFaults::disarm();
    std::vector<PaymentAuthorization> pending;
    ASSERT_TRUE(PaymentAuthorization::loadPending(pending));
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].GatewayTransactionID, q("TX-1001"));
    // The last four digits and the brand are worked out from the card number, as gatewayCard sets
    // neither.
    EXPECT_EQ(pending[0].CardLastFour, q("1111"));
    EXPECT_EQ(pending[0].CardBrand, q("Visa"));
    // The second try carries the same gateway transaction. It has to find the row left by the
    // first and tie it to the payment, so there is still one row and none pending.
    ASSERT_TRUE(save(order, {card})) << lastMessage;
    ASSERT_TRUE(PaymentAuthorization::loadPending(pending));
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(count("PaymentAuthorization"), 1);
    EXPECT_EQ(one("SELECT OrderPaymentID FROM PaymentAuthorization"), ascii(order.payments[0].qeluid));
    // In the order the whole number has been replaced by its last four digits.
    EXPECT_EQ(order.payments[0].PaymentReferenceNo, q("1111"));
    EXPECT_EQ(order.payments[0].CardBrand, q("Visa"));
}

TEST_P(OrderSaveTest, ACardAuthorisationOutlivesAFailedSaleStore) {
    OrderHeader order = sale();
    OrderPayment card = gatewayCard("TX-1003", "AUTH_CAPTURE");
    qelString message;
    SaveFaults::failAt(3);
    EXPECT_FALSE(SaleStore::store(order, {card}, true, 0.0, message));
    SaveFaults::disarm();
    std::vector<PaymentAuthorization> pending;
    ASSERT_TRUE(PaymentAuthorization::loadPending(pending));
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].GatewayTransactionID, q("TX-1003"));
    // The charge is on record although no order is, so it can still be found and dealt with.
    EXPECT_EQ(count("OrderHeader"), 0);
}

// The payment screen keeps a card's authorisation when the gateway approves
// it; the sale's save, one whole transaction, then finds it kept.
TEST_P(OrderSaveTest, ASaleStoresACardTheGatewayApprovedBeforeTheSave) {
    OrderHeader order = sale();
    OrderPayment card = gatewayCard("TX-2002", "AUTH_CAPTURE");
    qelString message;
    // The row is there before the store begins; the store must accept it and link it to the
    // payment it writes.
    ASSERT_TRUE(PaymentAuthorization::recordPending(card, alice, message)) << ascii(message);
    ASSERT_TRUE(SaleStore::store(order, {card}, true, 0.0, message)) << ascii(message);
    EXPECT_EQ(one("SELECT OrderStatus FROM OrderHeader"), "Settled");
    EXPECT_EQ(one("SELECT OrderPaymentID FROM PaymentAuthorization"), ascii(order.payments[0].qeluid));
}

// Each statement as it ran.
int traceStatement(unsigned type, void* context, void* statement, void*) {
    if (type == SQLITE_TRACE_STMT)
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement)))
            static_cast<std::vector<std::string>*>(context)->emplace_back(sql);
    return 0;
}

// The statements the database ran while run ran.
std::vector<std::string> statementsOf(qelDatabase& db, const std::function<void()>& run) {
    std::vector<std::string> statements;
    sqlite3* handle = static_cast<sqlite3*>(db.GetNativeHandle());
    // The trace belongs to this connection, so statements of other connections are not recorded.
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, traceStatement, &statements);
    run();
    // The trace must end before the function returns, because the callback holds a pointer to the
    // local vector.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return statements;
}

// A charge the payment screen recorded is asked for its row once: the
// sale's save only marks the row as the order's.
TEST_P(OrderSaveTest, ASaleDoesNotAskAgainForTheRowOfACardItsChargeRecorded) {
    if (GetParam() != rectest::Backend::SQLite) GTEST_SKIP() << "traces the SQLite statements";
    OrderHeader order = sale();
    OrderPayment card = gatewayCard("TX-2003", "AUTH_CAPTURE");
    qelString message;
    ASSERT_TRUE(PaymentAuthorization::recordPending(card, alice, message)) << ascii(message);
    // Tells the save that the row for this charge exists, so no query is needed to find that out.
    card.ChargeRecorded = true;
    bool stored = false;
    const std::vector<std::string> statements =
        statementsOf(db(), [&] { stored = SaleStore::store(order, {card}, true, 0.0, message); });
    // Checked before the statements are searched: a sale that stopped early would have run few of
    // them and the loop would pass without proving anything.
    ASSERT_TRUE(stored) << ascii(message);
    for (const std::string& sql : statements)
        EXPECT_FALSE(sql.starts_with("SELECT") && sql.find("FROM \"PaymentAuthorization\"") != std::string::npos)
            << sql;
    EXPECT_EQ(one("SELECT OrderPaymentID FROM PaymentAuthorization"), ascii(order.payments[0].qeluid));
}

// A sale reads the customer, the products and the payment method before it
// takes the write lock, which it then holds for its writes alone; what it
// read still goes into its rows.
// Stores the sale in cash and gives how many of its lookups (the customer,
// the products, the payment method) it read inside its transaction.
int lookupsInsideTheSave(OrderHeader order, qelDatabase& db) {
    qelString message;
    bool stored = false;
    const std::vector<std::string> statements =
        statementsOf(db, [&] { stored = SaleStore::store(order, {tender("Cash", 134.84)}, true, 0.0, message); });
    // A failed sale gives -1, which no caller can mistake for a number of lookups.
    if (!stored) return -1;
    bool inside = false;
    int read = 0;
    for (const std::string& sql : statements) {
        // The statements are walked in the order they ran, and the reads between BEGIN and COMMIT
        // are those made while the transaction was open.
        if (sql.starts_with("BEGIN")) inside = true;
        if (sql.starts_with("COMMIT")) inside = false;
        if (!inside || !sql.starts_with("SELECT")) continue;
        // The closing quote is part of the name searched for, so a read of "ProductPart" is not
        // counted as one of "Product".
        for (const char* table : {"\"Customer\"", "\"Product\"", "\"PaymentMethod\""})
            if (sql.find(std::string("FROM ") + table) != std::string::npos) ++read;
    }
    return read;
}

// While another till writes, a sale reads what it looks up before it takes
// the write lock, so that the others wait for its writes alone; a lone till
// reads inside its transaction, where the reads cost least. Either way the
// sale stores what it looked up.
TEST_P(OrderSaveTest, ASaleLooksUpWhatItNeedsBeforeTakingTheWriteLockWhileAnotherTillWrites) {
    if (GetParam() != rectest::Backend::SQLite) GTEST_SKIP() << "traces the SQLite statements";
    qelDatabase other;
    ASSERT_EQ(other.Connect(db().GetDatabasePath(), qelString(), qelString(), 0, qelString(), qelString(), 0), 1);
    // The update changes no value, yet its commit is a write by another connection, which is what
    // makes the next sale read its lookups ahead.
    ASSERT_TRUE(other.BeginTransaction() && other.ExecuteSql(q("UPDATE Product SET Name = Name")) &&
                other.CommitTransaction());
    EXPECT_EQ(lookupsInsideTheSave(sale(), db()), 0);
    expectTheSaleStored();
}

TEST_P(OrderSaveTest, ALoneTillLooksUpWhatItNeedsInsideItsTransaction) {
    if (GetParam() != rectest::Backend::SQLite) GTEST_SKIP() << "traces the SQLite statements";
    // One read for each of the three tables, although the sale has two products.
    EXPECT_EQ(lookupsInsideTheSave(sale(), db()), 3);
    expectTheSaleStored();
}

// A till keeps the method names it read between its sales; each payment
// still takes the name as the methods stand: renamed by another till, by
// this one, or by this one in a transaction taken back.
TEST_P(OrderSaveTest, APaymentNamesItsMethodAsTheMethodsStandAfterEveryChange) {
    // Sells one widget for 10.00 in cash and gives back the method name in that sale's payment. A
    // failed sale gives its message instead, which then appears in the comparison.
    auto nameStored = [&] {
        OrderHeader order;
        order.CustomerID = alice;
        order.addLine(widget, q("W1"), qelString(), qelString(), q("Widget"), 1, 10, qelString(), 0, 0, 0, 0, false,
                      qelString(), false, false, qelString(), q("SALE"), qelString());
        qelString message;
        if (!SaleStore::store(order, {tender("Cash", 10)}, true, 0.0, message)) return "not stored: " + ascii(message);
        return one("SELECT PaymentMethodName FROM OrderPayment WHERE OrderID = ?", {qelSqlValue(order.qeluid)});
    };
    auto rename = [](const char* name, qelString& message) {
        PaymentMethod cash;
        if (!cash.loadByPaymentType(q("Cash"))) return false;
        cash.Name = q(name);
        return cash.save(message);
    };
    ASSERT_EQ(nameStored(), "Cash");
    // The second sale runs with the name already read by the first, so the changes that follow
    // meet a name that is being kept.
    ASSERT_EQ(nameStored(), "Cash");
    qelDatabase other;
    ASSERT_TRUE(connectAgain(other));
    // This goes through a second connection in plain SQL, so nothing in this program is told of
    // the change.
    ASSERT_TRUE(other.ExecuteSql(q("UPDATE PaymentMethod SET Name = 'Till Cash' WHERE PaymentType = 'Cash'")));
    EXPECT_EQ(nameStored(), "Till Cash");
    qelString message;
    ASSERT_TRUE(rename("Drawer", message)) << ascii(message);
    EXPECT_EQ(nameStored(), "Drawer");
    {
        // The object leaves its scope without a commit, and that takes the renaming back.
        RecordTransaction takenBack;
        ASSERT_TRUE(takenBack.begun(message)) << ascii(message);
        ASSERT_TRUE(rename("Float", message)) << ascii(message);
        // Inside the open transaction the new name must already be seen, although it is never
        // committed.
        EXPECT_EQ(ascii(SaleLookups::paymentMethodName(q("Cash"))), "Float");
    }
    // The name read during the transaction must not be kept beyond it: the payment has to say
    // "Drawer" again and not "Float".
    EXPECT_EQ(nameStored(), "Drawer");
}

TEST_P(OrderSaveTest, FulfilmentRecordsShipmentsAndTheOrderMovesTheStock) {
    // The switch sits in an object shared by the whole program, so it is turned off again below
    // for the tests that follow.
    App_Software::getInstance().setFulfillmentEnabled(1);
    OrderHeader order = sale();
    order.lines[0].ShippedQuantity = 0;
    order.lines[1].ShippedQuantity = 0;
    ASSERT_TRUE(save(order, {})) << lastMessage;
    // Two widgets are ordered but none shipped, and with fulfilment on it is the shipped quantity
    // that leaves the stock.
    EXPECT_DOUBLE_EQ(stock(widget), 10);
    qelString message;
    ASSERT_TRUE(order.setLineShippedQuantity(0, 2, message));
    OrderFullfilment shipment;
    shipment.ProductID = widget;
    shipment.Quantity = 2;
    std::vector<OrderFullfilment> rows{shipment};
    ASSERT_TRUE(order.saveFulfilment(rows, message)) << ascii(message);
    App_Software::getInstance().setFulfillmentEnabled(0);
    // Two shipped widgets leave the stock once. If the shipment's row moved stock as well as the
    // order, 6 would be left.
    EXPECT_DOUBLE_EQ(stock(widget), 8);
    EXPECT_EQ(count("OrderFullfilment", "OrderID = ?", {qelSqlValue(order.qeluid)}), 1);
    EXPECT_EQ(one("SELECT EmployeeID FROM OrderFullfilment"), "7");
}

TEST_P(OrderSaveTest, ALineFromAProductTakesTheRatesInForce) {
    // The first rate ended in 2023 and the second has no end date, so the second is the one in
    // force.
    salestest::insertRow("TaxRate", {{"TaxEffectiveDate", "20200101"}, {"TaxEndDate", "20231231"}, {"Tax1Rate", "5"}});
    salestest::insertRow("TaxRate", {{"TaxEffectiveDate", "20240101"}, {"Tax1Rate", "8.25"}, {"Tax2Rate", "1"}});
    Product item;
    ASSERT_TRUE(item.loadByUid(widget));
    OrderDetail line;
    line.initFromProduct(item, 2, 0.5, 10, false);
    EXPECT_EQ(line.ProductID, widget);
    EXPECT_EQ(line.ItemType, q("SALE"));
    EXPECT_DOUBLE_EQ(line.UnitPrice, 10);
    EXPECT_DOUBLE_EQ(line.ShippedQuantity, 2);
    EXPECT_DOUBLE_EQ(line.Tax1Rate, 8.25);
    EXPECT_DOUBLE_EQ(line.Tax2Rate, 1);
    // Two units at 10.00 with 0.50 of add-ons each make 21.00. The line's tax is not yet rounded
    // to cents, hence the comparison with a tolerance.
    EXPECT_NEAR(line.Tax1Amount, 21 * 0.0825, 1e-9);
    item.VATIncluded = 1;
    item.VATAmount = 1.5;
    // The same line is filled again, so the rates of the first call have to be overwritten. With
    // VAT in the price the rate is 0 and the tax is the amount per unit times the quantity: 1.50 *
    // 2 = 3.
    line.initFromProduct(item, 2, 0, 0, false);
    EXPECT_DOUBLE_EQ(line.Tax1Rate, 0);
    EXPECT_DOUBLE_EQ(line.VATAmountPerUnit, 1.5);
    EXPECT_DOUBLE_EQ(line.Tax1Amount, 3);
}

// A certificate listed before the cash of the same sale: the cash is
// written with the order's own rows and the certificate last, under its
// lock; each payment keeps its own row, in the order they were listed.
TEST_P(OrderSaveTest, ACertificateListedBeforeCashKeepsEachPaymentsOwnRow) {
    GiftCertificate certificate;
    ASSERT_TRUE(issueCertificate("GC-1111-2222-3333", certificate));
    OrderHeader order = sale();
    ASSERT_TRUE(save(order, {tender("GiftCard", 30, "GC-1111-2222-3333"), tender("Cash", 104.84)})) << lastMessage;
    // The cash is written before the certificate, but the list in the order keeps the sequence in
    // which the payments were handed in.
    ASSERT_EQ(order.payments.size(), 2u);
    EXPECT_EQ(ascii(order.payments[0].PaymentType), "GiftCard");
    EXPECT_DOUBLE_EQ(order.payments[0].PaymentAmount, 30);
    EXPECT_EQ(ascii(order.payments[1].PaymentType), "Cash");
    EXPECT_DOUBLE_EQ(order.payments[1].PaymentAmount, 104.84);
    EXPECT_EQ(count("OrderPayment", "OrderID = ? AND PaymentMethodName = 'Cash' AND PaymentAmount = 104.84",
                    {qelSqlValue(order.qeluid)}),
              1);
    double used = 0;
    ASSERT_TRUE(certificate.getAmountUsed(used));
    // Exactly the 30.00 of this sale is drawn from the certificate, and together with 104.84 in
    // cash the order is paid in full.
    EXPECT_DOUBLE_EQ(used, 30);
    EXPECT_DOUBLE_EQ(balance(alice), 0);
}

TEST_P(OrderSaveTest, TheDatabaseFileHoldsNoCardOrCertificateNumber) {
    if (GetParam() != rectest::Backend::SQLite) GTEST_SKIP() << "reads the SQLite file";
    GiftCertificate certificate;
    ASSERT_TRUE(issueCertificate("GC-5555-6666-7777", certificate));
    OrderHeader order = sale();
    OrderPayment card = tender("CreditCard", 80, "4111 1111 1111 1111");
    card.CardExpirationDate = q("0931");
    card.CardSecurityCode = q("737");
    card.CardholderName = q("Carla Holder");
    card.GatewayTransactionID = q("TX-9");
    ASSERT_TRUE(save(order, {card, tender("GiftCard", 54.84, "GC-5555-6666-7777")})) << lastMessage;
    double used = 0;
    ASSERT_TRUE(certificate.getAmountUsed(used));
    EXPECT_DOUBLE_EQ(used, 54.84);
    // A certificate that has paid for something cannot be removed, since a payment refers to it.
    EXPECT_FALSE(GiftCertificate::removeIfUnused(certificate.getUid()));
    // The database is closed first, so that what it still holds in memory or in its log is written
    // out before the files are read.
    scratch.db.Close();
    std::string bytes;
    // Every file in the folder is read, not just the main one, because a journal or log beside it
    // could hold the same texts.
    for (const auto& entry : std::filesystem::directory_iterator(scratch.folder.path)) {
        std::ifstream in(entry.path(), std::ios::binary);
        bytes += std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Makes sure that real contents were read; in an empty folder no number would be found either.
    ASSERT_GT(bytes.size(), 4096u);
    // Builds the text with a zero byte after each character, which is how plain letters look in
    // little-endian UTF-16, so a number stored in that form is found too.
    auto wide = [](const std::string& s) {
        std::string w;
        for (char c : s) w += std::string{c, '\0'};
        return w;
    };
    for (const char* secret : {"4111111111111111", "4111 1111 1111 1111", "GC-5555-6666-7777", "Carla Holder"}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
        EXPECT_EQ(bytes.find(wide(secret)), std::string::npos) << secret;
    }
}

RECORDS_TEST_BACKENDS(OrderSaveTest);

}  // namespace
