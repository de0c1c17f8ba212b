#pragma once
// A purchase order placed with a supplier: the header row and its lines,
// loaded, saved and removed as one.

#include <vector>

#include "records/PurchaseOrderDetail.h"
#include "records/qelRecord.h"

class PurchaseOrderHeader : public qelRecord<PurchaseOrderHeader> {
public:
    PurchaseOrderHeader() { clear(); }
    static const qelRecordTable<PurchaseOrderHeader>& table();
    // Both tables of the order.
    static bool createSchema(IDatabase* db, qelString& report);
    static bool createSchema(IDatabase* db);

    bool clear();
    int addLine(const qelString& productId, const qelString& sku, const qelString& supplierSku, const qelString& name,
                double orderQuantity, double unitCost);
    bool removeAllLines();
    int getLineCount() const { return static_cast<int>(lines.size()); }
    bool getLine(int index, PurchaseOrderDetail& line) const;

    // The header and every line in one transaction. A line keeps its stored
    // row: by its key, or else the first stored line of the same product
    // that no other line took; received quantities stay as they are.
    bool save(qelString& message);
    bool loadByUid(const qelString& key);
    // The order with the purchase order number.
    bool loadByNativeId(const qelString& number);
    static bool findUidByNativeId(const qelString& number, qelString& key);
    // The order and its lines.
    static bool remove(const qelString& key);

    // In display order: the order in which they were first written.
    std::vector<PurchaseOrderDetail> lines;
    qelString OrderDate;
    qelString SupplierID;
    qelString PaymentTerm;
    qelString OrderNote;

private:
    bool validate(qelString& message);
    bool saveLines(qelString& message);
};
