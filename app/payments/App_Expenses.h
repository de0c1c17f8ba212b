#pragma once
// The expenses of a date range, optionally of one supplier, newest first.

#include "app/payments/MoneyListPanel.h"

class App_Expenses : public MoneyListPanel {
public:
    App_Expenses(const qelString& initialDate, const qelString& supplierId);

protected:
    void addColumns() override;
    void layOutPanel() override;
    bool addEntry(qelString& date, qelString& error) override;
    bool editEntry(const qelString& key, bool& found) override;
    bool removeEntry(const qelString& key, qelString& error) override;
};
