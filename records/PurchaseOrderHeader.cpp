/*
 * Keeps a purchase order and its lines together as one unit. Lines are edited in memory and reach
 * the database in save, which writes the header first for its key and then lets saveLines match
 * the lines with the stored rows, delete the unmatched rows and write the lines. loadByUid reads
 * the header and then its lines; a purchase order number is first turned into a key.
 */
#include "records/PurchaseOrderHeader.h"

#include "foundation/qelDateTime.h"
#include "records/RecordChecks.h"
#include "records/RecordTransaction.h"

const qelRecordTable<PurchaseOrderHeader>& PurchaseOrderHeader::table() {
    static const qelRecordTable<PurchaseOrderHeader> t = qelRecordTable<PurchaseOrderHeader>(u"PurchaseOrderHeader")
        .text(u"OrderDate", &PurchaseOrderHeader::OrderDate, 10)
        .text(u"SupplierID", &PurchaseOrderHeader::SupplierID, 40)
        .text(u"PaymentTerm", &PurchaseOrderHeader::PaymentTerm, 10, u"None")
        .text(u"OrderNote", &PurchaseOrderHeader::OrderNote, 255)
        .index(u"SupplierID");
    return t;
}

bool PurchaseOrderHeader::createSchema(IDatabase* db, qelString& report) {
    bool ok = schema().build(db, report);
    // The detail table is built whatever the header's build returned, as ok is joined only after
    // the call.
    return PurchaseOrderDetail::createSchema(db, report) && ok;
}

bool PurchaseOrderHeader::createSchema(IDatabase* db) {
    qelString report;
    return createSchema(db, report);
}

bool PurchaseOrderHeader::clear() {
    qelRecord<PurchaseOrderHeader>::clear();
    // A cleared order, and so a new one, is dated today.
    getTodayDate(OrderDate);
    lines.clear();
    return true;
}

int PurchaseOrderHeader::addLine(const qelString& productId, const qelString& sku, const qelString& supplierSku,
                                 const qelString& name, double orderQuantity, double unitCost) {
    PurchaseOrderDetail line;
    line.ProductID = productId;
    line.Sku = sku;
    line.SupplierSku = supplierSku;
    line.Name = name;
    line.OrderQuantity = orderQuantity;
    line.UnitCost = unitCost;
    lines.push_back(line);
    return getLineCount() - 1;
}

bool PurchaseOrderHeader::removeAllLines() {
    lines.clear();
    return true;
}

bool PurchaseOrderHeader::getLine(int index, PurchaseOrderDetail& line) const {
    if (index < 0 || index >= getLineCount()) return false;
    line = lines[static_cast<size_t>(index)];
    return true;
}

bool PurchaseOrderHeader::validate(qelString& message) {
    if (!qelRecordValues::isValidDate(OrderDate)) return refuse(message, u"Invalid Order Date");
    if (SupplierID.length() == 0) return refuse(message, u"SupplierID not set");
    return true;
}

bool PurchaseOrderHeader::save(qelString& message) {
    if (!validate(message)) return false;
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    // write and saveLines set keys in this object; once the transaction fails these could name
    // rows that were never kept, so a failure puts the copy back.
    PurchaseOrderHeader before = *this;
    if (write(message) && saveLines(message) && transaction.commit(message)) return true;
    *this = before;
    return false;
}

bool PurchaseOrderHeader::saveLines(qelString& message) {
    std::vector<PurchaseOrderDetail> stored;
    if (qeluid.length() > 0 && !PurchaseOrderDetail::loadList(stored, {{u"OrderID", u"=", qeluid}}, u"NativeID", 1))
        return refuse(message, u"The lines of the order could not be read");
    std::vector<bool> taken(stored.size(), false);
    // Gives a line the first matching stored row that is still free, along with its received
    // quantity; without a match the key is emptied, so the line is written as a new row.
    auto take = [&](PurchaseOrderDetail& line, bool byKey) {
        for (size_t i = 0; i < stored.size(); ++i) {
            if (taken[i]) continue;
            bool same = byKey ? stored[i].qeluid.equalsNoCase(line.qeluid)
                              : stored[i].ProductID.equalsNoCase(line.ProductID);
            if (!same) continue;
            taken[i] = true;
            line.qeluid = stored[i].qeluid;
            line.ReceivedQuantity = stored[i].ReceivedQuantity;
            return;
        }
        line.qeluid = qelString();
    };
    // Lines with keys claim their rows first. With stored rows A and B of one product, a keyless
    // line standing before the line keyed A gets B; in a single pass it would take A.
    for (PurchaseOrderDetail& line : lines)
        if (line.qeluid.length() > 0) take(line, true);
    // A line whose key matched nothing comes here too, its key emptied by the first pass, and gets
    // a second try by product.
    for (PurchaseOrderDetail& line : lines)
        if (line.qeluid.length() == 0) take(line, false);
    for (size_t i = 0; i < stored.size(); ++i)
        if (!taken[i] && !PurchaseOrderDetail::removeLine(stored[i].qeluid, message)) return false;
    for (PurchaseOrderDetail& line : lines) {
        // Set only now because a new order has its key only after the header was written.
        line.OrderID = qeluid;
        if (!line.save(message)) return false;
    }
    return true;
}

bool PurchaseOrderHeader::loadByUid(const qelString& key) {
    if (!qelRecord<PurchaseOrderHeader>::loadByUid(key)) return false;
    return PurchaseOrderDetail::loadList(lines, {{u"OrderID", u"=", qeluid}}, u"NativeID", 1);
}

bool PurchaseOrderHeader::loadByNativeId(const qelString& number) {
    // Cleared first, so an unknown number leaves an empty order instead of the previous one.
    clear();
    qelString key;
    return findUidByNativeId(number, key) && loadByUid(key);
}

bool PurchaseOrderHeader::findUidByNativeId(const qelString& number, qelString& key) {
    PurchaseOrderHeader header;
    if (!header.loadWhere({{u"NativeID", u"=", number}})) return false;
    key = header.qeluid;
    return true;
}

bool PurchaseOrderHeader::remove(const qelString& key) {
    if (key.length() == 0) return false;
    qelString message;
    RecordTransaction transaction;
    // Header and lines go in one transaction, so a failed delete does not leave lines without
    // their order.
    return transaction.begun(message) && removeRow(key, false) &&
           qelRecordStore::execute(u"DELETE FROM PurchaseOrderDetail WHERE OrderID = ?", {qelSqlValue(key)},
                                   message) &&
           transaction.commit(message);
}
