// The lines the sale screen rings up: a sale of a product, a return of one,
// and the sale of a quoted line, each made whole from the product.

#include "records/OrderDetail.h"

#include "records/LineKind.h"
#include "records/Product.h"
#include "records/QuoteDetail.h"
#include "records/TaxRate.h"

// Resets what belongs to this ringing up rather than to the product. The due date is the caller's,
// as it differs by kind of line.
void OrderDetail::stampRungUp(const RungUp& rungUp, const qelString& dueDate) {
    SeatOrCheckNo = rungUp.seat;
    OrderQuantityPrintedToKitchen = 0.0;
    DueDate = dueDate;
    unstored.noKitchenTicket = 0;
    unstored.date = rungUp.date;
    unstored.time = rungUp.time;
}

// The product fills the line first and the values rung up then replace some of its own, so
// initFromProduct has to stay at the top.
void OrderDetail::initRungUp(const Product& product, double quantity, const RungUp& rungUp,
                             const TaxRate* ratesInForce) {
    initFromProduct(product, quantity, 0.0, 0.0, false, ratesInForce);
    Name = rungUp.name;
    SerialNumber = rungUp.serialNumber;
    CategoryID = rungUp.categoryId;
    unstored.categoryText = rungUp.categoryId;
    // The due date is left empty here, so renewLines can still set it by the payment term.
    stampRungUp(rungUp, qelString());
    RentalStartDateTime = rungUp.rentalStart;
    if (isGiftCertificateSku(Sku)) GiftCertificateID = rungUp.giftCertificateId;
    unstored.isNew = true;
    unstored.isRental = product.IsRentalProduct != 0;
    unstored.isServiceProduct = product.IsServiceProduct;
    addOns = rungUp.addOns;
    // Needs the add-ons already on the line.
    sumAddOnPrices();
    fillTaxAmounts();
}

void OrderDetail::initReturn(const Product& product, double quantity, const RungUp& rungUp, const OrderDetail* sold,
                             const TaxRate& rates) {
    clear();
    ItemType = lineKindText(LineKind::Return);
    ProductID = product.qeluid;
    Sku = product.Sku;
    Name = rungUp.name;
    OrderQuantity = quantity;
    UnitPrice = product.Price;
    unstored.isServiceProduct = product.IsServiceProduct;
    stampRungUp(rungUp, rungUp.date);
    if (sold) {
        // All of the sale line back: what it took, its share of its order's
        // tax included, to the cent.
        OrderDetail taxes = *sold;
        // Only a return of the whole quantity goes through this step, on a copy, so the sale line
        // itself stays unchanged.
        if (quantity == sold->OrderQuantity) taxes.rateToTaxAmounts();
        IsTaxExempt = taxes.IsTaxExempt;
        VATIncluded = taxes.VATIncluded;
        VATAmountPerUnit = taxes.VATAmountPerUnit;
        Tax1Rate = taxes.Tax1Rate;
        Tax2Rate = taxes.Tax2Rate;
        Tax3Rate = taxes.Tax3Rate;
        // An amount off the sale line goes back a unit's share at a time.
        DiscountRate = sold->DiscountRateIsAmount && sold->OrderQuantity > 0.0
                           ? sold->DiscountRate * quantity / sold->OrderQuantity
                           : sold->DiscountRate;
        // An amount of 10.00 off a sale of 4 becomes 2.50 for a return of 1, while a percentage is
        // carried over as it is. The flag goes with the value, or 2.50 could be read as a
        // percentage.
        DiscountRateIsAmount = sold->DiscountRateIsAmount;
    } else {
        IsTaxExempt = product.IsTaxExempt;
        VATIncluded = product.VATIncluded;
        VATAmountPerUnit = product.VATAmount;
        Tax1Rate = rates.Tax1Rate.toDouble();
        Tax2Rate = rates.Tax2Rate.toDouble();
        Tax3Rate = rates.Tax3Rate.toDouble();
    }
    // Follows both branches, so it works on the final flags and rates, and comes before the
    // amounts are filled in.
    exemptGiftCertificate();
    fillTaxAmounts();
}

void OrderDetail::initFromQuoteLine(const QuoteDetail& quoted, const Product& product, const RungUp& rungUp) {
    initFromProduct(product, quoted.QuoteQuantity, 0.0, 0.0, false);
    ProductID = quoted.ProductID;
    Sku = quoted.Sku;
    // Called once the quote's Sku has replaced the product's, as the two may differ.
    exemptGiftCertificate();
    Name = quoted.Name;
    UnitPrice = quoted.UnitPrice;
    CategoryID = quoted.CategoryID;
    unstored.categoryText = quoted.CategoryID;
    // A discount that fails the check is not copied, and the line keeps what initFromProduct gave
    // it.
    if (isValidDiscount(quoted.DiscountRate, false)) DiscountRate = quoted.DiscountRate;
    stampRungUp(rungUp, rungUp.date);
    unstored.isRental = product.IsRentalProduct != 0;
    fillTaxAmounts();
}
