/*
 * Declares the refund version of the money list panel, which adds a customer filter and its
 * buttons to the inherited list.
 */
#pragma once
// The refunds of a date range, optionally of one customer.

#include "app/payments/MoneyListPanel.h"

class App_Refunds : public MoneyListPanel {
public:
    App_Refunds();
    void actionPerformed(ActionEvent* event) override;

    qelLabel customerFilterLabel;
    qelTextField customerFilterField;
    qelButton filterButton, clearFilterButton;

protected:
    void addColumns() override;
    void layOutPanel() override;
    bool addEntry(qelString& date, qelString& error) override;
    bool editEntry(const qelString& key, bool& found) override;
    bool removeEntry(const qelString& key, qelString& error) override;
    bool listsNew(const qelString& date) const override;

private:
    // The customer of the refund last issued through addEntry; listsNew compares it with the
    // filter, so addEntry must have set it first.
    qelString addedCustomer;
};
