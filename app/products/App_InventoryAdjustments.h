#pragma once
// The adjustments of one chosen product: listed newest first with the date
// they were entered and who entered them, added, edited and deleted, the
// product's stock moving with each.

#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelButtonMenu.h"
#include "ui/widgets/qelLabel.h"

class InventoryAdjustment;

class App_InventoryAdjustments : public qelTablePanel, public qelActionHandler {
public:
    enum Command { SelectProduct = 1000, AddAdjustment = 1001, EditAdjustment = 1002, DeleteAdjustment = 1003 };

    App_InventoryAdjustments();
    ~App_InventoryAdjustments() override;

    void actionPerformed(ActionEvent* event) override;
    void refreshAdjustments();
    void setAdjustmentButtonsEnabled(int flag);

    const qelString& getProductId() const { return productId; }

    qelLabel headerLabel1, headerLabel2;
    qelButtonMenu actionMenu;
    qelGridDatabase grid;
    qelLabel noteLabel;

private:
    void buildPanel();
    void layoutPanel();
    void selectProduct();
    bool enterAdjustment(InventoryAdjustment& adjustment, double previous, const qelString& failure);
    void addAdjustment();
    void editAdjustment();
    void deleteAdjustment();

    qelString productId;
    qelString productName;
};
