// The sale screen's commands that change what a sale costs: the rights they
// need, the discounts and surcharges they refuse, a promotion that the line
// remembers, and voiding, which refunds what was paid.

#include "foundation/qelDateTime.h"
#include "records/OrderHeader.h"
#include "records/Promotion.h"
#include "tests/app/sales/SaleScreenTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/widgets/qelDiscountInputDialog.h"
#include "ui/widgets/qelGetStringDialog.h"

namespace {

using namespace saletest;

// Button positions, counted from 0, handed to answerBox and answerBoxesInTurn to say which button
// of a question box gets clicked.
constexpr int yesButton = 0;
constexpr int noButton = 1;

// Each test lines up its answers first and only then presses the command, because a command opens
// its dialogs and boxes while press is still running. Dialogs of one type are told apart only by
// the order in which their answers were lined up, so that order has to follow the order in which
// the screen asks. Boxes that were shown collect in boxes, where their number and text are checked
// afterwards.
class SaleCommandsTest : public SaleScreenTest {
protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before products and customers are stored.
        if (IsSkipped() || HasFatalFailure()) return;
        // The drill is kept in a member because tests need its uid and price; the key set is
        // scanned or loaded again by its SKU.
        drill = addProduct(u"DR-18", u"Cordless Drill", 89.99);
        addProduct(u"HK-12", u"Hex Key Set", 12.50);
        customer = addCustomer(u"Dana", u"O'Hara");
    }

    // Clicks into the field's text (a narrow field is mostly its keyboard
    // button), clears it and types the value.
    static void typeInto(qelWindow& w, const qelTextField& field, const std::u16string& value) {
        // The click lands 4 pixels from the left edge at half height, which can leave the caret in
        // front of existing text; hence the End key before deleting.
        clickIn(w, field.getX() + 4, field.getY() + field.getHeight() / 2);
        keyIn(w, win32::VK_END);
        // Backspace removes one character to the left of the caret, so this clears at most 40
        // characters; a longer content would leave its beginning in front of the typed value.
        for (int i = 0; i < 40; ++i) keyIn(w, win32::VK_BACK);
        typeIn(w, value);
    }
    // Answers the next discount dialog with the value, as an amount or not.
    void answerDiscount(const std::u16string& value, bool amount) {
        // The value and the flag are captured by copy because the handler runs when the dialog
        // opens, after this function has returned.
        answer<qelDiscountInputDialog>([value, amount](qelDiscountInputDialog& dialog) {
            typeInto(dialog, dialog.valueField, value);
            // The box is clicked only for an amount, so a percentage relies on the dialog opening
            // with the box unticked.
            if (amount) clickOn(dialog, dialog.fixedAmountBox);
            clickOn(dialog, dialog.okButton);
        });
    }
    // Answers the next text dialog whatever it asks for: an order discount, a surcharge, a new
    // price or a receipt number. An empty value clears the field and confirms it.
    void answerText(const std::u16string& value) {
        answer<qelGetStringDialog>([value](qelGetStringDialog& dialog) {
            typeInto(dialog, dialog.field, value);
            clickOn(dialog, dialog.okButton);
        });
    }
    // The index must name an existing line, as it is not checked. The row's rectangle is copied
    // before the first message, so the clicks keep their place even if handling one changes the
    // lines.
    static void doubleClickLine(App_SaleDialog& d, int index) {
        const qelRect r = d.cart.getLines()[static_cast<size_t>(index)].rowRect;
        // Windows reports a double click as down, up, double-click, up: the second press arrives
        // as WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN.
        sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDOWN, r.x + 20, r.y + r.height / 2));
        sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, r.x + 20, r.y + r.height / 2));
        sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, r.x + 20, r.y + r.height / 2));
        sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, r.x + 20, r.y + r.height / 2));
    }
    // A stored order of one drill with a payment of 50.00 towards it.
    qelString storePaidOrder() {
        // The payment is only part of the price: 50.00 towards a drill of 89.99 before tax. The
        // order therefore counts as paid for voiding while its status is still New.
        OrderHeader order = orderOfOne(drill, customer);
        PaymentEntry cash;
        cash.PaymentType = u"Cash";
        cash.PaymentAmount = 50.00;
        qelString message;
        // EXPECT is used because an ASSERT needs a function returning void; after a failed save
        // the test goes on with the uid of an order that was not stored.
        EXPECT_TRUE(order.save(std::vector<PaymentEntry>{cash}, true, message)) << ascii(message);
        return order.getUid();
    }

    // Filled by SetUp for each test anew, since every test gets its own fixture object; a test may
    // change and save it without affecting the next.
    Product drill;
    qelString customer;
};

TEST_F(SaleCommandsTest, AnEmployeeWithoutTheRightsCannotDiscountRepriceReturnOrVoidAPaidSale) {
    // The clerk holds one unrelated right, so the refusals come from the missing rights and not
    // from having no rights at all.
    logInClerk({&EmployeePermissions::EditProducts});
    // A promotion is stored so that there is one to apply when the Promotion command is pressed.
    Promotion promotion;
    promotion.PromotionNumber = u"P10";
    promotion.PromotionName = u"Ten off";
    promotion.DiscountRate = 10;
    promotion.DiscountRateIsPercentagePoint = 1;
    qelString message;
    ASSERT_TRUE(promotion.save(message)) << ascii(message);
    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            scan(d, u"DR-18");
            const double total = cartTotal(d);
            for (int command : {App_SaleDialog::DiscountItemCommand, App_SaleDialog::DiscountOrderCommand,
                                App_SaleDialog::PromotionCommand, App_SaleDialog::ReturnItemCommand}) {
                // One box is answered per command. If a command went on to open its own dialog
                // instead of refusing, the count of boxes below would no longer come to five.
                answerBox();
                press(d, command);
            }
            // Double-clicking a line is the way to change its price; it has no command in the loop
            // above, so it is tried separately and gives the fifth refusal.
            answerBox();
            doubleClickLine(d, 0);
            EXPECT_EQ(lineCount(d), 1);
            EXPECT_DOUBLE_EQ(cartTotal(d), total) << "nothing changed";
            // Clears the mark for unsaved changes before the screen closes, as this sale is not
            // meant to be stored.
            d.modified = 0;
        },
        customer);
    ASSERT_EQ(boxes.size(), 5u) << "Discount Item, Discount Order, Apply Promotion, Return Item, the price change";
    for (const SeenBox& box : boxes) {
        EXPECT_EQ(box.title, u"Unauthorized");
        EXPECT_EQ(box.text, u"You do not have the proper permissions to access this feature");
    }

    // The five refusals are dropped so that the count after the void covers that command alone.
    boxes.clear();
    App_SaleDialog paid{qelString()};
    run([&] {
        // The handler is lined up before showOrder, which returns only when the screen closes. The
        // result 0 given to closeWithResult is what showOrder hands back to the check below.
        answer<App_SaleDialog>([&](App_SaleDialog& d) {
            answerBox();
            press(d, App_SaleDialog::VoidCommand);
            // The status still being New shows that the refusal came before anything was voided.
            EXPECT_EQ(str(d.order.OrderStatus), u"New");
            d.closeWithResult(0);
        });
        EXPECT_EQ(paid.showOrder(&host, storePaidOrder()), 0);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Unauthorized") << "voiding a paid sale needs the refunds right";
}

// Return Item on a product without a return price of its own: the price
// starts at what this customer last paid for it (else its selling price),
// a return of 0.00 is asked about, and a whole sale given back at the
// prices it was sold for refunds to the cent what it took: each returned
// line carries its sale line's tax rates and discount.
TEST_F(SaleCommandsTest, AReturnStartsAtWhatTheCustomerPaidAndGivesBackWhatTheSaleTook) {
    Product keys;
    ASSERT_TRUE(keys.loadBySku(u"HK-12"));
    qelString message;
    // A return price of 0.00 counts as having none. Both products are saved with it because the
    // screen works from the stored product.
    for (Product* p : {&keys, &drill}) {
        p->ReturnPrice = 0.0;
        ASSERT_TRUE(p->save(message)) << ascii(message);
    }
    OrderHeader sale;
    sale.CustomerID = customer;
    sale.OrderType = u"Pickup";
    // Two keys at 11.00, below their selling price of 12.50, with 10% off; the drill is sold at
    // full price without a discount. The differing price and the discount show whether a return
    // takes its values from the sale or from the product.
    sale.addLine(keys.getUid(), keys.Sku, qelString(), generalCategory, keys.Name, 2, 11.00, qelString(), 8.25, 0, 0,
                 10, false, u"1", false, false, qelString(), u"SALE", qelString());
    sale.addLine(drill.getUid(), drill.Sku, qelString(), generalCategory, drill.Name, 1, 89.99, qelString(), 8.25, 0,
                 0, 0, false, u"1", false, false, qelString(), u"SALE", qelString());
    ASSERT_TRUE(sale.save(std::vector<PaymentEntry>{}, true, message)) << ascii(message);
    double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, sold = 0;
    ASSERT_TRUE(sale.computeTotals(subtotal, tax, discount, tip, surcharge, sold));
    // The goods come to 22.00 + 89.99 = 111.99, the discount is 2.20, and 8.25% tax on the
    // undiscounted 111.99 is 9.24: 111.99 - 2.20 + 9.24 = 119.03.
    EXPECT_NEAR(sold, 119.03, 0.001);

    // Returns the SKU; the price offered is recorded and answer typed in
    // its place (empty: kept).
    std::vector<std::u16string> offered;
    // Lines up the product search, the price dialog and, when boxAnswer is not negative, the
    // question about a zero price, then presses Return Item. The default of -1 means that no box
    // is expected.
    auto returnSku = [&](App_SaleDialog& d, const std::u16string& sku, const std::u16string& typed,
                         int boxAnswer = -1) {
        pickTheOneFound(sku);
        answer<qelGetStringDialog>([&offered, typed](qelGetStringDialog& dialog) {
            // The offered price is recorded before anything is typed over it, so the list shows
            // what the screen proposed even when the test replaces it.
            offered.push_back(str(dialog.field.getText()));
            if (!typed.empty()) typeInto(dialog, dialog.field, typed);
            clickOn(dialog, dialog.okButton);
        });
        if (boxAnswer >= 0) answerBox(boxAnswer);
        press(d, App_SaleDialog::ReturnItemCommand);
    };
    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            // The two keys sold on one line go back as two returns of one each, so the rounding of
            // the split line has to add up to the cent as well.
            returnSku(d, u"HK-12", u"");
            returnSku(d, u"HK-12", u"");
            returnSku(d, u"DR-18", u"");
            EXPECT_NEAR(cartTotal(d), -sold, 0.001) << "the whole sale back to the cent";
            // The typed 0 replaces the offered 11.00 and brings up the question; No leaves the
            // three lines as they were, while Yes below adds a fourth.
            returnSku(d, u"HK-12", u"0", noButton);
            EXPECT_EQ(lineCount(d), 3) << "No keeps the 0.00 return off the sale";
            returnSku(d, u"HK-12", u"0", yesButton);
            ASSERT_EQ(lineCount(d), 4);
            EXPECT_EQ(str(d.cart.getLines()[3].amountText()), u"0.00");
            d.modified = 0;
        },
        customer);
    // The offer stays at 11.00 for the fourth and fifth return, although both keys sold are
    // already on this unsaved return. The typed zeros do not show, since the offer was recorded
    // first.
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"11.00", u"11.00", u"89.99", u"11.00", u"11.00"}));
    // Only the two returns at 0.00 asked a question; the three at the offered price went through
    // without a box.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, u"Confirm return price");
    EXPECT_EQ(boxes[0].text.substr(0, 26), u"The return price is 0.00: ");

    offered.clear();
    // The tape measure sells for 9.00 but has a return price of 7.00, so the offer shows which of
    // the two wins.
    Product tape = addProduct(u"TP-3", u"Tape Measure", 9.00);
    tape.ReturnPrice = 7.00;
    ASSERT_TRUE(tape.save(message)) << ascii(message);
    const qelString stranger = addCustomer(u"Lee", u"Novak");
    App_SaleDialog other{stranger};
    runNewOrder(
        other,
        [&](App_SaleDialog& d) {
            // Another customer paid 11.00 for this product; this one never bought it and is
            // offered the selling price, so the last price paid is looked up per customer.
            returnSku(d, u"HK-12", u"");
            returnSku(d, u"TP-3", u"");
            d.modified = 0;
        },
        stranger);
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"12.50", u"7.00"}))
        << "never bought here: the selling price; a return price of its own comes first";
}

// The order's tax shared out took a cent off the ring's line (its own tax
// 63.028 rounds to 63.03, the order's 80.4636 to 80.46): the ring returned
// at its receipt price gives back the 963.42 its line took, not 963.43.
TEST_F(SaleCommandsTest, ALineReturnedWholeGivesBackItsShareOfTheOrdersTax) {
    // Rounded line by line the tax is 63.03 for the ring and 17.44 for the chain, together 80.47,
    // one cent more than the order's 80.46. The ring's line gives up that cent: 900.40 + 63.02 =
    // 963.42.
    const Product ring = addProduct(u"RG-1", u"Diamond Ring", 900.40);
    const Product chain = addProduct(u"CH-1", u"Gold Chain", 249.08);
    OrderHeader sale;
    sale.CustomerID = customer;
    sale.OrderType = u"Pickup";
    for (const Product* p : {&ring, &chain})
        sale.addLine(p->getUid(), p->Sku, qelString(), generalCategory, p->Name, 1, p->Price, qelString(), 7, 0, 0, 0,
                     false, u"1", false, false, qelString(), u"SALE", qelString());
    qelString message;
    ASSERT_TRUE(sale.save(std::vector<PaymentEntry>{}, true, message)) << ascii(message);
    // 900.40 + 249.08 + 80.46 = 1229.94. This fixes the stored total first, so that a wrong refund
    // below cannot be put down to a sale stored differently.
    ASSERT_EQ(scalar("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", {qelSqlValue(sale.getUid())}), "1229.94");
    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            pickTheOneFound(u"RG-1");
            answer<qelGetStringDialog>([](qelGetStringDialog& dialog) {
                EXPECT_EQ(str(dialog.field.getText()), u"900.40");
                clickOn(dialog, dialog.okButton);
            });
            press(d, App_SaleDialog::ReturnItemCommand);
            EXPECT_NEAR(cartTotal(d), -963.42, 0.001) << "what the ring's line took";
            d.modified = 0;
        },
        customer);
}

// A return's money goes back through the tender screen, the tender of the
// sale it came from offered first (its card with the charge), with no
// over-payment question, and is stored as a refund of the return, not as
// change. A walk-in's return is tied to a sale only by the order number on
// its receipt: without one the money goes back in cash, never to the card
// of the last walk-in who paid for the product; with one, to that sale's
// own card, a number that names no sale of the item being asked again.
TEST_F(SaleCommandsTest, AReturnIsRefundedByTheTenderItWasPaidByNotAsChange) {
    // What happens with the receipt question: it does not come up for a named customer, is left
    // empty, or is answered with a wrong number first and then the sale's own.
    enum class Receipt { notAsked, none, ownNumber };
    struct Case {
        const char* name;
        Receipt receipt;
        const char16_t* firstType;
        const char16_t* cardTransaction;
    };
    const Case cases[] = {{"named customer", Receipt::notAsked, u"CreditCard", u"T-77"},
                          {"walk-in without a receipt", Receipt::none, u"Cash", u""},
                          {"walk-in with the receipt", Receipt::ownNumber, u"CreditCard", u"T-77"}};
    Product keys;
    ASSERT_TRUE(keys.loadBySku(u"HK-12"));
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    qelString message;
    // An order that exists but holds only a drill. Its number serves as the wrong receipt number
    // for a returned key set.
    OrderHeader drillSale = orderOfOne(drill, walkIn);
    ASSERT_TRUE(drillSale.save(std::vector<PaymentEntry>{}, true, message)) << ascii(message);
    // Stores a sale of one key set paid in full by card, 12.50 plus 8% tax = 13.50, and returns
    // its order number, which a customer would read off the receipt.
    auto cardSale = [&](const qelString& buyer, const char16_t* transaction) {
        OrderHeader sale = orderOfOne(keys, buyer);
        PaymentEntry card;
        card.PaymentType = u"CreditCard";
        card.PaymentReferenceNo = u"1111";
        card.GatewayTransactionID = transaction;
        card.PaymentAmount = 13.50;
        EXPECT_TRUE(sale.save(std::vector<PaymentEntry>{card}, true, message)) << ascii(message);
        return sale.getNativeId();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qelString buyer = c.receipt == Receipt::notAsked ? customer : walkIn;
        // The order of these two sales matters: T-99 has to be the later one, so that picking the
        // walk-in's latest card payment would offer the wrong card.
        const qelString number = cardSale(buyer, u"T-77");
        // Another walk-in paid for the same item by card since.
        if (c.receipt != Receipt::notAsked) cardSale(walkIn, u"T-99");
        // The recorders outlive a case, so they are emptied before each. The count of over-payment
        // questions is not reset and must stay 0 through all cases.
        tender.refundsAsked.clear();
        boxes.clear();
        App_SaleDialog screen{buyer};
        runNewOrder(
            screen,
            [&](App_SaleDialog& d) {
                pickTheOneFound(u"HK-12");
                if (c.receipt == Receipt::none) answerText(u"");
                // The drill's order number brings up a box and then the same question again, so
                // three answers are lined up: wrong number, box, right number. They have to stand
                // before the price answer, whose dialog has the same type.
                if (c.receipt == Receipt::ownNumber) {
                    answerText(str(drillSale.getNativeId()));
                    answerBox();
                    answerText(str(number));
                }
                answer<qelGetStringDialog>([](qelGetStringDialog& dialog) {
                    EXPECT_EQ(str(dialog.field.getText()), u"12.50") << "the price the sale took";
                    clickOn(dialog, dialog.okButton);
                });
                press(d, App_SaleDialog::ReturnItemCommand);
                // Paying brings up two boxes: the first names the refund amount, the second is
                // answered with No.
                answerBox();
                answerBox(noButton);
                press(d, App_SaleDialog::PayCommand);
            },
            buyer);
        ASSERT_EQ(tender.refundsAsked.size(), 1u);
        EXPECT_DOUBLE_EQ(tender.refundsAsked[0].amount, 13.50);
        EXPECT_EQ(str(tender.refundsAsked[0].firstType), c.firstType);
        EXPECT_EQ(str(tender.refundsAsked[0].cardTransaction), c.cardTransaction) << "the card offered";
        EXPECT_EQ(tender.allocationsAsked, 0) << "no over-payment question";
        // The box about the wrong number comes before those of the payment, so in that case it
        // shifts their positions by one.
        const size_t asked = c.receipt == Receipt::ownNumber ? 1 : 0;
        ASSERT_EQ(boxes.size(), 2u + asked);
        if (asked) {
            EXPECT_EQ(boxes[0].text, u"Order number " + str(drillSale.getNativeId()) +
                                         u" holds no sale of Hex Key Set: check the number on the receipt, or "
                                         u"leave it empty");
        }
        EXPECT_EQ(boxes[asked].text, u"Refund amount = 13.50");
        const qelSqlParams key{qelSqlValue(screen.savedOrderId)};
        // The refund is stored as a positive amount although the sale's total is negative. Joined
        // into text, 13.50 loses its last zero and reads 13.5.
        EXPECT_EQ(scalar("SELECT PaymentType || ' ' || RefundAmount || ' ' || Note FROM Refund WHERE OrderID = ?", key),
                  ascii(qelString(c.firstType)) + " 13.5 Return");
        EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", key), "Settled");
    }
}

TEST_F(SaleCommandsTest, AnEmployeeWithTheDiscountRightDiscountsAndRepricesALine) {
    // The clerk has this one right only, which shows that it covers both the discount and the
    // price change.
    logInClerk({&EmployeePermissions::DiscountOrders});
    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            scan(d, u"DR-18");
            answerDiscount(u"10", false);
            answerBox(yesButton);
            press(d, App_SaleDialog::DiscountItemCommand);
            // 89.99 * 1.08 = 97.19, less 10% of 89.99 = 9.00, gives 88.19. Taxing the discounted
            // amount would give 87.47 instead.
            EXPECT_NEAR(cartTotal(d), 89.99 * 1.08 - 9.00, 0.005) << "tax on the undiscounted amount";
            // The new price is typed into the text dialog that the double click opens. It needs no
            // confirmation, so the discount's question remains the only box.
            answerText(u"80.00");
            doubleClickLine(d, 0);
            EXPECT_DOUBLE_EQ(d.order.lines[0].UnitPrice, 80.00);
            d.modified = 0;
        },
        customer);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Are you sure you want to apply 10% discount to the selected item?");
}

TEST_F(SaleCommandsTest, DiscountsAndSurchargesOutsideTheirLimitsAreRefusedWithTheReason) {
    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            scan(d, u"HK-12");
            const double total = cartTotal(d);
            // An amount of 20.00 on a line of 12.50 is first confirmed and only then refused,
            // hence two box answers.
            answerDiscount(u"20", true);
            answerBox(yesButton);
            answerBox();
            press(d, App_SaleDialog::DiscountItemCommand);
            // 150% is refused at once without a question, while -5 below is asked about first and
            // then refused. The answers lined up have to match this difference.
            answerText(u"150");
            answerBox();
            press(d, App_SaleDialog::DiscountOrderCommand);
            answerText(u"-5");
            answerBox(yesButton);
            answerBox();
            press(d, App_SaleDialog::DiscountOrderCommand);
            answerText(u"-3");
            answerBox();
            press(d, App_SaleDialog::SurchargeCommand);
            EXPECT_DOUBLE_EQ(cartTotal(d), total) << "every refused value leaves the sale as it was";

            // The key set costs 12.50 plus 1.00 tax. 100% off takes away the 12.50 and leaves the
            // tax; the surcharge then adds exactly 2.50, with no tax and no discount on it: 3.50.
            answerText(u"100");
            answerBox(yesButton);
            press(d, App_SaleDialog::DiscountOrderCommand);
            EXPECT_NEAR(cartTotal(d), 1.00, 0.005) << "a whole discount leaves the tax";
            answerText(u"2.50");
            press(d, App_SaleDialog::SurchargeCommand);
            EXPECT_NEAR(cartTotal(d), 3.50, 0.005);
            d.modified = 0;
        },
        customer);
    // In order: a question and a refusal for 20.00, a refusal for 150, a question and a refusal
    // for -5, a refusal for the surcharge of -3, and the question for 100. The surcharge of 2.50
    // shows none.
    ASSERT_EQ(boxes.size(), 7u);
    EXPECT_EQ(boxes[1].text, u"The discount cannot be more than the amount of \"Hex Key Set\" (12.50)");
    EXPECT_EQ(boxes[2].text, u"Discount percentage cannot exceed 100%!");
    EXPECT_EQ(boxes[4].text, u"The discount rate must be from 0 to 100");
    EXPECT_EQ(boxes[5].text, u"The surcharge cannot be negative");
    EXPECT_EQ(boxes[6].text, u"Are you sure you want to apply 100% discount to all items in the cart?");
}

TEST_F(SaleCommandsTest, APromotionPricesTheLineAndTheStoredLineKeepsWhichPromotionItWas) {
    qelString today;
    getTodayDate(today);
    Promotion promotion;
    promotion.PromotionNumber = u"P10";
    promotion.PromotionName = u"Ten off drills";
    promotion.ProductID = drill.getUid();
    // Starting and ending today gives a range of a single day, so both ends have to count as valid
    // for the promotion to be offered.
    promotion.EffectiveDate = today;
    promotion.ExpirationDate = today;
    promotion.DiscountRate = 10;
    promotion.DiscountRateIsPercentagePoint = 1;
    qelString message;
    ASSERT_TRUE(promotion.save(message)) << ascii(message);
    App_SaleDialog screen{customer};
    const int result = runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            scan(d, u"DR-18");
            answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& picker) {
                EXPECT_EQ(picker.grid.getRowCount(), 1);
                // The row has to be selected before the button is clicked, as the button takes the
                // selected row.
                picker.grid.setSelectedRow(0);
                clickOn(picker, picker.selectButton);
            });
            press(d, App_SaleDialog::PromotionCommand);
            EXPECT_EQ(str(d.order.lines[0].Name), u"Cordless Drill (Promotion P10)");
            press(d, App_SaleDialog::SaveCommand);
        },
        customer);
    // Save closes the screen with result 1, so this test neither closes it itself nor clears
    // modified.
    EXPECT_EQ(result, 1) << "a held sale closes the screen";
    EXPECT_EQ(boxes.size(), 0u);
    // No WHERE is needed because this test stores a single order with a single line.
    EXPECT_EQ(ascii(qelString::fromUtf8(scalar("SELECT PromotionID FROM OrderDetail"))), ascii(promotion.getUid()));
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader"), "New");
}

TEST_F(SaleCommandsTest, AnAdministratorCreditsALineOfASettledSaleToAnEmployeeInTheStoredLine) {
    Employee helper;
    // The apostrophe in the name and in the search text o'n checks that the search copes with a
    // quote; the lower-case letters check that it ignores case.
    helper.FirstName = u"Robin";
    helper.LastName = u"O'Neil";
    helper.UserName = u"robin";
    helper.Password = u"pw-robin";
    helper.LocationNumber = u"1";
    qelString message;
    ASSERT_TRUE(helper.save(message)) << ascii(message);
    const qelString key = storePaidOrder();
    // The order was paid only in part, so its status is set directly; the test needs a settled
    // sale, not one that was paid off.
    ASSERT_TRUE(OrderHeader::setStatus(key, u"Settled", message)) << ascii(message);
    App_SaleDialog screen{qelString()};
    run([&] {
        answer<App_SaleDialog>([&](App_SaleDialog& d) {
            EXPECT_FALSE(d.editable);
            // The command works on the selected line, so one has to be selected even though the
            // sale can no longer be edited.
            d.cart.selectLine(0);
            pickTheOneFound(u"o'n");
            press(d, App_SaleDialog::CreditEmployeeCommand);
            EXPECT_EQ(ascii(d.order.lines[0].EmployeeID), ascii(helper.getUid()));
            d.closeWithResult(0);
        });
        screen.showOrder(&host, key);
    });
    // Save is never pressed, so finding the employee in the database shows that the command stores
    // the credit itself.
    EXPECT_EQ(ascii(qelString::fromUtf8(scalar("SELECT EmployeeID FROM OrderDetail WHERE OrderID = ?",
                                                {qelSqlValue(key)}))),
              ascii(helper.getUid()));
}

TEST_F(SaleCommandsTest, AVoidOfAPaidSaleAsksOnceAndRefundsWhatWasPaid) {
    const qelString key = storePaidOrder();
    App_SaleDialog screen{qelString()};
    run([&] {
        answer<App_SaleDialog>([&](App_SaleDialog& d) {
            // rfind with position 0 looks only at the start of the title, so this checks the
            // prefix and leaves the number open.
            EXPECT_EQ(str(d.getTitle()).rfind(u"Order Number: ", 0), 0u);
            // Yes answers the question; the 0 after it closes the box that reports the result.
            answerBoxesInTurn({yesButton, 0});
            press(d, App_SaleDialog::VoidCommand);
            d.closeWithResult(0);
        });
        screen.showOrder(&host, key);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Are you sure you want to void this sale and refund its payments?");
    // The amount is the 50.00 paid, not the price of the drill.
    EXPECT_EQ(boxes[1].text, u"The sale was voided.\nGive back 50.00 in cash\n") << "what to hand back";
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", {qelSqlValue(key)}), "Voided");
    EXPECT_EQ(scalar("SELECT PaymentType || ' ' || printf('%.2f', RefundAmount) FROM Refund WHERE OrderID = ?",
                     {qelSqlValue(key)}),
              "Cash 50.00");
}

// The void empties the screen: its status is then the new sale's, not the
// voided one's.
TEST_F(SaleCommandsTest, AfterAVoidOfASettledSaleTheScreenShowsTheNewSalesStatus) {
    OrderHeader order = orderOfOne(drill, customer);
    // The status is set before saving, and 97.19 is the full price: 89.99 plus 8% tax. The order
    // is thus stored as settled and paid.
    order.OrderStatus = u"Settled";
    PaymentEntry cash;
    cash.PaymentType = u"Cash";
    cash.PaymentAmount = 97.19;
    qelString message;
    ASSERT_TRUE(order.save(std::vector<PaymentEntry>{cash}, true, message)) << ascii(message);
    App_SaleDialog screen{qelString()};
    // Filled while the screen is open and checked after it has closed. The -1 for the lines tells
    // a handler that never ran from an emptied cart, which gives 0.
    qelString before, after;
    int linesAfter = -1;
    run([&] {
        answer<App_SaleDialog>([&](App_SaleDialog& d) {
            // Read before the void, so that the New found afterwards is known to be a change from
            // Settled.
            before = d.cart.getOrderStatusText();
            answerBoxesInTurn({yesButton, 0});
            press(d, App_SaleDialog::VoidCommand);
            after = d.cart.getOrderStatusText();
            linesAfter = lineCount(d);
            saveScreenshot(d, "sale-screen-after-void");
            d.closeWithResult(0);
        });
        screen.showOrder(&host, order.getUid());
    });
    EXPECT_EQ(str(before), u"Settled");
    // The database keeps Voided for the old order while the screen already shows New, so the two
    // are checked separately.
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", {qelSqlValue(order.getUid())}), "Voided");
    EXPECT_EQ(linesAfter, 0);
    EXPECT_EQ(str(after), u"New");
}

}  // namespace
