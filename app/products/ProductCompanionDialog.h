#pragma once
// The frame of the product editor's companion lists (parts, receipts,
// costing): the rows of one saved product in a grid on the left, loaded once
// when the window opens and then changed row by row after each stored
// change, each row keeping its record's key in the hidden column "itemid";
// a column of buttons on the right with Close at the bottom.

#include <functional>
#include <initializer_list>

#include "ui/core/qelDialog.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"

class ProductCompanionDialog : public qelDialog {
public:
    explicit ProductCompanionDialog(const qelString& productKey);
    ~ProductCompanionDialog() override;

    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    int getResult() const { return result; }
    const qelString& getProductKey() const { return productKey; }

    qelGridMemory grid;
    qelButton closeButton;

    static const char16_t* const keyColumn;

protected:
    // Title, size, centring and result 0; the grid titled as the window over
    // every row; the action buttons top down beside it, Close in the last row.
    void layOut(const char16_t* title, int width, int height, int buttonWidth,
                std::initializer_list<qelButton*> actions);
    virtual void companionAction(int64_t sourceId) = 0;

    // "Product ID not set" when the dialog has no product.
    bool requireProduct();
    // The selected row; -1 after an error (or warning) box with the text.
    int64_t selectedRow(const char16_t* noneText, bool warning = false);
    qelString rowKey(int64_t row);
    // A new row with its record's key; its index.
    int64_t appendRow(const qelString& key);
    // The Delete Item of the lists of receipts and components: a selected row
    // with its key, the question, then remove; the row leaves the grid once
    // remove reported success.
    void deleteSelectedItem(const std::function<bool(const qelString& key)>& remove);

    // The Edit Item start: the selected row and its record; false after the
    // box that says why not.
    template <class Record>
    bool loadSelectedItem(Record& record, int64_t& row) {
        if (!requireProduct()) return false;
        row = selectedRow(u"Please select the item you wish to edit");
        if (row < 0) return false;
        if (record.loadByUid(rowKey(row))) return true;
        showErrorMessage(notFoundText, qelString());
        return false;
    }

    static const char16_t* const notFoundText;

    qelString productKey;
    int result = 0;
};
