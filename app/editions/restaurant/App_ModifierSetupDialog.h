#pragma once
// "Product Modifier Setup": the modifier categories and, for the chosen one,
// its modifiers as buttons; categories are added, renamed and deleted (with
// their modifiers) here, modifiers added and opened.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelButtonGrid.h"
#include "ui/widgets/qelButtonMenu.h"

class App_ModifierSetupDialog : public qelDialog {
public:
    App_ModifierSetupDialog();
    ~App_ModifierSetupDialog() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;

    void loadCategories();
    void loadModifiers(const qelString& categoryId, const qelString& categoryName);
    int addCategory(qelString& id, qelString& name);
    int renameCategory(const qelString& id, qelString& name);
    // Deletes the category and its modifiers (both kept, marked deleted) in
    // one transaction; 0 when the user declined or it failed.
    int deleteCategory(const qelString& id);
    int addModifier(const qelString& categoryId, qelString& modifierId, qelString& name, qelString& price);
    int editModifier(const qelString& categoryId, const qelString& modifierId, qelString& name, qelString& price,
                     int& deletedFlag);

    int modifierCount = 0;
    qelString currentCategoryId;
    qelButtonMenu categoryMenu;
    qelButtonGrid modifierGrid;
    qelButton addCategoryButton, renameCategoryButton, deleteCategoryButton, addModifierButton, closeButton;

private:
    // The key and caption of the menu's chosen category; false when none.
    bool chosenCategory(qelString& key, qelString& caption) const;
};
