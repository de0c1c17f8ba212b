/*
 * Maps quote lines to their table and works out their amounts through the shared line calculation.
 * A quote line carries a discount but no tax: computeLineAmounts reports zero taxes, and
 * getLineTotal fills in only the discount. The methods take the rate as an argument and do not
 * read DiscountRate themselves.
 */
#include "records/QuoteDetail.h"

#include "records/LineTaxCalculator.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordValues.h"

const qelRecordTable<QuoteDetail>& QuoteDetail::table() {
    static const qelRecordTable<QuoteDetail> t = [] {
        using D = QuoteDetail;
        qelRecordTable<D> d(u"QuoteDetail");
        d.text(u"CustomerID", &D::CustomerID, 40)
            .text(u"EmployeeID", &D::EmployeeID, 40)
            .text(u"QuoteID", &D::QuoteID, 40)
            .text(u"ProductID", &D::ProductID, 40)
            .text(u"Sku", &D::Sku, 40)
            .text(u"CategoryID", &D::CategoryID, 40)
            .text(u"Name", &D::Name, 60)
            .amount(u"QuoteQuantity", &D::QuoteQuantity)
            .amount(u"UnitPrice", &D::UnitPrice)
            .amount(u"AddOnsPricePerUnit", &D::AddOnsPricePerUnit)
            .amount(u"DiscountRate", &D::DiscountRate)
            .index(u"QuoteID")
            .index(u"Sku");
        return d;
    }();
    return t;
}

double QuoteDetail::grossAmount() const { return lineGrossAmount(QuoteQuantity, UnitPrice, AddOnsPricePerUnit); }

bool QuoteDetail::clear() {
    qelRecord::clear();
    addOns.clear();
    return true;
}

double QuoteDetail::computeDiscount(double rate) const {
    // Rates below one hundredth give no discount; the small tolerance lets a 0.01 that was rounded
    // slightly down still count.
    if (rate < 0.01 - 1e-9) return 0.0;
    // The add-ons go in as the amount for the whole line: 3 units with 2.00 of add-ons each pass
    // 6.00.
    return calculateLineAmounts(QuoteQuantity, UnitPrice, AddOnsPricePerUnit * QuoteQuantity, true, false, 0.0, 0.0,
                                0.0, 0.0, rate, false)
        .discount;
}

bool QuoteDetail::computeLineAmounts(double rate, bool, double& tax1, double& tax2, double& tax3,
                                     double& discount) const {
    tax1 = tax2 = tax3 = 0.0;
    discount = computeDiscount(rate);
    return true;
}

double QuoteDetail::getLineTotal(double rate) const {
    LineAmounts amounts;
    amounts.discount = computeDiscount(rate);
    return lineTotalOf(grossAmount(), false, amounts);
}
