#pragma once
// One cell of the restaurant floor plan and the live state of its table.

#include "foundation/qelColor.h"
#include "records/qelRecord.h"

class FloorLayoutItem : public qelRecord<FloorLayoutItem> {
public:
    FloorLayoutItem() { clear(); }
    static const qelRecordTable<FloorLayoutItem>& table();

    bool loadByActionName(const qelString& actionName);
    bool loadByOrderId(const qelString& orderKey);
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, true); }
    // Stores a 10 by 10 grid of tables "1" to "100" when this location's
    // floor plan has never held an item.
    static bool seedFloorPlan(qelString& message);

    // Occupancy, each a guarded change of the stored row inside one
    // transaction, so that two terminals cannot seat one table or detach
    // the other's order (FloorLayoutItemOccupancy.cpp).
    bool isFree() const;
    // Seats guests at (status "Occupied") or reserves ("Reserved") a table
    // that is free in the database; refused when another terminal took it.
    static bool takeTable(const qelString& key, const qelString& status, const qelString& guestName,
                          int guestCount, qelString& message);
    // The saved order of the table: a settled one frees it, any other links
    // it; refused when the table holds another order.
    static bool recordOrder(const qelString& key, const qelString& orderId, bool settled, qelString& message);
    // Frees the table when it still holds shownOrderId (empty: no order).
    static bool freeTable(const qelString& key, const qelString& shownOrderId, qelString& message);
    // Frees the table of that order, if one holds it.
    static bool freeTableOfOrder(const qelString& orderId, qelString& message);

    qelString Name;
    qelString ActionName;
    qelString ImagePath;
    qelColor BackgroundColor;
    qelColor ForegroundColor;
    int StartRow;
    int StartColumn;
    int RowSpan;
    int ColumnSpan;
    qelString Status;
    int GuestCount;
    qelString GuestName;
    qelString OrderID;
};
