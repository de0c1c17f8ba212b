/*
 * Hosts the history panel in a dialog and reloads it whenever another customer is picked. An id
 * given to the constructor is loaded before the form is built, and a later pick replaces both the
 * stored id and the name shown.
 */
#include "app/reports/App_CustomerHistoryReport.h"

#include "app/shell/RecordSelector.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"

App_CustomerHistoryReport::App_CustomerHistoryReport(const qelString& id) : customerId(id) {
    customerLabel.setText(u"Selected Customer:");
    customerName.setEnabled(0);
    customerName.setAlignment(qelAlignCenter);
    customerButton.setText(u"Customer");
    customerButton.setActionHandler(this);
    if (!customerId.isEmpty()) panel.loadCustomer(customerId);
}

App_CustomerHistoryReport::~App_CustomerHistoryReport() = default;

void App_CustomerHistoryReport::buildForm() {
    setTitle(u"Customer History");
    setSize(1200, 720);
    cancelButton.setText(u"Close");
    cancelButton.setImage(standardButtonImagePath(u"close.gif"), 0);
    layOut(20, 20, 20, 20, {120, 300, 120, fill, 80}, {30, 10, fill, 10, 30});
    place(customerLabel, 0, 0);
    place(customerName, 1, 0);
    place(customerButton, 2, 0);
    place(panel, 0, 2, 5);
    place(cancelButton, 4, 4);
}

void App_CustomerHistoryReport::otherAction(ActionEvent* event) {
    // Actions from other controls that arrive here are ignored.
    if (event->getSourceId() != customerButton.getId()) return;
    qelString id, name;
    RecordSelector selector;
    // A selection that returns 0 leaves the customer, the name and the tables as they were.
    if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
    customerId = id;
    customerName.setText(name);
    panel.loadCustomer(customerId);
}
