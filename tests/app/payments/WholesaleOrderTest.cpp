// A saved wholesale order paid in parts, through the real payment screens:
// a new tender by a method already on the order is a payment of its own,
// and the payments saved before keep their rows, their days and the
// customer's balance as they were; Print prints the order as it stands.

#include "app/payments/App_OrderPaymentsDialog.h"
#include "app/payments/App_PaymentDialog.h"
#include "app/payments/App_SalePayments.h"
#include "foundation/App_Software.h"
#include "foundation/qelDateTime.h"
#include "records/AccountPayment.h"
#include "records/OrderHeader.h"
#include "records/PaymentMethod.h"
#include "records/SaleStore.h"
#include "tests/app/payments/OpenShift.h"
#include "tests/app/payments/SplitTenderTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "tests/app/sales/SaleScreenTestSupport.h"

namespace {

using namespace saletest;

class WholesaleOrderTest : public SaleScreenTest {
protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        App_Software::getInstance().setEdition(u"QoWholesale");
        installSalePayments(&screens);
        paymentstest::openCashierShift();
        for (const char16_t* type : {u"Cash", u"Check"}) {
            PaymentMethod m;
            m.Name = type;
            m.PaymentType = type;
            qelString message;
            ASSERT_TRUE(m.save(message)) << ascii(message);
        }
        customer = addCustomer(u"Dana", u"Whitfield");
        // 497.78 + 8 % tax: 537.60.
        OrderHeader order = orderOfOne(addProduct(u"OAK-1", u"Oak Bench", 497.78), customer);
        PaymentEntry check;
        check.PaymentType = u"Check";
        check.PaymentReferenceNo = u"1001";
        check.PaymentAmount = 200;
        qelString message;
        ASSERT_TRUE(order.save(std::vector<PaymentEntry>{check}, true, message)) << ascii(message);
        key = order.getUid();
        // The check was taken on an earlier day.
        ASSERT_TRUE(qelRecordStore::execute(u"UPDATE OrderPayment SET PaymentDate = '20261201'", {}, message));
    }
    void TearDown() override {
        configureEdition();
        SaleScreenTest::TearDown();
    }
    // The stored order on the screen; each amount a cash installment taken
    // by a double click on the Cash row of "Pay/Save".
    void payInCash(std::vector<const char16_t*> amounts, bool settle = false) {
        App_SaleDialog screen{qelString()};
        run([&] {
            answer<App_SaleDialog>([&](App_SaleDialog& d) {
                for (const char16_t* amount : amounts) {
                    answer<App_OrderPaymentsDialog>([&, amount](App_OrderPaymentsDialog& p) {
                        answer<App_PaymentDialog>([amount](App_PaymentDialog& e) {
                            retype(e, e.amountField, amount);
                            clickOn(e, e.saveButton);
                        });
                        paymentstest::doubleClickRow(p, paymentstest::rowOfType(p, "Cash"));
                        shownRows.push_back(p.grid.getRowCount());
                        remaining.push_back(ascii(p.remainingValue.getText()));
                        clickOn(p, p.saveButton);
                    });
                    press(d, App_SaleDialog::PayCommand);
                }
                if (settle) {
                    answerBox(1);
                    press(d, App_SaleDialog::SettleCommand);
                }
                if (isOpen(d)) d.closeWithResult(0);
            });
            screen.showOrder(&host, key);
        });
    }
    // The order's payments: "number type amount day", oldest first.
    std::vector<std::string> stored() {
        std::vector<OrderPayment> rows;
        OrderPayment::loadAllForOrder(key, rows);
        std::vector<std::string> out;
        for (const OrderPayment& p : rows)
            out.push_back(ascii(p.getNativeId() + u" " + p.PaymentType + u" " +
                                qelString::fromDouble(p.PaymentAmount, 2) + u" " + p.PaymentDate));
        return out;
    }
    // A cash payment on account of the customer; where it went.
    std::vector<AccountPayment::Applied> payOnAccount(double amount) {
        OrderPayment onAccount;
        onAccount.PaymentType = u"Cash";
        onAccount.PaymentAmount = amount;
        onAccount.CustomerID = customer;
        std::vector<AccountPayment::Applied> applied;
        qelString message;
        EXPECT_TRUE(AccountPayment::save(onAccount, qelString(), applied, message)) << ascii(message);
        return applied;
    }
    double balance() {
        Customer c;
        EXPECT_TRUE(c.loadByUid(customer));
        return c.Balance;
    }

    App_SalePayments screens;
    qelString customer, key;
    std::vector<int64_t> shownRows;
    std::vector<std::string> remaining;
};

TEST_F(WholesaleOrderTest, ANewTenderByAMethodOnTheOrderIsAPaymentOfItsOwn) {
    const std::vector<std::string> first = stored();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(balance(), 337.60, 0.001);
    qelString today;
    getTodayDate(today);
    payInCash({u"150.00"});
    const std::vector<std::string> second = stored();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], first[0]) << "the check keeps its row and its day";
    payInCash({u"37.60"});
    const std::vector<std::string> third = stored();
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[1], second[1]) << "the first cash installment is not replaced";
    EXPECT_EQ(third[2].substr(third[2].find(' ')), " Cash 37.60 " + ascii(today));
    EXPECT_EQ(remaining, (std::vector<std::string>{"187.60", "150.00"}));
    EXPECT_EQ(shownRows, (std::vector<int64_t>{2, 3})) << "the second cash installment on a row of its own";
    EXPECT_NEAR(balance(), 150.00, 0.001) << "each installment moves the balance by its own amount";
    payInCash({u"150.00"}, true);
    EXPECT_EQ(stored().size(), 4u);
    EXPECT_NEAR(balance(), 0.0, 0.001);
    OrderHeader order;
    ASSERT_TRUE(order.loadByUid(key));
    EXPECT_EQ(ascii(order.OrderStatus), "Settled") << "paid in full, the order settles";
    EXPECT_NEAR(order.PaymentsTotal, 537.60, 0.001);
}

// A payment on account reaches the order, so that what is left is all that
// Settle Order asks for.
TEST_F(WholesaleOrderTest, APaymentOnAccountCountsOnTheOrderAndThePaidOrderSettles) {
    payOnAccount(150);
    payInCash({u"187.60"}, true);
    EXPECT_EQ(remaining, (std::vector<std::string>{"0.00"}));
    EXPECT_EQ(stored().size(), 3u);
    OrderHeader order;
    ASSERT_TRUE(order.loadByUid(key));
    EXPECT_EQ(ascii(order.OrderStatus), "Settled");
    EXPECT_NEAR(balance(), 0.0, 0.001) << "the money was taken once";
}

// Money kept on account reaches the invoices made later, oldest first, as
// a payment on account does: the next order saved owing takes it, a row
// split keeping its day, employee and time on both parts (the shift that
// took the cash counts it once), and the balance moves only by the order.
TEST_F(WholesaleOrderTest, MoneyKeptOnAccountReachesTheNextInvoice) {
    const std::vector<AccountPayment::Applied> applied = payOnAccount(400);
    qelString message;
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_NEAR(applied[1].amount, 62.40, 0.001) << "kept on account";
    ASSERT_TRUE(qelRecordStore::execute(
        u"UPDATE OrderPayment SET updatedatetime = '20261201093000000', EmployeeID = 'clerk-7' WHERE OrderID = ''", {},
        message));
    EXPECT_NEAR(balance(), -62.40, 0.001);
    // 45.00 + 8 % tax: 48.60, of which the credit pays all.
    OrderHeader next = orderOfOne(addProduct(u"PEG-1", u"Coat Pegs", 45.00), customer);
    ASSERT_TRUE(SaleStore::store(next, {}, false, 0.0, message)) << ascii(message);
    EXPECT_EQ(scalar("SELECT PaymentAmount || ' ' || EmployeeID || ' ' || updatedatetime FROM OrderPayment WHERE "
                     "OrderID = ?",
                     {qelSqlValue(next.getUid())}),
              "48.6 clerk-7 20261201093000000");
    EXPECT_EQ(scalar("SELECT PaymentAmount || ' ' || updatedatetime FROM OrderPayment WHERE OrderID = ''"),
              "13.8 20261201093000000");
    EXPECT_NEAR(balance(), -13.80, 0.001) << "the new order's 48.60 less the credit it took: nothing owed";
    // The order the save returns holds the payment it took, as stored.
    ASSERT_EQ(next.payments.size(), 1u);
    EXPECT_NEAR(next.PaymentsTotal, 48.60, 0.001);
    EXPECT_DOUBLE_EQ(next.balance().due, 0.0);
    // The next takes the rest and is owed what the credit did not cover.
    OrderHeader third = orderOfOne(addProduct(u"PEG-2", u"Hat Pegs", 20.00), customer);
    ASSERT_TRUE(SaleStore::store(third, {}, false, 0.0, message)) << ascii(message);
    EXPECT_EQ(scalar("SELECT SUM(PaymentAmount) FROM OrderPayment WHERE OrderID = ?", {qelSqlValue(third.getUid())}),
              "13.8");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment WHERE OrderID = ''"), "0");
    EXPECT_NEAR(balance(), 7.80, 0.001);
    EXPECT_DOUBLE_EQ(third.balance().due, 7.80);
}

TEST_F(WholesaleOrderTest, PrintOnTheSavedOrderPrintsWhatIsPaidAndWhatIsOwed) {
    const std::string receipt = outputPath("wholesale-invoice.pdf");
    App_SaleDialog screen{qelString()};
    run([&] {
        answer<App_SaleDialog>([&](App_SaleDialog& d) {
            EXPECT_TRUE(d.editable) << "the order still takes payments and changes";
            answerPrintToFile(receipt);
            press(d, App_SaleDialog::PrintCommand);
            d.closeWithResult(0);
        });
        screen.showOrder(&host, key);
    });
    const std::string text = pdfText(receipt);
    EXPECT_EQ(lineOf(text, "Total:"), "Total: 537.60") << text;
    EXPECT_EQ(lineOf(text, "Check:"), "Check: 200.00");
    EXPECT_EQ(lineOf(text, "Balance:"), "Balance: 337.60");
}

}  // namespace
