#include "app/customers/App_ReturnsHistoryDialog.h"

#include "app/shell/CurrentUserRights.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelServices.h"
#include "records/Customer.h"
#include "records/EmployeePermissions.h"
#include "records/ReturnRecord.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

App_ReturnsHistoryDialog::App_ReturnsHistoryDialog()
    : FilteredHistoryDialog({u"Returns History", u"Customer:", u"Filter By Customer", u"Returns", u"CustomerID",
                             u"lastupdatedate", 140, 15}) {
    setUpButtons(this, {{&deleteButton, u"Delete Return", u"delete.gif"}});
    grid.setTitle(u"Return History");
    grid.setShowRowNumbers(0);
}

App_ReturnsHistoryDialog::~App_ReturnsHistoryDialog() = default;

void App_ReturnsHistoryDialog::addColumns() {
    grid.addColumn(u"lastupdatedate", u"Return Date", 1, qelAlignCenter, 0, qelGridDate);
    grid.addColumn(u"CustomerID", u"Customer", 2, qelAlignLeft, 0, qelGridLookup);
    grid.addColumn(u"ProductID", u"Product", 2, qelAlignLeft, 0, qelGridLookup);
    grid.addColumn(u"UnitPrice", u"Unit<br>Price", 1, qelAlignRight, 0, qelGridAmount);
    grid.addColumn(u"Quantity", u"Returned<br>Quantity", 1, qelAlignCenter, 0, qelGridText);
    grid.addColumn(u"InvoiceItemID", u"Item<br>ID", 1, qelAlignLeft, 0, qelGridText);
    grid.fillLookupColumn(u"CustomerID", u"Customer", u"qeluid", u"Name");
    grid.fillLookupColumn(u"ProductID", u"Product", u"qeluid", u"Name");
}

bool App_ReturnsHistoryDialog::chooseRecord(qelString& key, qelString& name) {
    RecordSelector selector;
    qelString id, shown;
    if (!selector.selectCustomer(this, id, shown, 0, 0, 0, 0)) return false;
    Customer customer;
    if (!customer.loadByUid(id)) return false;
    key = customer.getUid();
    name = customer.Name;
    return true;
}

void App_ReturnsHistoryDialog::placeButtons() { place(deleteButton, 0, 4); }

void App_ReturnsHistoryDialog::otherCommand(ActionEvent* event) {
    if (event->getSourceId() == deleteButton.getId()) deleteReturn();
}

void App_ReturnsHistoryDialog::deleteReturn() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0 || row >= grid.getRowCount()) {
        showWarningMessage(u"No return is currently selected", qelString());
        return;
    }
    qelString key, orderId, layawayItemId;
    grid.getCellValue(row, u"qeluid", key);
    grid.getCellValue(row, u"OrderID", orderId);
    grid.getCellValue(row, u"LayawayItemID", layawayItemId);
    if (orderId.trim().isEmpty() && layawayItemId.trim().isEmpty()) return;
    if (!getCurrentUserPermissions()->EditRefunds) {
        showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
        return;
    }
    if (askQuestion(u"The return will be deleted permanently, are you sure you want to delete the selected return?",
                    u"Confirm Deletion", 5) != qelAnswerYes)
        return;
    if (!ReturnRecord::remove(key)) {
        showErrorMessage(u"The selected return could not be deleted", qelString());
        return;
    }
    loadList();
}
