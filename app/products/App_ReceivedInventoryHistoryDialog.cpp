/*
 * Puts date, order and supplier filters around the history panel and passes the edit and delete
 * buttons on to it. The chosen dates and supplier live in members, while the order number is read
 * from its field each time applyFilters runs. Choosing a date or a supplier ends in applyFilters,
 * which hands the whole set of filters to the panel.
 */
#include "app/products/App_ReceivedInventoryHistoryDialog.h"

#include "app/shell/RecordSelector.h"
#include "foundation/qelDateTime.h"
#include "records/PurchaseOrderHeader.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

App_ReceivedInventoryHistoryDialog::App_ReceivedInventoryHistoryDialog() = default;

App_ReceivedInventoryHistoryDialog::~App_ReceivedInventoryHistoryDialog() = default;

void App_ReceivedInventoryHistoryDialog::windowOpening(WindowEvent*) {
    setTitle(u"RECEIVED INVENTORY HISTORY");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&startButton, u"Start Date", u"calendar.gif"},
                        {&endButton, u"End Date", u"calendar.gif"},
                        {&supplierButton, u"Filter By Supplier", u"select.gif"},
                        {&editButton, u"Edit Item", u"edit.gif"},
                        {&deleteButton, u"Delete Item", u"delete.gif"},
                        {&closeButton, u"Close", u"close.gif"}});
    startLabel.setText(u"Filter Start Date:");
    endLabel.setText(u"Filter End Date:");
    orderLabel.setText(u"Purchase Order#:");
    supplierLabel.setText(u"Supplier:");
    // These three fields only display what the date and supplier dialogs returned; orderField
    // stays open for typing.
    for (qelTextField* f : {&startField, &endField, &supplierField}) f->setEnabled(0);
    startField.setAlignment(qelAlignCenter);
    endField.setAlignment(qelAlignCenter);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {150, 120, 120, qelTablePanel::fillSize, 150, 150}) pane->addColumn(c);
    for (int r : {30, 30, 10, qelTablePanel::fillSize, 15, 30}) pane->addRow(r);
    pane->add(&startLabel, 0, 0);
    pane->add(&startField, 1, 0);
    pane->add(&startButton, 2, 0);
    pane->add(&supplierLabel, 3, 0);
    pane->add(&supplierField, 4, 0, 2);
    pane->add(&endLabel, 0, 1);
    pane->add(&endField, 1, 1);
    pane->add(&endButton, 2, 1);
    pane->add(&orderLabel, 3, 1);
    pane->add(&orderField, 4, 1);
    pane->add(&supplierButton, 5, 1);
    pane->add(&panel, 0, 3, 6);
    pane->add(&editButton, 0, 5);
    pane->add(&deleteButton, 1, 5);
    pane->add(&closeButton, 5, 5);
    getTodayDate(endDate);
    // Dates are eight digits with the year first, so the first six are year and month: 20240315
    // gives 20240301. Both dates must be set before applyFilters, because the panel ignores an
    // empty one and would leave the range open.
    startDate = endDate.left(6) + u"01";
    startField.setText(formatDisplayDate(startDate));
    endField.setText(formatDisplayDate(endDate));
    applyFilters();
}

void App_ReceivedInventoryHistoryDialog::applyFilters() {
    qelString number = orderField.getText();
    number.trim();
    qelString orderKey;
    // An unknown order number must not drop the filter, which would list the receipts of other
    // orders. The word stands in as the key, so the panel still filters by order.
    if (!number.isEmpty() && !PurchaseOrderHeader::findUidByNativeId(number, orderKey)) orderKey = u"Invalid";
    qelString supplier = supplierKey, product = productKey;
    panel.refresh(startDate, endDate, orderKey, supplier.trim(), product.trim());
}

// Serves both ends of the range through the two references. The dialog works on a copy, so a
// cancel leaves the date, the field and the list as they were.
void App_ReceivedInventoryHistoryDialog::chooseDate(qelString& date, qelTextField& field) {
    int day = 0, month = 0, year = 0;
    qelString chosen = date;
    if (!askDate(this, chosen, day, month, year, qelString())) return;
    date = chosen;
    field.setText(formatDisplayDate(date));
    applyFilters();
}

// The supplier narrows the list only while the order field is blank, since the panel lets the
// order number win.
void App_ReceivedInventoryHistoryDialog::chooseSupplier() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectSupplier(this, id, name, 0)) return;
    supplierKey = id;
    supplierField.setText(name);
    applyFilters();
}

void App_ReceivedInventoryHistoryDialog::acceptPressed() {
    result = 1;
    closeWindow();
}

void App_ReceivedInventoryHistoryDialog::cancelPressed() {
    result = 0;
    closeWindow();
}

void App_ReceivedInventoryHistoryDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    // Close counts as acceptance and gives result 1, unlike cancelPressed, which gives 0.
    if (source == closeButton.getId())
        acceptPressed();
    else if (source == startButton.getId())
        chooseDate(startDate, startField);
    else if (source == endButton.getId())
        chooseDate(endDate, endField);
    else if (source == supplierButton.getId())
        chooseSupplier();
    else if (source == editButton.getId())
        panel.editItem();
    else if (source == deleteButton.getId())
        panel.deleteItem();
}
