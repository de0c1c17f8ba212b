#pragma once
// Adds, edits, deletes and picks the categories of one type ("STOCK" for the
// catalogue, "MODIFIER" for the restaurant's modifiers). The category named
// "System" is reserved and never added, changed or deleted here. A category
// that products use (active or not) is deleted only after they are moved to
// another one. The two rearrangers store a new sort order in one transaction.

#include "app/products/RecordSetupDialog.h"
#include "records/Category.h"
#include "ui/widgets/qelColorChooserField.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelTextField.h"

class CategoryDialog : public RecordSetupDialog {
public:
    CategoryDialog(const qelString& categoryType, int allowEdit, int picking);
    ~CategoryDialog() override;

    void windowOpening(WindowEvent* event) override;
    void save(int close) override;
    void clearSavedCategory();
    const Category& getRecord() const { return record; }

    // True when a new order of the stock categories was stored.
    static bool RearrangeCategories(qelComponent* parent);
    // True when a new order of the category's products was stored.
    static bool RearrangeCategoryItems(qelComponent* parent, const qelString& categoryId);
    // The delete of one category with its questions: products that use it
    // are moved to a replacement first, in the same transaction. True when
    // it was deleted.
    static bool deleteCategory(qelComponent* parent, const qelString& categoryId);

    // What the caller presets to edit a category and reads afterwards.
    qelString& savedCategoryId = savedId;
    qelString& savedCategoryName = savedName;

    qelButton resetColorsButton;
    qelLabel nameLabel, backgroundLabel, textColorLabel, sortOrderLabel;
    qelColorChooserField backgroundField, textColorField;
    qelTextField nameField;
    qelMaskedField sortOrderField;

protected:
    void editRecord() override;
    void deleteRecord() override;
    qelString recordKey() const override { return record.getUid(); }
    qelString recordName() const override { return record.Name; }
    void otherAction(ActionEvent* event) override;

    void emptyForm() override;

private:
    void showRecord();

    Category record;
    qelString categoryType;
};
