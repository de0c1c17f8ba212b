#pragma once
// "Store Sales": the store sale lines of one POS code on one day (every
// line of the day for an empty code), each edited through its form or
// deleted for good.

#include "app/payments/JournalListDialog.h"

class GasStationStoreSale;

class App_StoreSalesDialog : public JournalListDialog {
public:
    App_StoreSalesDialog(const qelString& date, const qelString& posCode);

protected:
    void addColumns() override;
    void loadRows() override;
    bool editRow(int64_t row, const qelString& key, bool& found, qelString& error) override;
    bool removeRecord(const qelString& key) override;

private:
    void showLine(int64_t row, const GasStationStoreSale& sale);
    qelString titlePrefix;
};
