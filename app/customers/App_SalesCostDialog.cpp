#include "app/customers/App_SalesCostDialog.h"

#include "app/shell/RecordSelector.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelServices.h"
#include "records/OrderDetail.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

qelString q(const char16_t* name) { return qelRecordStore::quoted(name); }

// The update of ProductCost on the active order lines of this location
// that the conditions pick.
bool updateCost(double cost, const qelString& conditions, qelSqlParams params, qelString& message) {
    qelSqlParams all = {qelSqlValue(qelString::fromDouble(cost, 2)), qelSqlValue(qelRecordStore::locationId())};
    all.insert(all.end(), params.begin(), params.end());
    return qelRecordStore::execute(u"UPDATE " + qelRecordStore::quoted(OrderDetail::tableName()) + u" SET " +
                                       q(u"ProductCost") + u" = ? WHERE " + q(u"locationid") + u" = ? AND " +
                                       u"COALESCE(" + q(u"isActive") + u", 'Y') <> 'N' AND " + conditions,
                                   all, message);
}

}  // namespace

App_SalesCostDialog::App_SalesCostDialog()
    : FilteredHistoryDialog({u"Sales History", u"Product:", u"Filter By Product", u"OrderDetail", u"ProductID",
                             u"LastUpdateDate", 100, 10}) {
    setUpButtons(this, {{&updateOneButton, u"Update Cost of Selected Item", u"update.gif"},
                        {&updateAllButton, u"Update Cost of ALL Shown Items", u"update.gif"}});
    grid.setTitle(u"Sales History");
    grid.setShowRowNumbers(0);
    grid.setMouseHandler(this);
}

App_SalesCostDialog::~App_SalesCostDialog() = default;

bool App_SalesCostDialog::parseCost(const qelString& text, double& cost) {
    qelString t = text;
    t.trim();
    int digits = 0, points = 0;
    for (int i = 0; i < t.length(); ++i) {
        const char16_t c = t.charAt(i);
        if (c >= u'0' && c <= u'9') ++digits;
        else if (c == u'.') ++points;
        else return false;
    }
    qelString refused;
    return digits > 0 && points <= 1 && qelAmountText::read(t, qelAmountText::plainStyle(), cost, refused);
}

void App_SalesCostDialog::addColumns() {
    grid.addColumn(u"ProductID", u"Product", 3, qelAlignLeft, 0, qelGridLookup);
    grid.addColumn(u"Sku", u"Sku", 2, qelAlignLeft, 0, qelGridText);
    grid.addColumn(u"LastUpdateDate", u"Created Date", 1, qelAlignCenter, 0, qelGridDate);
    grid.addColumn(u"ProductCost", u"Cost/Unit", 1, qelAlignRight, 0, qelGridAmount);
    grid.fillLookupColumn(u"ProductID", u"Product", u"qeluid", u"Name");
}

bool App_SalesCostDialog::chooseRecord(qelString& key, qelString& name) {
    RecordSelector selector;
    qelString id, shown;
    if (!selector.selectProduct(this, id, shown, 1, 1)) return false;
    Product product;
    if (!product.loadByUid(id)) return false;
    key = product.getUid();
    name = product.Name;
    return true;
}

void App_SalesCostDialog::placeButtons() {
    place(updateOneButton, 0, 4, 2);
    place(updateAllButton, 2, 4, 3);
}

void App_SalesCostDialog::otherCommand(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == updateOneButton.getId()) updateSelected();
    else if (source == updateAllButton.getId()) updateAll();
}

void App_SalesCostDialog::mouseEvent(MouseEvent* event) {
    if (event->getSourceId() == grid.getId() && event->button == 2) updateSelected();
}

bool App_SalesCostDialog::askCost(const qelString& start, double& cost) {
    qelString text = start;
    if (!askString(this, u"Cost Per Unit", text, 0, u"New Cost per Unit")) return false;
    if (parseCost(text, cost)) return true;
    showErrorMessage(u"Please enter the cost as a number of zero or more, such as 12.50", u"Invalid cost");
    return false;
}

void App_SalesCostDialog::updateSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0 || row >= grid.getRowCount()) {
        showWarningMessage(u"No item is selected", qelString());
        return;
    }
    qelString key, current;
    grid.getCellValue(row, u"qeluid", key);
    if (key.isEmpty()) return;
    grid.getCellValue(row, u"ProductCost", current);
    double cost = 0;
    if (!askCost(current, cost)) return;
    qelString message;
    if (!updateCost(cost, q(u"qeluid") + u" = ?", {qelSqlValue(key)}, message)) {
        showErrorMessage(message, u"Error updating the cost");
        return;
    }
    grid.setCellValue(row, u"ProductCost", qelString::fromDouble(cost, 2));
    grid.clearModified();
}

void App_SalesCostDialog::updateAll() {
    if (grid.getRowCount() < 1) {
        showWarningMessage(u"There are no items shown in the list, please filter by the product and dates to show the "
                           u"items whose cost you wish to update.",
                           qelString());
        return;
    }
    if (recordKey.isEmpty()) {
        showWarningMessage(u"This function can ONLY be executed against a single product, please filter by the product "
                           u"whose cost you wish to update, and then try again",
                           qelString());
        return;
    }
    double cost = 0;
    if (!askCost(qelString(), cost)) return;
    if (askQuestion(u"Are you sure you want to overwrite the cost of all the shown items?", u"Confirm Cost Update", 5) !=
        qelAnswerYes)
        return;
    qelString conditions = q(u"ProductID") + u" = ?";
    qelSqlParams params = {qelSqlValue(recordKey)};
    if (!startDate.isEmpty()) {
        conditions = conditions + u" AND " + q(u"LastUpdateDate") + u" >= ?";
        params.push_back(qelSqlValue(startDate));
    }
    if (!endDate.isEmpty()) {
        conditions = conditions + u" AND " + q(u"LastUpdateDate") + u" <= ?";
        params.push_back(qelSqlValue(endDate));
    }
    qelString message;
    if (!updateCost(cost, conditions, params, message)) {
        showErrorMessage(message, u"Error updating the cost");
        return;
    }
    loadList();
}
