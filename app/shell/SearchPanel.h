#pragma once
// The form beside a search dialog's rows: a column, an operator and a value
// narrow the rows ("Find Matches"); "Show All" lists them all again.

#include "app/shell/SearchPanelListener.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class SearchPanel : public qelTablePanel, public qelActionHandler {
public:
    SearchPanel();
    ~SearchPanel() override;

    void setListener(SearchPanelListener* l) { listener = l; }
    // A Filter By choice: the label shown, the column it filters.
    void addFilterColumn(const qelString& label, const qelString& column);
    void actionPerformed(ActionEvent* event) override;

    qelLabel columnLabel, operatorLabel, valueLabel;
    qelComboBox columnBox, operatorBox;
    qelTextField valueField;
    qelButton findButton, showAllButton;

private:
    void findMatches();

    SearchPanelListener* listener = nullptr;
};
