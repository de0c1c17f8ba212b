/*
 * Gives a companion list its three item buttons and turns a press on one into addItem, editItem or
 * deleteItem, which the derived dialog supplies.
 */
#include "app/products/ProductItemsDialog.h"

#include "ui/widgets/qelButton.h"

ProductItemsDialog::ProductItemsDialog(const qelString& key) : ProductCompanionDialog(key) {}

ProductItemsDialog::~ProductItemsDialog() = default;

void ProductItemsDialog::layOutItems(const char16_t* title) {
    setUpButtons(this, {{&addButton, u"Add Item", u"add.gif"},
                        {&editButton, u"Edit Item", u"edit.gif"},
                        {&deleteButton, u"Delete Item", u"delete.gif"}});
    layOut(title, 800, 500, 120, {&addButton, &editButton, &deleteButton});
}

// A source that matches none of the three buttons is ignored.
void ProductItemsDialog::companionAction(int64_t source) {
    if (source == addButton.getId())
        addItem();
    else if (source == editButton.getId())
        editItem();
    else if (source == deleteButton.getId())
        deleteItem();
}
