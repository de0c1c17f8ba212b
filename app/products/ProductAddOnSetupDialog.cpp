/*
 * Edits add-on sets that are stored as one ProductAddOn row per selection, with the set name,
 * group name and multi-choice flag repeated on each row. Picking a set in setList leads through
 * selectionChanged() to showSet(), which fills the table; the buttons and the table's callbacks
 * then change the stored rows and the table. Prices stay in the table until savePrices() compares
 * them with the stored rows. A new set or group without selections exists only on screen.
 */
#include "app/products/ProductAddOnSetupDialog.h"

#include <cmath>

#include "app/products/ProductAddOnsDialog.h"
#include "app/products/TextFieldCheckBoxDialog.h"
#include "foundation/App_Software.h"
#include "foundation/qelServices.h"
#include "records/ProductAddOn.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/SelectionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

// The two values of the text-and-check-box question; false when cancelled.
bool askTextAndFlag(qelComponent* parent, const char16_t* fieldCaption, const char16_t* checkCaption, qelString& text,
                    int& flag) {
    TextFieldCheckBoxDialog dialog;
    dialog.fieldCaption = fieldCaption;
    dialog.checkBoxCaption = checkCaption;
    dialog.textValue = text;
    dialog.checkValue = flag;
    dialog.showModal(parent);
    if (dialog.getResult() != 1) return false;
    text = dialog.textValue;
    flag = dialog.checkValue;
    return true;
}

}  // namespace

ProductAddOnSetupDialog::ProductAddOnSetupDialog() = default;

ProductAddOnSetupDialog::~ProductAddOnSetupDialog() = default;

void ProductAddOnSetupDialog::windowOpening(WindowEvent*) {
    const App_Software& e = App_Software::getInstance();
    if (e.isRestaurant())
        setTitle(u"Item Add-on Setup");
    else if (e.isJewelry() || e.isRetail() || e.isWholesale() || e.isSalon() || e.isRental() || e.isCellular() ||
             e.isGasStation())
        setTitle(u"Product Add-on Setup");
    setSize(800, 600);
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&doneButton, u"Done", u"close.gif"},
                        {&newSetButton, u"New Add-on", u"add.gif"},
                        {&addGroupButton, u"Add Group", u"add.gif"},
                        {&addSelectionButton, u"Add Selection to Selected Group", u"add.gif"},
                        {&deleteGroupButton, u"Delete Group", u"delete.gif"}});
    nameLabel.setText(u"Add-on Name:");
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {120, 250, 120, fill, 80, 80}) pane->addColumn(c);
    for (int r : {30, 10, fill, 10, 30}) pane->addRow(r);
    pane->add(&nameLabel, 0, 0);
    pane->add(&setList, 1, 0, 3);
    pane->add(&newSetButton, 4, 0, 2);
    pane->add(&table, 0, 2, 6);
    pane->add(&addGroupButton, 0, 4);
    pane->add(&addSelectionButton, 1, 4);
    pane->add(&deleteGroupButton, 2, 4);
    pane->add(&doneButton, 5, 4);
    table.setTitle(u"Add-on Groups/Selections");
    table.setEditable(1);
    table.setListener(this, 1, 0);
    setList.removeAllItems();
    for (const qelString& name : ProductAddOn::loadAddOnNames()) setList.addItem(name, name, 1);
    // Attached after the list is filled, so adding the names does not reach showSet().
    setList.setSelectionHandler(this);
}

void ProductAddOnSetupDialog::selectionChanged(SelectionEvent* event) {
    if (event->getSourceId() == setList.getId()) showSet();
}

void ProductAddOnSetupDialog::showSet() {
    table.clear();
    const qelString set = currentSet();
    if (set.isEmpty()) return;
    std::vector<ProductAddOn> rows;
    // In the order the selections were made.
    ProductAddOn::loadList(rows, {{u"ProductAddOnName", u"=", set}}, u"NativeID", 1);
    for (const ProductAddOn& a : rows) {
        // Runs for each row, so a group with three selections is announced three times; the table
        // has to take the repeats as one group.
        table.addGroup(a.GroupName, a.IsMultiSelect);
        table.addSelection(a.GroupName, a.AddOnName, a.AddOnDescription, a.getUid(), a.AddOnPrice, a.IsDefaultSelection,
                           qelString());
    }
    table.setTitle(set + u" selections");
}

void ProductAddOnSetupDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == newSetButton.getId())
        newSet();
    else if (source == addGroupButton.getId())
        addGroup();
    else if (source == addSelectionButton.getId())
        addSelection();
    else if (source == deleteGroupButton.getId())
        deleteGroup();
    else if (source == doneButton.getId())
        savePricesAndClose();
}

void ProductAddOnSetupDialog::newSet() {
    qelString name;
    if (!askString(this, u"Add-on Name:", name, 0, qelString()) || name.isEmpty()) return;
    if (!ProductAddOnsDialog::hasAddOnSet(name)) {
        showErrorMessage(u"The add-on name \"--\" stands for no add-ons and cannot be used", qelString());
        return;
    }
    if (setList.findText(name) >= 0) return;
    // The new set is only a list entry until addSelectionTo() saves a row that carries its name.
    setList.setSelectedIndex(setList.addItem(name, name, 1));
    table.clear();
}

void ProductAddOnSetupDialog::addGroup() {
    const qelString set = currentSet();
    if (set.isEmpty()) return;
    qelString group;
    int multiple = 0;
    if (!askTextAndFlag(this, u"Add-on Group Name", u"Multi-Selection", group, multiple)) return;
    ProductAddOn existing;
    if (existing.loadByProductAddOnNameAndGroupName(set, group)) {
        showErrorMessage(
            qelString(u"The add-on group name (") + group + u") already exist under the product add-on " + set,
            qelString());
        return;
    }
    // Nothing is stored here: the group name and flag travel on the selections that
    // addSelectionTo() saves later.
    table.addGroup(group, multiple);
}

bool ProductAddOnSetupDialog::addSelectionTo(const qelString& group, int isMultiSelect) {
    const qelString set = currentSet();
    if (set.isEmpty()) return false;
    qelString name;
    int isDefault = 0;
    if (!askTextAndFlag(this, u"Selection Name", u"Is Default Selection", name, isDefault)) return false;
    ProductAddOn selection;
    selection.ProductAddOnName = set;
    selection.GroupName = group;
    selection.AddOnName = name;
    selection.AddOnDescription = name;
    selection.IsMultiSelect = isMultiSelect;
    selection.IsDefaultSelection = isDefault;
    // Starts at 0; the price is typed into the table and stored by savePrices().
    selection.AddOnPrice = 0;
    qelString message;
    // Saved before the table row is made, because the row carries the key from getUid(), by which
    // price changes and deletion find the record.
    if (!selection.save(message)) {
        showErrorMessage(qelString(u"Error adding the new selection to the selected group: ") + message, qelString());
        return false;
    }
    table.addSelection(group, name, name, selection.getUid(), selection.AddOnPrice, selection.IsDefaultSelection,
                       qelString());
    return true;
}

void ProductAddOnSetupDialog::addSelection() {
    qelString group;
    int multiple = 0;
    if (!table.getCurrentGroup(group, multiple)) {
        showErrorMessage(u"Please select the group that you want to add the new selection to",
                         u"No add-on group is currently selected");
        return;
    }
    addSelectionTo(group, multiple);
}

int ProductAddOnSetupDialog::addSelectionPressed(qelString& groupName, int isMultiSelect) {
    return addSelectionTo(groupName, isMultiSelect) ? 1 : 0;
}

void ProductAddOnSetupDialog::deleteGroup() {
    qelString group;
    int multiple = 0;
    if (!table.getCurrentGroup(group, multiple)) {
        showErrorMessage(u"Please select the group you wish to delete", u"No addOn group is currently selected");
        return;
    }
    const qelString set = currentSet();
    if (set.isEmpty()) return;
    if (askQuestion(u"Are you sure you want to delete the selected addOn group?", u"Confirm Deletion", 5) !=
        qelAnswerYes)
        return;
    // The group leaves the table only after its stored rows are removed, so a failed delete keeps
    // it on screen.
    if (ProductAddOn::removeGroup(set, group)) table.removeGroup(group);
}

// groupName and isMultiSelect carry the current values in and the new ones out. They are written
// only after updateGroup() succeeds, so every return of 0 leaves the caller's values as they were.
int ProductAddOnSetupDialog::editGroupPressed(qelString& groupName, int& isMultiSelect) {
    const qelString set = currentSet();
    if (set.isEmpty()) return 0;
    // An empty group has no stored rows that updateGroup() could change.
    if (table.countSelections(groupName) <= 0) {
        showWarningMessage(u"The selected group does not have any selections, you cannot edit an empty group",
                           qelString());
        return 0;
    }
    ProductAddOn stored;
    if (!stored.loadByProductAddOnNameAndGroupName(set, groupName)) {
        showErrorMessage(u"Error loading the addOn group info from the database", u"Database error");
        return 0;
    }
    qelString name = groupName;
    int multiple = isMultiSelect;
    if (!askTextAndFlag(this, u"Add-on Group Name", u"Multi-Selection", name, multiple)) return 0;
    ProductAddOn other;
    // Compared without case, so changing "size" to "Size", or only the flag, skips the duplicate
    // check, which could otherwise find the group itself.
    if (!name.equalsNoCase(groupName) && other.loadByProductAddOnNameAndGroupName(set, name)) {
        showErrorMessage(qelString(u"This group name (") + name + u") already exists under the selected add-on",
                         qelString());
        return 0;
    }
    if (!ProductAddOn::updateGroup(set, groupName, name, multiple)) return 0;
    groupName = name;
    isMultiSelect = multiple;
    return 1;
}

// key is the record key given to table.addSelection(); an empty one names no stored row. Returns 1
// once the row is deleted and 0 otherwise.
int ProductAddOnSetupDialog::deleteSelectionPressed(qelString&, qelString& key, qelString&) {
    if (key.isEmpty()) return 0;
    if (askQuestion(u"Delete selection?", u"Confirm Deletion", 5) != qelAnswerYes) return 0;
    return ProductAddOn::remove(key) ? 1 : 0;
}

// Compares with a fresh load of each row, not with the prices first shown, so prices that
// savePrices() has stored no longer count as changed.
std::vector<ProductAddOnSetupDialog::TypedPrice> ProductAddOnSetupDialog::changedPrices() {
    std::vector<TypedPrice> changed;
    for (int i = 0; i < table.getRowCount(); ++i) {
        TypedPrice typed;
        qelString group, text, note;
        int header = 0, selected = 0;
        // Group headings are table rows too and are skipped, as prices belong to selections.
        if (!table.getRow(i, group, header, typed.name, text, typed.key, typed.price, selected, note) || header)
            continue;
        ProductAddOn stored;
        // The small allowance keeps a one-cent change from being lost to rounding in double.
        // Stored 2.50 and typed 2.51 counts as changed; typed 2.504 differs by 0.004 and does not.
        // A row that fails to load is kept so that savePrices() can report it.
        if (!stored.loadByUid(typed.key) || std::fabs(typed.price - stored.AddOnPrice) >= 0.01 - 1e-9)
            changed.push_back(typed);
    }
    return changed;
}

// Each price is saved on its own, so one failure does not stop the others, and those already
// stored remain stored.
bool ProductAddOnSetupDialog::savePrices() {
    qelString failures;
    for (const TypedPrice& typed : changedPrices()) {
        ProductAddOn stored;
        qelString message = u"The record no longer exists";
        // Loaded again so that the price is changed on the current record and its other fields are
        // kept.
        if (stored.loadByUid(typed.key)) {
            stored.AddOnPrice = typed.price;
            if (stored.save(message)) continue;
        }
        failures += typed.name + u": " + message + u"\n";
    }
    if (failures.isEmpty()) return true;
    showErrorMessage(qelString(u"Error saving the prices of these selections:\n") + failures, qelString());
    return false;
}

void ProductAddOnSetupDialog::savePricesAndClose() {
    if (!savePrices()) return;
    result = 1;
    // Set before closeWindow() so that windowClosing() neither asks nor compares the prices again.
    closingAsked = true;
    closeWindow();
}

// Returns 1 to let the window close and 0 to hold it open. Declining the question lets it close
// without storing the prices; accepting it closes only if every price was saved.
int ProductAddOnSetupDialog::windowClosing(WindowEvent*) {
    if (closingAsked || changedPrices().empty()) return 1;
    if (askQuestion(u"Some prices were changed, do you want to save them before closing?", u"Save Prices?", 5) !=
        qelAnswerYes)
        return 1;
    return savePrices() ? 1 : 0;
}

void ProductAddOnSetupDialog::acceptPressed() { savePricesAndClose(); }

void ProductAddOnSetupDialog::cancelPressed() {
    result = 0;
    closeWindow();
}
