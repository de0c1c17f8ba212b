/*
 * Describes how a repair order is stored and which fields it must have. validate tests them in a
 * fixed order and stops at the first one missing, so message names a single problem at a time.
 */
#include "records/RepairOrder.h"

#include "foundation/App_Software.h"
#include "records/RecordChecks.h"

const qelRecordTable<RepairOrder>& RepairOrder::table() {
    static const qelRecordTable<RepairOrder> t = qelRecordTable<RepairOrder>(u"RepairOrder")
        .text(u"CarrierID", &RepairOrder::CarrierID, 40)
        .text(u"CustomerID", &RepairOrder::CustomerID, 40)
        .text(u"EmployeeID", &RepairOrder::EmployeeID, 40)
        .text(u"IMEI", &RepairOrder::IMEI, 30)
        .text(u"Telephone", &RepairOrder::Telephone, 20)
        .text(u"Password", &RepairOrder::Password, 40, u"", qelColumnSpec::Protected)
        .text(u"Description", &RepairOrder::Description, 255)
        .text(u"RepairStatus", &RepairOrder::RepairStatus, 40)
        .text(u"EntryDate", &RepairOrder::EntryDate, 10)
        .amount(u"EstimatedRepairAmount", &RepairOrder::EstimatedRepairAmount)
        .amount(u"PaymentAmount", &RepairOrder::PaymentAmount)
        .flag(u"ReturnedToOwner", &RepairOrder::ReturnedToOwner)
        .text(u"ReturnedToOwnerDate", &RepairOrder::ReturnedToOwnerDate, 10)
        .index(u"CarrierID")
        .index(u"CustomerID")
        .index(u"IMEI")
        .index(u"Telephone");
    return t;
}

bool RepairOrder::loadByNativeId(const qelString& number) { return loadWhere({{u"NativeID", u"=", number}}); }

bool RepairOrder::validate(qelString& message) {
    // The carrier and the IMEI are required only when the software runs in its cellular mode; the
    // customer, the employee and the telephone number are required in both.
    bool cellular = App_Software::getInstance().isCellular();
    if (cellular && CarrierID.length() == 0) return refuse(message, u"Carrier ID is not set");
    // Trimmed before measuring, so a text of blanks counts as missing.
    if (CustomerID.trim().length() == 0) return refuse(message, u"Customer ID is not set");
    if (EmployeeID.trim().length() == 0) return refuse(message, u"Employee ID is not set");
    if (cellular && IMEI.trim().length() == 0) return refuse(message, u"IMEI is not set");
    if (Telephone.trim().length() == 0) return refuse(message, u"Telephone number is not set");
    // The 40 is the width of the Password column in table(); the two must be changed together.
    return secretFits(u"Password", Password, 40, message);
}
