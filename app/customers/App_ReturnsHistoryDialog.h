#pragma once
// The returns recorded by the sales, narrowed by customer and by date; a
// return is deleted for good by a user who may edit refunds.

#include "app/customers/FilteredHistoryDialog.h"

class App_ReturnsHistoryDialog : public FilteredHistoryDialog {
public:
    App_ReturnsHistoryDialog();
    ~App_ReturnsHistoryDialog() override;

    qelButton deleteButton;

protected:
    void addColumns() override;
    bool chooseRecord(qelString& key, qelString& name) override;
    void placeButtons() override;
    void otherCommand(ActionEvent* event) override;

private:
    void deleteReturn();
};
