/*
 * Edits what each pump sold of one fuel on one day, together with the day's tank reading. The
 * constructor finds out whether the fuel is natural gas, and loading, layout and saving branch on
 * that: natural gas has two total fields, other fuels a grid with a row per pump. Changes stay on
 * the screen until save, which passes the pump totals to setPumpSales and then stores the reading,
 * all in one transaction.
 */
#include "app/editions/gas/App_FuelSalesDialog.h"

#include "app/editions/gas/App_FuelSalesFormDialog.h"
#include "app/editions/gas/FuelSalesLines.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/FuelPump.h"
#include "records/FuelSale.h"
#include "records/FuelStickReading.h"
#include "records/FuelType.h"
#include "records/RecordTransaction.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

void addColumn(qelGrid& grid, const char16_t* key, const char16_t* caption, int width, int alignment, int editable,
               int type, int decimals, int shown) {
    grid.addColumn(key, caption, width, alignment, editable, type, qelString(), 9, decimals, qelColor(255, 255, 255),
                   qelColor(0, 0, 0), shown, 0, 0, 1, 0, qelString(), qelString(), 255);
}

qelString money(double v) { return qelString::fromDouble(v, 2); }

// A number field read whole (empty is 0 and counts as not typed): false
// with the reason for a text that is no amount.
bool readField(const qelTextField& field, double& value, bool& typed, qelString& message) {
    qelString text = field.getText();
    // Only blanks count as not typed, while a typed 0 counts as typed; saveReading depends on the
    // difference.
    typed = !text.trim().isEmpty();
    return qelAmountText::readTyped(text, value, message);
}

}  // namespace

// The arguments are the pump's totals for the day, not the entered part. If the day holds 500
// gallons, 120 of them in the entered row, the others make 380; a new total of 520 stores 520 -
// 380 = 140 in that row. A total below 380 makes the entered row negative. A pump without a line
// for the day has 0 from others.
bool setPumpSales(const qelString& date, const qelString& fuelTypeId, const qelString& pumpId, double gallons,
                  double amount, qelString& message) {
    // What the day holds for the pump besides its entered row stays; the
    // entered row takes the rest.
    double otherGallons = 0, otherAmount = 0;
    for (const PumpLine& l : pumpLines(date, fuelTypeId, true))
        if (l.key.equalsNoCase(pumpId)) {
            otherGallons = l.volume;
            otherAmount = l.amount;
        }
    FuelSale entered;
    // The pump's line includes the entered row, so its share is taken out to leave the others.
    // Without such a row the whole line belongs to the others, and a new record gets the day, pump
    // and fuel type as its key.
    if (entered.loadByEntryDatePositionIdAndFuelTypeId(date, pumpId, fuelTypeId)) {
        otherGallons -= entered.Gallons;
        otherAmount -= entered.Amount;
    } else {
        entered.EntryDate = date;
        entered.EventDate = date;
        entered.PositionID = pumpId;
        entered.FuelTypeID = fuelTypeId;
    }
    // Rounding removes the binary remainder that subtracting doubles can leave.
    entered.Gallons = roundToDecimals(gallons - otherGallons, 6);
    entered.Amount = qelMoney::round(amount - otherAmount);
    int existing = 0;
    return entered.save(message, existing);
}

App_FuelSalesDialog::App_FuelSalesDialog(const qelString& d, const qelString& id) : date(d), fuelTypeId(id) {
    FuelType type;
    if (!fuelTypeId.isEmpty() && type.loadByUid(fuelTypeId)) {
        fuelTypeName = type.Name;
        // Has to be known before the label texts below and before loadValues, which both depend on
        // it.
        naturalGas = isNaturalGas(type.FuelCategory) ? 1 : 0;
    }
    setUpButton(saveButton, u"Save", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    setUpButton(editButton, u"Edit", u"edit.gif", this);
    amReadingLabel.setText(u"AM Reading:");
    stickLabel.setText(naturalGas ? u"PM Reading:" : u"Stick Reading:");
    gallonsSoldLabel.setText(u"Gallons Sold:");
    amountSoldLabel.setText(u"Amount Sold:");
    grid.setTitle(formatDisplayDate(date) + u" Sales of " + fuelTypeName + u" Fuel");
    grid.setShowRowNumbers(0);
    grid.setMouseHandler(this);
    addColumn(grid, u"PositionID", u"Pump", 2, qelAlignCenter, 0, 1, 2, 1);
    addColumn(grid, u"Gallons", u"Gallons", 1, qelAlignRight, 0, 6, 3, 1);
    addColumn(grid, u"Amount", u"Amount", 1, qelAlignRight, 0, 6, 2, 1);
    // This column and the next are hidden. They carry the pump and fuel type ids that editSelected
    // and savePumpSales read back, as the Pump column holds only display text.
    addColumn(grid, u"itemid", u"itemid", 1, qelAlignLeft, 0, 1, 2, 0);
    addColumn(grid, u"fueltypeid", u"fueltypeid", 1, qelAlignLeft, 0, 1, 2, 0);
    // Comes last because it adds rows to the columns defined above.
    loadValues();
}

App_FuelSalesDialog::~App_FuelSalesDialog() = default;

void App_FuelSalesDialog::loadValues() {
    if (!naturalGas) {
        for (const PumpLine& l : pumpLines(date, fuelTypeId, false)) {
            int64_t row = grid.addRow(1);
            if (row < 0) continue;
            grid.setCellValue(row, u"PositionID", l.text);
            // Saving reads this text back, so even an untouched pump goes to setPumpSales with
            // three decimals.
            grid.setCellValue(row, u"Gallons", qelString::fromDouble(l.volume, 3));
            grid.setCellValue(row, u"Amount", money(l.amount));
            grid.setCellValue(row, u"itemid", l.key);
            grid.setCellValue(row, u"fueltypeid", fuelTypeId);
        }
    } else {
        // Natural gas has no pump rows: all sales of the day are added up into one pair of totals.
        std::vector<FuelSale> sales;
        FuelSale::loadList(sales, {{u"EntryDate", u"=", date}, {u"FuelTypeID", u"=", fuelTypeId}});
        double gallons = 0, amount = 0;
        for (const FuelSale& s : sales) {
            gallons += s.Gallons;
            amount += s.Amount;
        }
        // Without sales the fields stay empty and do not show 0.00.
        if (!sales.empty()) {
            gallonsSoldField.setText(qelString::fromDouble(gallons, 2));
            amountSoldField.setText(money(amount));
        }
    }
    FuelStickReading reading;
    // Without a stored reading both fields stay empty, which saveReading takes as no measurement.
    if (reading.loadByEntryDateAndFuelTypeId(date, fuelTypeId)) {
        amReadingField.setText(qelString::fromDouble(reading.NaturalGasStartGallons, 2));
        stickField.setText(qelString::fromDouble(reading.Gallons, 2));
    }
}

void App_FuelSalesDialog::windowOpening(WindowEvent*) {
    setTitle(naturalGas ? u"Natural Gas Sales" : u"Fuel Sales");
    naturalGas ? setSize(400, 260) : setSize(600, 500);
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    if (naturalGas) {
        for (int c : {fill, 90, 90}) pane->addColumn(c);
        for (int r : {30, 30, 30, 30, 15, 30}) pane->addRow(r);
        pane->add(&gallonsSoldLabel, 0, 0);
        pane->add(&gallonsSoldField, 1, 0, 2);
        pane->add(&amountSoldLabel, 0, 1);
        pane->add(&amountSoldField, 1, 1, 2);
        pane->add(&amReadingLabel, 0, 2);
        pane->add(&amReadingField, 1, 2, 2);
        pane->add(&stickLabel, 0, 3);
        pane->add(&stickField, 1, 3, 2);
        pane->add(&saveButton, 1, 5);
        pane->add(&cancelButton, 2, 5);
        // The natural gas window ends here, without the grid and the Edit button. The other layout
        // in turn leaves out the AM reading and the two totals.
        return;
    }
    for (int c : {120, 120, fill, 120, 120}) pane->addColumn(c);
    for (int r : {fill, 5, 30, 15, 30}) pane->addRow(r);
    pane->add(&grid, 0, 0, 5);
    pane->add(&stickLabel, 0, 2);
    pane->add(&stickField, 1, 2, 2);
    pane->add(&editButton, 0, 4);
    pane->add(&saveButton, 3, 4);
    pane->add(&cancelButton, 4, 4);
}

// Changes only the grid's cells; the database is not touched until save, so Cancel drops the
// edits.
void App_FuelSalesDialog::editSelected() {
    // The grid is not on the natural gas screen, so there is no row to edit.
    if (naturalGas) return;
    int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item you want to edit", qelString());
        return;
    }
    qelString pumpId, typeId, gallons, amount;
    if (!grid.getCellValue(row, u"itemid", pumpId) || !grid.getCellValue(row, u"fueltypeid", typeId)) return;
    grid.getCellValue(row, u"Gallons", gallons);
    grid.getCellValue(row, u"Amount", amount);
    App_FuelSalesFormDialog form(pumpId, typeId);
    form.gallons = gallons.toDouble();
    form.amount = amount.toDouble();
    form.showModal(this);
    // Leaves the row as it was unless the form was accepted.
    if (form.accepted != 1) return;
    grid.setCellValue(row, u"Gallons", qelString::fromDouble(form.gallons, 3));
    grid.setCellValue(row, u"Amount", money(form.amount));
}

// Goes through every row, edited or not, and stops at the first that fails, with its reason in
// message. Rows before it are already written by then, so this has to run inside the transaction
// of save.
bool App_FuelSalesDialog::savePumpSales(qelString& message) {
    for (int64_t row = 0; row < grid.getRowCount(); ++row) {
        qelString pumpId, typeId, gallons, amount;
        grid.getCellValue(row, u"itemid", pumpId);
        grid.getCellValue(row, u"fueltypeid", typeId);
        grid.getCellValue(row, u"Gallons", gallons);
        grid.getCellValue(row, u"Amount", amount);
        if (!setPumpSales(date, typeId, pumpId, gallons.toDouble(), amount.toDouble(), message)) return false;
    }
    return true;
}

bool App_FuelSalesDialog::saveNaturalGas(qelString& message) {
    double gallons = 0, amount = 0;
    bool typed = false;
    // An empty field passes as 0, and typed is not looked at, so empty totals are saved as zero
    // sales. The first text that is no amount ends the save.
    if (!readField(gallonsSoldField, gallons, typed, message) || !readField(amountSoldField, amount, typed, message))
        return false;
    // All natural gas sales entered here go under this one fixed position, since the screen names
    // no pump.
    return setPumpSales(date, fuelTypeId, u"PROPANE", gallons, amount, message);
}

bool App_FuelSalesDialog::saveReading(qelString& message) {
    double am = 0, stick = 0;
    bool amTyped = false, stickTyped = false;
    if (!readField(amReadingField, am, amTyped, message) || !readField(stickField, stick, stickTyped, message))
        return false;
    // A reading is written only when one was entered: an empty field is no
    // measurement.
    if (!stickTyped && !(naturalGas && amTyped)) return true;
    FuelStickReading reading;
    // Loads the day's record first, so a second save updates it; only a new record needs its key
    // set.
    if (!reading.loadByEntryDateAndFuelTypeId(date, fuelTypeId)) {
        reading.FuelTypeID = fuelTypeId;
        reading.EntryDate = date;
    }
    // Other fuels keep whatever start value the record has, as their screen does not show that
    // field.
    if (naturalGas) reading.NaturalGasStartGallons = am;
    reading.Gallons = stick;
    int existing = 0;
    return reading.save(message, existing);
}

void App_FuelSalesDialog::save() {
    qelString message;
    RecordTransaction transaction;
    // The chain stops at the first failure, so commit is reached only when both the sales and the
    // reading were saved. message then holds the reason from the step that failed.
    bool ok = transaction.begun(message) && (naturalGas ? saveNaturalGas(message) : savePumpSales(message)) &&
              saveReading(message) && transaction.commit(message);
    if (!ok) {
        showErrorMessage(message, u"Error saving the fuel sales");
        // The window stays open with everything that was typed.
        return;
    }
    finish(1);
}

void App_FuelSalesDialog::finish(int flag) {
    result = flag;
    closeWindow();
}

void App_FuelSalesDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) save();
    else if (source == cancelButton.getId()) finish(0);
    else if (source == editButton.getId()) editSelected();
}

void App_FuelSalesDialog::mouseEvent(MouseEvent* event) {
    // Button 2 on the grid does the same as Edit, and also works on the selected row.
    if (event->getSourceId() == grid.getId() && event->button == 2) editSelected();
}
