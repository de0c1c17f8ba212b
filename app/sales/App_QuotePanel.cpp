/*
 * Builds the quote editor and holds the quote in two places: its lines as text in quoteGrid, and
 * its customer, key, discount and surcharge in members. fillModel turns both into a QuoteHeader,
 * which recomputeTotals uses for the figures on screen and saveQuote for the stored record.
 * loadQuote goes the other way. Edits to the lines, discount or surcharge set the modified flag,
 * newQuote, loadQuote and saveQuote clear it near their end, and confirmSaveChanges reads it to
 * decide whether to ask.
 */
#include "app/sales/App_QuotePanel.h"

#include "app/sales/QuoteDocument.h"
#include "app/sales/SalesGridColumns.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelApplication.h"
#include "records/Customer.h"
#include "records/QuoteHeader.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTheme.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

struct Command {
    const char16_t* caption;
    const char16_t* key;
    const char16_t* picture;
};

// The second string is the key that runCommand compares, ignoring case, so a new entry needs a
// branch there or its button does nothing. Ten entries in a grid of 3 rows by 4 columns leave two
// cells free.
const Command kCommands[] = {
    {u"Select Customer", u"SelectCustomer", u"customersetup.gif"},
    {u"New Quote", u"NewQuote", u"new.gif"},
    {u"Find Quote#", u"LookupQuoteByNumber", u"find.gif"},
    {u"Find Quote", u"LookupQuote", u"find.gif"},
    {u"Set Discount", u"SetDiscount", u"discount.gif"},
    {u"Set Surcharge", u"SetSurcharge", u"surcharge.gif"},
    {u"Save", u"Save", u"save.gif"},
    {u"Print", u"Print", u"print.gif"},
    {u"Convert to Order", u"ConvertToOrder", u"convert.gif"},
    {u"Void", u"Void", u"delete.gif"},
};

qelString cell(qelGrid& grid, int64_t row, const char16_t* column) {
    qelString text;
    grid.getCellValue(row, column, text);
    return text;
}

}  // namespace

// newQuote comes last because it clears the grids and writes the caption and total labels that the
// earlier steps set up.
App_QuotePanel::App_QuotePanel() {
    buildControls();
    buildGrids();
    layoutPanel();
    newQuote();
}

App_QuotePanel::~App_QuotePanel() = default;

void App_QuotePanel::buildControls() {
    const std::pair<qelLabel*, const char16_t*> labels[] = {
        {&discountLabel, u"Discount%:"},
        {&surchargeLabel, u"Surcharge Amount:"}, {&itemLabel, u"Item:"},      {&subtotalCaption, u"Subtotal: "},
        {&discountCaption, u"Discount: "}, {&surchargeCaption, u"Surcharge: "}, {&totalCaption, u"Total: "}};
    for (const auto& [label, text] : labels) label->setText(text);
    discountLabel.setAlignment(0);
    surchargeLabel.setAlignment(0);
    skuField.setPlaceholderText(u"SKU");
    productNameField.setPlaceholderText(u"PRODUCT NAME");
    discountValue.setAlignment(4);
    surchargeValue.setAlignment(4);
    captionLabel.setFont(defaultFontName(), 12, 1, 0);
    commandGrid.setRowCount(3);
    commandGrid.setColumnCount(4);
    commandGrid.setLayoutMode(0);
    for (const Command& c : kCommands)
        commandGrid.addItem(c.caption, c.key, standardButtonImagePath(c.picture), themeButtonBackgroundColor(),
                            themeButtonForegroundColor());
    commandGrid.setActionHandler(this);
    skuField.setDataChangeHandler(this);
    productNameField.setDataChangeHandler(this);
}

// fillModel, loadQuote and addSelectedProduct read and write cells by these column keys, so a key
// cannot be renamed here alone. ProductID, Sku and Category carry what a stored line needs;
// ItemTotal and discountAmount are results that recomputeTotals writes and fillModel does not read
// back.
void App_QuotePanel::buildGrids() {
    searchGrid.setTitle(u"S E A R C H   R E S U L T S");
    searchGrid.setShowRowNumbers(0);
    searchGrid.setActionHandler(this);
    addSalesGridColumns(searchGrid, {{u"Sku", u"Sku", 4, qelAlignLeft, qelGridText},
                                     {u"Name", u"Name", 5, qelAlignLeft, qelGridText},
                                     {u"Price", u"Price", 2, qelAlignRight, qelGridText},
                                     {u"AddToQuote", u"Add To Quote", 3, qelAlignLeft, qelGridButton},
                                     {u"Category", u"Category", 1, qelAlignLeft, qelGridText, 0, 0}});
    searchGrid.createCacheTable();
    quoteGrid.setTitle(u"Q U O T E   I T E M S");
    quoteGrid.setShowRowNumbers(0);
    quoteGrid.setActionHandler(this);
    quoteGrid.setDataChangeHandler(this);
    // The quantity takes whole or fractional numbers; a minus cannot be typed.
    addSalesGridColumns(quoteGrid, {{u"Name", u"Name", 6, qelAlignLeft, qelGridText},
                                    {u"Price", u"Price", 3, qelAlignRight, qelGridText},
                                    {u"Quantity", u"Quantity", 3, qelAlignCenter, qelGridDecimal, 1},
                                    {u"ItemTotal", u"Total", 3, qelAlignRight, qelGridText},
                                    {u"Delete", u"X", 1, qelAlignLeft, qelGridButton},
                                    {u"ProductID", u"ProductID", 2, qelAlignLeft, qelGridText, 0, 0},
                                    {u"Sku", u"Sku", 2, qelAlignLeft, qelGridText, 0, 0},
                                    {u"Category", u"Category", 2, qelAlignCenter, qelGridText, 0, 0},
                                    {u"discountAmount", u"discountAmount", 1, qelAlignLeft, qelGridText, 0, 0}});
}

// The numbers given to add are column, row, columns spanned and rows spanned. In the lower panel
// the search grid takes all 8 rows, the quote grid rows 0 to 3, and the totals rows 4 to 7.
void App_QuotePanel::layoutPanel() {
    for (int c : {70, fill, fill, 130}) searchRow.addColumn(c);
    searchRow.addRow(fill);
    searchRow.add(&itemLabel, 0, 0);
    searchRow.add(&skuField, 1, 0);
    searchRow.add(&productNameField, 2, 0);
    searchRow.add(&captionLabel, 3, 0);

    for (int c : {fill, 10, 150, 150, 150, 150}) lowerPanel.addColumn(c);
    for (int r : {30, fill, 50, 30, 30, 30, 30, 30}) lowerPanel.addRow(r);
    lowerPanel.add(&searchGrid, 0, 0, 1, 8);
    lowerPanel.add(&quoteGrid, 2, 0, 4, 4);
    lowerPanel.add(&discountLabel, 2, 4);
    lowerPanel.add(&discountValue, 2, 5);
    lowerPanel.add(&surchargeLabel, 3, 4);
    lowerPanel.add(&surchargeValue, 3, 5);
    const std::pair<qelLabel*, qelLabel*> totals[] = {{&subtotalCaption, &subtotalValue},
                                                      {&discountCaption, &discountTotalValue},
                                                      {&surchargeCaption, &surchargeTotalValue},
                                                      {&totalCaption, &totalValue}};
    for (int i = 0; i < 4; ++i) {
        lowerPanel.add(totals[i].first, 4, 4 + i);
        lowerPanel.add(totals[i].second, 5, 4 + i);
    }

    for (int c : {200, 10, fill, 10, fill, 140}) addColumn(c);
    for (int r : {30, 2, 100, 5, 40, 5, fill}) addRow(r);
    add(&customerPanel, 0, 0, 3, 3);
    add(&commandGrid, 4, 0, 2, 5);
    add(&searchRow, 0, 4, 3, 1);
    add(&lowerPanel, 0, 6, 6, 1);
    focusSku();
}

// Rebuilds the quote from the grid in row order, so grid row i becomes line i, which
// recomputeTotals relies on. The old lines go first; otherwise saving a loaded quote would add the
// grid's rows to the lines it already has.
void App_QuotePanel::fillModel(QuoteHeader& quote) {
    qelGridMemory& grid = quoteGrid;
    quote.removeAllLines();
    quote.CustomerID = customerId;
    quote.SurchargeAmount = surchargeAmount;
    for (int64_t row = 0; row < grid.getRowCount(); ++row)
        quote.addLine(cell(grid, row, u"ProductID"), cell(grid, row, u"Sku"), cell(grid, row, u"Category"),
                      cell(grid, row, u"Name"), cell(grid, row, u"Quantity").toDouble(),
                      cell(grid, row, u"Price").toDouble(), getApplication().getUserId());
    // addLine takes no discount, so the percentage is set once the lines are there to receive it.
    quote.setDiscountPercent(discountPercent);
}

// Works on a temporary QuoteHeader, so nothing is stored. With discountPercent 12.5 and
// surchargeAmount 5 the two fields read 12.5% and 5.00; the amounts come from the model's own
// arithmetic.
void App_QuotePanel::recomputeTotals() {
    discountValue.setText(qelString::fromDouble(discountPercent, 1) + u"%");
    surchargeValue.setText(qelString::fromDouble(surchargeAmount, 2));
    // The screen totals the quote as the stored quote and its document do.
    QuoteHeader quote;
    fillModel(quote);
    for (int i = 0; i < quote.getLineCount(); ++i) {
        const QuoteDetail& line = quote.lines[static_cast<size_t>(i)];
        quoteGrid.setCellValue(i, u"ItemTotal", qelString::fromDouble(line.grossAmount(), 2));
        quoteGrid.setCellValue(i, u"discountAmount", qelString::fromDouble(line.computeDiscount(line.DiscountRate), 2));
    }
    double subtotal = 0.0, discount = 0.0, surcharge = surchargeAmount, total = surchargeAmount;
    quote.computeTotals(subtotal, discount, surcharge, total);
    subtotalValue.setText(qelString::fromDouble(subtotal, 2));
    discountTotalValue.setText(qelString::fromDouble(discount, 2));
    surchargeTotalValue.setText(qelString::fromDouble(surcharge, 2));
    totalValue.setText(qelString::fromDouble(total, 2));
}

void App_QuotePanel::newQuote() {
    searchGrid.clearRows();
    quoteGrid.clearRows();
    discountPercent = surchargeAmount = 0.0;
    customerId = quoteKey = qelString();
    captionLabel.setText(u"New Quote");
    recomputeTotals();
    // Cleared last, so that a change reported while the grid is emptied and totalled cannot leave
    // a blank quote marked as modified.
    modified = 0;
}

// An empty id means no customer, the walk-in id gets a fixed name without loading a record, and
// another id must load as a Customer. loadQuote passes the member customerId itself as id, so
// customerId must not change here before id has been read for the last time.
void App_QuotePanel::setCustomer(const qelString& id) {
    customerPanel.clearFields();
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    if (id.isEmpty()) {
        customerId = qelString();
    } else if (id.equalsNoCase(walkIn)) {
        customerId = id;
        customerPanel.showName(u"Walk-in Customer");
    } else {
        Customer customer;
        if (!customer.loadByUid(id)) {
            showErrorMessage(qelString(u"Error loading record information for customer ID: ") + id, qelString());
            return;
        }
        customerId = id;
        customerPanel.show(customer);
    }
}

// Accepts the internal key or the number shown in the caption, trying the key first. saveQuote
// passes the member quoteKey by reference and newQuote empties it, so key must not be read after
// that call; quoteKey is set again from the loaded record.
int App_QuotePanel::loadQuote(const qelString& key) {
    QuoteHeader quote;
    if (!quote.loadByUid(key) && !quote.loadByNativeId(key)) {
        showErrorMessage(u"No match found for the quote number you entered", u"Error loading quote");
        return 0;
    }
    setCursor(4);
    // Runs only once the record has loaded, so a wrong number leaves the current quote on screen.
    // It must also come before the lines below, since it zeroes the discount and surcharge and
    // clears the grid.
    newQuote();
    quoteGrid.setPaintEnabled(0);
    surchargeAmount = quote.SurchargeAmount;
    discountPercent = quote.DiscountPercent;
    for (int i = 0; i < quote.getLineCount(); ++i) {
        QuoteDetail line;
        if (!quote.getLine(i, line)) continue;
        const int64_t row = quoteGrid.addRow(0);
        // The price becomes text with two decimals, and fillModel later reads that text, not the
        // record's own price.
        const std::pair<const char16_t*, qelString> cells[] = {
            {u"ProductID", line.ProductID},
            {u"Name", line.Name},
            {u"Sku", line.Sku},
            {u"Price", qelString::fromDouble(line.UnitPrice, 2)},
            {u"Quantity", quoteQuantityText(line.QuoteQuantity)},
            {u"Category", line.CategoryID}};
        for (const auto& [column, text] : cells) quoteGrid.setCellValue(row, column, text);
    }
    customerId = quote.CustomerID;
    quoteKey = quote.getUid();
    setCustomer(customerId);
    captionLabel.setText(qelString(u"Quote ") + quote.getNativeId());
    quoteGrid.setPaintEnabled(1);
    recomputeTotals();
    quoteGrid.clearModified();
    modified = 0;
    setCursor(1);
    return 1;
}

// Returns 1 only when the quote was stored; each 0 follows a message that gives the reason.
int App_QuotePanel::saveQuote() {
    if (quoteGrid.getRowCount() == 0) {
        showWarningMessage(u"No items have been added to the quote.", u"Nothing to Save");
        return 0;
    }
    if (customerId.isEmpty()) {
        showErrorMessage(u"No customer is selected, please select a customer and click [Save Quote] again",
                         qelString());
        return 0;
    }
    recomputeTotals();
    setCursor(4);
    QuoteHeader quote;
    qelString key = quoteKey;
    key.trim();
    // An empty key means the quote has not been stored yet, so the header stays new. Otherwise the
    // stored quote is loaded first and fillModel replaces its lines and values, so that save works
    // on that same record.
    if (!key.isEmpty() && !quote.loadByUid(key) && !quote.loadByNativeId(key)) {
        setCursor(1);
        showErrorMessage(u"Error retrieving the original quote in order to update it", qelString());
        return 0;
    }
    fillModel(quote);
    qelString error;
    if (!quote.save(error)) {
        setCursor(1);
        showErrorMessage(error, qelString());
        return 0;
    }
    quoteKey = quote.getUid();
    // Reads the stored quote back, which also puts its number into the caption of a quote just
    // created.
    loadQuote(quoteKey);
    modified = 0;
    setCursor(1);
    showInfoMessage(u"Quote saved!", qelString());
    return 1;
}

int App_QuotePanel::confirmSaveChanges() {
    if (!modified) return 1;
    switch (askQuestion(u"Save changes to the current quote?", u"Confirm Save?", 6)) {
        // Choosing to save lets the caller go on only if the save worked. After the last line is
        // removed, for example, modified is 1 and the grid has 0 rows, so saveQuote warns and
        // returns 0, and the caller stops.
        case 1: return saveQuote() ? 1 : 0;
        case 2: return 1;
        default: return 0;
    }
}
