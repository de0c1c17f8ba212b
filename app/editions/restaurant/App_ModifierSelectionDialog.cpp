/*
 * Lets the user collect modifiers for an order line in a grid and returns them as name and price
 * texts. Choosing a category fills the button grid, pressing a button there copies that modifier
 * into the selected rows, and custom entries join the same rows. Accepting checks each row's price
 * again before resultList is filled. chooseModifiers wraps the whole run for the sale screen.
 */
#include "app/editions/restaurant/App_ModifierSelectionDialog.h"

#include "app/shell/CurrentUserRights.h"
#include "records/Category.h"
#include "records/EmployeePermissions.h"
#include "records/Modifier.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
const qelColor themeColours(0, 0, 0);

// Stored modifiers take another price only from users who may discount.
bool mayReprice() {
    // Missing permissions count as no right to change the price.
    const EmployeePermissions* rights = getCurrentUserPermissions();
    return rights && rights->DiscountOrders;
}

}  // namespace

App_ModifierSelectionDialog::App_ModifierSelectionDialog() = default;

App_ModifierSelectionDialog::~App_ModifierSelectionDialog() = default;

// Counts the digits before and after the point; decimals stays at -1 until a point is met. "12.50"
// gives 2 and 2 and passes, as do ".5" and "5.". A lone "." or an empty text has no digit and
// fails, "1.234" has three decimals, and a sign, a blank or a second point is refused at once.
bool App_ModifierSelectionDialog::isValidPrice(const qelString& text) {
    int digits = 0, decimals = -1;
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c == u'.' && decimals < 0) decimals = 0;
        else if (c >= u'0' && c <= u'9') decimals < 0 ? ++digits : ++decimals;
        else return false;
    }
    return digits + std::max(decimals, 0) > 0 && decimals <= 2;
}

void App_ModifierSelectionDialog::windowOpening(WindowEvent*) {
    setSize(900, 500);
    setTitle(u"Product Modifiers");
    setCentered(1);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    // Seven columns by ten rows. The menu and the button grid span all ten rows, with the columns
    // of 10 as gaps, and columns 4 to 6 hold the custom entry, the selected rows and the closing
    // buttons.
    for (int c : {150, 10, fill, 10, 100, 100, 100}) pane->addColumn(c);
    for (int r : {25, 25, 25, 25, 10, 25, 25, fill, 10, 30}) pane->addRow(r);
    categoryMenu.setSelectionMode(1);
    availableGrid.setTitle(u"Available Modifiers");
    availableGrid.setColumnCount(2);
    availableGrid.setRowCount(8);
    availableGrid.setShowImageSizeHint(0);
    selectedGrid.setTitle(u"Selected Modifiers");
    selectedGrid.setShowRowNumbers(0);
    selectedGrid.addColumn(u"name", u"Name", 200, 0, 0, qelGridText);
    selectedGrid.addColumn(u"price", u"Price", 100, 2, 1, qelGridDecimal);
    customHeading.setText(u"Custom Modifier");
    customHeading.setBackgroundColor(qelColor(53, 102, 153));
    customHeading.setForegroundColor(qelColor(255, 255, 255));
    nameLabel.setText(u"Name:");
    priceLabel.setText(u"Price:");
    pane->add(&categoryMenu, 0, 0, 1, 10);
    pane->add(&availableGrid, 2, 0, 1, 10);
    pane->add(&customHeading, 4, 0, 3, 1);
    pane->add(&nameLabel, 4, 1);
    pane->add(&customNameField, 5, 1, 2, 1);
    pane->add(&priceLabel, 4, 2);
    pane->add(&customPriceField, 5, 2);
    pane->add(&addCustomButton, 5, 3, 2, 1);
    pane->add(&selectedGrid, 4, 5, 3, 3);
    pane->add(&okButton, 5, 9);
    pane->add(&cancelButton, 6, 9);
    setUpButtons(this, {{&addCustomButton, u"Add Custom Modifier", nullptr},
                        {&okButton, u"OK", u"ok.gif"},
                        {&cancelButton, u"Cancel", u"cancel.gif"}});
    categoryMenu.setActionHandler(this);
    availableGrid.setActionHandler(this);
    // Only the categories are loaded here; the button grid stays empty until one is chosen.
    loadCategories();
    result = 0;
}

void App_ModifierSelectionDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    const int64_t source = event->getSourceId();
    qelString key, caption;
    qelColor background, foreground;
    if (source == okButton.getId()) {
        acceptSelection();
    } else if (source == cancelButton.getId()) {
        cancel();
    } else if (source == addCustomButton.getId()) {
        addCustomModifier();
    } else if (source == availableGrid.getId()) {
        // A modifier is taken only while a category is selected. Key and caption are not used
        // further on this path.
        if (!categoryMenu.getSelectedItem(key, caption, background, foreground)) return;
        qelString name, picture;
        // The command text is the key of the pressed button, which is the modifier's uid as set in
        // loadModifiers; a key the grid does not know is ignored.
        if (!availableGrid.getItem(event->commandText, name, picture, background, foreground)) return;
        // The price comes from the button's property, and the row can be edited only by a user who
        // may discount. Pressing the same button twice adds two rows.
        addSelectedRow(name, availableGrid.getItemProperty(event->commandText, u"price"), mayReprice());
    } else if (source == categoryMenu.getId()) {
        if (categoryMenu.getSelectedItem(key, caption, background, foreground)) loadModifiers(key, caption);
    }
}

void App_ModifierSelectionDialog::loadCategories() {
    categoryMenu.removeAllItems();
    std::vector<Category> categories;
    // Only categories of type MODIFIER are offered, sorted by name.
    Category::loadList(categories, {{u"CategoryType", u"=", u"MODIFIER"}}, u"Name", 1);
    for (const Category& c : categories) categoryMenu.addItem(c.Name, c.getUid(), qelString(), themeColours, themeColours);
}

void App_ModifierSelectionDialog::loadModifiers(const qelString& categoryId, const qelString&) {
    availableGrid.removeAllItems();
    std::vector<Modifier> modifiers;
    Modifier::loadList(modifiers, {{u"CategoryID", u"=", categoryId}}, u"Name", 1);
    for (const Modifier& m : modifiers) {
        availableGrid.addItem(m.Name, m.getUid(), qelString(), themeColours, themeColours);
        // The property is attached to the button by its key, so the button must be added first.
        // The price is kept as text with two decimals, 1.5 as "1.50", a form isValidPrice accepts.
        availableGrid.setItemProperty(m.getUid(), u"price", qelString::fromDouble(m.Price, 2));
    }
    availableGrid.repaint();
}

// Both stored and custom modifiers enter the selection here; editable decides whether the row can
// be changed afterwards.
void App_ModifierSelectionDialog::addSelectedRow(const qelString& name, const qelString& price, int editable) {
    const int64_t row = selectedGrid.addRow(editable);
    if (row < 0) return;
    selectedGrid.setCellValue(row, u"name", name);
    selectedGrid.setCellValue(row, u"price", price);
    selectedGrid.repaint();
}

void App_ModifierSelectionDialog::addCustomModifier() {
    qelString name = customNameField.getText();
    if (name.trim().isEmpty()) {
        showWarningMessage(u"You did not enter a custom modifier name", u"Missing entry");
        return;
    }
    qelString price = customPriceField.getText();
    price.trim();
    if (!isValidPrice(price)) {
        showWarningMessage(u"Please enter the custom modifier's price as a number of 0 or more, with at most two "
                           u"decimals",
                           u"Invalid price");
        return;
    }
    // A custom modifier has no stored price to protect, so its row can be edited by every user. It
    // is only added to the selection and not saved as a Modifier record.
    addSelectedRow(name, price, 1);
}

// Takes over the rows in their displayed order. The first invalid price stops it with the window
// still open.
void App_ModifierSelectionDialog::acceptSelection() {
    const int64_t rows = selectedGrid.getRowCount();
    if (rows == 0) {
        showWarningMessage(u"You did not select any modifiers", u"No selection made");
        return;
    }
    std::vector<qelProperty> chosen;
    for (int64_t row = 0; row < rows; ++row) {
        qelString name, price;
        selectedGrid.getCellValue(row, u"name", name);
        selectedGrid.getCellValue(row, u"price", price);
        price.trim();
        // Prices were checked or formatted when the rows were added, but an editable row may have
        // been changed since.
        if (!isValidPrice(price)) {
            showWarningMessage(u"The price of " + name + u" must be a number of 0 or more", u"Invalid price");
            return;
        }
        chosen.emplace_back(name, price);
    }
    // Filled only after every row has passed, so a refused attempt leaves resultList as it was.
    resultList = chosen;
    result = 1;
    closeWindow();
}

void App_ModifierSelectionDialog::cancel() {
    result = 0;
    closeWindow();
}

// The list is cleared first, so it is empty and the return value false unless the dialog was
// accepted; choices from an earlier call do not survive a cancel.
bool chooseModifiers(qelComponent* parent, std::vector<SaleScreens::Choice>& chosen) {
    chosen.clear();
    App_ModifierSelectionDialog dialog;
    dialog.showModal(parent);
    if (!dialog.result) return false;
    for (const qelProperty& entry : dialog.resultList) chosen.push_back({entry.name, entry.value});
    return true;
}
