/*
 * Maps serial-numbered units to their table, finds them by serial number and guards against
 * duplicates. validate goes from wide to narrow: the serial number must not belong to another
 * product, then not to another row of the same product, and a new record may get one more check
 * for active duplicates. The lookups load into a scratch record, so the part being checked keeps
 * its values.
 */
#include "records/ProductPart.h"

#include "records/RecordChecks.h"

const qelRecordTable<ProductPart>& ProductPart::table() {
    static const qelRecordTable<ProductPart> t = qelRecordTable<ProductPart>(u"ProductPart")
        .text(u"ProductID", &ProductPart::ProductID, 40)
        .text(u"SerialNumber", &ProductPart::SerialNumber, 30)
        .flag(u"IsInStock", &ProductPart::IsInStock, true)
        .flag(u"IsConsignment", &ProductPart::IsConsignment)
        .text(u"RentalStartDateTime", &ProductPart::RentalStartDateTime, 20)
        .text(u"RentalLastReturnDateTime", &ProductPart::RentalLastReturnDateTime, 20)
        .text(u"RentedByCustomerID", &ProductPart::RentedByCustomerID, 40)
        .index(u"ProductID")
        .index(u"SerialNumber");
    return t;
}

bool ProductPart::loadBySerialNumber(const qelString& serialNumber) {
    return loadWhere({{u"SerialNumber", u"=", serialNumber}});
}

bool ProductPart::loadByProductIdAndSerialNumber(const qelString& productId, const qelString& serialNumber) {
    return loadWhere({{u"ProductID", u"=", productId}, {u"SerialNumber", u"=", serialNumber}});
}

bool ProductPart::validate(qelString& message) {
    if (SerialNumber.length() == 0) return refuse(message, u"SerialNumber is not set");
    if (ProductID.length() == 0) return refuse(message, u"Product ID is not set");
    ProductPart other;
    if (other.loadBySerialNumber(SerialNumber) && !other.ProductID.equalsNoCase(ProductID))
        return refuse(message, u"This Serial Number is assigned to another product");
    // A part saved again finds its own row here; comparing the keys lets it through.
    if (other.loadByProductIdAndSerialNumber(ProductID, SerialNumber) && !other.qeluid.equalsNoCase(qeluid))
        return refuse(message, u"This Serial Number already exists for this product");
    // An empty key marks a record not stored yet; clearing checkDuplicateOnInsert skips this last
    // check but not the two above.
    if (qeluid.length() == 0 && checkDuplicateOnInsert)
        return refuseDuplicate({u"ProductID", u"SerialNumber"}, {ProductID, SerialNumber}, message);
    return true;
}
