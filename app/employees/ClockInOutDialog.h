#pragma once
// The labor records: the work periods clocked in within a range of dates,
// each with its length, added, corrected and deleted through the labor
// record entry form.

#include "app/payments/MoneyListDialog.h"
#include "app/payments/MoneyListPanel.h"
#include "ui/tables/qelGridComputedColumnListener.h"

class ClockInOutPanel : public MoneyListPanel, public qelGridComputedColumnListener {
public:
    ClockInOutPanel();
    qelString getComputedValue(int gridId, int64_t row, const qelString& columnName) override;

protected:
    void addColumns() override;
    void layOutPanel() override { layOutWithMenu(); }
    bool addEntry(qelString& date, qelString& error) override;
    bool editEntry(const qelString& key, bool& found) override;
    bool removeEntry(const qelString& key, qelString& error) override;
};

class ClockInOutDialog : public MoneyListDialog {
public:
    ClockInOutDialog() : MoneyListDialog(labor, u"Labor Records", false) {}
    ClockInOutPanel labor;
};
