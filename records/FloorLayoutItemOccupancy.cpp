// The occupancy of a table: every change reads the stored row under a lock
// inside its transaction and writes only when the row still is as the
// change expects.

#include "records/FloorLayoutItem.h"
#include "records/RecordTransaction.h"
#include "records/RowLock.h"

namespace {

// A row with no status at all counts as free too.
bool freeStatus(const qelString& status) { return status.isEmpty() || status.equalsNoCaseCStr(u"Available"); }

// Changes only the object in memory; changeTable() saves it.
void makeFree(FloorLayoutItem& table) {
    table.OrderID = qelString();
    table.GuestName = qelString();
    table.GuestCount = 0;
    table.Status = u"Available";
}

// Runs change on the locked, freshly loaded table; change answers false
// with the message to refuse. Committed only when the save went through.
template <class Change>
bool changeTable(const qelString& key, qelString& message, Change change) {
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    std::vector<qelString> values;
    // The lock has to be taken before the load, so that the row loaded below cannot be changed by
    // another terminal before the commit. The values read here are not used further.
    if (!RowLock::read(FloorLayoutItem::tableName(), key, {u"Status", u"OrderID"}, values, message)) return false;
    FloorLayoutItem table;
    if (!table.loadByUid(key)) {
        message = qelRecordStore::vanished;
        return false;
    }
    // A refusal by change or a failed save() returns before the commit.
    if (!change(table, message) || !table.save(message)) return false;
    return transaction.commit(message);
}

}  // namespace

bool FloorLayoutItem::isFree() const { return freeStatus(Status); }

bool FloorLayoutItem::takeTable(const qelString& key, const qelString& status, const qelString& guestName,
                                int guestCount, qelString& message) {
    return changeTable(key, message, [&](FloorLayoutItem& table, qelString& why) {
        // Tested on the locked row, since the table may have been taken after the caller last saw
        // it.
        if (!table.isFree()) {
            why = qelString(u"Table ") + table.Name + u" is no longer free: it is " + table.Status;
            return false;
        }
        table.Status = status;
        table.GuestName = guestName;
        table.GuestCount = guestCount;
        return true;
    });
}

bool FloorLayoutItem::recordOrder(const qelString& key, const qelString& orderId, bool settled, qelString& message) {
    return changeTable(key, message, [&](FloorLayoutItem& table, qelString& why) {
        // A table without an order, or with this same order, passes, so recording one order twice
        // is accepted.
        if (!table.OrderID.isEmpty() && !table.OrderID.equalsNoCase(orderId)) {
            why = qelString(u"Table ") + table.Name + u" already holds another order";
            return false;
        }
        if (settled) {
            makeFree(table);
        } else {
            table.OrderID = orderId;
            table.Status = u"Occupied";
        }
        return true;
    });
}

bool FloorLayoutItem::freeTable(const qelString& key, const qelString& shownOrderId, qelString& message) {
    return changeTable(key, message, [&](FloorLayoutItem& table, qelString& why) {
        // Two empty ids match, so a table without an order is freed by passing an empty
        // shownOrderId.
        if (!table.OrderID.equalsNoCase(shownOrderId)) {
            why = qelString(u"Table ") + table.Name + u" was changed at another terminal; look at it again";
            return false;
        }
        makeFree(table);
        return true;
    });
}

bool FloorLayoutItem::freeTableOfOrder(const qelString& orderId, qelString& message) {
    // An empty id could otherwise find a table that holds no order and free it.
    if (orderId.isEmpty()) return true;
    FloorLayoutItem table;
    if (!table.loadByOrderId(orderId)) return true;
    // The look-up above ran without a lock, so freeTable() checks on the locked row that the table
    // still holds this order.
    return freeTable(table.getUid(), orderId, message);
}
