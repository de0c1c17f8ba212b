#pragma once
// The rows of one table in a database grid beside a search panel that narrows
// them; a chosen row hands back its key and display text. The subclasses
// below configure it for products, parts, quotes, purchase orders,
// departments and fuel types; each select runs one modally.

#include <vector>

#include "app/shell/SearchPanel.h"
#include "app/shell/SearchPanelListener.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelButton.h"

class Product;
class ProductPart;

class SearchDialog : public qelDialog, public qelMouseHandler, public SearchPanelListener {
public:
    SearchDialog();
    ~SearchDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;
    void clearFilters() override;
    void addFilter(const qelString& column, const qelString& op, const qelString& value) override;
    int applyFilters() override;

    // A column drawn centred, black on white (type 1 text, 2 lookup, 7 date).
    void addColumn(const qelString& column, const qelString& caption, int width, int type);
    // 1 with the chosen row's key and text, else 0 with both untouched.
    int takeSelection(qelString& key, qelString& text) const;

    qelGridDatabase grid;
    SearchPanel panel;
    qelButton selectButton;
    qelButton cancelButton;

protected:
    // Runs a configured dialog modally over the parent.
    static int run(SearchDialog& dialog, qelComponent* parent, qelString& key, qelString& text);
    // Builds a dialog of that kind from the arguments and runs it.
    template <class Dialog, class... Args>
    static int selectWith(qelComponent* parent, qelString& key, qelString& text, const Args&... args) {
        Dialog dialog(args...);
        return run(dialog, parent, key, text);
    }
    // Products of the internal "System" category of type "STOCK" are never offered.
    void excludeSystemProducts();
    // The layouts the configured dialogs share. The products whose column
    // contains part, by SKU and name, keyed by their qeluid:
    void listProducts(const qelString& title, const qelString& column, const qelString& part);
    // The orders newest first, by number, date (column noun +
    // "Date") and party (column party + "ID", a lookup of its name); byKey
    // adds the filter on the order's own key:
    void listOrders(const qelString& title, const qelString& orders, const qelString& noun, const qelString& party,
                    bool byKey);
    // The rows of names by their name, shown under caption:
    void listNames(const qelString& title, const qelString& names, const qelString& caption, int width);

    qelString table;
    qelString keyColumn;
    qelString textColumn;
    qelString orderColumn;
    int ascending = 1;

private:
    void select();
    // The text column's values: several names joined by "+" give their values joined by one space.
    qelString rowText();

    qelString outKey;
    qelString outText;
    int selected = 0;
};

class ProductPartialSkuSearchDialog : public SearchDialog {
public:
    explicit ProductPartialSkuSearchDialog(const qelString& partialSku);
    static int select(qelComponent* parent, qelString& key, qelString& text, const qelString& partialSku);
};

class ProductPartialNameSearchDialog : public SearchDialog {
public:
    explicit ProductPartialNameSearchDialog(const qelString& partialName);
    static int select(qelComponent* parent, qelString& key, qelString& text, const qelString& partialName);
};

class ProductPartSearchDialog : public SearchDialog {
public:
    // serialsInSale: serial numbers the sale already holds, never offered.
    ProductPartSearchDialog(const qelString& productId, int inStockOnly,
                            const std::vector<qelString>& serialsInSale = {});
    static int select(qelComponent* parent, qelString& key, qelString& text, const qelString& productId,
                      int inStockOnly, const std::vector<qelString>& serialsInSale = {});
};

class QuoteSearchDialog : public SearchDialog {
public:
    QuoteSearchDialog();
    static int select(qelComponent* parent, qelString& key, qelString& text);
};

class PurchaseOrderSearchDialog : public SearchDialog {
public:
    PurchaseOrderSearchDialog();
    static int select(qelComponent* parent, qelString& key, qelString& text);
};

class DepartmentSearchDialog : public SearchDialog {
public:
    DepartmentSearchDialog();
    static int select(qelComponent* parent, qelString& key, qelString& text);
};

class FuelTypeSearchDialog : public SearchDialog {
public:
    FuelTypeSearchDialog();
    static int select(qelComponent* parent, qelString& key, qelString& text);
};

// Resolves what a cashier typed into one product: a product whose whole SKU
// it is comes at once; otherwise the products whose SKU (or name) contains
// it, asking only when several match. cancelled is set when the user closed
// the choice or the product cannot be sold for want of parts.
int findProductBySkuOrName(qelComponent* parent, const qelString& partialSku, const qelString& partialName,
                           Product& product, int& cancelled);
// The serial-numbered part of a product being sold; 1 also for a product
// without parts (the part stays cleared). Only parts in stock (with
// inStockOnly) whose serial number is not in serialsInSale count; a product
// whose parts are all sold or taken is refused with a message and cancelled.
int pickProductPart(qelComponent* parent, const qelString& productId, ProductPart& part, int& cancelled,
                    int inStockOnly, const std::vector<qelString>& serialsInSale = {});
