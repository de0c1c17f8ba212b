/*
 * Builds the product editor's controls and fills its choice lists, for products, services and
 * rentals alike. The kind passed to the constructor goes into captions, while the edition decides
 * the wording and the rental periods offered. buildComponents creates buttons, labels, fields and
 * fixed lists first, then loads categories, departments and karats from the database. The three
 * loaders can be run again, since they clear their list and then restore the selection. The show
 * functions at the end open the editor for one kind.
 */
#include "app/products/ProductDialog.h"

#include "app/products/ProductPictures.h"
#include "foundation/App_Software.h"
#include "records/Category.h"
#include "records/Department.h"
#include "records/Karat.h"
#include "records/ProductAddOn.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelButton.h"

namespace {

// Each text serves as both the key and the caption in the SKU type list, so rewording an entry
// also changes its key.
const char16_t* const kSkuTypes[] = {u"128A",    u"QRCODE", u"EAN13", u"128B",       u"128C",
                                     u"CODE39",  u"CODE93", u"EAN8",  u"UPCA",       u"UPCE",
                                     u"CODABAR", u"I25",    u"MSI",   u"PLESSEY_UK", u"DATAMATRIX"};

// Pairs a label member with its caption. The pointer to member lets one table and one loop serve
// many labels, applied to this when the loop runs.
struct LabelSpec {
    qelLabel ProductDialog::*label;
    const char16_t* caption;
};

// The dialog is a local object, so its state ends when showModal returns and the next call starts
// with a new editor.
void openEditor(qelComponent* parent, const char16_t* kind) {
    ProductDialog dialog(kind);
    dialog.showModal(parent);
}

}  // namespace

ProductDialog::ProductDialog(const qelString& kind) : kindName(kind) {
    const App_Software& edition = App_Software::getInstance();
    // Must be set before buildComponents, because buildLabels puts it into the name and add-on
    // captions. In the restaurant edition these read "Item Name:" and "Item Add-ons", otherwise
    // "Product Name:" and "Product Add-ons".
    itemWord = edition.isRestaurant() ? u"Item" : u"Product";
    buildComponents();
    product.clear();
}

ProductDialog::~ProductDialog() = default;

void ProductDialog::buildComponents() {
    buildButtons();
    buildLabels();
    buildFields();
    buildLists();
    categoryMenu.setSelectionMode(1);
    categoryMenu.setActionHandler(this);
    itemGrid.setTitle(u"Category Items");
    itemGrid.setLayoutMode(1);
    itemGrid.setRowCount(4);
    itemGrid.setColumnCount(4);
    itemGrid.setEmptyText(u"No items for selected category");
    itemGrid.setActionHandler(this);
    picture.setActionHandler(this);
    loadCategories();
    loadDepartments();
    loadKarats();
    // Gives the two inventory buttons their first visibility; serializedCheck has been set up by
    // buildLabels at this point.
    updatePartsButtons();
    // The casts give the list one element type, since the fields belong to different control
    // classes.
    for (qelComponent* required : {static_cast<qelComponent*>(&nameField), static_cast<qelComponent*>(&skuField),
                                   static_cast<qelComponent*>(&priceField), static_cast<qelComponent*>(&costField)})
        required->setRequired(1);
}

void ProductDialog::buildButtons() {
    setUpButtons(this, {{&addCategoryButton, u"Add Category", nullptr},
                        {&renameCategoryButton, u"Rename Category", nullptr},
                        {&deleteCategoryButton, u"Delete Category", nullptr},
                        {&rearrangeCategoriesButton, u"Rearrange Categories", nullptr},
                        {&rearrangeItemsButton, u"Rearrange Items", nullptr},
                        {&saveButton, u"Save", u"ok.gif"},
                        {&saveCloseButton, u"Save and Close", u"ok.gif"},
                        {&closeButton, u"Close", u"close.gif"},
                        {&newDepartmentButton, u"+", u"add.gif"},
                        {&comboItemsButton, u"Combo Items", u"edit.gif"},
                        {&productInventoryButton, u"Product Inventory", u"productinventory.gif"},
                        {&productPartsButton, u"Product Parts", u"productparts.gif"},
                        {&renameSkuButton, u"Rename Sku", u"rename.gif"},
                        {&recalculateButton, u"Recalculate", nullptr},
                        {&consignmentButton, u"Consignment", nullptr},
                        {&customFieldsButton, u"Custom Fields", u"attach.gif"},
                        {&newCategoryButton, u"+", nullptr},
                        {&selectPhotoButton, u"Select Photo", nullptr},
                        {&resetColorsButton, u"Reset Colors", nullptr}});
    // These three captions depend on the kind or the edition, so they are set apart from the table
    // above, and their action handler is set by hand too. For the kind "Rental" the first two read
    // "Edit Rental" and "New Rental".
    editButton.setText(qelString(u"Edit ") + kindName);
    newButton.setText(qelString(u"New ") + kindName);
    costDetailsButton.setText(App_Software::getInstance().isRestaurant() ? u"Ingredients" : u"Cost Details");
    for (qelButton* b : {&editButton, &newButton, &costDetailsButton}) b->setActionHandler(this);
    // The editor starts without a loaded product, so the buttons for renaming a SKU and for combo
    // items, inventory, parts and costs start disabled.
    for (qelButton* b :
         {&renameSkuButton, &comboItemsButton, &productInventoryButton, &productPartsButton, &costDetailsButton})
        b->setEnabled(0);
}

void ProductDialog::buildLabels() {
    const LabelSpec specs[] = {
        {&ProductDialog::categoryLabel, u"Category:"},
        {&ProductDialog::departmentLabel, u"Department:"},
        {&ProductDialog::skuLabel, u"SKU:"},
        {&ProductDialog::skuTypeLabel, u"SKU Type:"},
        {&ProductDialog::vendorSkuLabel, u"Vendor SKU:"},
        {&ProductDialog::vatAmountLabel, u"VAT Amount:"},
        {&ProductDialog::priceLabel, u"Price:"},
        {&ProductDialog::wholesaleLabel, u"Wholesale Price:"},
        {&ProductDialog::returnPriceLabel, u"Return Price:"},
        {&ProductDialog::sizeLabel, u"Size:"},
        {&ProductDialog::colorLabel, u"Color:"},
        {&ProductDialog::makeLabel, u"Make:"},
        {&ProductDialog::karatLabel, u"Karat:"},
        {&ProductDialog::weightLabel, u"Weight:"},
        {&ProductDialog::styleLabel, u"Style:"},
        {&ProductDialog::serviceDurationLabel, u"Service Duration (In Minutes):"},
        {&ProductDialog::releaseDateLabel, u"Release Date:"},
        {&ProductDialog::currentInventoryLabel, u"Current Inventory:"},
        {&ProductDialog::minimumLabel, u"Minimum Inventory:"},
        {&ProductDialog::maximumLabel, u"Maximum Inventory:"},
        {&ProductDialog::reorderLabel, u"Re-order Level:"},
        {&ProductDialog::commissionLabel, u"Commission Rate(%):"},
        {&ProductDialog::backgroundLabel, u"POS Button Background:"},
        {&ProductDialog::foregroundLabel, u"POS Button Foreground:"},
        {&ProductDialog::replacementCostLabel, u"Replacement Cost:"},
        {&ProductDialog::binNumberLabel, u"Bin#:"},
        {&ProductDialog::binAisleLabel, u"Bin Aisle:"},
        {&ProductDialog::rentalLengthLabel, u"Rental Length"},
        {&ProductDialog::rentalPeriodLabel, u"Rental Period Type"},
    };
    for (const LabelSpec& s : specs) (this->*s.label).setText(s.caption);
    // The index ties caption to label, so jewelryCaptions and jewelryLabels must keep the same
    // order and hold at least JewelryFieldCount entries.
    for (int i = 0; i < JewelryFieldCount; ++i) jewelryLabels[static_cast<size_t>(i)].setText(jewelryCaptions[i]);
    // Built from the kind, unlike the two below: a service in the restaurant edition shows
    // "Service Cost:" beside "Item Name:".
    costLabel.setText(kindName + u" Cost:");
    nameLabel.setText(itemWord + u" Name:");
    addOnLabel.setText(itemWord + u" Add-ons");
    for (qelLabel* l : {&priceLabel, &costLabel, &wholesaleLabel, &returnPriceLabel, &vatAmountLabel, &sizeLabel,
                        &colorLabel, &makeLabel, &styleLabel, &weightLabel, &karatLabel, &currentInventoryLabel,
                        &minimumLabel, &maximumLabel, &reorderLabel, &serviceDurationLabel, &commissionLabel})
        l->setAlignment(qelAlignLeft);
    rentalLengthLabel.setAlignment(qelAlignCenter);
    rentalPeriodLabel.setAlignment(qelAlignCenter);
    const char16_t* const checks[] = {u"Is Serialized", u"Is Combo", u"VAT Included", u"Tax Exempt", u"Consignment"};
    // Matched to the captions above by position: index 2 joins "VAT Included" to vatIncludedCheck.
    // A new box needs an entry at the same place in both arrays and a higher loop limit.
    qelCheckBox* boxes[] = {&serializedCheck, &comboCheck, &vatIncludedCheck, &taxExemptCheck, &consignmentCheck};
    for (int i = 0; i < 5; ++i) {
        boxes[i]->setText(checks[i]);
        boxes[i]->setActionHandler(this);
    }
    // Starts disabled because the flag belongs with a consignment record;
    // ProductConsignmentDialog::editConsignment writes the two together.
    consignmentCheck.setEnabled(0);
}

void ProductDialog::buildFields() {
    const std::pair<qelTextField*, int> limits[] = {{&nameField, 50},  {&vendorSkuField, 30},   {&sizeField, 10},
                                                    {&colorField, 20}, {&makeField, 20},        {&weightField, 20},
                                                    {&styleField, 20}, {&releaseDateField, 10}, {&binAisleField, 40}};
    for (const auto& [field, limit] : limits) field->setMaxLength(limit);
    // Starts disabled, so the current stock is shown here but not typed in.
    currentInventoryField.setEnabled(0);
    serviceDurationField.setNumeric(0);
    binNumberField.setNumeric(0);
    rentalLengthSpinner.setRange(0, 360, 1);
}

void ProductDialog::buildLists() {
    for (const char16_t* type : kSkuTypes) skuTypes.add(type, type, 1);
    const bool rentalEdition = App_Software::getInstance().isRental();
    for (const char16_t* period : {u"HOURS", u"DAYS", u"WEEKS", u"MONTHS", u"QUARTERS", u"YEARS"}) {
        const qelString p(period);
        // The rental edition keeps HOURS, DAYS and WEEKS and skips the three longer periods; other
        // editions get all six.
        if (rentalEdition && (p == u"MONTHS" || p == u"QUARTERS" || p == u"YEARS")) continue;
        rentalPeriods.add(p, p, 1);
    }
    // The placeholder goes in before the stored names, so it is the first entry of the list.
    addOnSets.add(u"--", u"--", 0);
    for (const qelString& name : ProductAddOn::loadAddOnNames()) addOnSets.add(name, name, 0);
}

// Shows at most one of the two buttons: Product Parts for serialized goods, Product Inventory for
// the others, and neither for a service. It has to run again whenever the serialized box changes,
// or the wrong button stays visible.
void ProductDialog::updatePartsButtons() {
    const bool serialized = serializedCheck.isChecked() != 0;
    productPartsButton.setVisible(serialized && !isService());
    productInventoryButton.setVisible(!serialized && !isService());
}

// Fills the categories list and the category menu in the same loop, so both hold the same entries
// in the same order, keyed by the record's uid.
void ProductDialog::loadCategories() {
    std::vector<Category> rows;
    Category::loadList(rows, {{u"CategoryType", u"=", u"STOCK"}}, u"SortOrder", 1);
    categories.clear();
    categoryMenu.removeAllItems();
    for (const Category& c : rows) {
        // A category with this name is left out of both the list and the menu, so it cannot be
        // picked in the editor.
        if (c.Name == u"System") continue;
        categories.add(c.Name, c.getUid(), 0);
        categoryMenu.addItem(c.Name, c.getUid(), categoryPicturePath(c.getUid()), c.BackgroundColor, c.ForegroundColor);
    }
    // The rebuilt menu takes its selection from selectedCategoryId, kept outside the menu, so
    // clearing the items does not lose it.
    if (!selectedCategoryId.isEmpty()) categoryMenu.selectItem(selectedCategoryId);
}

void ProductDialog::loadDepartments() {
    // Read before the list is cleared, because the selection lives in the list itself. Restoring
    // it by key and not by position keeps the right department when a new one sorts in ahead of
    // it.
    const qelString selected = departments.selectedKey();
    std::vector<Department> rows;
    Department::loadList(rows, {}, u"Name", 1);
    departments.clear();
    for (const Department& d : rows) departments.add(d.Name, d.getUid(), 1);
    if (!selected.isEmpty()) departments.showKey(selected);
}

void ProductDialog::loadKarats() {
    const qelString selected = karats.selectedKey();
    std::vector<Karat> rows;
    Karat::loadList(rows, {}, u"SortOrder", 1);
    karats.clear();
    for (const Karat& k : rows) karats.add(k.Name, k.getUid(), 1);
    // With nothing selected before, the reload makes no selection of its own. Karats follow their
    // SortOrder, where departments are sorted by name.
    if (!selected.isEmpty()) karats.showKey(selected);
}

// The kind is more than a window word: it becomes kindName, from which the captions of the edit
// and new buttons and the cost label are made.
void showProductSetup(qelComponent* parent) { openEditor(parent, u"Product"); }
void showServiceSetup(qelComponent* parent) { openEditor(parent, u"Service"); }
void showRentalSetup(qelComponent* parent) { openEditor(parent, u"Rental"); }
