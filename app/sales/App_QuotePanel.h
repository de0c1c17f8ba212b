#pragma once
// The quote being edited: its customer, its lines found in the catalogue
// and held in the quote grid, one discount percentage for every line and a
// surcharge. It saves, finds, prints, voids and converts the quote into an
// order on the sale screen; the stored quote goes once that order is saved.
// Quantities may be fractional, never negative.

#include "app/sales/App_OrderSavelistener.h"
#include "app/sales/SelectedCustomerPanel.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridCache.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButtonGrid.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class QuoteHeader;

class App_QuotePanel : public qelTablePanel,
                       public qelActionHandler,
                       public qelDataChangeHandler,
                       public App_OrderSavelistener {
public:
    App_QuotePanel();
    ~App_QuotePanel() override;

    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    void orderSaved(const qelString& orderId, const qelString& orderNumber) override;
    int canClose() override { return confirmSaveChanges(); }

    void recomputeTotals();
    void newQuote();
    void setCustomer(const qelString& id);
    void searchProducts();
    int loadQuote(const qelString& key);
    int saveQuote();
    // 1 to go on, 0 to stop: asks to save a modified quote first.
    int confirmSaveChanges();
    int lookupQuoteByNumber();
    int printQuote();
    // The path of the document the last print wrote (empty when none).
    const qelString& getLastDocumentPath() const { return lastDocumentPath; }

    int isModified() const { return modified; }
    const qelString& getQuoteKey() const { return quoteKey; }
    const qelString& getCustomerId() const { return customerId; }

    qelButtonGrid commandGrid;
    qelGridCache searchGrid;
    qelGridMemory quoteGrid;
    SelectedCustomerPanel customerPanel;
    qelTablePanel searchRow, lowerPanel;
    qelLabel discountLabel, surchargeLabel;
    qelLabel itemLabel, captionLabel;
    qelTextField skuField, productNameField;
    qelLabel discountValue, surchargeValue, subtotalCaption, discountCaption, surchargeCaption, totalCaption;
    qelLabel subtotalValue, discountTotalValue, surchargeTotalValue, totalValue;

private:
    void buildControls();
    void buildGrids();
    void layoutPanel();
    void runCommand(const qelString& key);
    void addSelectedProduct();
    void removeSelectedLine();
    void setDiscount();
    void setSurcharge();
    void convertToOrder();
    void voidQuote();
    // The quote as the grid and the header values hold it.
    void fillModel(QuoteHeader& quote);
    void focusSku() { skuField.requestFocus(); }

    int modified = 0;
    qelString customerId;
    qelString quoteKey;
    double discountPercent = 0.0;
    double surchargeAmount = 0.0;
    int minimumSearchLength = 1;
    qelString lastDocumentPath;
};
