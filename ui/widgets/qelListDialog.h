#pragma once
// Picks one text out of a list, shown sorted.

#include <vector>

#include "ui/widgets/qelListBox.h"
#include "ui/widgets/qelStandardDialog.h"

class qelListDialog : public qelStandardDialog {
public:
    qelListDialog();
    ~qelListDialog() override;

    // The chosen item's key (its text: the items have no keys of their own).
    qelString getSelectedText() const;

    qelListBox list;
    std::vector<qelString> items;

protected:
    void buildForm() override;
    int acceptInput() override;
};
