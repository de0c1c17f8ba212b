/*
 * Maps consignments to their table and allows one owner entry per product, or per serial item of a
 * product. validate uses the two lookups to find an entry that already covers the same goods.
 */
#include "records/Consignment.h"

#include "records/RecordChecks.h"

const qelRecordTable<Consignment>& Consignment::table() {
    static const qelRecordTable<Consignment> t = qelRecordTable<Consignment>(u"Consignment")
        .text(u"ProductID", &Consignment::ProductID, 40)
        .text(u"SerialNumber", &Consignment::SerialNumber, 30)
        .text(u"OwnerName", &Consignment::OwnerName, 50)
        .text(u"OwnerIdentification", &Consignment::OwnerIdentification, 40)
        .amount(u"MinimumSellingPrice", &Consignment::MinimumSellingPrice)
        .index(u"ProductID")
        .index(u"SerialNumber")
        .index(u"OwnerName");
    return t;
}

bool Consignment::loadByProductId(const qelString& productId) {
    // The blank serial number is part of the condition; without it a row for one serial item of
    // the product could be returned.
    return loadWhere({{u"ProductID", u"=", productId}, {u"SerialNumber", u"=", qelString()}});
}

bool Consignment::loadByProductIdAndSerialNumber(const qelString& productId, const qelString& serialNumber) {
    return loadWhere({{u"ProductID", u"=", productId}, {u"SerialNumber", u"=", serialNumber}});
}

bool Consignment::validate(qelString& message) {
    if (ProductID.length() == 0) return refuse(message, u"Product ID is not set");
    if (OwnerName.length() == 0) return refuse(message, u"Owner Name is not set");
    Consignment other;
    // Like is compared with like: an entry for serial item A1 does not clash with one for the
    // whole product, nor with one for item A2.
    bool found = SerialNumber.length() > 0 ? other.loadByProductIdAndSerialNumber(ProductID, SerialNumber)
                                           : other.loadByProductId(ProductID);
    // Finding this record's own row is no clash, so a stored consignment can be saved again.
    if (found && !other.qeluid.equalsNoCase(qeluid))
        return refuse(message, u"The specified Product is already on consignment");
    return true;
}
