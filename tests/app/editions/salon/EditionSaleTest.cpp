// A sale through the sale screen in every edition that has one: rung up by
// SKU (the restaurant by its menu), paid in cash beyond its total, stored
// settled with its payment and the change refund; the wholesale edition
// gives no change, it keeps the excess on the customer's account. It lives
// with the salon's tests, whose Checkout is the last screen it needs.

#include <cmath>
#include <map>

#include "foundation/App_Software.h"
#include "tests/app/editions/salon/SalonTestSupport.h"

namespace {

using namespace salontest;

struct EditionSale {
    const char16_t* edition;
    const char16_t* sku;
    // How the sale is opened, rung up and paid: the restaurant's screen has
    // its menu where the others have the SKU entry line.
    enum Way { SaleScreen, PayThenSettle, Menu, Checkout } way;
};

const EditionSale kSales[] = {
    {u"QoRetail", u"ED-RETAIL", EditionSale::SaleScreen},
    {u"QoWholesale", u"ED-WHOLESALE", EditionSale::PayThenSettle},
    {u"QoJewelry", u"ED-JEWELRY", EditionSale::SaleScreen},
    {u"QoRental", u"ED-RENTAL", EditionSale::SaleScreen},
    {u"QoCellular", u"ED-CELLULAR", EditionSale::SaleScreen},
    {u"QoRestaurant", u"ED-RESTAURANT", EditionSale::Menu},
    {u"QoSalon", u"ED-SALON", EditionSale::Checkout},
    {u"QoGasStation", u"ED-GAS", EditionSale::SaleScreen},
};

class EditionSaleTest : public SalonBookTest {
protected:
    void TearDown() override {
        App_Software::getInstance().setRentalEdition();
        SalonBookTest::TearDown();
    }
    // Inside the sale screen: the SKU scanned (or its dish chosen from the
    // menu), the total paid with the next whole amount plus 5.00 in cash,
    // the change acknowledged and the receipt declined.
    void ringUpAndPay(App_SaleDialog& d, const EditionSale& sale) {
        if (sale.way == EditionSale::Menu) {
            orderDish(d, sale.sku);
            answerPrintToFile(outputPath("kitchen.pdf"));
        } else {
            scan(d, sale.sku);
        }
        const double total = cartTotal(d);
        tender.tenders = {std::ceil(total) + 5.0};
        paid[sale.sku] = {total, tender.tenders[0]};
        answerBoxSaying(u"Change amount = ", 0);
        answerBoxSaying(u"Print receipt now?", noButton);
        // A settle refused says why.
        if (sale.way == EditionSale::PayThenSettle) answerBoxSaying(u"You must pay", 0);
        press(d, App_SaleDialog::PayCommand);
        if (sale.way == EditionSale::PayThenSettle && isOpen(d)) press(d, App_SaleDialog::SettleCommand);
    }
    void sell(const EditionSale& sale) {
        ASSERT_TRUE(App_Software::getInstance().setEdition(sale.edition));
        if (sale.way == EditionSale::Checkout) {
            qelString key, message;
            ASSERT_TRUE(salon::insertAppointment(dateIn(0), ann, customer, u"Cora", cut, u"Cut", qelString(),
                                                 qelString(), 10, 0, 10, 30, qelString(), key, message))
                << ascii(message);
            App_Dashboard_Salon dash;
            runDashboard(dash, [&] {
                answer<App_SaleDialog>([&](App_SaleDialog& d) { ringUpAndPay(d, sale); });
                EXPECT_EQ(dash.checkout(key, customer), 1);
            });
            return;
        }
        App_SaleDialog screen{qelString()};
        runNewOrder(
            screen,
            [&](App_SaleDialog& d) {
                ringUpAndPay(d, sale);
                if (isOpen(d)) d.closeWithResult(0);
            },
            customer);
    }
    // The order that holds the SKU: its status, payments and refunds.
    std::string stored(const char16_t* sku) {
        const qelSqlParams k{qelSqlValue(qelString(sku))};
        const std::string order = "(SELECT OrderID FROM OrderDetail WHERE Sku = ?)";
        return scalar("SELECT OrderStatus || ' ' || printf('%.2f', OrderTotal) FROM OrderHeader WHERE qeluid = " +
                          order,
                      k) +
               " paid " +
               scalar("SELECT GROUP_CONCAT(PaymentType || ' ' || printf('%.2f', PaymentAmount)) FROM OrderPayment "
                      "WHERE OrderID = " + order,
                      k) +
               " refunded " +
               scalar("SELECT GROUP_CONCAT(PaymentType || ' ' || printf('%.2f', RefundAmount) || ' ' || Note) FROM "
                      "Refund WHERE OrderID = " + order,
                      k);
    }
    // The next box whose text starts so is recorded and answered with the
    // button; a box of another text is left to its own answer.
    void answerBoxSaying(const std::u16string& start, int button) {
        answerWhen<qelMessageBox>(
            [start](qelMessageBox& box) { return basicWidgets::str(box.getText()).rfind(start, 0) == 0; },
            [this, button](qelMessageBox& box) {
                boxes.push_back(dialogTests::SeenBox{basicWidgets::str(box.getText()),
                                                     basicWidgets::str(box.getTitle()), box.getIcon()});
                clickOn(box, box.getButton(button));
            },
            200000);
    }
    std::map<std::u16string, std::pair<double, double>> paid;
};

TEST_F(EditionSaleTest, EveryEditionSellsBySkuForCashWithChangeAndStoresItSettled) {
    for (const EditionSale& sale : kSales) addProduct(sale.sku, sale.sku, 9.99);
    const auto balance = [this] {
        return scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE qeluid = ?", {qelSqlValue(customer)});
    };
    for (const EditionSale& sale : kSales) {
        SCOPED_TRACE(ascii(qelString(sale.edition)));
        boxes.clear();
        const std::string before = balance();
        sell(sale);
        ASSERT_EQ(paid.count(sale.sku), 1u) << "the sale screen did not open";
        const auto [total, cash] = paid[sale.sku];
        const std::u16string change(qelString::fromDouble(cash - total, 2).view());
        const std::string settled =
            "Settled " + ascii(qelString::fromDouble(total, 2)) + " paid Cash " + ascii(qelString::fromDouble(cash, 2));
        if (sale.way == EditionSale::PayThenSettle) {
            EXPECT_EQ(stored(sale.sku), settled + " refunded ");
            EXPECT_EQ(balance(), ascii(qelString::fromDouble(std::stod(before) - (cash - total), 2)))
                << "the excess stays on the account";
            for (const dialogTests::SeenBox& box : boxes)
                EXPECT_EQ(box.text.rfind(u"Change amount", 0), std::u16string::npos);
            continue;
        }
        EXPECT_EQ(stored(sale.sku), settled + " refunded Cash " + ascii(qelString(change)) + " Change Amount");
        EXPECT_EQ(balance(), before);
        ASSERT_GE(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, u"Change amount = " + change);
    }
}

}  // namespace
