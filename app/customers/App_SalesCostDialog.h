#pragma once
// The cost per unit stored on sold order lines, which the profit figures
// use: the lines of one product over a date range are listed, and the cost
// of one line or of all listed lines is overwritten. Only lines of this
// location that are not deleted change; a cost must be a number of zero or
// more.

#include "app/customers/FilteredHistoryDialog.h"
#include "ui/core/qelMouseHandler.h"

class App_SalesCostDialog : public FilteredHistoryDialog, public qelMouseHandler {
public:
    App_SalesCostDialog();
    ~App_SalesCostDialog() override;

    // A double click on a line updates its cost.
    void mouseEvent(MouseEvent* event) override;

    qelButton updateOneButton, updateAllButton;

    // A typed cost: plain decimal text, blanks around it allowed.
    static bool parseCost(const qelString& text, double& cost);

protected:
    void addColumns() override;
    bool chooseRecord(qelString& key, qelString& name) override;
    void placeButtons() override;
    void otherCommand(ActionEvent* event) override;

private:
    // Asks for a cost; false when cancelled or refused (with a message).
    bool askCost(const qelString& start, double& cost);
    void updateSelected();
    void updateAll();
};
