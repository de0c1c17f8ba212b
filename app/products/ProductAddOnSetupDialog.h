#pragma once
// The add-on sets that products carry: sets of groups of priced selections,
// a group allowing one or several choices and each selection marked or not
// as a default. New selections, group renames and deletions are stored at
// once; typed prices on Done, with every failure reported; closing with
// typed prices not yet stored asks first.

#include <vector>

#include "ui/core/qelDialog.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/tables/qelMultiOptionsTable.h"
#include "ui/tables/qelMultiOptionsTableListener.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"

class ProductAddOnSetupDialog : public qelDialog, public qelSelectionHandler, public qelMultiOptionsTableListener {
public:
    ProductAddOnSetupDialog();
    ~ProductAddOnSetupDialog() override;

    void windowOpening(WindowEvent* event) override;
    int windowClosing(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;
    void selectionChanged(SelectionEvent* event) override;

    int editGroupPressed(qelString& groupName, int& isMultiSelect) override;
    int addSelectionPressed(qelString& groupName, int isMultiSelect) override;
    int deleteSelectionPressed(qelString& groupName, qelString& key, qelString& name) override;
    int editSelectionPressed(qelString, qelString&, qelString&) override { return 0; }

    // Stores the changed prices and closes; stays open after reporting a failure.
    void savePricesAndClose();
    int getResult() const { return result; }

    qelLabel nameLabel;
    qelComboBox setList;
    qelMultiOptionsTable table;
    qelButton newSetButton, addGroupButton, addSelectionButton, deleteGroupButton, doneButton;

private:
    void showSet();
    void newSet();
    void addGroup();
    void addSelection();
    void deleteGroup();
    // Asks for a selection of the group and stores it; true when stored.
    bool addSelectionTo(const qelString& group, int isMultiSelect);
    struct TypedPrice {
        qelString key;
        qelString name;
        double price = 0;
    };
    // The selections whose typed price differs from the stored one by a cent
    // or more, or whose row is gone.
    std::vector<TypedPrice> changedPrices();
    // Stores them; false after the box naming what failed.
    bool savePrices();
    qelString currentSet() const { return setList.getSelectedText(); }

    int result = 0;
    bool closingAsked = false;
};
