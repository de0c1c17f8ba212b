#include "app/sales/App_OpenOrdersPanel.h"

#include "app/shell/GridSelection.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "records/OrderHeader.h"
#include "records/SaleStatus.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDrawable.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

struct OpenOrderColumn {
    const char16_t* name;
    const char16_t* caption;
    int width;
    int alignment;
    int type;
    int visible;
    // The OrderHeader column the cell shows.
    const char16_t* source;
};

const OpenOrderColumn kColumns[] = {
    {u"orderno", u"Order<br>Number", 2, qelAlignCenter, qelGridText, 1, u"NativeID"},
    {u"OrderType", u"Order<br>Type", 2, qelAlignCenter, qelGridText, 1, u"OrderType"},
    {u"OrderStatus", u"Status", 2, qelAlignCenter, qelGridText, 1, u"OrderStatus"},
    // The time the order was taken, not its last change.
    {u"OrderDateTime", u"Order Time", 3, qelAlignCenter, qelGridDateTime, 1, u"OrderDateTime"},
    {u"CustomerName", u"Name", 5, qelAlignLeft, qelGridText, 1, u"ShipToName"},
    {u"CustomerTelephone", u"Telephone", 3, qelAlignCenter, qelGridText, 1, u"ShipToTelephone"},
    {u"orderid", u"OrderID", 2, qelAlignCenter, qelGridText, 0, u"qeluid"},
};

const char16_t* const kSortable[] = {u"OrderDateTime", u"CustomerName", u"CustomerTelephone", u"OrderType",
                                     u"OrderStatus"};

qelString databaseError() {
    qelString text;
    IDatabase* db = qelRecordStore::database();
    if (!db) return qelRecordStore::noDatabase;
    db->GetLastError(text);
    return text;
}

}  // namespace

App_OpenOrdersPanel::App_OpenOrdersPanel() {
    buildControls();
    refresh();
}

App_OpenOrdersPanel::~App_OpenOrdersPanel() = default;

void App_OpenOrdersPanel::buildControls() {
    setUpButton(selectButton, u"Select", u"select.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    setInsets(0, 0, 0, 0);
    for (int r : {fill, 10, 30}) addRow(r);
    for (int c : {fill, 100, 100}) addColumn(c);
    add(&grid, 0, 0, 3, 1);
    add(&selectButton, 1, 2);
    add(&cancelButton, 2, 2);

    grid.setTitle(u"O P E N    O R D E R S");
    grid.setShowRowNumbers(0);
    for (const OpenOrderColumn& c : kColumns)
        grid.addColumn(c.name, c.caption, c.width, c.alignment, 0, c.type, qelString(), 9, 2,
                       qelColor(255, 255, 255), qelColor(0, 0, 0), c.visible, 0, 0, 1, 0, qelString(), qelString(),
                       255);
    for (const char16_t* column : kSortable) grid.addSortableColumn(column);
    grid.setMouseHandler(this);
}

void App_OpenOrdersPanel::refresh() {
    grid.setPaintEnabled(0);
    grid.clearRows();
    const auto q = [](const qelString& name) { return qelRecordStore::quoted(name); };
    const qelString sql = qelString(u"SELECT * FROM ") + q(OrderHeader::tableName()) + u" WHERE " +
                          q(u"OrderStatus") + u" = ? AND " + q(u"locationid") + u" = ? AND " + q(u"isactive") +
                          u" <> 'N' ORDER BY " + q(u"updatedatetime") + u" DESC";
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, sql,
                               {qelSqlValue(saleStatusText(SaleStatus::New)), qelSqlValue(qelRecordStore::locationId())})) {
        grid.setPaintEnabled(1);
        showErrorMessage(databaseError(), qelString());
        return;
    }
    while (cursor.FetchNext()) addOrderRow(cursor);
    cursor.Close();
    if (grid.getRowCount() > 0) grid.setSelectedRow(0);
    grid.setPaintEnabled(1);
}

void App_OpenOrdersPanel::addOrderRow(ReadOnlyCursor& cursor) {
    const int64_t row = grid.addRow(0);
    for (const OpenOrderColumn& c : kColumns) grid.setCellValue(row, c.name, cursor.GetFieldValue(c.source));
}

void App_OpenOrdersPanel::mouseEvent(MouseEvent* event) {
    if (event->getSourceId() != grid.getId()) return;
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No order is currently selected", qelString());
        return;
    }
    qelString number;
    grid.getCellValue(row, u"orderno", number);
    if (!number.isEmpty() && listener) listener->recordSelected(this, number);
}

void App_OpenOrdersPanel::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == selectButton.getId()) {
        MouseEvent asDoubleClick;
        asDoubleClick.setSourceId(grid.getId());
        asDoubleClick.setCommandId(grid.getId());
        asDoubleClick.button = 2;
        mouseEvent(&asDoubleClick);
    } else if (event->getSourceId() == cancelButton.getId()) {
        if (listener) listener->selectionCancelled(this);
    }
}
