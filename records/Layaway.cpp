#include "records/Layaway.h"

#include "foundation/qelApplication.h"
#include "db/ReadOnlyCursor.h"
#include "records/OrderPayment.h"
#include "records/SalesRecordIo.h"
#include "records/LineTaxCalculator.h"
#include "records/qelRecordValues.h"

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
    return lineTotalOf(UnitPrice * OrderQuantity, false, amounts);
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
    if (qelRecordValues::cents(OrderQuantity) <= 0) {
        message = u"Quantity cannot be zero";
        return false;
    }
    if (!isValidDiscount(DiscountRate, false)) {
        message = discountRangeMessage;
        return false;
    }
    ItemTotal = computeItemTotal();
    // An empty employee is stored as the logged-in one; the member stays empty.
    qelString employee = EmployeeID;
    if (EmployeeID.isEmpty()) EmployeeID = getApplication().getUserId();
    bool ok = write(message);
    EmployeeID = employee;
    return ok;
}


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
    if (!cursor.FetchNext()) return !cursor.HasError();
    total = cursor.GetFieldValueAt(0).toDouble();
    return true;
}
