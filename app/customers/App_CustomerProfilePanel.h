#pragma once
// One selected customer inside a sale dashboard: name, address, telephone,
// e-mail and general note, the money summary with the balance, the order
// history, and per edition the un-shipped order lines, the rented items or
// the open repair orders. From it the user picks a customer, corrects the
// customer's details, saves the note, opens the notes, takes a payment on
// account and issues a refund; a double click opens an order, a repair order
// or the lines behind a summary figure.
//
// The work is spread over two files: the panel, its refresh and its grids
// (App_CustomerProfilePanel.cpp), the buttons and double clicks
// (App_CustomerProfilePanelActions.cpp).

#include "app/shell/CustomerProfileView.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/tables/qelGridComputedColumnListener.h"
#include "ui/tables/qelGridDatabase.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextArea.h"
#include "ui/widgets/qelTextField.h"

class App_CustomerProfilePanel : public CustomerProfileView,
                                 public qelGridComputedColumnListener,
                                 public qelMouseHandler,
                                 public qelActionHandler {
public:
    App_CustomerProfilePanel();
    ~App_CustomerProfilePanel() override;

    bool getSelectedCustomer(qelString& customerId, qelString& name) override;
    void refresh() override;
    // Keeps the key, shows that customer's details and refreshes.
    void customerChanged(const qelString& customerId, const qelString& name, int isWalkIn) override;
    qelString getComputedValue(int gridId, int64_t row, const qelString& columnName) override;
    void mouseEvent(MouseEvent* event) override;
    void actionPerformed(ActionEvent* event) override;

    const qelString& getCustomerKey() const { return customerKey; }

    // --- the panel's parts ---
    qelLabel headingLabel, nameLabel, addressLabel, emptyLabel, telephoneLabel, emailLabel, noteLabel;
    qelTextField nameField, address1Field, address2Field, telephoneField, emailField;
    qelTextArea noteArea;
    qelButton saveNoteButton, selectCustomerButton, editCustomerButton, saveCustomerButton, addPaymentButton,
        issueRefundButton, customerNotesButton;
    qelTablePanel topPart, bottomPart;
    qelGridMemory summaryGrid;
    qelGridMemory repairOrdersGrid;
    qelGridDatabase unshippedGrid;
    qelGridDatabase historyGrid;
    qelGridDatabase rentedGrid;
    // The edition's grid beside the order history.
    qelGrid* editionGrid() { return thirdGrid; }

private:
    void buildLayout();
    void buildTopPart();
    void buildGrids();
    void setDetailsEditable(int editable);
    void showDetails(const class Customer& customer);

    // --- refresh ---
    void refreshSummary();
    void addSummaryRow(const qelString& type, const qelString& total);
    void openUnshipped();
    void openHistory();
    void openRented();
    void fillRepairOrders();

    // --- actions (App_CustomerProfilePanelActions.cpp) ---
    bool isWalkIn() const;
    // False after telling the user, when no customer is selected.
    bool requireCustomer();
    // Refreshes for the key with the wait cursor.
    void reselect();
    void saveNote();
    void openNotes();
    void selectCustomer();
    void editCustomer();
    void saveCustomer();
    void addPayment();
    void issueRefund();
    void openHistoryView(const qelString& type);

    qelString customerKey;
    qelGrid* thirdGrid = nullptr;
    // The order the cashier picked in the order history since it was last
    // opened: a payment on account goes to it first.
    struct HistoryPick : qelSelectionHandler {
        qelGrid* grid = nullptr;
        qelString orderNumber;
        void selectionChanged(SelectionEvent* event) override;
    } historyPick;
};
