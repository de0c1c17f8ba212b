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
