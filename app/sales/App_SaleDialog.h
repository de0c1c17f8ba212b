#pragma once
// The sale screen of every edition: the cart with its ticket, the SKU and
// name entry, the customer block with its history, the action buttons and,
// in the restaurant edition, the menu of category and product buttons. A
// caller builds it on its stack with a customer's key (or an empty text),
// runs one entry operation and reads the result flag: 1 after a hold, save
// or payment that closed the screen.
//
// The screen's order (records/OrderHeader) is the one model of the sale: the
// cart shows it and changes its lines, the totals are its own, and a save
// stores a fresh copy of it. The receipt is made from the stored order.

#include <map>
#include <vector>

#include "app/sales/App_OrderSavelistener.h"
#include "app/sales/qelRestaurantSalesReceipt.h"
#include "records/EmployeePermissions.h"
#include "records/OrderHeader.h"
#include "records/PaymentEntry.h"
#include "records/Product.h"
#include "records/TaxRate.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelButtonGrid.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

struct VoidOutcome;

// A line a new sale starts with: the product, and the employee the line is
// credited to (empty: nobody), as a salon visit's service and its stylist.
struct SaleStartLine {
    qelString productId;
    qelString employeeId;
};

class App_SaleDialog : public qelDialog, public qelDataChangeHandler, public qelMouseHandler {
public:
    // The command ids of the action buttons (each button's key).
    enum Command {
        DiscountItemCommand = 5,
        DiscountOrderCommand = 6,
        VoidCommand = 14,
        PrintCommand = 15,
        AddModifierCommand = 17,
        SurchargeCommand = 19,
        PromotionCommand = 21,
        ReturnItemCommand = 22,
        PayCommand = 23,
        SaveCommand = 24,
        SellGiftCertificateCommand = 25,
        ExitCommand = 26,
        SettleCommand = 27,
        ServicedByCommand = 28,
        CreditEmployeeCommand = 29,
    };

    explicit App_SaleDialog(const qelString& customerId);
    ~App_SaleDialog() override;

    // --- the window ---
    void windowOpening(WindowEvent* event) override;
    // Asks to save unsaved changes first; 0 keeps the window open.
    int windowClosing(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    void mouseEvent(MouseEvent* event) override;
    // The entry fields show what they hold before a question covers the screen.
    void modalChildOpening() override;

    // --- entry operations: each runs the screen modally and answers the result flag ---
    void setOrderSaveListener(App_OrderSavelistener* listener) { orderSaveListener = listener; }
    // The table of the restaurant's floor plan a new dine-in order is for.
    void setTableKey(const qelString& key) { tableKey = key; }
    int showOrder(qelComponent* parent, const qelString& orderId);
    int showOrderByNumber(qelComponent* parent, const qelString& orderNumber);
    // 1 with the saved order's key when the screen closed after a save.
    int showNewOrder(qelComponent* parent, const qelString& orderType, qelString& savedOrderIdOut,
                     const qelString& customerId = qelString(), const std::vector<SaleStartLine>& lines = {},
                     const qelString& referenceId = qelString(), const qelString& referenceType = qelString());
    int showNewPickupOrder(qelComponent* parent, qelString& savedOrderIdOut,
                           const std::vector<SaleStartLine>& lines = {}, const qelString& referenceId = qelString(),
                           const qelString& referenceType = qelString());
    int showQuoteAsOrder(qelComponent* parent, const qelString& quoteId);

    qelString getOrderNumber() const { return order.NativeID; }
    // Paying settles the order, except in the wholesale edition.
    bool settlesOnPayment() const;
    void closeWithResult(int result);
    int getResultFlag() const { return resultFlag; }

    // --- panels ---
    void refreshControlStates();
    void setCustomer(const qelString& id);
    void selectCustomer(const qelString& id);
    // An unsaved sale takes the customer's open repair deposits as payments.
    void takeOpenDeposits();
    void editCustomerAlertNote();
    void editOrderInfo(qelLabel& label, qelButton& button);
    void loadCategories();
    void reloadCategories() { loadCategories(); }
    void showCategoryProducts(const qelString& categoryId, const qelString& title);
    // The customer into the order, its tip amount as its lines now make it;
    // its lines, tip and surcharge are the cart's own already.
    void takeCustomer();

    // --- the order's lifecycle ---
    bool loadOrder(const qelString& orderKey);
    bool loadOrderByNumber(const qelString& orderNumber);
    bool prepareNewOrder(const std::vector<SaleStartLine>& lines, const qelString& orderType,
                         const qelString& customerId, const qelString& referenceId, const qelString& referenceType);
    bool prepareNewOrderOfType(const qelString& orderType, const qelString& customerId);
    bool loadQuoteAsOrder(const qelString& quoteKey);
    bool clearOrder();
    // 1 to go on, 0 to stay.
    int confirmSaveChanges();
    bool voidOrder(const qelString& orderKey);
    bool voidPaidOrder(const qelString& orderKey, VoidOutcome& outcome, qelString& message);
    // The receipt of a stored order, from the database alone.
    static void printReceipt(qelComponent* parent, const qelString& orderKey);
    // The receipt of an order as it was read or saved.
    static void printReceipt(qelComponent* parent, const OrderHeader& stored);

    // --- adding and returning items ---
    bool addItem(Product& item, const qelString& giftCertificateId, int quantity);
    bool addItemBySku(const qelString& sku, const qelString& giftCertificateId, int quantity);
    void sellGiftCertificate();
    // With sold, the line gives back what that sale line took: its tax
    // rates and its discount.
    bool returnItem(Product& item, int quantity, const OrderDetail* sold = nullptr);
    void changeItemPrice();

    // --- saving and settling ---
    // stored, when given, gets the order as the save stored it.
    bool saveOrder(bool settle, OrderHeader* stored = nullptr);
    bool saveAndOfferReceipt(bool settle);
    // The order shown is paid to the cent; false (told when showMessage)
    // while something is left to pay, or without lines.
    bool checkBalancePaid(bool showMessage);
    // What the screen's tenders and the return's refunds make of the order's
    // total (OrderHeader::balance).
    OrderBalance balance();
    void updateBalanceDisplay();

    // --- the screen's state, as the operations above keep it ---
    qelString systemCategoryId;
    int noCustomerGiven = 0;
    qelString savedOrderId;
    Product product;
    int editable = 1;
    int openForPayment = 1;
    qelString referenceId, referenceType;
    qelString customerName, customerAddress1, customerAddress2, customerTelephone, customerNote;
    // The sale with the tenders and refunds the cashier is taking.
    OrderHeader order;
    // The sale the last line returned at its sold price came from.
    qelString returnedFromOrderId;
    App_OrderSavelistener* orderSaveListener = nullptr;
    qelString tableKey;
    qelString orderType;
    qelString customerId;
    qelString productGridCategoryId;
    int modified = 0;

    // --- the controls ---
    qelButtonGrid productGrid;
    qelRestaurantSalesReceipt cart;
    qelButtonGrid actionGrid;
    qelGridMemory serviceHistoryGrid, productHistoryGrid;
    qelTablePanel addToCartPanel, customerPanel, summaryPanel;
    qelLabel skuLabel, nameLabel, userLabel;
    qelLabel infoLabel1, infoLabel2, infoLabel3;
    qelButton infoButton1, infoButton2, infoButton3;
    qelTextField skuField, nameField;
    // The last balance shown, and its caption ("Balance" or "Refund Amount").
    qelLabel balanceText, balanceLabel;
    qelButton findServiceButton, findProductButton, sellGiftCertificateButton, holdSaleButton;
    qelButton findCustomerButton, newCustomerButton, walkInCustomerButton, noteHistoryButton, customerNoteButton;
    int resultFlag = 0;

private:
    void buildControls();
    void addActionButtons();
    void layOutRestaurant();
    void layOutOtherEditions();
    void placeCustomerButtons();
    void fillOrderInfo();
    void loadHistory(qelGridMemory& grid, bool services);
    void setNoteButtonAlert(bool alert);
    // False after telling why when there is no customer whose notes are kept.
    bool customerTakesNotes();
    void focusSku();
    // While a SKU or a name is entered, the SKU and name fields take their
    // texts without drawing them; at the end (or before a question opens)
    // each field whose text then differs from what it showed is drawn once.
    void holdEntryFields();
    void setEntryText(qelTextField& field, const qelString& text);
    void drawHeldEntryFields();
    void showEntryFields();
    int entryHolds = 0;
    qelString skuShown, nameShown;
    // The tax rates in force, read once for the lines a scan adds and read
    // again after any tax rate was written.
    const TaxRate* currentTaxRates();
    TaxRate keptRates;
    bool keptRatesFound = false;
    qelRecordStore::TableStamp keptRatesStamp;

    // Command dispatch.
    bool dispatchSource(ActionEvent* event);
    void dispatchCommand(int64_t command);
    void menuButtonPressed(const qelString& key);
    void enterSku();
    void enterName();
    void findProductOrService(bool service);
    void showNoteHistory();
    void creditToEmployee();
    void addModifier();
    void discountItem();
    void discountOrder();
    void applyPromotion();
    void returnItemCommand();
    // A walk-in's return: the order number on the receipt, asked until it
    // names a sale of the item (found, with its line in sold) or is left
    // empty; false when the cashier cancelled.
    bool askReceiptSale(const Product& item, OrderDetail& sold, bool& found);
    // A return's money given back through the tender screen, the tender of
    // the sale it came from offered first; false when it was not.
    bool giveBackReturn(double amount);
    void addSurcharge();
    void servicedBy();
    void pay();
    void voidCommand();
    void addFromHistory(qelGridMemory& grid);
    // The selected line for a command, or -1 after telling why not.
    int selectedItemLine(const qelString& addOnMessage, const qelString& noneMessage = qelString());
    // False after the "Unauthorized" box when the user lacks the right.
    bool hasRight(int EmployeePermissions::*right);

    // Loading an order into the cart.
    // The stored order the screen holds (read, or saved) into the cart, the
    // customer block and the tenders.
    void showStoredOrder();
    // The order the save just stored, as it stands, shown as a stored one.
    void showSavedOrder();
    void loadCartHeader();
    void loadRestaurantHeader(const qelString& orderKey);
    void loadCartLines();
    void discardNewGiftCertificates();
    bool isWalkIn(const qelString& id) const;

    // Adding items.
    std::vector<qelString> serialsInSale() const;
    qelString itemName(const Product& item) const;
    int chooseSeat();
    // A line rung up now, shown under name.
    static OrderDetail::RungUp rungUpNow(const qelString& name);

    // Saving.
    bool resolveCustomer();
    qelString paymentTermOfCustomer() const;
    bool allocateOverPayment(double& change);
    qelString proposedTipEmployee();
    bool rentalForWalkIn() const;
    void sendToKitchen();
    // The change and the refund of a stored sale, each told when there is one.
    void tellMoneyGivenBack(double change, double refunded);
    // The order's lines are written anew, due by the payment term where a
    // line has no due date of its own.
    bool storeOrder(bool settle, double change, const qelString& paymentTerm);
};
