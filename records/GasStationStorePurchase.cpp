/*
 * Stores the lines of vendors' invoices for shop goods and checks that a line can be traced to its
 * supplier, invoice, date and item.
 */
#include "records/GasStationStorePurchase.h"

#include "foundation/qelMoney.h"
#include "records/RecordChecks.h"

const qelRecordTable<GasStationStorePurchase>& GasStationStorePurchase::table() {
    static const qelRecordTable<GasStationStorePurchase> t =
        qelRecordTable<GasStationStorePurchase>(u"GasStationStorePurchase")
        .text(u"SupplierID", &GasStationStorePurchase::SupplierID, 40)
        .text(u"InvoiceNo", &GasStationStorePurchase::InvoiceNo, 20)
        .text(u"InvoiceDate", &GasStationStorePurchase::InvoiceDate, 10)
        .text(u"POSCode", &GasStationStorePurchase::POSCode, 30)
        .text(u"Description", &GasStationStorePurchase::Description, 50)
        .amount(u"Quantity", &GasStationStorePurchase::Quantity, 0.0, 0, 6)
        .amount(u"Amount", &GasStationStorePurchase::Amount, 0.0, 0, 6)
        .index(u"SupplierID")
        .index(u"InvoiceNo")
        .index(u"POSCode");
    return t;
}

// The checks run in order and the first gap is the one reported; Description and Amount may be
// empty or zero.
bool GasStationStorePurchase::validate(qelString& message) {
    if (SupplierID.length() == 0) return refuse(message, u"Supplier ID is not set");
    if (InvoiceNo.length() == 0) return refuse(message, u"Invoice Number is not set");
    if (InvoiceDate.length() == 0) return refuse(message, u"Invoice Date is not set");
    if (POSCode.length() == 0) return refuse(message, u"POSCode is not set");
    // Compared in hundredths, so 0.001 counts as no quantity, while a negative quantity such as -2
    // passes.
    if (qelMoney::cents(Quantity) == 0) return refuse(message, u"Quantity is not set");
    return true;
}
