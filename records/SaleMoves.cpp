#include "records/SaleMoves.h"

#include "db/ReadOnlyCursor.h"
#include "foundation/qelApplication.h"
#include "records/SaveFaults.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordValues.h"

namespace {

qelString q(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }

bool faulted(qelString& message) {
    if (!SaveFaults::fails()) return false;
    message = u"The order could not be saved";
    return true;
}

}  // namespace

bool SaleMoves::moveBalance(const qelString& customerId, double amount, qelString& message) {
    if (customerId.isEmpty() || qelRecordValues::cents(amount) == 0) return true;
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    if (customerId == walkIn) return true;
    if (faulted(message)) return false;
    return qelRecordStore::adjust(qelString(u"Customer"), customerId, qelString(u"Balance"), amount, 2, message);
}

bool SaleMoves::moveStock(const qelString& productId, double change, qelString& message) {
    if (productId.isEmpty() || qelRecordValues::cents(change) == 0) return true;
    if (faulted(message)) return false;
    return qelRecordStore::adjust(qelString(u"Product"), productId, qelString(u"CurrentInventory"), change, 2,
                                  message);
}

bool SaleMoves::markPart(const qelString& productId, const qelString& serialNumber, bool inStock,
                         const qelString& rentalStart, const qelString& renterId, bool& found, qelString& message) {
    found = false;
    if (serialNumber.isEmpty()) return true;
    if (faulted(message)) return false;
    ReadOnlyCursor cursor;
    qelString table = qelRecordStore::quoted(qelString(u"ProductPart"));
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT ") + q(u"qeluid") + u" FROM " + table + u" WHERE " +
                                   q(u"ProductID") + u" = ? AND UPPER(" + q(u"SerialNumber") + u") = UPPER(?) AND (" +
                                   q(u"isactive") + u" IS NULL OR " + q(u"isactive") + u" <> 'N')",
                               {qelSqlValue(productId), qelSqlValue(serialNumber)})) {
        message = cursor.GetLastError();
        return false;
    }
    if (!cursor.FetchNext()) return !cursor.HasError();
    qelString key = cursor.GetFieldValueAt(0);
    cursor.Close();
    found = true;
    qelString sql = qelString(u"UPDATE ") + table + u" SET " + q(u"IsInStock") + u" = ?";
    qelSqlParams params{qelSqlValue(inStock ? u"Y" : u"N")};
    if (!renterId.isEmpty()) {
        sql += qelString(u", ") + q(u"RentalStartDateTime") + u" = ?, " + q(u"RentedByCustomerID") + u" = ?";
        params.push_back(qelSqlValue(rentalStart));
        params.push_back(qelSqlValue(renterId));
    }
    sql += qelString(u" WHERE ") + q(u"qeluid") + u" = ?";
    params.push_back(qelSqlValue(key));
    return qelRecordStore::execute(sql, params, message);
}
