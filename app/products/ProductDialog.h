#pragma once
// The one editor of the catalogue's products, services and rental items: one
// Product record at a time in a screen of fields laid out by kind and
// edition, with the companion screens of the saved record (inventory, parts,
// combo items, costing, custom fields, consignment) and, in the restaurant
// edition, browsing by category. The record's stock is never written here:
// it moves only through the stock services.
//
// The operations are spread over ProductDialog.cpp (building the
// components), ProductDialogLayout.cpp (the layouts by kind and edition),
// ProductDialogRecord.cpp (showing, reading back and saving the record) and
// ProductDialogActions.cpp (the buttons).

#include <array>

#include "app/products/StoredKeyList.h"
#include "records/Product.h"
#include "ui/core/qelCardPanel.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelButtonGrid.h"
#include "ui/widgets/qelButtonMenu.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelColorChooserField.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelPicture.h"
#include "ui/widgets/qelSpinner.h"
#include "ui/widgets/qelTabbedPane.h"
#include "ui/widgets/qelTextField.h"

class ProductDialog : public qelDialog, public qelSelectionHandler {
public:
    // "Product", "Service" or "Rental" (compared ignoring case).
    explicit ProductDialog(const qelString& kindName);
    ~ProductDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;
    void selectionChanged(SelectionEvent*) override {}

    // --- the record ---
    // Shows the stored product with the key. A product that vanished meanwhile
    // is reported; the screen and its record stay as they were, so that a
    // following save cannot store it again.
    bool openProduct(const qelString& key);
    void showProduct();
    void readProductFromScreen();
    bool checkRequiredFields();
    // False, after saying which, when an amount or quantity field holds a
    // text that is not a number (it would be read as another value).
    bool checkNumberFields();
    // close 1: Save and Close; 0: Save.
    void saveProduct(int close);
    bool confirmDiscardChanges();
    // Whether the screen shows anything else than it showed last.
    bool hasChanges();
    void closeEditor();

    // --- the lists ---
    void loadCategories();
    void loadDepartments();
    void loadKarats();
    void loadCategoryItems(const qelString& categoryId);

    int getResult() const { return result; }
    const Product& getProduct() const { return product; }
    const qelString& getKindName() const { return kindName; }
    const qelString& getItemWord() const { return itemWord; }
    const qelString& getSelectedCategoryId() const { return selectedCategoryId; }

    // --- components ---
    qelCardPanel cards;
    qelButtonMenu categoryMenu;
    qelButtonGrid itemGrid;
    qelTabbedPane tabs;

    qelTablePanel detailPanel;
    qelTablePanel detailBox;
    qelTablePanel detailLeft;
    qelTablePanel detailRight;
    qelTablePanel photoBox;
    qelTablePanel otherInfoPage;
    qelTablePanel priceBox;
    qelTablePanel taxBox;
    qelTablePanel inventoryBox;
    qelTablePanel attributeBox;
    qelTablePanel rentalPage;
    qelTablePanel jewelryPage;

    qelButton editButton;
    qelButton newButton;
    qelButton addCategoryButton;
    qelButton renameCategoryButton;
    qelButton deleteCategoryButton;
    qelButton rearrangeCategoriesButton;
    qelButton rearrangeItemsButton;
    qelButton saveButton;
    qelButton saveCloseButton;
    qelButton closeButton;
    qelButton newDepartmentButton;
    qelButton comboItemsButton;
    qelButton costDetailsButton;
    qelButton productInventoryButton;
    qelButton productPartsButton;
    qelButton renameSkuButton;
    qelButton recalculateButton;
    qelButton consignmentButton;
    qelButton customFieldsButton;
    qelButton newCategoryButton;
    qelButton selectPhotoButton;
    qelButton resetColorsButton;

    qelLabel categoryLabel, departmentLabel, skuLabel, skuTypeLabel, vendorSkuLabel, vatAmountLabel, costLabel,
        priceLabel, wholesaleLabel, returnPriceLabel, nameLabel, sizeLabel, colorLabel, makeLabel, karatLabel,
        weightLabel, styleLabel, serviceDurationLabel, releaseDateLabel, currentInventoryLabel, minimumLabel,
        maximumLabel, reorderLabel, commissionLabel, addOnLabel, backgroundLabel, foregroundLabel, replacementCostLabel,
        binNumberLabel, binAisleLabel, rentalLengthLabel, rentalPeriodLabel;

    qelComboBox categoryList, departmentList, skuTypeList, karatList, addOnList, rentalPeriodList;

    qelTextField nameField, skuField, vendorSkuField, binAisleField, vatAmountField, costField, priceField,
        wholesaleField, returnPriceField, commissionField, currentInventoryField, minimumField, maximumField,
        reorderField, sizeField, colorField, makeField, styleField, weightField, releaseDateField, replacementCostField;
    qelMaskedField serviceDurationField;
    qelMaskedField binNumberField;
    qelSpinner rentalLengthSpinner;
    qelCheckBox serializedCheck, comboCheck, vatIncludedCheck, taxExemptCheck, consignmentCheck;
    qelPicture picture;
    qelColorChooserField backgroundColorField;
    qelColorChooserField foregroundColorField;

    // The jewelry fields, in the order of the record's columns.
    static constexpr int JewelryFieldCount = 24;
    std::array<qelLabel, JewelryFieldCount> jewelryLabels;
    std::array<qelTextField, JewelryFieldCount> jewelryFields;
    static const char16_t* const jewelryCaptions[JewelryFieldCount];

private:
    void buildComponents();
    void buildButtons();
    void buildLabels();
    void buildFields();
    void buildLists();
    void updatePartsButtons();
    bool isKind(const char16_t* name) const { return kindName.equalsNoCaseCStr(name); }
    bool isService() const { return isKind(u"Service"); }

    // --- layouts (ProductDialogLayout.cpp) ---
    void layoutProductScreen();
    void layoutServiceScreen();
    void layoutTopAndBottom(qelTablePanel* pane, bool withCategories);
    void layoutDetailBox(const char16_t* title);
    // Name, category, department, SKU and SKU type, shared by both layouts.
    void layoutIdentity();
    void layoutDetailLeft();
    void layoutDetailRight();
    void layoutOtherInfo();
    void layoutRentalPage();
    void layoutJewelryPage();
    void layoutServiceDetail();
    void applyKindVisibility();
    void setThemeColors();

    // --- the record (ProductDialogRecord.cpp) ---
    void showFields();
    void readFields();
    void showPicture();
    void afterSave(int close);
    bool confirmCost();

    // --- actions (ProductDialogActions.cpp) ---
    void editOtherProduct();
    void newProduct();
    void showCategoryItem(const qelString& key);
    void closePressed();
    void choosePhoto();
    void renameSku();
    void recalculateStock();
    void editConsignment();
    void editCustomFields();
    void rearrangeCategories();
    void rearrangeItems();
    void addCategory();
    void renameCategory();
    void deleteCategory();
    void categoryMenuPressed();
    void addDepartment();
    void openInventory();
    void openParts();
    void openComboItems();
    void openCosting();
    void resetColors();
    // False with the message box when the record is not saved yet.
    bool requireSaved(const char16_t* text, const char16_t* title, bool warning);
    void showDetailCard();
    // The record as the screen shows it now, the editor's record untouched.
    Product productOnScreen();
    void rememberShown() { shownProduct = productOnScreen(); }

    qelString kindName;
    qelString itemWord;
    Product product;
    // The record as the screen showed it after the last show or save.
    Product shownProduct;
    qelString selectedCategoryId;
    int result = 0;

    StoredKeyList categories{categoryList};
    StoredKeyList departments{departmentList};
    StoredKeyList skuTypes{skuTypeList};
    StoredKeyList karats{karatList};
    StoredKeyList addOnSets{addOnList};
    StoredKeyList rentalPeriods{rentalPeriodList};
};

// The administration panel's entries: each builds the editor for its kind on
// its own stack, shows it modally over the parent and destroys it.
void showProductSetup(qelComponent* parent);
void showServiceSetup(qelComponent* parent);
void showRentalSetup(qelComponent* parent);
