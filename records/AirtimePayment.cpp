/*
 * Maps a carrier payment to its table and checks it before it is stored. validate() stops at the
 * first check that fails and puts that one reason in message.
 */
#include "records/AirtimePayment.h"

#include "foundation/qelMoney.h"
#include "records/RecordChecks.h"

const qelRecordTable<AirtimePayment>& AirtimePayment::table() {
    static const qelRecordTable<AirtimePayment> t = qelRecordTable<AirtimePayment>(u"AirtimePayment")
        .text(u"CarrierID", &AirtimePayment::CarrierID, 40)
        .text(u"CustomerID", &AirtimePayment::CustomerID, 40)
        .text(u"EmployeeID", &AirtimePayment::EmployeeID, 40)
        .text(u"IMEI", &AirtimePayment::IMEI, 30)
        .text(u"Telephone", &AirtimePayment::Telephone, 20)
        .text(u"Description", &AirtimePayment::Description, 60)
        .text(u"ReferenceNumber", &AirtimePayment::ReferenceNumber, 40)
        .text(u"EntryDate", &AirtimePayment::EntryDate, 10)
        .amount(u"PaymentAmount", &AirtimePayment::PaymentAmount)
        .index(u"CarrierID")
        .index(u"CustomerID")
        .index(u"IMEI")
        .index(u"Telephone")
        .index(u"ReferenceNumber");
    return t;
}

// Looks the number up in NativeID, not in ReferenceNumber, which is a separate column.
bool AirtimePayment::loadByNativeId(const qelString& number) { return loadWhere({{u"NativeID", u"=", number}}); }

bool AirtimePayment::validate(qelString& message) {
    if (CarrierID.length() == 0) return refuse(message, u"Carrier ID is not set");
    // trim() works in place, so this check and the three after it also strip the blanks from the
    // field itself.
    if (CustomerID.trim().length() == 0) return refuse(message, u"Customer ID is not set");
    if (EmployeeID.trim().length() == 0) return refuse(message, u"Employee ID is not set");
    if (IMEI.trim().length() == 0) return refuse(message, u"IMEI is not set");
    if (Telephone.trim().length() == 0) return refuse(message, u"Telephone number is not set");
    // Compared in whole cents, so the least amount is 1.00: 0.99 gives 99 and is refused, 1.00
    // gives 100 and passes.
    if (qelMoney::cents(PaymentAmount) < 100) return refuse(message, u"Invalid payment amount");
    return true;
}
