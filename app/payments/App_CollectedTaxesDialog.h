#pragma once
// The collected taxes of one business day, optionally of one tax id.

#include "app/payments/JournalListDialog.h"

class App_CollectedTaxesDialog : public JournalListDialog {
public:
    App_CollectedTaxesDialog(const qelString& entryDate, const qelString& taxId);

protected:
    void addColumns() override;
    void loadRows() override;
    bool editRow(int64_t row, const qelString& key, bool& found, qelString& error) override;
    bool removeRecord(const qelString& key) override;
};
