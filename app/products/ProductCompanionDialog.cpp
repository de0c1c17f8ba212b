/*
 * Builds the window shared by a product's list dialogs and guards the steps that change an item.
 * Presses other than Close go to the derived class through companionAction. A change to an
 * existing row passes requireProduct, selectedRow and rowKey in that order, and the first check
 * that fails shows its box and ends the action. The grid follows the stored data, so a row is
 * removed after its record is gone.
 */
#include "app/products/ProductCompanionDialog.h"

#include "app/products/GridColumns.h"
#include "foundation/qelServices.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"

const char16_t* const ProductCompanionDialog::keyColumn = u"itemid";
const char16_t* const ProductCompanionDialog::notFoundText =
    u"Error retrieving the selected item information from the database";

ProductCompanionDialog::ProductCompanionDialog(const qelString& key) : productKey(key) {}

ProductCompanionDialog::~ProductCompanionDialog() = default;

void ProductCompanionDialog::layOut(const char16_t* title, int width, int height, int buttonWidth,
                                    std::initializer_list<qelButton*> actions) {
    setTitle(title);
    setSize(width, height);
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&closeButton, u"Close", u"close.gif"}});
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    pane->addColumn(qelTablePanel::fillSize);
    pane->addColumn(10);
    pane->addColumn(buttonWidth);
    int row = 0;
    for (qelButton* b : actions) {
        pane->addRow(30);
        pane->add(b, 2, row++);
    }
    pane->addRow(qelTablePanel::fillSize);
    pane->addRow(30);
    // With three actions, rows 0 to 2 hold them, row 3 stretches, row 4 is a spacer and last is 5;
    // the grid then spans last + 1 = 6 rows.
    const int last = pane->addRow(30);
    pane->add(&closeButton, 2, last);
    pane->add(&grid, 0, 0, 1, last + 1);
    grid.setTitle(title);
    grid.setShowRowNumbers(0);
}

void ProductCompanionDialog::acceptPressed() {
    result = 1;
    closeWindow();
}

void ProductCompanionDialog::cancelPressed() {
    result = 0;
    closeWindow();
}

void ProductCompanionDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == closeButton.getId())
        cancelPressed();
    else
        companionAction(event->getSourceId());
}

bool ProductCompanionDialog::requireProduct() {
    if (!productKey.isEmpty()) return true;
    showErrorMessage(u"Product ID not set", qelString());
    return false;
}

int64_t ProductCompanionDialog::selectedRow(const char16_t* noneText, bool warning) {
    const int64_t row = grid.getSelectedRow();
    if (row >= 0) return row;
    if (warning)
        showWarningMessage(noneText, qelString());
    else
        showErrorMessage(noneText, qelString());
    return -1;
}

qelString ProductCompanionDialog::rowKey(int64_t row) { return cellOf(grid, row, keyColumn); }

// Returns a negative index when the grid adds no row, so callers must check it before writing
// cells. The key column has to exist by then.
int64_t ProductCompanionDialog::appendRow(const qelString& key) {
    const int64_t row = grid.addRow(0);
    if (row >= 0) grid.setCellValue(row, keyColumn, key);
    return row;
}

void ProductCompanionDialog::deleteSelectedItem(const std::function<bool(const qelString& key)>& remove) {
    if (!requireProduct()) return;
    const int64_t row = selectedRow(u"Please select the item you wish to delete");
    if (row < 0) return;
    const qelString key = rowKey(row);
    if (key.isEmpty()) {
        showErrorMessage(notFoundText, qelString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm deletion", 5) != qelAnswerYes)
        return;
    // remove works on the stored record first; if it fails, the row stays and still matches its
    // record.
    if (!remove(key)) {
        showErrorMessage(u"Error deleting selected item", qelString());
        return;
    }
    grid.removeRow(row);
}
