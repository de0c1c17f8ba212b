#pragma once
// One purchase order at a time: its supplier, its lines with ordered and
// received quantities and unit costs, and the commands of its menu (new,
// find, find by number, add and delete lines, save, print, e-mail to the
// supplier). A save keeps each stored line by its key with what it has
// received; the lines stay in the order they were entered.

#include <memory>
#include <vector>

#include "app/products/TemporaryDocument.h"
#include "records/PurchaseOrderHeader.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButtonMenu.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_PurchaseOrder : public qelTablePanel, public qelActionHandler {
public:
    enum Command {
        NewOrder = 1,
        FindOrder = 2,
        FindOrderByNumber = 3,
        AddItem = 6,
        DeleteItem = 7,
        Save = 13,
        Print = 26,
        EmailOrder = 27
    };

    App_PurchaseOrder();
    ~App_PurchaseOrder() override;

    int canClose() override { return confirmClose() ? 1 : 0; }
    void actionPerformed(ActionEvent* event) override;

    bool newOrder();
    bool findOrder();
    bool loadOrder(const qelString& key);
    bool loadOrderByNumber(const qelString& number);
    void addItem();
    void deleteItem();
    bool saveOrder();
    bool deleteOrder();
    void showOrder();
    void showSupplier(const qelString& supplierId);
    // True when the panel may close or its order be replaced: unchanged, the
    // changes dropped, or saved.
    bool confirmClose();
    void printOrder();
    // The order document as the attachment of an e-mail to the supplier.
    void emailOrder();

    const PurchaseOrderHeader& getOrder() const { return order; }

    qelLabel supplierLabel;
    qelTextField supplierField;
    qelButtonMenu actionMenu;
    qelGridMemory grid;

private:
    // The document of the saved, unchanged order; false after the box that
    // says why there is none (an order without lines gives none silently).
    // verb names the use in the messages ("printed", "emailed").
    bool writeDocument(TemporaryDocument& document, const qelString& verb);
    void clearGrid(const qelString& title);
    // The grid's lines into the order; false with the reason for a cell that
    // is no quantity or no amount.
    bool readLines(qelString& refused);
    void runCommand(long long command);

    PurchaseOrderHeader order;
};
