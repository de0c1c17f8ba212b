// The restaurant dashboard's lists of open delivery and take-out orders,
// their delivery status form, and the cash drawer opened by hand.

#include "app/editions/restaurant/App_Dashboard_Restaurant.h"

#include "app/payments/CashDrawer.h"
#include "records/LastDatabaseError.h"
#include "app/sales/App_SaleDialog.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelServices.h"
#include "records/Employee.h"
#include "records/OrderHeader.h"
#include "records/SaleStatus.h"
#include "records/qelRecordStore.h"
#include "ui/core/MouseEvent.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelGeneralInputDialog.h"

namespace {

// One column of the two order lists. The table built from it is the single place where column
// names are set; the cells filled in refreshOpenOrders and read back in changeDeliveryStatus must
// use the same names.
struct ListColumn {
    const char16_t* name;
    const char16_t* caption;
    // A column with shown at 0 is still filled and can be read: changeDeliveryStatus takes the
    // order id and the employee id from such hidden columns.
    int width, alignment, type, shown;
};

// The delivery moment shows its date and time.
const ListColumn listColumns[] = {
    {u"orderno", u"Order<br>Number", 1, 4, qelGridText, 1},
    {u"CustomerName", u"Name", 2, 0, qelGridText, 1},
    {u"CustomerTelephone", u"Telephone", 1, 4, qelGridText, 1},
    {u"OrderDeliveryStatus", u"Delivery<br>Status", 1, 4, qelGridText, 1},
    {u"OrderDeliveryDateTime", u"Delivery<br>Time", 1, 4, qelGridDateOrDateTime, 1},
    {u"ChangeDeliveryStatus", u"Delivery Status", 1, 4, qelGridButton, 1},
    {u"DeliveredByEmployeeID", u"Delivered<br>By", 1, 4, qelGridText, 0},
    {u"OrderStatus", u"Status", 1, 4, qelGridText, 0},
    {u"orderid", u"OrderID", 2, 4, qelGridText, 0},
};

// Each text serves as both value and caption in the delivery form and is stored as it stands, so
// rewording one leaves orders already stored with the old text outside the choices.
const char16_t* const deliveryStatuses[] = {u"Not Ready", u"Ready", u"In Delivery", u"Delivered", u"Returned"};

// Open orders stay listed whatever their date, until settled or voided.
qelString openOrdersQuery() {
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(name); };
    // The two placeholders are bound by position, first the status and then the location, and
    // refreshOpenOrders must pass its values in that order. The latest changed orders come first.
    return qelString(u"SELECT * FROM ") + q(u"OrderHeader") + u" WHERE " + q(u"OrderStatus") + u" = ? AND " +
           q(u"locationid") + u" = ? AND " + q(u"isactive") + u" <> 'N' AND " + q(u"OrderType") +
           u" IN ('Delivery', 'Pickup') ORDER BY " + q(u"updatedatetime") + u" DESC";
}

}  // namespace

// Gives a list its columns and sends its events to this dashboard. Both lists share one column
// layout, which lets refreshOpenOrders and changeDeliveryStatus treat them alike through a
// pointer.
void App_Dashboard_Restaurant::declareOrderList(qelGridMemory& list, const qelString& title) {
    list.setTitle(title);
    list.setShowRowNumbers(0);
    const qelColor black(0, 0, 0), white(255, 255, 255);
    for (const ListColumn& c : listColumns)
        list.addColumn(c.name, c.caption, c.width, c.alignment, 0, c.type, qelString(), 0, 2, white, black, c.shown,
                       0, 0, 0, 0, qelString(), qelString(), 0);
    for (const char16_t* sortable : {u"orderno", u"CustomerName", u"CustomerTelephone"})
        list.addSortableColumn(sortable);
    list.setMouseHandler(this);
    list.setActionHandler(this);
}

// Rebuilds both lists from one query and sorts each order into its list by type. Old rows are
// cleared first, so after a failed query the lists are empty rather than out of date.
void App_Dashboard_Restaurant::refreshOpenOrders() {
    // Painting stays off while rows are removed and added, and the closing loop turns it on again.
    // An early return in between would leave the lists unpainted.
    deliveryOrdersList.setPaintEnabled(0);
    takeoutOrdersList.setPaintEnabled(0);
    deliveryOrdersList.clearRows();
    takeoutOrdersList.clearRows();
    // With isDinerOnly set, nothing is queried and both lists stay empty.
    if (!isDinerOnly) {
        ReadOnlyCursor cursor;
        if (qelRecordStore::query(cursor, openOrdersQuery(),
                                  {qelSqlValue(saleStatusText(SaleStatus::New)),
                                   qelSqlValue(qelRecordStore::locationId())})) {
            while (cursor.FetchNext()) {
                const qelString type = cursor.GetFieldValue(u"OrderType");
                // The type is compared without regard to case, because a database may match the
                // query's IN list that way too. A type that fits neither list gives null and the
                // order is skipped.
                qelGridMemory* list = type.equalsNoCaseCStr(u"Delivery") ? &deliveryOrdersList
                                      : type.equalsNoCaseCStr(u"Pickup") ? &takeoutOrdersList
                                                                         : nullptr;
                if (!list) continue;
                const int64_t row = list->addRow(0);
                if (row < 0) continue;
                // Each pair names the list cell first and the database column second. For example,
                // the cell orderno is filled from NativeID, the number shown to the user, while
                // orderid holds the record key qeluid.
                const std::pair<const char16_t*, const char16_t*> cells[] = {
                    {u"orderid", u"qeluid"},
                    {u"orderno", u"NativeID"},
                    {u"OrderStatus", u"OrderStatus"},
                    {u"CustomerName", u"ShipToName"},
                    {u"CustomerTelephone", u"ShipToTelephone"},
                    {u"OrderDeliveryStatus", u"OrderDeliveryStatus"},
                    {u"DeliveredByEmployeeID", u"DeliveredByEmployeeID"},
                    {u"OrderDeliveryDateTime", u"DeliveryDateTime"}};
                for (const auto& [cell, column] : cells) list->setCellValue(row, cell, cursor.GetFieldValue(column));
            }
            cursor.Close();
        } else {
            showErrorMessage(lastDatabaseError(), qelString());
        }
    }
    // Runs after success, failure and the skipped query alike, so painting is restored on each
    // path. The first row is selected only where there is one.
    for (qelGridMemory* list : {&deliveryOrdersList, &takeoutOrdersList}) {
        if (list->getRowCount() > 0) list->setSelectedRow(0);
        list->setPaintEnabled(1);
    }
}

// The source id tells which list was used; events from other components are ignored.
void App_Dashboard_Restaurant::mouseEvent(MouseEvent* event) {
    if (!event) return;
    if (event->getSourceId() == deliveryOrdersList.getId()) openOrderFromList(deliveryOrdersList);
    else if (event->getSourceId() == takeoutOrdersList.getId()) openOrderFromList(takeoutOrdersList);
}

// Opens the selected order in the sale dialog by its number, then reloads both lists, whatever was
// done in the dialog, since the order may have been settled, voided or changed there.
void App_Dashboard_Restaurant::openOrderFromList(qelGridMemory& list) {
    const int64_t row = list.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No order is currently selected", qelString());
        return;
    }
    qelString number;
    list.getCellValue(row, u"orderno", number);
    if (number.isEmpty()) return;
    {
        // The inner block destroys the sale dialog before the lists are read again.
        App_SaleDialog sale{qelString()};
        sale.showOrderByNumber(this, number);
    }
    refreshOpenOrders();
}

// Asks for a new status and deliverer for one row, stores them and then updates the row. The kind,
// DELIVERY or TAKEOUT in any case, picks the list; another kind or a row outside the list does
// nothing.
void App_Dashboard_Restaurant::changeDeliveryStatus(int64_t row, const qelString& kind) {
    qelGridMemory* list = kind.equalsNoCaseCStr(u"DELIVERY") ? &deliveryOrdersList
                          : kind.equalsNoCaseCStr(u"TAKEOUT") ? &takeoutOrdersList
                                                              : nullptr;
    qelString status, employee, orderId;
    if (!list || row < 0 || row >= list->getRowCount()) return;
    list->getCellValue(row, u"OrderDeliveryStatus", status);
    list->getCellValue(row, u"DeliveredByEmployeeID", employee);
    // The key is read before the form opens, so the update goes to this order and does not depend
    // on the row afterwards.
    list->getCellValue(row, u"orderid", orderId);
    qelGeneralInputDialog form;
    form.setTitle(u"Delivery Info");
    form.setDialogWidth(400);
    std::vector<qelGeneralInputDialog::Choice> statuses, employees;
    for (const char16_t* s : deliveryStatuses) statuses.emplace_back(s, s);
    form.addComboBox(u"deliveryStatus", u"Delivery Status", statuses, status, -1, 0);
    std::vector<Employee> staff;
    Employee::loadList(staff);
    // The value is the employee's uid and the name is only the caption, so deliveredBy below is an
    // id, as the hidden column expects.
    for (const Employee& e : staff) employees.emplace_back(e.getUid(), e.FirstName + u" " + e.LastName);
    form.addComboBox(u"deliveredByEmployeeID", u"Delivered By", employees, employee, -1, 0);
    form.showModal(this);
    if (!form.getResult()) return;
    const qelString newStatus = form.getValue(u"deliveryStatus");
    const qelString deliveredBy = form.getValue(u"deliveredByEmployeeID");
    qelString stamp;
    // One stamp goes to both the database and the list, so the two show the same moment.
    getNowStamp(stamp);
    // The database comes first: if storing fails, the row keeps its old values.
    if (!OrderHeader::setDeliveryStatus(orderId, newStatus, deliveredBy, stamp)) {
        showErrorMessage(u"The delivery status could not be stored: " + lastDatabaseError(), qelString());
        return;
    }
    // Only the changed cells are set, so the row keeps its place and selection; the order by last
    // change applies again at the next refreshOpenOrders.
    list->setCellValue(row, u"OrderDeliveryStatus", newStatus);
    list->setCellValue(row, u"DeliveredByEmployeeID", deliveredBy);
    list->setCellValue(row, u"OrderDeliveryDateTime", stamp);
    list->repaint();
}

// Opens the drawer only with a reason that is more than blanks, and passes it on with the name of
// the current user. Cancelling the question ends quietly, a blank reason with a warning.
void App_Dashboard_Restaurant::openCashDrawerByHand() {
    qelString reason;
    if (!askString(this, u"Please enter the reason for opening the cash drawer:", reason, 0, u"Reason", -1, 650))
        return;
    if (reason.trim().isEmpty()) {
        showWarningMessage(u"You must enter a reason for manually opening the cash drawer", qelString());
        return;
    }
    openCashDrawer(getApplication().getUserName(), reason);
}
