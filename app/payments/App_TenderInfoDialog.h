#pragma once
// The tenders received on one business day, optionally of one tender name.

#include "app/payments/JournalListDialog.h"

class App_TenderInfoDialog : public JournalListDialog {
public:
    App_TenderInfoDialog(const qelString& entryDate, const qelString& tenderName);

protected:
    void addColumns() override;
    void loadRows() override;
    bool editRow(int64_t row, const qelString& key, bool& found, qelString& error) override;
    bool removeRecord(const qelString& key) override;
};
