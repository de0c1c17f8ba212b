/*
 * Edits one category in a form, and also offers deleting and reordering as methods that report to
 * a parent window passed in. In the form, the record member is the one being worked on: editRecord
 * loads it, save copies the fields into it and stores it, and emptyForm clears it. Deleting first
 * moves the products to another category, and reordering writes fresh positions; both do their
 * writes within a transaction. The category named System is kept out of saving, editing and
 * deleting by isSystem.
 */
#include "app/products/CategoryDialog.h"

#include <vector>

#include "records/LastDatabaseError.h"
#include "app/shell/RecordSelector.h"
#include "foundation/App_Software.h"
#include "foundation/qelServices.h"
#include "records/Product.h"
#include "records/RecordTransaction.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/qelTheme.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelRearrangerDialog.h"

namespace {

const char16_t* const kSaveError = u"Error saving category";

// Case is ignored, so system and SYSTEM are reserved too.
bool isSystem(const qelString& name) { return name.equalsNoCaseCStr(u"System"); }

// Shows the message and returns false, so that a caller can report an error and leave in one
// statement.
bool failed(qelComponent* parent, const qelString& message, const qelString& title) {
    ::showErrorMessage(parent, message, title);
    return false;
}

// The products of a category, compared as the records' index compares it.
qelString inCategory() { return SalesRecordIo::matches(u"CategoryID"); }

// Every product of the category, active or not, in any location.
bool categoryInUse(const qelString& categoryId, bool& inUse, qelString& message) {
    // The answer goes into inUse, and the return value only says whether the query worked. A COUNT
    // gives one row even for no products, so a failed fetch is an error too and must not pass as
    // an unused category.
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, qelString(u"SELECT COUNT(*) FROM Product WHERE ") + inCategory(),
                               {qelSqlValue(categoryId)}) ||
        !cursor.FetchNext()) {
        message = cursor.GetLastError();
        return false;
    }
    inUse = cursor.GetFieldValueAt(0).toInt64() > 0;
    return true;
}

// The rearranger over the rows; true with the keys in their new order after OK.
bool rearrange(qelComponent* parent, const char16_t* caption, const std::vector<std::pair<qelString, qelString>>& rows,
               std::vector<qelString>& order) {
    // False covers an empty list as well as a cancelled dialog; in both cases the callers store
    // nothing.
    if (rows.empty()) return false;
    qelRearrangerDialog dialog;
    dialog.setCaption(caption);
    for (const auto& [key, name] : rows) dialog.addItem(name, key);
    dialog.showModal(parent);
    if (dialog.getResult() != 1) return false;
    std::vector<qelProperty> items;
    dialog.getItems(items);
    order.clear();
    // The name of each returned item goes into order, and storeOrder uses it as the row's uid.
    for (const qelProperty& item : items) order.push_back(item.name);
    return true;
}

// Writes positions 1, 2, 3 ... as the SortOrder of the rows, in one transaction.
bool storeOrder(qelComponent* parent, const qelString& table, const std::vector<qelString>& order,
                const char16_t* title) {
    qelString message;
    RecordTransaction transaction;
    if (!transaction.begun(message)) return failed(parent, message, title);
    // Each row gets its place in the list, whatever it had before: keys C, A, B get 1, 2, 3, so
    // gaps and duplicates in the old positions vanish. The first failure returns before the
    // commit.
    for (size_t i = 0; i < order.size(); ++i) {
        qelString number;
        if (!qelRecordStore::update(table, order[i], {{u"SortOrder", qelString::fromInt(static_cast<int>(i) + 1)}},
                                    number, message))
            return failed(parent, message, title);
    }
    if (!transaction.commit(message)) return failed(parent, message, title);
    return true;
}

}  // namespace

CategoryDialog::CategoryDialog(const qelString& type, int edit, int pick)
    : RecordSetupDialog(edit, pick), categoryType(type) {
    clearSavedCategory();
}

CategoryDialog::~CategoryDialog() = default;

void CategoryDialog::clearSavedCategory() {
    savedCategoryId = qelString();
    savedCategoryName = qelString();
}

void CategoryDialog::windowOpening(WindowEvent*) {
    beginLayout(u"Category Setup", u"Edit Category");
    setUpButtons(this, {{&resetColorsButton, u"Reset Colors", nullptr}});
    nameLabel.setText(u"Category Name:");
    backgroundLabel.setText(u"Background Color:");
    textColorLabel.setText(u"Text Color:");
    sortOrderLabel.setText(u"Sort Order:");
    qelTablePanel* pane = getContentPane();
    int row = pane->addRow(25);
    pane->add(&nameLabel, 0, row);
    pane->add(&nameField, 1, row, 4);
    // The colors are placed on the form for restaurants alone, but both fields exist in either
    // case and are given values below, because save reads them whether or not they are shown.
    if (App_Software::getInstance().isRestaurant()) {
        row = pane->addRow(25);
        pane->add(&backgroundLabel, 0, row);
        pane->add(&backgroundField, 1, row);
        row = pane->addRow(25);
        pane->add(&textColorLabel, 0, row);
        pane->add(&textColorField, 1, row);
        pane->add(&resetColorsButton, 2, row, 3);
    }
    row = pane->addRow(25);
    pane->add(&sortOrderLabel, 0, row);
    pane->add(&sortOrderField, 1, row);
    pane->addRow(20);
    endLayout();
    nameField.setText(savedCategoryName);
    backgroundField.setColor(themeButtonBackgroundColor());
    textColorField.setColor(themeButtonForegroundColor());
    nameField.setMaxLength(80);
    sortOrderField.setNumeric(0);
}

void CategoryDialog::otherAction(ActionEvent* event) {
    if (event->getSourceId() != resetColorsButton.getId()) return;
    backgroundField.setColor(qelColor(255, 255, 255));
    textColorField.setColor(qelColor(0, 0, 0));
}

void CategoryDialog::save(int close) {
    // With a saved category set, its record is loaded again first, so that the fields are copied
    // over the stored one and values this form has no field for are kept.
    if (!savedCategoryId.isEmpty() && !record.loadByUid(savedCategoryId)) {
        showErrorMessage(u"Error updating existing category", qelString());
        return;
    }
    record.Name = nameField.getText();
    record.CategoryType = categoryType;
    record.BackgroundColor = backgroundField.getColor();
    record.ForegroundColor = textColorField.getColor();
    record.SortOrder = sortOrderField.getText().toInt();
    if (isSystem(record.Name)) {
        showErrorMessage(u"The category [System] is reserved, it cannot be added or updated", kSaveError);
        return;
    }
    qelString message;
    if (!record.save(message)) {
        showErrorMessage(message, kSaveError);
        return;
    }
    afterSave(close, nameField);
}

void CategoryDialog::emptyForm() {
    record.clear();
    nameField.setText(qelString());
    backgroundField.setColor(qelColor(255, 255, 255));
    textColorField.setColor(qelColor(0, 0, 0));
    sortOrderField.setText(qelString());
}

void CategoryDialog::showRecord() {
    nameField.setText(record.Name);
    backgroundField.setColor(record.BackgroundColor);
    textColorField.setColor(record.ForegroundColor);
    sortOrderField.setText(qelString::fromInt(record.SortOrder));
}

void CategoryDialog::editRecord() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectCategory(this, id, name, categoryType)) return;
    // Loaded into a separate object, so a category that has vanished leaves the record being
    // edited as it was.
    Category chosen;
    if (!chosen.loadByUid(id)) {
        showErrorMessage(qelRecordStore::vanished, qelString());
        return;
    }
    if (isSystem(chosen.Name)) {
        record.clear();
        showErrorMessage(u"The 'System' category is reserved for system use, you cannot edit this category",
                         qelString());
        return;
    }
    record = chosen;
    showRecord();
    // Deleting is offered once a stored record is in the form; deleteRecord turns the button off
    // again.
    deleteButton.setEnabled(1);
}

void CategoryDialog::deleteRecord() {
    if (record.getUid().isEmpty() || isSystem(record.Name)) return;
    if (!deleteCategory(this, record.getUid())) return;
    // The form is emptied so that a later save does not work on the deleted record.
    emptyForm();
    deleteButton.setEnabled(0);
}

// Asks everything first and writes afterwards, so no transaction stays open while a question
// waits, and a refusal leaves the data unchanged. False covers refusals and errors alike.
bool CategoryDialog::deleteCategory(qelComponent* parent, const qelString& categoryId) {
    Category category;
    if (!category.loadByUid(categoryId) || isSystem(category.Name)) return false;
    bool inUse = false;
    qelString message;
    if (!categoryInUse(categoryId, inUse, message)) return failed(parent, message, qelString());
    qelString replacement;
    if (inUse) {
        if (::askQuestion(parent,
                          u"There is one or more product in the system that is associated with this category, would "
                          u"you like to select another category to assign to these products before deleting this one?",
                          u"Assign another category to associated products", 5) != qelAnswerYes) {
            ::showInfoMessage(parent, u"The category is not deleted while products are assigned to it", qelString());
            return false;
        }
        RecordSelector selector;
        qelString name;
        // Only categories of the same type are offered as the replacement. Choosing the category
        // itself is refused, as its products would be left pointing to a deleted record.
        if (!selector.selectCategory(parent, replacement, name, category.CategoryType)) return false;
        if (replacement.equalsNoCase(categoryId))
            return failed(parent, u"The category you selected is the same as the category you are attempting to delete",
                          u"Error");
    }
    if (::askQuestion(parent, u"Are you sure you want to permanently delete this category?", u"Confirm Deletion", 5) !=
        qelAnswerYes)
        return false;
    RecordTransaction transaction;
    if (!transaction.begun(message)) return failed(parent, message, qelString());
    // The products move before the category goes, so they do not refer to a missing one. The
    // placeholders are filled in order: the replacement for SET, then the old category for the
    // condition. When the category is unused, replacement is empty and the update is skipped.
    if (inUse && !qelRecordStore::execute(qelString(u"UPDATE Product SET CategoryID = ? WHERE ") + inCategory(),
                                          {qelSqlValue(replacement), qelSqlValue(categoryId)}, message))
        return failed(parent, u"An error occurred while updating the products with the replacement category",
                      qelString());
    // Category::remove is given no message to fill, so the reason is fetched from the last
    // database error.
    if (!Category::remove(categoryId)) return failed(parent, lastDatabaseError(), qelString());
    if (!transaction.commit(message)) return failed(parent, message, qelString());
    ::showInfoMessage(parent, u"Record deleted", qelString());
    return true;
}

bool CategoryDialog::RearrangeCategories(qelComponent* parent) {
    std::vector<Category> rows;
    // Only STOCK categories take part, loaded by their present position, so the dialog opens with
    // the current sequence.
    if (!Category::loadList(rows, {{u"CategoryType", u"=", u"STOCK"}}, u"sortorder", 1)) return false;
    std::vector<std::pair<qelString, qelString>> items;
    for (const Category& c : rows) items.emplace_back(c.getUid(), c.Name);
    std::vector<qelString> order;
    if (!rearrange(parent, u"Rearrange Categories", items, order)) return false;
    return storeOrder(parent, Category::tableName(), order, kSaveError);
}

// Works as RearrangeCategories does, but on the Product table, so the positions count within one
// category. A category without products returns false with no dialog shown.
bool CategoryDialog::RearrangeCategoryItems(qelComponent* parent, const qelString& categoryId) {
    const char16_t* const title = u"Error in CategoryDialog::RearrangeCategoryItems";
    std::vector<Product> rows;
    if (!Product::loadList(rows, {{u"CategoryID", u"=", categoryId}}, u"sortorder", 1))
        return failed(parent, lastDatabaseError(), title);
    std::vector<std::pair<qelString, qelString>> items;
    for (const Product& p : rows) items.emplace_back(p.getUid(), p.Name);
    std::vector<qelString> order;
    if (!rearrange(parent, u"Rearrange Category Items", items, order)) return false;
    return storeOrder(parent, Product::tableName(), order, title);
}
