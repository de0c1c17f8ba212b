#include "app/editions/restaurant/App_ModifierSetupDialog.h"

#include "app/editions/restaurant/App_ModifierDetailDialog.h"
#include "app/products/CategoryDialog.h"
#include "records/Category.h"
#include "records/Modifier.h"
#include "records/RecordTransaction.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
const qelColor themeColours(0, 0, 0);
const char16_t* const modifierType = u"MODIFIER";

}  // namespace

App_ModifierSetupDialog::App_ModifierSetupDialog() = default;

App_ModifierSetupDialog::~App_ModifierSetupDialog() = default;

void App_ModifierSetupDialog::windowOpening(WindowEvent*) {
    setSize(800, 500);
    setTitle(u"Product Modifier Setup");
    setCentered(1);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {150, 10, fill, 10, 140}) pane->addColumn(c);
    for (int r : {30, 5, 30, 5, fill, 5, 30, 5, 30, 5, 30}) pane->addRow(r);
    categoryMenu.setSelectionMode(1);
    modifierGrid.setTitle(u"Modifiers");
    modifierGrid.setColumnCount(2);
    modifierGrid.setRowCount(8);
    modifierGrid.setShowImageSizeHint(0);
    pane->add(&categoryMenu, 0, 0, 1, 5);
    pane->add(&addCategoryButton, 0, 6);
    pane->add(&renameCategoryButton, 0, 8);
    pane->add(&deleteCategoryButton, 0, 10);
    pane->add(&modifierGrid, 2, 0, 1, 11);
    pane->add(&addModifierButton, 4, 0);
    pane->add(&closeButton, 4, 10);
    setUpButtons(this, {{&addCategoryButton, u"Add Category", u"add.gif"},
                        {&renameCategoryButton, u"Rename Category", u"rename.gif"},
                        {&deleteCategoryButton, u"Delete Category", u"delete.gif"},
                        {&addModifierButton, u"Add Modifier", u"add.gif"},
                        {&closeButton, u"Close", u"close.gif"}});
    categoryMenu.setActionHandler(this);
    modifierGrid.setActionHandler(this);
    modifierCount = 0;
    loadCategories();
}

bool App_ModifierSetupDialog::chosenCategory(qelString& key, qelString& caption) const {
    qelColor background, foreground;
    return categoryMenu.getSelectedItem(key, caption, background, foreground) && !key.isEmpty();
}

void App_ModifierSetupDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    const int64_t source = event->getSourceId();
    qelString key, caption;
    const bool chosen = chosenCategory(key, caption);
    if (source == closeButton.getId()) {
        closeWindow();
    } else if (source == addCategoryButton.getId()) {
        qelString id, name;
        if (addCategory(id, name)) categoryMenu.addItem(name, id, qelString(), themeColours, themeColours);
    } else if (source == renameCategoryButton.getId()) {
        if (chosen && renameCategory(key, caption)) categoryMenu.setItemText(key, caption);
    } else if (source == deleteCategoryButton.getId()) {
        if (!chosen) {
            showWarningMessage(u"You must first select the category to delete", u"No category selected");
        } else if (deleteCategory(key)) {
            loadCategories();
            modifierGrid.removeAllItems();
            modifierGrid.setTitle(u"Modifiers");
            currentCategoryId = qelString();
            modifierCount = 0;
        }
    } else if (source == addModifierButton.getId()) {
        qelString id, name, price;
        if (!chosen) {
            showWarningMessage(u"You must first select a category to add the modifier to", u"No category selected");
        } else if (addModifier(key, id, name, price)) {
            modifierGrid.addItem(name, id, qelString(), themeColours, themeColours);
            ++modifierCount;
        }
    } else if (source == modifierGrid.getId()) {
        qelString name, price;
        int deletedFlag = 0;
        if (!chosen) return;
        const qelString modifierId = event->commandText;
        if (editModifier(key, modifierId, name, price, deletedFlag)) {
            modifierGrid.updateItem(modifierId, name, qelString(), themeColours, themeColours);
        } else if (deletedFlag) {
            modifierGrid.removeItem(modifierId);
            --modifierCount;
        }
    } else if (source == categoryMenu.getId()) {
        if (chosen) loadModifiers(key, caption);
    }
}

void App_ModifierSetupDialog::loadCategories() {
    categoryMenu.removeAllItems();
    std::vector<Category> categories;
    Category::loadList(categories, {{u"CategoryType", u"=", modifierType}}, u"Name", 1);
    for (const Category& c : categories) categoryMenu.addItem(c.Name, c.getUid(), qelString(), themeColours, themeColours);
}

void App_ModifierSetupDialog::loadModifiers(const qelString& categoryId, const qelString& categoryName) {
    modifierGrid.removeAllItems();
    modifierGrid.setTitle(categoryName);
    modifierCount = 0;
    currentCategoryId = categoryId;
    std::vector<Modifier> modifiers;
    Modifier::loadList(modifiers, {{u"CategoryID", u"=", categoryId}}, u"Name", 1);
    for (const Modifier& m : modifiers) {
        modifierGrid.addItem(m.Name, m.getUid(), qelString(), themeColours, themeColours);
        ++modifierCount;
    }
    modifierGrid.repaint();
}

int App_ModifierSetupDialog::addCategory(qelString& id, qelString& name) {
    CategoryDialog dialog(modifierType, 0, 0);
    dialog.showModal(this);
    if (dialog.savedCategoryId.isEmpty()) return 0;
    id = dialog.savedCategoryId;
    name = dialog.savedCategoryName;
    return 1;
}

int App_ModifierSetupDialog::renameCategory(const qelString& id, qelString& name) {
    CategoryDialog dialog(modifierType, 0, 0);
    dialog.savedCategoryId = id;
    dialog.savedCategoryName = name;
    dialog.showModal(this);
    if (!dialog.getResult()) return 0;
    name = dialog.savedCategoryName;
    return 1;
}

int App_ModifierSetupDialog::deleteCategory(const qelString& id) {
    const char16_t* const question = modifierCount > 0
                                         ? u"Are you sure you want to delete the selected category and its modifiers?"
                                         : u"Are you sure you want to delete the selected category?";
    if (askQuestion(question, u"Confirm deletion", 5) != 1) return 0;
    qelString message;
    RecordTransaction transaction;
    bool done = transaction.begun(message);
    std::vector<Modifier> modifiers;
    done = done && Modifier::loadList(modifiers, {{u"CategoryID", u"=", id}});
    for (const Modifier& m : modifiers) done = done && Modifier::remove(m.getUid());
    done = done && qelRecordStore::remove(Category::tableName(), id, true) && transaction.commit(message);
    if (!done) showErrorMessage(u"The category could not be deleted: " + message, qelString());
    return done ? 1 : 0;
}

int App_ModifierSetupDialog::addModifier(const qelString& categoryId, qelString& modifierId, qelString& name,
                                         qelString& price) {
    App_ModifierDetailDialog dialog(categoryId, qelString());
    dialog.showModal(this);
    if (!dialog.result) return 0;
    modifierId = dialog.getModifierId();
    name = dialog.getName();
    price = dialog.getPrice();
    return 1;
}

int App_ModifierSetupDialog::editModifier(const qelString& categoryId, const qelString& modifierId, qelString& name,
                                          qelString& price, int& deletedFlag) {
    App_ModifierDetailDialog dialog(categoryId, modifierId);
    dialog.showModal(this);
    deletedFlag = dialog.deleted;
    if (!dialog.result) return 0;
    name = dialog.getName();
    price = dialog.getPrice();
    return 1;
}
