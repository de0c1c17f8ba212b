/*
 * Maps a layaway item to its table, prices it and adds up what was paid on it. placeFrom() fills
 * the item from a sale line, save() checks it and works out ItemTotal before writing, and
 * addAsSaleLine() turns it back into an order line when it is handed over. PaymentsTotal is not
 * refreshed by save(): a caller takes the sum from sumPayments() or its own reading of the
 * payments and sets the member first.
 */
#include "records/Layaway.h"

#include "foundation/qelApplication.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/qelMoney.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/SalesRecordIo.h"
#include "records/LineTaxCalculator.h"

const qelRecordTable<Layaway>& Layaway::table() {
    static const qelRecordTable<Layaway> t = [] {
        using L = Layaway;
        qelRecordTable<L> d(u"Layaway");
        d.text(u"CustomerID", &L::CustomerID, 40)
            .text(u"EmployeeID", &L::EmployeeID, 40)
            .text(u"ProductID", &L::ProductID, 40)
            .text(u"Sku", &L::Sku, 40)
            .text(u"CategoryID", &L::CategoryID, 40)
            .text(u"Name", &L::Name, 60)
            .amount(u"OrderQuantity", &L::OrderQuantity)
            .amount(u"UnitPrice", &L::UnitPrice)
            .amount(u"DiscountRate", &L::DiscountRate)
            .amount(u"VATAmountPerUnit", &L::VATAmountPerUnit)
            .amount(u"Tax1Amount", &L::Tax1Amount)
            .amount(u"Tax1Rate", &L::Tax1Rate)
            .amount(u"Tax2Amount", &L::Tax2Amount)
            .amount(u"Tax2Rate", &L::Tax2Rate)
            .amount(u"Tax3Amount", &L::Tax3Amount)
            .amount(u"Tax3Rate", &L::Tax3Rate)
            .flag(u"IsTaxExempt", &L::IsTaxExempt)
            .flag(u"VATIncluded", &L::VATIncluded)
            .amount(u"PaymentsTotal", &L::PaymentsTotal)
            .amount(u"ItemTotal", &L::ItemTotal)
            .text(u"Status", &L::Status, 20)
            .text(u"OrderID", &L::OrderID, 40)
            .index(u"CustomerID")
            .index(u"Sku")
            .index(u"ProductID")
            .index(u"Name");
        return d;
    }();
    return t;
}

double Layaway::computeItemTotal() const {
    LineAmounts amounts = calculateLineAmounts(OrderQuantity, UnitPrice, 0.0, true, false, 0.0, 0.0, 0.0, 0.0,
                                               DiscountRate, false);
    amounts.tax1 = Tax1Amount;
    amounts.tax2 = Tax2Amount;
    amounts.tax3 = Tax3Amount;
    return lineTotalOf(UnitPrice * OrderQuantity, VATIncluded != 0, amounts);
}

// The customer and employee are not touched here and stay the caller's to set; ItemTotal follows
// at the next save().
void Layaway::placeFrom(const OrderDetail& line) {
    ProductID = line.ProductID;
    Sku = line.Sku;
    CategoryID = line.CategoryID;
    Name = line.Name;
    OrderQuantity = line.OrderQuantity;
    UnitPrice = line.UnitPrice;
    IsTaxExempt = line.IsTaxExempt;
    VATIncluded = line.VATIncluded;
    VATAmountPerUnit = line.VATAmountPerUnit;
    Tax1Rate = line.Tax1Rate;
    Tax2Rate = line.Tax2Rate;
    Tax3Rate = line.Tax3Rate;
    Tax1Amount = line.Tax1Amount;
    Tax2Amount = line.Tax2Amount;
    Tax3Amount = line.Tax3Amount;
    // A discount on the sale line is not taken over: the item starts without one.
    DiscountRate = 0.0;
}

// The line goes in as taxed when the item is not exempt and either has VAT in its price or has
// stored taxes that come to at least a cent. With tax rates set but all three amounts at 0 and no
// VAT, it goes in as exempt, or the order would add a tax the customer was never asked to pay.
// IsTaxExempt wins over VATIncluded.
bool Layaway::addAsSaleLine(OrderHeader& order) const {
    // An item placed before its tax was worked out keeps the total it was paid up at.
    const bool taxed = !IsTaxExempt && (VATIncluded || qelMoney::cents(Tax1Amount + Tax2Amount + Tax3Amount) != 0);
    const qelString none;
    // addLine answers with a number below zero when it refuses the line, so 0 is a success. The
    // line keeps the item's own employee, whoever rings up the order.
    return order.addLine(ProductID, Sku, none, CategoryID, Name, OrderQuantity, UnitPrice, EmployeeID, Tax1Rate,
                         Tax2Rate, Tax3Rate, DiscountRate, false, none, !taxed, VATIncluded != 0, none,
                         lineKindText(LineKind::Sale), none, VATAmountPerUnit) >= 0;
}

bool Layaway::save(qelString& message) {
    if (Sku.isEmpty()) {
        message = u"Sku is invalid";
        return false;
    }
    if (ProductID.isEmpty()) {
        message = u"Product ID is ivalid";
        return false;
    }
    // Compared in hundredths: 0.25 is accepted, while 0.004 counts as zero.
    if (qelMoney::cents(OrderQuantity) <= 0) {
        message = u"Quantity cannot be zero";
        return false;
    }
    if (!isValidDiscount(DiscountRate, false)) {
        message = discountRangeMessage;
        return false;
    }
    // Worked out anew at each save, so a value that a caller put into ItemTotal is overwritten.
    ItemTotal = computeItemTotal();
    // An empty employee is stored as the logged-in one; the member stays empty.
    qelString employee = EmployeeID;
    if (EmployeeID.isEmpty()) EmployeeID = getApplication().getUserId();
    bool ok = write(message);
    // Put back whether or not the write succeeded, so a failed save leaves the caller's member
    // unchanged too.
    EmployeeID = employee;
    return ok;
}


// Inactive rows are left out, so a payment that was given back no longer counts. No location is
// named in the condition, which is what makes the sum span all of them.
bool Layaway::sumPayments(const qelString& itemKey, double& total) {
    total = 0.0;
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(qelString(name)); };
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT SUM(") + q(u"PaymentAmount") + u") FROM " +
                                   qelRecordStore::quoted(OrderPayment::tableName()) + u" WHERE " +
                                   SalesRecordIo::matches(u"LayawayItemID") + u" AND " + q(u"isactive") + u" <> 'N'",
                               {qelSqlValue(itemKey)}))
        return false;
    // Having no row to fetch is a failure only if the cursor reports an error; otherwise the total
    // stays 0 and the call succeeds.
    if (!cursor.FetchNext()) return !cursor.HasError();
    total = cursor.GetFieldValueAt(0).toDouble();
    return true;
}
