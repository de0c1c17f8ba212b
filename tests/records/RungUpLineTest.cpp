// The lines the sale screen rings up, each made whole by the order model
// from its product: a sale of products of every kind, a return with and
// without the sale line it gives back, and a quoted line.

#include <gtest/gtest.h>

#include <vector>

#include "records/OrderDetail.h"
#include "records/Product.h"
#include "records/QuoteDetail.h"
#include "records/TaxRate.h"

namespace {

qelString s(const char16_t* text) { return qelString(text); }

// The stored name and category differ on purpose from those in rungUp(), so a check on the
// finished line shows which of the two sources it was filled from.
Product product(const char16_t* sku, double price) {
    Product p;
    p.qeluid = qelString(u"P-") + sku;
    p.Sku = sku;
    p.Name = s(u"stored name");
    p.CategoryID = s(u"C-stored");
    p.Price = price;
    return p;
}

// The same choices go to lines of different kinds. The gift certificate id and the rental start
// are there even where the product is neither, so the tests can see what a line keeps and what it
// drops.
OrderDetail::RungUp rungUp() {
    OrderDetail::RungUp r;
    r.name = s(u"Shown name");
    r.date = s(u"20250301");
    r.time = s(u"101500");
    r.seat = s(u"3");
    r.categoryId = s(u"C-grid");
    r.rentalStart = s(u"20250301101500");
    r.giftCertificateId = s(u"G-9");
    return r;
}

// Rates are held as text and read as percentages: "8.25" on 21.00 gives 1.7325 of tax.
TaxRate rates() {
    TaxRate t;
    t.Tax1Rate = s(u"8.25");
    t.Tax2Rate = s(u"1");
    return t;
}

TEST(RungUpLineTest, ASaleLineIsMadeWholeFromItsProduct) {
    struct Case {
        const char* what;
        Product item;
        double quantity;
        bool ratesInForce;
        int exempt;
        double rate1, rate2, vatPerUnit;
        double tax1;  // with one add-on of 0.50 a unit
        bool rental, certificate;
    };
    Product untaxed = product(u"U-1", 10);
    untaxed.IsTaxExempt = 1;
    Product rental = product(u"R-1", 30);
    rental.IsRentalProduct = 1;
    rental.IsServiceProduct = 1;
    // The VAT of 0.4 is for one unit. At a quantity of 1.25 the line carries 0.4 * 1.25 = 0.5 in
    // Tax1Amount, and the rates in force stay off the line because VATIncluded is set.
    Product weighed = product(u"W-1", 4);
    weighed.VATIncluded = 1;
    weighed.VATAmount = 0.4;
    // The add-on of 0.50 is taxed with its unit: 2 * (10 + 0.50) = 21 for the first case and 1 *
    // (30 + 0.50) = 30.5 for the rental. The gift certificate's product is not marked tax exempt,
    // yet its line is expected to be, because the Sku decides it.
    const Case cases[] = {
        {"taxed at the rates in force", product(u"T-1", 10), 2, true, 0, 8.25, 1, 0, 21 * 0.0825, false, false},
        {"taxed, no rates in force", product(u"T-1", 10), 2, false, 0, 0, 0, 0, 0, false, false},
        {"untaxed", untaxed, 2, true, 1, 0, 0, 0, 0, false, false},
        {"a gift certificate, stored value", product(u"GiftCard", 25), 1, true, 1, 0, 0, 0, 0, false, true},
        {"a rental", rental, 1, true, 0, 8.25, 1, 0, 30.5 * 0.0825, true, false},
        {"weighed, its VAT in its price", weighed, 1.25, true, 0, 0, 0, 0.4, 0.5, false, false},
    };
    for (const Case& c : cases) {
        OrderDetail::RungUp r = rungUp();
        OrderDetailAddOn extra;
        extra.Description = s(u"Extra");
        extra.Price = 0.5;
        r.addOns = {extra};
        const TaxRate inForce = rates();
        OrderDetail line;
        // The rates go in as a pointer, since a sale may be rung up with none in force. A null
        // pointer leaves the line taxable, with IsTaxExempt 0, but at rates of zero.
        line.initRungUp(c.item, c.quantity, r, c.ratesInForce ? &inForce : nullptr);
        EXPECT_EQ(line.ItemType, s(u"SALE")) << c.what;
        EXPECT_EQ(line.ProductID, c.item.qeluid) << c.what;
        EXPECT_EQ(line.Sku, c.item.Sku) << c.what;
        EXPECT_EQ(line.Name, s(u"Shown name")) << c.what;
        EXPECT_EQ(line.OrderQuantity, c.quantity) << c.what;
        EXPECT_EQ(line.UnitPrice, c.item.Price) << c.what;
        EXPECT_EQ(line.IsTaxExempt, c.exempt) << c.what;
        EXPECT_EQ(line.VATIncluded, c.item.VATIncluded) << c.what;
        EXPECT_DOUBLE_EQ(line.Tax1Rate, c.rate1) << c.what;
        EXPECT_DOUBLE_EQ(line.Tax2Rate, c.rate2) << c.what;
        EXPECT_DOUBLE_EQ(line.VATAmountPerUnit, c.vatPerUnit) << c.what;
        // Half a cent of tolerance accepts the tax both as computed and rounded to the cent:
        // 1.7325 and 1.73 both pass.
        EXPECT_NEAR(line.Tax1Amount, c.tax1, 0.005) << c.what;
        EXPECT_EQ(line.DiscountRate, 0) << c.what;
        ASSERT_EQ(line.addOns.size(), 1u) << c.what;
        EXPECT_EQ(line.AddOnsPricePerUnit, 0.5) << c.what;
        EXPECT_EQ(line.CategoryID, s(u"C-grid")) << c.what << ": the category picked, not the product's";
        EXPECT_EQ(line.unstored.categoryText, s(u"C-grid")) << c.what;
        EXPECT_EQ(line.SeatOrCheckNo, s(u"3")) << c.what;
        EXPECT_TRUE(line.DueDate.isEmpty()) << c.what << ": due as its order says";
        EXPECT_EQ(line.OrderQuantityPrintedToKitchen, 0) << c.what;
        EXPECT_EQ(line.unstored.noKitchenTicket, 0) << c.what;
        EXPECT_EQ(line.unstored.date, s(u"20250301")) << c.what;
        EXPECT_EQ(line.unstored.time, s(u"101500")) << c.what;
        EXPECT_EQ(line.RentalStartDateTime, s(u"20250301101500")) << c.what;
        EXPECT_TRUE(line.unstored.isNew) << c.what;
        EXPECT_EQ(line.unstored.isRental, c.rental) << c.what;
        EXPECT_EQ(line.unstored.isServiceProduct, c.item.IsServiceProduct) << c.what;
        // The id G-9 was offered to this line whatever its product, and it may stay just on a line
        // whose Sku is that of a gift certificate.
        EXPECT_EQ(line.GiftCertificateID, c.certificate ? s(u"G-9") : qelString()) << c.what;
        EXPECT_EQ(OrderDetail::isGiftCertificateSku(line.Sku), c.certificate) << c.what;
    }
}

TEST(RungUpLineTest, AReturnIsTaxedAsTheLineItGivesBackOrAsItsProduct) {
    Product mug = product(u"M-1", 12);
    mug.VATAmount = 0.7;  // not VAT included: kept as the product has it
    // Four units at 12 make 48, and 8 % of that is 3.84. The line holds 3.80 instead, so a return
    // that worked the tax out afresh would give back four cents too much.
    OrderDetail sold;
    sold.OrderQuantity = 4;
    sold.UnitPrice = 12;
    sold.Tax1Rate = 8;
    sold.Tax1Amount = 3.80;  // its share of its order's tax, not 8 % of 48
    sold.DiscountRate = 4;
    sold.DiscountRateIsAmount = 1;
    struct Case {
        const char* what;
        const OrderDetail* sold;
        double quantity;
        double rate1, tax1, discount, vatPerUnit;
    };
    // Giving back all four units returns the 3.80 itself, and the rate is scaled to match: 8 *
    // 3.80 / 3.84, about 7.9167. One unit is taxed afresh at the sold rate, 12 * 8 % = 0.96, and
    // takes a quarter of the discount amount, 4 / 4 = 1. Without a sale line the rate in force
    // applies, 12 * 8.25 % = 0.99, and the product's VAT of 0.7 is kept.
    const Case cases[] = {
        {"all of the sale line: its tax to the cent", &sold, 4, 8 * 3.80 / 3.84, 3.80, 4, 0},
        {"a part of it: an amount off a unit's share at a time", &sold, 1, 8, 0.96, 1, 0},
        {"no sale line: the product at the rates in force", nullptr, 1, 8.25, 0.99, 0, 0.7},
    };
    for (const Case& c : cases) {
        OrderDetail line;
        line.initReturn(mug, c.quantity, rungUp(), c.sold, rates());
        EXPECT_EQ(line.ItemType, s(u"RETURN")) << c.what;
        EXPECT_TRUE(line.isReturn()) << c.what;
        EXPECT_EQ(line.ProductID, mug.qeluid) << c.what;
        EXPECT_EQ(line.Name, s(u"Shown name")) << c.what;
        EXPECT_EQ(line.UnitPrice, 12) << c.what;
        // The tolerance is tight because the scaled rate has to stay unrounded: 7.92 in place of
        // 7.91666... would fail here.
        EXPECT_NEAR(line.Tax1Rate, c.rate1, 1e-9) << c.what;
        EXPECT_NEAR(line.Tax1Amount, c.tax1, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(line.DiscountRate, c.discount) << c.what;
        EXPECT_DOUBLE_EQ(line.VATAmountPerUnit, c.vatPerUnit) << c.what;
        EXPECT_EQ(line.DueDate, s(u"20250301")) << c.what << ": due the day it is rung up";
        EXPECT_EQ(line.SeatOrCheckNo, s(u"3")) << c.what;
        EXPECT_TRUE(line.CategoryID.isEmpty()) << c.what;
        EXPECT_TRUE(line.RentalStartDateTime.isEmpty()) << c.what;
        EXPECT_FALSE(line.unstored.isNew) << c.what;
        EXPECT_FALSE(line.unstored.isRental) << c.what;
    }
    // The Sku is in lower case here and was "GiftCard" in the sale test, so the match must ignore
    // case. The product itself is not marked exempt.
    Product card = product(u"giftcard", 25);
    OrderDetail line;
    line.initReturn(card, 1, rungUp(), nullptr, rates());
    EXPECT_EQ(line.IsTaxExempt, 1) << "a gift certificate given back is stored value";
}

TEST(RungUpLineTest, AQuotedLineKeepsTheQuotesPriceAndIsTaxedAsItsProductToday) {
    // The product's price, name and category differ from the quote's, while the rental and tax
    // exempt marks are set on the product alone. That separates what the line takes from the quote
    // from what it takes from the product.
    Product drill = product(u"D-1", 90);
    drill.IsRentalProduct = 1;
    drill.IsTaxExempt = 1;
    // One rate lies within 0 to 100 and one just above it. With 101 the line is still made, at the
    // quoted price and with a discount of 0, instead of being refused.
    for (double rate : {15.0, 101.0}) {
        QuoteDetail quoted;
        quoted.ProductID = drill.qeluid;
        quoted.Sku = s(u"D-1");
        quoted.Name = s(u"Drill as quoted");
        quoted.CategoryID = s(u"C-quote");
        quoted.QuoteQuantity = 2;
        quoted.UnitPrice = 80;
        quoted.DiscountRate = rate;
        OrderDetail line;
        line.initFromQuoteLine(quoted, drill, rungUp());
        EXPECT_EQ(line.Name, s(u"Drill as quoted"));
        EXPECT_EQ(line.UnitPrice, 80);
        EXPECT_EQ(line.OrderQuantity, 2);
        EXPECT_EQ(line.CategoryID, s(u"C-quote"));
        EXPECT_EQ(line.IsTaxExempt, 1);
        EXPECT_EQ(line.DiscountRate, rate <= 100 ? rate : 0) << "a rate no line may take is left out";
        EXPECT_EQ(line.DueDate, s(u"20250301"));
        EXPECT_EQ(line.SeatOrCheckNo, s(u"3"));
        EXPECT_TRUE(line.unstored.isRental);
        EXPECT_FALSE(line.unstored.isNew);
    }
}

}  // namespace
