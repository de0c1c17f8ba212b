/*
 * Carries out what the user does on the quote panel. Clicks arrive in actionPerformed and are
 * sorted by source: the command grid leads to runCommand, the other two grids to adding or
 * removing a line. Typing in the search fields and edits in the quote grid arrive in dataChanged.
 * Steps that change lines, discount or surcharge call recomputeTotals and then set modified.
 * Printing and converting work from the stored quote, so both come after confirmSaveChanges.
 */
#include "app/sales/App_QuotePanel.h"

#include "app/sales/App_SaleDialog.h"
#include "app/sales/ProductSearch.h"
#include "app/sales/QuoteDocument.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/SearchDialog.h"
#include "records/Product.h"
#include "records/QuoteHeader.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/ChangeEvent.h"
#include "ui/widgets/qelAskFunctions.h"

void App_QuotePanel::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == commandGrid.getId()) {
        runCommand(event->commandText);
        return;
    }
    if (source == searchGrid.getId()) {
        if (event->commandText.equalsNoCaseCStr(u"AddToQuote")) addSelectedProduct();
    } else if (source == quoteGrid.getId()) {
        if (event->commandText.equalsNoCaseCStr(u"Delete")) removeSelectedLine();
    }
}

void App_QuotePanel::runCommand(const qelString& key) {
    if (key.equalsNoCaseCStr(u"SelectCustomer")) {
        RecordSelector selector;
        qelString id, name;
        if (selector.selectCustomer(this, id, name, 1, 0, 0, 0)) setCustomer(id);
    } else if (key.equalsNoCaseCStr(u"NewQuote")) {
        if (!confirmSaveChanges()) return;
        newQuote();
    } else if (key.equalsNoCaseCStr(u"LookupQuoteByNumber")) {
        lookupQuoteByNumber();
    } else if (key.equalsNoCaseCStr(u"LookupQuote")) {
        qelString chosen, text;
        if (QuoteSearchDialog::select(this, chosen, text)) loadQuote(chosen);
    } else if (key.equalsNoCaseCStr(u"SetDiscount")) {
        setDiscount();
    } else if (key.equalsNoCaseCStr(u"SetSurcharge")) {
        setSurcharge();
    } else if (key.equalsNoCaseCStr(u"ConvertToOrder")) {
        if (!confirmSaveChanges()) return;
        convertToOrder();
    } else if (key.equalsNoCaseCStr(u"Save")) {
        saveQuote();
    } else if (key.equalsNoCaseCStr(u"Print")) {
        printQuote();
    } else if (key.equalsNoCaseCStr(u"Void")) {
        voidQuote();
        return;
    } else {
        return;
    }
    focusSku();
}

void App_QuotePanel::dataChanged(ChangeEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == quoteGrid.getId()) {
        recomputeTotals();
        modified = 1;
        return;
    }
    if (source != skuField.getId() && source != productNameField.getId()) return;
    qelString text = source == skuField.getId() ? skuField.getText() : productNameField.getText();
    // Blanks do not count: with a minimum length of 1, a field of spaces trims to length 0, no
    // search runs and the last results stay in the grid.
    text.trim();
    if (text.length() >= minimumSearchLength) searchProducts();
}

void App_QuotePanel::searchProducts() {
    searchProductsInto(searchGrid, skuField.getText(), productNameField.getText(), minimumSearchLength,
                       {{qelString(u"Category"), qelString(u"Merchandise")}});
}

void App_QuotePanel::addSelectedProduct() {
    const int64_t selected = searchGrid.getSelectedRow();
    if (selected < 0) return;
    qelString sku, name, price;
    searchGrid.getCellValue(selected, u"Sku", sku);
    // The product is loaded by its SKU to get the key and the category ID that the quote line
    // needs. Name and price still come from the search row, as the user saw them.
    Product product;
    if (!product.loadBySku(sku)) return;
    searchGrid.getCellValue(selected, u"Name", name);
    searchGrid.getCellValue(selected, u"Price", price);
    // A row is added on each call, so the same product chosen twice gives two lines of quantity 1.
    const int64_t row = quoteGrid.addRow(0);
    if (row < 0) return;
    const std::pair<const char16_t*, qelString> cells[] = {
        {u"ProductID", product.getUid()}, {u"Name", name},      {u"Sku", sku},
        {u"Price", price},                {u"Quantity", u"1"},  {u"ItemTotal", price},
        {u"Category", product.CategoryID}};
    for (const auto& [column, text] : cells) quoteGrid.setCellValue(row, column, text);
    recomputeTotals();
    modified = 1;
    focusSku();
}

void App_QuotePanel::removeSelectedLine() {
    const int64_t row = quoteGrid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to remove from the quote", qelString());
        return;
    }
    if (askQuestion(u"Are you sure you want to remove the selected item from the quote?", u"Confirm Deletion", 5) != 1)
        return;
    quoteGrid.removeRow(row);
    recomputeTotals();
    modified = 1;
    focusSku();
}

void App_QuotePanel::setDiscount() {
    qelString value;
    if (!askNumber(this, 0.0, 100.0, 1, u"Discount Percent", value, u"Discount Quote")) return;
    // Replaces the percentage instead of adding to it, so entering 0 takes the discount away.
    discountPercent = value.toDouble();
    recomputeTotals();
    modified = 1;
}

void App_QuotePanel::setSurcharge() {
    qelString value;
    if (!askNumber(this, 0.0, 9999999.0, 2, u"Surcharge Amount", value, u"Surcharge")) return;
    surchargeAmount = value.toDouble();
    recomputeTotals();
    modified = 1;
}

int App_QuotePanel::lookupQuoteByNumber() {
    qelString number;
    if (!askString(this, u"Quote Number:", number, 0, u"Enter the quote number you wish to view", -1, -1)) return 0;
    number.trim();
    // The question about saving comes only after a number was entered, so cancelling or leaving it
    // empty disturbs nothing.
    if (number.isEmpty() || !confirmSaveChanges()) return 0;
    return loadQuote(number);
}

void App_QuotePanel::convertToOrder() {
    if (quoteGrid.getRowCount() == 0) {
        showWarningMessage(u"This quote does not contain any items", qelString());
        return;
    }
    if (askQuestion(u"Are you sure you want to convert this quote to an order?", u"Confirm Conversion", 5) != 1)
        return;
    App_SaleDialog sale{qelString()};
    // The listener has to be set before the next call, which returns only after the dialog has
    // closed. That call hands over just the key, so the sale reads the stored quote, and edits the
    // user declined to save stay out of the order.
    sale.setOrderSaveListener(this);
    sale.showQuoteAsOrder(this, quoteKey);
}

void App_QuotePanel::voidQuote() {
    // Without a key or without lines the panel is just cleared, with no question and no delete.
    if (quoteKey.isEmpty() || quoteGrid.getRowCount() == 0) {
        newQuote();
        return;
    }
    if (askQuestion(u"Are you sure you want to void this quote?", u"Confirm Void", 5) == 1 &&
        !QuoteHeader::remove(quoteKey)) {
        showErrorMessage(u"Error voiding the selected quoted", qelString());
        // Leaves before newQuote, so a quote that could not be deleted stays on screen with its
        // key.
        return;
    }
    newQuote();
    focusSku();
}

int App_QuotePanel::printQuote() {
    // If the user declines to save, the stored version is printed without the new changes. A quote
    // that was never stored has no key and ends at the message below.
    if (!confirmSaveChanges()) return 0;
    qelString key = quoteKey;
    key.trim();
    if (key.isEmpty()) {
        showErrorMessage(u"Please select the quote you wish to print", qelString());
        return 0;
    }
    QuoteHeader quote;
    if (!quote.loadByUid(key) && !quote.loadByNativeId(key)) {
        showErrorMessage(u"Error retrieving the quote detail", qelString());
        return 0;
    }
    lastDocumentPath = openQuoteDocument(quote);
    return 1;
}

void App_QuotePanel::orderSaved(const qelString&, const qelString&) {
    if (quoteKey.isEmpty()) return;
    // Copied because newQuote empties quoteKey, which would leave nothing to delete by.
    const qelString key = quoteKey;
    newQuote();
    QuoteHeader::remove(key);
}
