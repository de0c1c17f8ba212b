/*
 * Shows a product's cost components and stores each change at once, one record at a time. Opening
 * the window builds the columns, then loads the rows; adding and editing share editIngredient for
 * input and showComponent for display. The record is saved before the grid is touched, so a failed
 * save leaves the list as it was. The measurementUnits list feeds both the grid's lookup column
 * and the form's combo box, which keeps codes and texts the same in both.
 */
#include "app/products/ProductCostingDialog.h"

#include "app/products/GridColumns.h"
#include "foundation/App_Software.h"
#include "foundation/qelServices.h"
#include "records/ProductCosting.h"
#include "ui/core/qelDrawable.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelGeneralInputDialog.h"

// The stored records hold the code, the first of each pair, so changing a code here would leave
// existing records without a matching text.
ProductCostingDialog::ProductCostingDialog(const qelString& key) : ProductItemsDialog(key) {
    measurementUnits = {{u"", u""},           {u"CUP", u"Cup"},      {u"LB", u"Lb"},        {u"OZ", u"Oz"},
                        {u"G", u"Gram"},      {u"MG", u"Milligram"}, {u"TSP", u"Teaspoon"}, {u"TBSP", u"Tablespoon"},
                        {u"SLICE", u"Slice"}, {u"PIECE", u"Piece"}};
}

ProductCostingDialog::~ProductCostingDialog() = default;

void ProductCostingDialog::windowOpening(WindowEvent*) {
    layOutItems(App_Software::getInstance().isRestaurant() ? u"Ingredients" : u"Product Costing");
    // Set after the layout so that the grid reads Ingredients even where the window is titled
    // Product Costing.
    grid.setTitle(u"Ingredients");
    addGridColumn(grid, u"Description", u"Description", 60, qelAlignLeft, qelGridText);
    addGridColumn(grid, u"Quantity", u"Quantity", 20, qelAlignLeft, qelGridText);
    addGridColumn(grid, u"MeasurementUnit", u"Unit", 20, qelAlignCenter, qelGridLookup);
    for (const auto& [code, text] : measurementUnits) grid.addLookupValue(u"MeasurementUnit", code, text);
    addGridColumn(grid, u"Cost", u"Cost", 20, qelAlignLeft, qelGridText);
    // rowKey and appendRow find the record's key through this column, so it must be added before
    // the rows are loaded.
    addGridColumn(grid, keyColumn, keyColumn, 30, qelAlignLeft, qelGridText, 0, 0);
    std::vector<ProductCosting> rows;
    ProductCosting::loadList(rows, {{u"ProductID", u"=", productKey}});
    for (const ProductCosting& r : rows) showComponent(appendRow(r.getUid()), r);
    // Comes last because filling the cells above is loading, not a change made by the user.
    grid.clearModified();
}

// Writes the four visible cells and leaves the key to appendRow. A negative row, as appendRow
// returns when no row was added, is ignored.
void ProductCostingDialog::showComponent(int64_t row, const ProductCosting& record) {
    if (row < 0) return;
    grid.setCellValue(row, u"Description", record.Description);
    grid.setCellValue(row, u"Quantity", qelString::fromDouble(record.Quantity, 2));
    grid.setCellValue(row, u"MeasurementUnit", record.MeasurementUnit);
    grid.setCellValue(row, u"Cost", qelString::fromDouble(record.Cost, 2));
}

bool ProductCostingDialog::editIngredient(ProductCosting& record) {
    qelGeneralInputDialog form;
    form.setTitle(u"Ingredient");
    form.setDialogWidth(400);
    form.addTextField(u"description", u"Description", 0, record.Description, 1, -1, 1);
    form.addNumberField(u"quantity", u"Quantity", 2, record.Quantity, 100, 0);
    form.addComboBox(u"measurementUnit", u"Unit", measurementUnits, record.MeasurementUnit, 130, 0);
    form.addNumberField(u"cost", u"Cost", 2, record.Cost, 100, 0);
    form.showModal(this);
    // Leaving the form without OK returns before any assignment, so the record keeps its values.
    if (form.getResult() != 1) return false;
    record.Description = form.getValue(u"description");
    record.Quantity = form.getValue(u"quantity").toDouble();
    record.MeasurementUnit = form.getValue(u"measurementUnit");
    record.Cost = form.getValue(u"cost").toDouble();
    return true;
}

void ProductCostingDialog::addItem() {
    if (!requireProduct()) return;
    ProductCosting record;
    if (!editIngredient(record)) return;
    record.ProductID = productKey;
    qelString message;
    if (!record.save(message)) {
        showErrorMessage(qelString(u"Error adding item: ") + message, qelString());
        return;
    }
    // The key is taken from the record after the save, and later edits and deletes look the record
    // up by it.
    showComponent(appendRow(record.getUid()), record);
}

void ProductCostingDialog::editItem() {
    int64_t row = -1;
    ProductCosting record;
    // The record is read again from the database by its key, so the form starts from stored values
    // and not from the grid's text rounded to two decimals. The form is skipped if loading fails.
    if (!loadSelectedItem(record, row) || !editIngredient(record)) return;
    qelString message;
    if (!record.save(message)) {
        showErrorMessage(qelString(u"Error adding item: ") + message, qelString());
        return;
    }
    showComponent(row, record);
}

void ProductCostingDialog::deleteItem() {
    deleteSelectedItem([](const qelString& key) { return ProductCosting::remove(key); });
}
