#include "app/editions/restaurant/App_KitchenMonitor.h"

#include "db/ReadOnlyCursor.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelServices.h"
#include "records/LineKind.h"
#include "records/OrderDetailAddOn.h"
#include "records/SaleStatus.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordStore.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
const char16_t* const titlePrefix = u"Order ";

qelString q(const char16_t* name) { return qelRecordStore::quoted(name); }

// The open lines of live orders of this location: not returns, not fully
// fulfilled, neither line nor order deleted, the order not voided, and a
// settled order only on the day it was taken, so that old counter sales
// never sent to the kitchen do not stay on its screen.
qelString openLinesQuery() {
    const qelString d = u"d.", h = u"h.";
    return qelString(u"SELECT d.*, h.") + q(u"NativeID") + u" AS " + q(u"OrderNumber") + u" FROM " +
           q(u"OrderDetail") + u" d JOIN " + q(u"OrderHeader") + u" h ON h." + q(u"qeluid") + u" = d." +
           q(u"OrderID") + u" WHERE d." + q(u"ItemType") + u" <> ? AND (d." + q(u"FullfilledQuantity") +
           u" IS NULL OR d." + q(u"FullfilledQuantity") + u" < d." + q(u"OrderQuantity") + u") AND d." +
           q(u"locationid") + u" = ? AND d." + q(u"isactive") + u" <> 'N' AND h." + q(u"isactive") +
           u" <> 'N' AND h." + q(u"OrderStatus") + u" <> ? AND (h." + q(u"OrderStatus") + u" <> ? OR h." +
           q(u"OrderDate") + u" >= ?) ORDER BY d." + q(u"updatedatetime");
}

long field(ReadOnlyCursor& cursor, const char16_t* column) { return cursor.GetFieldValue(column).toLong(); }

}  // namespace

App_KitchenMonitor::App_KitchenMonitor() { build(); }

// The timer stops with its member; nothing fires into a destroyed monitor.
App_KitchenMonitor::~App_KitchenMonitor() { timer.stop(); }

void App_KitchenMonitor::build() {
    addColumn(fill);
    addRow(fill);
    add(&queue, 0, 0, 1, 1);
    queue.setListener(this);
    queue.setCountMode(1);
    reload();
    timer.start(this, reloadInterval, 0);
}

void App_KitchenMonitor::timerFired(std::int64_t) {
    if (!busy) reload();
}

void App_KitchenMonitor::reload() {
    busy = 1;
    queue.clear();
    queue.setPaintEnabled(0);
    qelString today;
    getTodayDate(today);
    ReadOnlyCursor cursor;
    if (qelRecordStore::query(cursor, openLinesQuery(),
                              {qelSqlValue(qelString(lineKindText(LineKind::Return))),
                               qelSqlValue(qelRecordStore::locationId()),
                               qelSqlValue(qelString(saleStatusText(SaleStatus::Voided))),
                               qelSqlValue(qelString(saleStatusText(SaleStatus::Settled))), qelSqlValue(today)})) {
        while (cursor.FetchNext()) {
            const long ordered = field(cursor, u"OrderQuantity"), done = field(cursor, u"FullfilledQuantity");
            if (ordered <= done) continue;
            const qelString orderId = cursor.GetFieldValue(u"OrderID");
            queue.addOrder(orderId, titlePrefix + cursor.GetFieldValue(u"OrderNumber"));
            queue.addItem(orderId, cursor.GetFieldValue(u"qeluid"), cursor.GetFieldValue(u"Name"),
                          static_cast<int>(ordered - done));
        }
        cursor.Close();
    }
    loadAddOns();
    queue.setPaintEnabled(1);
    busy = 0;
}

void App_KitchenMonitor::loadAddOns() {
    qelString key, title;
    for (int i = 0; queue.getOrder(i, key, title); ++i) {
        // In the order they were added: that is how a cook reads them.
        std::vector<OrderDetailAddOn> addOns;
        SalesRecordIo::loadChildren(u"OrderID", key, addOns);
        for (const OrderDetailAddOn& a : addOns) queue.addAddOn(key, a.OrderDetailID, a.Description);
    }
}

bool App_KitchenMonitor::fulfilOneUnit(const qelString& lineKey, int& remaining, qelString& message) {
    const qelString done = q(u"FullfilledQuantity");
    // One guarded statement, so that two kitchen screens never count a unit twice.
    if (!qelRecordStore::execute(qelString(u"UPDATE ") + q(u"OrderDetail") + u" SET " + done + u" = COALESCE(" +
                                     done + u", 0) + 1 WHERE " + q(u"qeluid") + u" = ? AND COALESCE(" + done +
                                     u", 0) < " + q(u"OrderQuantity"),
                                 {qelSqlValue(lineKey)}, message))
        return false;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT ") + q(u"OrderQuantity") + u", " + done + u" FROM " +
                                   q(u"OrderDetail") + u" WHERE " + q(u"qeluid") + u" = ?",
                               {qelSqlValue(lineKey)}) ||
        !cursor.FetchNext()) {
        message = cursor.GetLastError();
        return false;
    }
    remaining = static_cast<int>(cursor.GetFieldValueAt(0).toLong() - cursor.GetFieldValueAt(1).toLong());
    return true;
}

bool App_KitchenMonitor::fulfillmentChanged(int, FulfillmentOrder& order, FulfillmentLine& line,
                                            qelString& lineText, int, int) {
    busy = 1;
    const qelString orderKey = order.key, lineKey = line.key;
    // The order by its number, as its card's title shows it.
    const qelString number = order.title.startsWith(titlePrefix) ? order.title.mid(6) : order.title;
    if (askQuestion(u"Update and remove the item [" + lineText + u"] from order [" + number + u"]",
                    u"Update item?", 5) != 1) {
        busy = 0;
        return false;
    }
    int remaining = 0;
    qelString message;
    if (!fulfilOneUnit(lineKey, remaining, message)) {
        busy = 0;
        return false;
    }
    // What the database counts, also when another screen fulfilled units meanwhile.
    if (remaining < 1) {
        queue.removeItem(orderKey, lineKey);
        if (queue.countItems(orderKey) < 1) queue.removeOrder(orderKey);
    } else {
        line.remaining = remaining;
        line.fulfilled = 0;
        queue.repaint();
    }
    busy = 0;
    return true;
}
