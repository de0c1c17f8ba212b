#pragma once
// The add-ons a cashier ticks for a product of a sale: the groups and priced
// selections of the product's add-on set. OK hands back the ticked
// selections with their prices; Cancel hands back nothing.

#include <vector>

#include "ui/tables/qelMultiOptionsTable.h"
#include "ui/widgets/qelStandardDialog.h"

class ProductAddOnsDialog : public qelStandardDialog {
public:
    explicit ProductAddOnsDialog(const qelString& addOnSetName);
    ~ProductAddOnsDialog() override;

    // Whether a product's add-on text names a set: not when it is empty or
    // the editor's "--" (no set).
    static bool hasAddOnSet(const qelString& addOnSetName);
    // Fills the table with the set's groups and selections, in the order they were made.
    static void loadSet(qelMultiOptionsTable& table, const qelString& addOnSetName);
    // The ticked selections, in table order; empty until OK.
    std::vector<qelMultiOptionsTable::SelectedOption> getSelectedAddOns() const { return selected; }

    qelMultiOptionsTable table;

protected:
    void buildForm() override;
    int acceptInput() override;

private:
    qelString setName;
    std::vector<qelMultiOptionsTable::SelectedOption> selected;
};
