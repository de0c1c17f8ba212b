// Orders on the sale screen: one total from the ticket through the payment,
// the save and the reload; a stored order reopened as it was stored; a
// quote's lines taxed as sold lines are; and a gift certificate sold on an
// order, worth nothing until that order is settled.

#include "app/sales/App_GiftCertificate.h"
#include "foundation/qelDateTime.h"
#include "records/Employee.h"
#include "records/GiftCertificate.h"
#include "records/OrderHeader.h"
#include "records/PaymentMethod.h"
#include "records/ProductPart.h"
#include "records/QuoteHeader.h"
#include "tests/app/sales/SaleScreenTestSupport.h"

namespace {

using namespace saletest;

// The button number answerBox takes to answer a question with No, such as "Save changes?" when a
// sale is left, or the offer to print after a payment.
constexpr int noButton = 1;

// The fixture behind the tests below. They store records directly or ring up a sale, drive the
// sale screen with a script that runs while it is open, and then check the database rows, the
// message boxes or the text of the printed receipt.
class SaleOrdersTest : public SaleScreenTest {
protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        // A skip or a fatal failure in the base set-up returns from that function alone, so it has
        // to be checked for here. Without this line the rest would run on a base that is not
        // ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // The screens are given the address of the fixture's member, so a test can still fill in
        // later.addOns or later.issue afterwards, before it opens the sale.
        installSaleScreens(&later);
        customer = addCustomer(u"Dana", u"O'Hara");
    }
    // A pickup order of the customer rung up today at 09:30: one of the product at 8 % tax.
    OrderHeader todaysPickupOf(const Product& p) {
        // The order is returned unsaved, so the caller can save it together with its own tenders.
        // With a product at 5.00 the total is 5.00 + 0.40 tax = 5.40.
        OrderHeader order;
        order.CustomerID = customer;
        order.OrderType = u"Pickup";
        getTodayDate(order.OrderDate);
        // Date and time are one string of digits, the day followed by hhmmss: 20240105 and 093000
        // give 20240105093000.
        order.OrderDateTime = order.OrderDate + u"093000";
        // addLine returns the index of the new line, so a negative value means it was not added.
        // EXPECT is used because ASSERT cannot leave a function that returns a value.
        EXPECT_GE(order.addLine(p.getUid(), p.Sku, qelString(), generalCategory, p.Name, 1, p.Price, qelString(), 8, 0,
                                0, 0, false, u"1", false, false, qelString(), u"SALE", qelString()),
                  0);
        return order;
    }
    // A stored order of the customer with one line of the product.
    qelString storeOrder(const Product& p, const qelString& customerId, const qelString& orderDate) {
        // Customer and date are parameters so that a test can store a walk-in sale or one from a
        // past day. The order's key is returned even if the save failed; the failed EXPECT then
        // marks the test.
        OrderHeader order;
        order.CustomerID = customerId;
        order.OrderType = u"Pickup";
        order.OrderDate = orderDate;
        order.OrderDateTime = orderDate + u"093000";
        EXPECT_GE(order.addLine(p.getUid(), p.Sku, qelString(), generalCategory, p.Name, 1, p.Price, qelString(), 8, 0,
                                0, 0, false, u"1", false, false, qelString(), u"SALE", qelString()),
                  0);
        qelString message;
        // The empty list of payments stores the order unpaid, so it can be opened again for
        // changes.
        EXPECT_TRUE(order.save(std::vector<PaymentEntry>{}, true, message)) << ascii(message);
        return order.getUid();
    }
    // Opens the stored order; the script acts on it, then the screen is left.
    int runOrder(App_SaleDialog& screen, const qelString& key, std::function<void(App_SaleDialog&)> script) {
        // Stays -1 if showOrder never gets to return a result, which keeps that case apart from 0
        // (left or never shown) and 1 (saved).
        int result = -1;
        run([&] {
            // The script is registered before showOrder is called, because it has to act while the
            // screen is up and showOrder gives its result once the screen is left.
            answer<App_SaleDialog>([script](App_SaleDialog& d) {
                script(d);
                // A script that saved or paid may already have closed the screen, so it is closed
                // here only if still open. A failed ASSERT in the script returns from the script
                // alone, so this line still runs and the screen does not stay up.
                if (isOpen(d)) d.closeWithResult(d.getResultFlag());
            });
            result = screen.showOrder(&host, key);
        });
        return result;
    }

    // A stored quote of the customer for the quantity of the product at its
    // price, opened as an order; the script acts on it, then the screen is
    // left unsaved.
    void runQuoteAsOrder(const Product& p, double quantity, std::function<void(App_SaleDialog&)> script) {
        // Quote and screen are made anew on each call, so a test can run several cases in a row.
        // The function returns void, which is what allows the ASSERT checks in it.
        QuoteHeader quote;
        quote.CustomerID = customer;
        getTodayDate(quote.QuoteDate);
        ASSERT_GE(quote.addLine(p.getUid(), p.Sku, generalCategory, p.Name, quantity, p.Price, qelString()), 0);
        qelString message;
        ASSERT_TRUE(quote.save(message)) << ascii(message);
        // The screen starts without a customer; whatever customer the order shows has to come from
        // the quote.
        App_SaleDialog screen{qelString()};
        run([&] {
            answer<App_SaleDialog>([&](App_SaleDialog& d) {
                script(d);
                // The order is marked unchanged and closed with 0, so it is left without being
                // saved. This also runs after a failed ASSERT in the script, which ends only the
                // script.
                d.modified = 0;
                d.closeWithResult(0);
            });
            screen.showQuoteAsOrder(&host, quote.getUid());
        });
    }

    // What the screens opened from the sale screen give back: the add-ons to pick and the function
    // that issues a certificate. It is a member so that it lives as long as the test that uses it.
    LaterScreens later;
    // Key of the customer added in SetUp, used by the tests that do not sell to the walk-in
    // customer.
    qelString customer;
};

// Follows one amount through each place that works it out or stores it: the cart, the balance
// shown, the amount the payment asks for, the stored order, the reopened cart and the receipt. A
// rounding or tax difference between two of them fails here.
TEST_F(SaleOrdersTest, OneTotalFromTheTicketThroughThePaymentTheSaveAndTheReload) {
    // A lamp with an add-on on the 8 % rates, and a bottle whose price holds 0.50 of VAT.
    addProduct(u"LMP", u"Desk Lamp", 10.00, false, 0.0, u"lamp extras");
    // This price already contains its tax, so no 8 % is added on top: the bottle counts as 12.00
    // in the total, not 12.96.
    addProduct(u"WTR", u"Water 1 l", 12.00, true, 0.50);
    later.addOns = {{u"LED Bulb", u"1.50"}};
    // 2 x (10.00 + 1.50) + 8 % = 24.84; 12.00 with its VAT inside; 36.84 in all.
    const double expected = 36.84;
    // Both amounts are read inside the script, while the screen is open, and compared after it has
    // closed.
    double ticket = 0, shown = 0;
    App_SaleDialog screen{customer};
    const int result = runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            scan(d, u"LMP");
            // The + is an area of the cart line and not a control of its own, so it is clicked at
            // its centre. One click makes two lamps, and the add-on follows its lamp: 2 x 11.50 =
            // 23.00, plus 1.84 tax.
            const qelRect plus = d.cart.getLines()[0].plusRect;
            clickIn(d, plus.x + plus.width / 2, plus.y + plus.height / 2);
            scan(d, u"WTR");
            ASSERT_EQ(lineCount(d), 3) << "the lamp, its add-on line and the bottle";
            ticket = cartTotal(d);
            shown = d.balanceText.getText().toDouble();
            saveScreenshot(d, "sale-screen-add-on-and-vat");
            // The tender and the answer to the question that follows must be in place before Pay
            // is pressed, because both are used up while the press is being handled.
            tender.tenders = {expected};
            answerBox(noButton);
            press(d, App_SaleDialog::PayCommand);
        },
        customer);
    EXPECT_EQ(result, 1);
    EXPECT_NEAR(ticket, expected, 1e-9);
    EXPECT_NEAR(shown, expected, 1e-9);
    // Exactly one payment was asked for. ASSERT stops the test here if the list is empty, as the
    // next check reads its first element.
    ASSERT_EQ(tender.amountsAsked.size(), 1u);
    EXPECT_NEAR(tender.amountsAsked[0], expected, 1e-9) << "the payment asks for the ticket's total";
    const qelSqlParams key{qelSqlValue(screen.savedOrderId)};
    EXPECT_EQ(scalar("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", key), "36.84");
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", key), "Settled");
    // Looking the line up by Sku alone is enough, since this test stores just one order.
    EXPECT_EQ(scalar("SELECT VATAmountPerUnit FROM OrderDetail WHERE Sku = 'WTR'"), "0.5");
    // Read as a number and not compared as text, so the check does not depend on how the database
    // writes a whole quantity.
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT OrderQuantity FROM OrderDetail WHERE Sku = 'LMP'")), 2.0)
        << "the + button adds one whole unit";

    const std::string receipt = outputPath("receipt.pdf");
    // A second screen, made without a customer, so that what it shows comes from the stored order
    // and not from the screen that sold it.
    App_SaleDialog reopened{qelString()};
    runOrder(reopened, screen.savedOrderId, [&](App_SaleDialog& d) {
        EXPECT_EQ(lineCount(d), 3) << "the add-on line comes back";
        EXPECT_NEAR(cartTotal(d), expected, 1e-9);
        EXPECT_FALSE(d.editable) << "a settled order is read-only";
        EXPECT_FALSE(d.openForPayment);
        answerPrintToFile(receipt);
        press(d, App_SaleDialog::PrintCommand);
    });
    // Turns the receipt into a PNG at 100 dpi next to the screenshots, for a person to look at.
    // The checks below use the PDF's text, not this picture.
    const std::filesystem::path shots = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    runAndRead({"pdftoppm", "-png", "-r", "100", receipt, (shots / "sale-receipt").string()});
    const std::string text = pdfText(receipt);
    qelString today;
    getTodayDate(today);
    const std::string date = ascii(today);
    // The stored day is yyyymmdd and the receipt prints mm/dd/yyyy, so the digits are cut apart:
    // 20240105 becomes 01/05/2024.
    EXPECT_NE(text.find("Date: " + date.substr(4, 2) + "/" + date.substr(6, 2) + "/" + date.substr(0, 4)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("> LED Bulb"), std::string::npos) << text;
    EXPECT_EQ(lineOf(text, "Total:"), "Total: 36.84") << text;
    EXPECT_EQ(lineOf(text, "Cash:"), "Cash: 36.84") << "the tender on its own line";
    EXPECT_EQ(lineOf(text, "Balance:"), "Balance: 0.00");
}

// Covers three ways to a stored order: opening it on the screen, printing its receipt by key
// without opening it, and asking for a key that does not exist.
TEST_F(SaleOrdersTest, AStoredOrderReopensWithItsOwnDatesAndItsRentalLinesStillNeedACustomer) {
    Product rental = addProduct(u"RNT-1", u"Carpet Cleaner Rental", 25.00);
    // The rental flag is set on the product; storeOrder passes nothing about it to addLine. The
    // reopened line therefore has to learn from its product that it is a rental.
    rental.IsRentalProduct = 1;
    qelString message;
    ASSERT_TRUE(rental.save(message)) << ascii(message);
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    // A fixed day in the past cannot be mistaken for today, so a screen or receipt that filled in
    // the current date would fail.
    const qelString key = storeOrder(rental, walkIn, u"20240105");
    App_SaleDialog screen{qelString()};
    runOrder(screen, key, [&](App_SaleDialog& d) {
        ASSERT_EQ(lineCount(d), 1);
        EXPECT_EQ(str(d.cart.getLines()[0].line().unstored.date), u"20240105") << "the stored order's date, not today";
        EXPECT_EQ(str(d.cart.getLines()[0].line().unstored.time), u"093000");
        EXPECT_TRUE(d.order.lines[0].unstored.isRental);
        // The answer is for the box that refuses the save. The screen must stay open after it, and
        // runOrder then closes it.
        answerBox();
        press(d, App_SaleDialog::SaveCommand);
        EXPECT_TRUE(isOpen(d)) << "not saved";
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Cart not saved");

    const std::string receipt = outputPath("old-receipt.pdf");
    run([&] {
        answerPrintToFile(receipt);
        App_SaleDialog::printReceipt(&host, key);
    });
    const std::string text = pdfText(receipt);
    EXPECT_NE(text.find("Date: 01/05/2024"), std::string::npos) << "the order's own date\n" << text;
    EXPECT_NE(text.find("Time: 09:30"), std::string::npos);
    EXPECT_NE(text.find("Customer: Walk-in Customer"), std::string::npos);
    EXPECT_EQ(text.find("Pickup Date/Time"), std::string::npos) << "no promised time was set";

    // The boxes gather over the whole test, so the list is emptied to make boxes[0] the one raised
    // by the unknown number.
    boxes.clear();
    App_SaleDialog unknown{qelString()};
    // No script for the sale screen is set up here: the one box is all that may appear, and
    // showOrder has to return 0 by itself.
    run([&] {
        answerBox();
        EXPECT_EQ(unknown.showOrder(&host, u"no-such-order"), 0) << "never shown";
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Unable to retrieve sale number no-such-order");
    EXPECT_EQ(boxes[0].title, u"The sale number you have entered is invalid");
}

// A line rung up for no employee is stored with the employee "0"; reopened, it
// names no employee, while a line credited to one still names that one.
// A rental goes out and comes back by its serial number: one without
// serial numbers is refused with the reason, one with them rents its part.
TEST_F(SaleOrdersTest, ARentalWithoutSerialNumbersIsRefusedAndOneWithThemRentsItsPart) {
    qelString message;
    Product saw = addProduct(u"TS-9", u"Tile Saw", 30.00);
    saw.IsRentalProduct = 1;
    ASSERT_TRUE(saw.save(message)) << ascii(message);
    Product cleaner = addProduct(u"RC-1", u"Rug Cleaner", 25.00);
    cleaner.IsRentalProduct = 1;
    cleaner.IsSerialized = 1;
    ASSERT_TRUE(cleaner.save(message)) << ascii(message);
    // The part is tied to its product by key, so the product is saved first. It is the one serial
    // number in stock, and so the one the scan can pick.
    ProductPart part;
    part.ProductID = cleaner.getUid();
    part.SerialNumber = u"RC-1-A";
    part.IsInStock = 1;
    ASSERT_TRUE(part.save(message)) << ascii(message);
    App_SaleDialog screen{qelString()};
    std::vector<std::u16string> serials;
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            // Answers the refusal of the saw, which comes up during the scan. The No further down
            // answers the question on leaving, which makes the two boxes counted below.
            answerBox();
            scan(d, u"TS-9");
            scan(d, u"RC-1");
            for (const auto& line : d.cart.getLines()) serials.push_back(str(line.line().SerialNumber));
            answerBox(noButton);
            press(d, App_SaleDialog::ExitCommand);
        },
        customer);
    // Comparing the whole list checks two things: a saw sold after all would add an entry, and the
    // cleaner must have got its serial number although only its Sku was scanned.
    EXPECT_EQ(serials, std::vector<std::u16string>{u"RC-1-A"}) << "the saw was not sold as a plain sale";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Tile Saw is a rental product without serial numbers, so it cannot be rented out and "
                             u"returned: tick \"Is Serialized\" in Rental Setup and add its serial numbers with "
                             u"\"Product Parts\"");
    EXPECT_EQ(boxes[0].title, u"Rental product not added");
}

// Two lines of the same product differ only in their employee, so any difference in the name shown
// comes from that.
TEST_F(SaleOrdersTest, AReopenedLineNamesItsEmployeeOnlyWhenItHasOne) {
    Product burger = addProduct(u"M-1", u"Classic Burger", 11.50);
    Employee server;
    server.FirstName = u"Rosa";
    server.LastName = u"Marin";
    server.LocationNumber = u"1";
    qelString message;
    ASSERT_TRUE(server.save(message)) << ascii(message);
    OrderHeader order;
    order.CustomerID = customer;
    order.OrderType = u"DineIn";
    for (const qelString& employee : {qelString(u"0"), server.getUid()})
        ASSERT_GE(order.addLine(burger.getUid(), burger.Sku, qelString(), generalCategory, burger.Name, 1, burger.Price,
                                employee, 8, 0, 0, 0, false, u"1", false, false, qelString(), u"SALE", qelString()),
                  0);
    ASSERT_TRUE(order.save(std::vector<PaymentEntry>{}, true, message)) << ascii(message);
    App_SaleDialog screen{qelString()};
    runOrder(screen, order.getUid(), [&](App_SaleDialog& d) {
        ASSERT_EQ(lineCount(d), 2);
        // The name is not stored with the line. It is looked up on opening, and "0" must give an
        // empty name and not be shown as if it were one.
        EXPECT_EQ(str(d.cart.getLines()[0].line().unstored.employeeName), u"") << "no \"[Employee: 0]\" on the ticket";
        EXPECT_EQ(str(d.cart.getLines()[1].line().unstored.employeeName), u"Rosa Marin");
        EXPECT_EQ(str(d.cart.getLines()[1].line().EmployeeID), str(server.getUid()));
    });
}

// An order already with the kitchen, reopened and saved again: its lines and
// their modifiers count as sent (no ticket of them again), and each line keeps
// the units the kitchen made of it.
TEST_F(SaleOrdersTest, AnOrderSavedAgainKeepsWhatTheKitchenHadAndMade) {
    Product burger = addProduct(u"M-1", u"Classic Burger", 11.50);
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    OrderHeader order;
    order.CustomerID = walkIn;
    order.OrderType = u"DineIn";
    ASSERT_EQ(order.addLine(burger.getUid(), burger.Sku, qelString(), generalCategory, burger.Name, 3, burger.Price,
                            qelString(), 8, 0, 0, 0, false, u"1", false, false, qelString(), u"SALE", qelString()),
              0);
    ASSERT_TRUE(order.addAddOn(0, u"Extra Cheese", 1.25));
    // Called after the add-on is there, so that the modifier is marked as sent along with its
    // line.
    order.markAllLinesPrintedToKitchen();
    // Two of three made is neither none nor all, so a save that reset the count or filled it up
    // would show.
    order.lines[0].FullfilledQuantity = 2;
    qelString message;
    ASSERT_TRUE(order.save(std::vector<PaymentEntry>{}, true, message)) << ascii(message);
    App_SaleDialog screen{qelString()};
    runOrder(screen, order.getUid(), [&](App_SaleDialog& d) {
        // The cart shows the add-on as a row of its own, hence two rows. The stored order keeps it
        // under its line, which is why one line is expected after the reload.
        ASSERT_EQ(lineCount(d), 2);
        for (const qelCartRow& line : d.cart.getLines())
            EXPECT_EQ(line.quantityPrintedToKitchen(), line.quantity()) << ascii(line.name()) << " counts as sent";
        press(d, App_SaleDialog::SaveCommand);
    });
    // Loaded into a new object, so the checks see what the save wrote and not what is still in
    // memory.
    OrderHeader saved;
    ASSERT_TRUE(saved.loadByUid(order.getUid()));
    ASSERT_EQ(saved.lines.size(), 1u);
    EXPECT_EQ(saved.lines[0].FullfilledQuantity, 2.0) << "the kitchen's two units stay made";
    EXPECT_EQ(saved.lines[0].OrderQuantity, 3.0);
}

// A line of a part unit (an import, a wholesale order) keeps its quantity,
// and what went to the kitchen, when the order is opened and saved again.
TEST_F(SaleOrdersTest, AStoredLineOfAPartUnitKeepsItsQuantityAndTotalsWhenSavedAgain) {
    const Product cable = addProduct(u"CBL-M", u"Cable per metre", 10.00);
    OrderHeader stored;
    stored.CustomerID = customer;
    stored.OrderType = u"Pickup";
    const int line = stored.addLine(cable.getUid(), cable.Sku, qelString(), generalCategory, cable.Name, 1.5,
                                    cable.Price, qelString(), 8, 0, 0, 0, false, u"1", false, false, qelString(),
                                    u"SALE", qelString());
    ASSERT_GE(line, 0);
    // The whole 1.5 is marked as sent, so both quantities must survive the second save unrounded.
    stored.setLineKitchenPrintedQuantity(line, 1.5);
    qelString message;
    ASSERT_TRUE(stored.save(std::vector<PaymentEntry>{}, true, message)) << ascii(message);
    const qelSqlParams key{qelSqlValue(stored.getUid())};
    // 1.5 x 10.00 + 8 % = 16.20.
    ASSERT_DOUBLE_EQ(std::stod(scalar("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", key)), 16.20);

    App_SaleDialog screen{qelString()};
    const int result = runOrder(screen, stored.getUid(), [&](App_SaleDialog& d) {
        ASSERT_EQ(lineCount(d), 1);
        EXPECT_NEAR(cartTotal(d), 16.20, 1e-9) << "the ticket's total of the stored line";
        saveScreenshot(d, "sale-screen-part-unit-line");
        // Saved without any change and with no answer prepared, so the save has to go through
        // without a question.
        press(d, App_SaleDialog::SaveCommand);
    });
    EXPECT_EQ(result, 1) << "saved";
    EXPECT_EQ(boxes.size(), 0u) << "nothing asked or refused";
    // A line rounded to whole units would show up here and in the total: 1 unit comes to 10.80 and
    // 2 units to 21.60, not 16.20.
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT OrderQuantity FROM OrderDetail WHERE OrderID = ?", key)), 1.5);
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT OrderQuantityPrintedToKitchen FROM OrderDetail WHERE OrderID = ?", key)),
                     1.5);
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", key)), 16.20);
}

// The order comes to 5.00 + 8 % = 5.40 and is paid with 3.00 and 7.00, so 10.00 - 5.40 = 4.60 is
// given back.
TEST_F(SaleOrdersTest, AStoredOrdersReceiptPrintsEachTenderAndTheChangeGivenBack) {
    const Product lamp = addProduct(u"LMP-1", u"Desk Lamp", 5.00);
    OrderHeader order = todaysPickupOf(lamp);
    std::vector<PaymentEntry> tenders(2);
    for (PaymentEntry& t : tenders) {
        t.CustomerID = customer;
        t.PaymentDate = order.OrderDate;
    }
    tenders[0].PaymentType = u"Cash";
    tenders[0].PaymentAmount = 3.00;
    tenders[1].PaymentType = u"Check";
    tenders[1].PaymentAmount = 7.00;
    qelString message;
    ASSERT_TRUE(order.save(tenders, true, message)) << ascii(message);

    const std::string receipt = outputPath("tenders.pdf");
    run([&] {
        answerPrintToFile(receipt);
        App_SaleDialog::printReceipt(&host, order.getUid());
    });
    const std::string text = pdfText(receipt);
    EXPECT_EQ(lineOf(text, "Total:"), "Total: 5.40") << text;
    EXPECT_EQ(lineOf(text, "Cash:"), "Cash: 3.00") << "each tender on its own line";
    EXPECT_EQ(lineOf(text, "Check:"), "Check: 7.00");
    // lineOf gives an empty string when no line has the label, so this checks that the tenders are
    // not lumped together under a general one.
    EXPECT_EQ(lineOf(text, "Payment:"), "");
    EXPECT_EQ(lineOf(text, "Change:"), "Change: 4.60") << "given back, as a positive amount";
    EXPECT_EQ(text.find("Change Amount"), std::string::npos);
}

// A certificate payment's receipt names the certificate and what is left on it.
TEST_F(SaleOrdersTest, AReceiptNamesTheCertificatePaidWithAndWhatIsLeftOnIt) {
    // The tender below refers to this method by its PaymentType, "GiftCard", while the receipt
    // prints its Name, "Gift Certificate".
    PaymentMethod gift;
    gift.Name = u"Gift Certificate";
    gift.PaymentType = u"GiftCard";
    qelString message;
    ASSERT_TRUE(gift.save(message)) << ascii(message);
    GiftCertificate certificate;
    certificate.CertificateNumber = u"GC-RCPT-7788";
    certificate.CustomerID = customer;
    // Both the value it was bought for and the value left start at 20.00; the payment below takes
    // 5.40 of it.
    certificate.PurchaseValue = certificate.Value = 20.00;
    certificate.ExpirationDate = u"20991231";
    certificate.IssuedToName = u"Dana O'Hara";
    ASSERT_TRUE(certificate.save(message)) << ascii(message);
    const Product lamp = addProduct(u"LMP-2", u"Floor Lamp", 5.00);
    OrderHeader order = todaysPickupOf(lamp);
    std::vector<PaymentEntry> tenders(1);
    tenders[0].CustomerID = customer;
    tenders[0].PaymentDate = order.OrderDate;
    tenders[0].PaymentType = u"GiftCard";
    // The reference number is what links the tender to the certificate, so it has to match
    // CertificateNumber exactly.
    tenders[0].PaymentReferenceNo = u"GC-RCPT-7788";
    tenders[0].PaymentAmount = 5.40;
    ASSERT_TRUE(order.save(tenders, true, message)) << ascii(message);
    // The order is paid here without the payment screen, so its status is set by a separate call
    // on the stored order.
    ASSERT_TRUE(OrderHeader::setStatus(order.getUid(), u"Settled"));

    const std::string receipt = outputPath("certificate-tender.pdf");
    run([&] {
        answerPrintToFile(receipt);
        App_SaleDialog::printReceipt(&host, order.getUid());
    });
    const std::string text = pdfText(receipt);
    EXPECT_EQ(lineOf(text, "Gift Certificate:"), "Gift Certificate: 5.40") << text;
    // The receipt shows just the last four characters of the number after an ellipsis, and what
    // remains: 20.00 - 5.40 = 14.60.
    EXPECT_EQ(lineOf(text, "Certificate \u2026"), "Certificate \u20267788: 14.60 left") << text;
}

// Whole units and a part unit (a length of cable) alike come over as quoted.
TEST_F(SaleOrdersTest, AQuoteBecomesAnOrderOfItsQuantitiesWhoseLinesAreTaxedAsSoldLinesAre) {
    const Product drill = addProduct(u"DR-18", u"Cordless Drill", 100.00);
    const Product cable = addProduct(u"CBL-M", u"Cable per metre", 10.00);
    // Each case gives the quantity quoted and the total with tax: 2 x 100.00 + 16.00 = 216.00, and
    // 1.5 x 10.00 + 1.20 = 16.20. The products are held by reference and outlive the loop.
    const struct {
        const Product& product;
        double quantity, total;
    } cases[] = {{drill, 2, 216.00}, {cable, 1.5, 16.20}};
    for (const auto& c : cases)
        runQuoteAsOrder(c.product, c.quantity, [&](App_SaleDialog& d) {
            ASSERT_EQ(lineCount(d), 1);
            EXPECT_DOUBLE_EQ(d.cart.getLines()[0].quantity(), c.quantity);
            // The quote's line was added without any tax rate, so the 8 % has to be supplied when
            // the quote is opened as an order.
            EXPECT_DOUBLE_EQ(d.cart.getLines()[0].line().Tax1Rate, 8.0);
            EXPECT_NEAR(cartTotal(d), c.total, 1e-9);
            EXPECT_EQ(ascii(d.customerId), ascii(customer));
        });
}

// Follows one certificate through its states: issued but on no stored order, held on an unpaid
// order, and spendable again once that order is settled. A second one is then issued on a sale
// that is thrown away.
TEST_F(SaleOrdersTest, AGiftCertificateSoldOnAnOrderIsSpendableOnlyOnceTheOrderIsSettled) {
    qelString certificateKey;
    int issued = 0;
    // Stands in for the issuing screen: it stores a certificate, hands its number back through the
    // second parameter and returns true for issued. The counter keeps the numbers apart,
    // GC-4417-2290 and then GC-4417-2291, and certificateKey holds the latest one.
    later.issue = [&](const qelString&, qelString& number) {
        number = qelString(u"GC-4417-229") + qelString::fromInt(issued++);
        GiftCertificate certificate;
        certificate.CertificateNumber = number;
        certificate.CustomerID = customer;
        certificate.IssuedToName = u"Dana O'Hara";
        certificate.PurchaseValue = 25.00;
        qelString message;
        EXPECT_TRUE(certificate.save(message)) << ascii(message);
        certificateKey = certificate.getUid();
        return true;
    };
    // Loads the certificate anew on each call, so a change made by saving or settling the order is
    // seen. isSpendable returns whether it could find out; the answer itself comes back in can.
    auto spendable = [&] {
        GiftCertificate certificate;
        bool can = true;
        EXPECT_TRUE(certificate.loadByUid(certificateKey));
        EXPECT_TRUE(certificate.isSpendable(can));
        return can;
    };
    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            clickOn(d, d.sellGiftCertificateButton);
            ASSERT_EQ(lineCount(d), 1);
            EXPECT_DOUBLE_EQ(d.order.lines[0].UnitPrice, 25.00) << "priced at the certificate's purchase value";
            EXPECT_NEAR(cartTotal(d), 25.00, 1e-9) << "stored value carries no sales tax";
            EXPECT_TRUE(spendable()) << "not on a stored order yet";
            press(d, App_SaleDialog::SaveCommand);
        },
        customer);
    // Saved without payment, so the order exists but is not settled. The key is needed to reopen
    // it, hence ASSERT.
    ASSERT_FALSE(screen.savedOrderId.isEmpty());
    EXPECT_FALSE(spendable()) << "held, not paid for";
    EXPECT_EQ(scalar("SELECT Sku FROM Product WHERE Name = 'Gift Certificate'"), "giftcard") << "made on first use";

    App_SaleDialog paying{qelString()};
    runOrder(paying, screen.savedOrderId, [&](App_SaleDialog& d) {
        // Whatever the store's rates, the certificate sells at its value:
        // the tax is paid on what it is spent on.
        EXPECT_NEAR(cartTotal(d), 25.00, 1e-9);
        // The tender matches the total to the cent, so nothing is left over and the payment has no
        // reason to ask how to allocate it.
        tender.tenders = {25.00};
        answerBox(noButton);
        press(d, App_SaleDialog::PayCommand);
    });
    EXPECT_EQ(tender.allocationsAsked, 0) << "paid exactly";
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader"), "Settled");
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT OrderTotal FROM OrderHeader")), 25.00);
    EXPECT_EQ(scalar("SELECT IsTaxExempt FROM OrderDetail"), "Y");
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT Tax1Amount + Tax2Amount + Tax3Amount FROM OrderDetail")), 0.0);
    EXPECT_TRUE(spendable());
    // COALESCE turns a NULL into 0, so a quantity that was never written passes like a zero one
    // and stod gets a number to read.
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT COALESCE(StockMovedQuantity, 0) FROM OrderDetail")), 0.0)
        << "a certificate is not stock";
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT COALESCE(CurrentInventory, 0) FROM Product WHERE Sku = 'giftcard'")), 0.0);

    // A certificate issued on a sale that is then discarded goes with it.
    App_SaleDialog discarded{customer};
    runNewOrder(
        discarded,
        [&](App_SaleDialog& d) {
            clickOn(d, d.sellGiftCertificateButton);
            answerBox(noButton);
            press(d, App_SaleDialog::ExitCommand);
        },
        customer);
    GiftCertificate gone;
    EXPECT_FALSE(gone.loadByUid(certificateKey)) << "No to \"Save changes?\" removes the unused certificate";
}

// Unlike the test before it, this one goes through the real certificate screen, to see which
// customer the sale passes on and what is stored.
TEST_F(SaleOrdersTest, AGiftCertificateSoldOnAWalkInSaleIsTheWalkInsAndItsLineCostsWhatItSellsFor) {
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    qelString buyer;
    // Notes the customer the sale screen hands over, then passes the call on to the real issuing
    // function.
    later.issue = [&](const qelString& customerId, qelString& number) {
        buyer = customerId;
        return issueGiftCertificate(&host, customerId, number);
    };
    App_SaleDialog screen{walkIn};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
        // Set up before the sell button is clicked, because the certificate screen opens and is
        // filled in during that click. The No inside it is for the offer to print the certificate.
        answer<App_GiftCertificate>([&](App_GiftCertificate& g) {
            retype(g, g.numberField, u"GC7001");
            retype(g, g.issuedToField, u"Robin Receiver");
            retype(g, g.purchaseField, u"25.00");
            answerBox(noButton);
            clickOn(g, g.saveButton);
        });
        clickOn(d, d.sellGiftCertificateButton);
        ASSERT_EQ(lineCount(d), 1) << "the certificate is on the sale";
        tender.tenders = {25.00};
        answerBox(noButton);
        press(d, App_SaleDialog::PayCommand);
        },
        walkIn);
    ASSERT_EQ(boxes.size(), 2u) << "the print questions only";
    EXPECT_EQ(boxes[0].text, u"Would you like to print a copy of the certificate?");
    EXPECT_EQ(ascii(buyer), ascii(walkIn)) << "the sale's customer buys it";
    EXPECT_EQ(scalar("SELECT CustomerID FROM GiftCertificate"), ascii(walkIn));
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader"), "Settled");
    // With the cost equal to the price, 25.00 - 25.00 leaves no profit on the line.
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT ProductCost FROM OrderDetail")), 25.00) << "no profit on stored value";
}

// The customer's "Charge Customer Wholesale Prices" is kept with the
// customer; the sale screen prices every line at the product's price all
// the same.
TEST_F(SaleOrdersTest, AWholesaleCustomerIsChargedTheProductsOwnPrice) {
    Customer trade;
    ASSERT_TRUE(trade.loadByUid(customer));
    trade.ChargeWholesalePrices = 1;
    qelString message;
    ASSERT_TRUE(trade.save(message)) << ascii(message);
    Product crate = addProduct(u"CRATE-1", u"Crate", 10.00);
    // Set well below the price of 10.00, so a line that took the wholesale price would be plain to
    // see.
    crate.WholesalePrice = 6.00;
    ASSERT_TRUE(crate.save(message)) << ascii(message);
    // Reads the customer back from the database, so the flag checked next is the stored one and
    // not the value set above.
    ASSERT_TRUE(trade.loadByUid(customer));
    EXPECT_EQ(trade.ChargeWholesalePrices, 1) << "the flag is kept";
    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            ASSERT_TRUE(d.addItemBySku(u"CRATE-1", qelString(), 1));
            EXPECT_DOUBLE_EQ(d.order.lines[0].UnitPrice, 10.00) << "not the wholesale price";
            // Marked unchanged and closed with 0, so the sale is dropped without being saved; the
            // price has already been checked on the open order.
            d.modified = 0;
            d.closeWithResult(0);
        },
        customer);
}

}  // namespace
