/*
 * Shows the GenericType records whose TypeName equals listName in a grid, and lets the user add,
 * edit and delete them. The hidden itemid column carries the record's key, and editing and
 * deleting reach the stored record through that key, not through the row's position. An action
 * changes the stored record first and the grid only when that succeeded, so the two stay in step.
 */
#include "app/setup/GenericTypesDialog.h"

#include "app/setup/SetupGrid.h"
#include "records/GenericType.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"

GenericTypesDialog::GenericTypesDialog(const qelString& listName, const qelString& title, const qelString& caption)
    : listName(listName), caption(caption) {
    setSize(600, 400);
    setTitle(title);
    grid.setShowRowNumbers(0);
    addGridColumn(grid, u"TypeText", caption, 2, qelAlignLeft);
    addHiddenGridColumn(grid, u"itemid", u"itemid", 1);
    addHiddenGridColumn(grid, u"typename", u"typename", 1);
    // Comes last because load() fills cells by column name and needs the columns added above.
    load();
}

GenericTypesDialog::~GenericTypesDialog() = default;

void GenericTypesDialog::load() {
    std::vector<GenericType> entries;
    GenericType::loadList(entries, {{u"TypeName", u"=", listName}});
    for (const GenericType& e : entries) {
        const int64_t row = grid.addRow(1);
        grid.setCellValue(row, u"itemid", e.getUid());
        grid.setCellValue(row, u"typename", e.TypeName);
        grid.setCellValue(row, u"TypeText", e.TypeText);
    }
}

void GenericTypesDialog::buildForm() { layOutList(); }

void GenericTypesDialog::addItem() {
    qelString text;
    if (!askString(this, caption, text, 0, u"Add " + caption, -1, getWidth())) return;
    GenericType entry;
    entry.TypeName = listName;
    entry.TypeText = text;
    qelString message;
    if (!entry.save(message)) return;
    const int64_t row = grid.addRow(1);
    // The key is read after save(), so that the new row can be edited or deleted without loading
    // the list again.
    grid.setCellValue(row, u"itemid", entry.getUid());
    grid.setCellValue(row, u"typename", entry.TypeName);
    grid.setCellValue(row, u"TypeText", entry.TypeText);
}

void GenericTypesDialog::editItem() {
    if (grid.getSelectedRow() < 0) {
        showErrorMessage(u"Please select the item you wish to edit", u"Nothing selected");
        return;
    }
    qelString key, text;
    grid.getSelectedRowCellValue(u"itemid", key);
    grid.getSelectedRowCellValue(u"TypeText", text);
    GenericType entry;
    // The record is read afresh by its key, so the edit puts a new TypeText on top of what the
    // table holds now.
    if (!entry.loadByUid(key)) return;
    if (!askString(this, caption, text, 0, u"Edit " + caption)) return;
    entry.TypeText = text;
    qelString message;
    if (entry.save(message)) grid.setSelectedRowCellValue(u"TypeText", entry.TypeText);
}

void GenericTypesDialog::deleteItem() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to delete", u"Nothing selected");
        return;
    }
    // Any answer but 1 keeps the record.
    if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm Deletion", 5) != 1) return;
    qelString key;
    grid.getSelectedRowCellValue(u"itemid", key);
    if (GenericType::remove(key)) grid.removeRow(row);
}
