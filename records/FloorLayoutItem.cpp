/*
 * Maps floor plan cells to their table, looks them up by action name or order, and fills an empty
 * floor plan with its first tables. validate() keeps action names apart by looking for another row
 * with the same one, while seedFloorPlan() goes straight to write() inside one transaction.
 */
#include "records/FloorLayoutItem.h"

#include "records/RecordChecks.h"
#include "records/RecordTransaction.h"

const qelRecordTable<FloorLayoutItem>& FloorLayoutItem::table() {
    // The Status default is one that isFree() accepts, so a new item starts out free.
    static const qelRecordTable<FloorLayoutItem> t = qelRecordTable<FloorLayoutItem>(u"FloorLayoutItem")
        .text(u"Name", &FloorLayoutItem::Name, 30)
        .text(u"ActionName", &FloorLayoutItem::ActionName, 30)
        .text(u"ImagePath", &FloorLayoutItem::ImagePath, 255)
        .colour(u"BackgroundColor", &FloorLayoutItem::BackgroundColor, qelColor(255, 255, 255))
        .colour(u"ForegroundColor", &FloorLayoutItem::ForegroundColor, qelColor(0, 0, 0))
        .whole(u"StartRow", &FloorLayoutItem::StartRow, 1)
        .whole(u"StartColumn", &FloorLayoutItem::StartColumn, 1)
        .whole(u"RowSpan", &FloorLayoutItem::RowSpan, 1)
        .whole(u"ColumnSpan", &FloorLayoutItem::ColumnSpan, 1)
        .text(u"Status", &FloorLayoutItem::Status, 30, u"Available")
        .whole(u"GuestCount", &FloorLayoutItem::GuestCount)
        .text(u"GuestName", &FloorLayoutItem::GuestName, 30)
        .text(u"OrderID", &FloorLayoutItem::OrderID, 40);
    return t;
}

bool FloorLayoutItem::loadByActionName(const qelString& actionName) {
    return loadWhere({{u"ActionName", u"=", actionName}});
}

bool FloorLayoutItem::loadByOrderId(const qelString& orderKey) { return loadWhere({{u"OrderID", u"=", orderKey}}); }

bool FloorLayoutItem::validate(qelString& message) {
    if (Name.length() == 0) return refuse(message, u"Name is not set");
    if (ActionName.length() == 0) return refuse(message, u"Action Name is not set");
    FloorLayoutItem other;
    // A row found under this item's own key is the item itself, not a duplicate.
    if (other.loadByActionName(ActionName) && !other.qeluid.equalsNoCase(qeluid))
        return refuse(message, u"This action name is already assigned to another record");
    return true;
}

bool FloorLayoutItem::seedFloorPlan(qelString& message) {
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, u"SELECT COUNT(*) FROM FloorLayoutItem WHERE locationid = ?",
                                      {qelSqlValue(qelRecordStore::locationId())}) ||
        !cursor.FetchNext())
        return refuse(message, cursor.GetLastError());
    // One item at this location is enough to leave the plan alone, and that counts as success.
    bool used = cursor.GetFieldValueAt(0).toInt64() > 0;
    cursor.Close();
    if (used) return true;
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    // i = 0 gives table "1" at row 0, column 0; i = 57 gives "58" at row 5, column 7; i = 99 gives
    // "100" at row 9, column 9.
    for (int i = 0; i < 100; ++i) {
        FloorLayoutItem item;
        item.Name = qelString::fromInt(i + 1);
        item.ActionName = item.Name;
        item.StartRow = i / 10;
        item.StartColumn = i % 10;
        // The table is empty and the names are distinct: the rows are
        // written without the checks that would look each one up.
        if (!item.write(message)) return false;
    }
    // Reached only when all 100 rows were written.
    return transaction.commit(message);
}
