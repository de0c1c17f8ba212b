#pragma once
// The reported cash tips of a date range; wrong ones are deleted (the list
// adds and edits nothing: tips come only from the report).

#include "app/payments/MoneyListPanel.h"

class App_CashTips : public MoneyListPanel {
public:
    App_CashTips();

protected:
    void addColumns() override;
    void layOutPanel() override;
    bool addEntry(qelString&, qelString&) override { return false; }
    bool editEntry(const qelString&, bool&) override { return false; }
    bool removeEntry(const qelString& key, qelString& error) override;
};
