/*
 * Runs the screen on which a cashier counts the starting cash, saves it as a shift and prints it.
 * The entries are locked when the window opens; loadShift fills them from the open shift, or with
 * the current denominations, and unlocks them. Saving looks up the open shift again and creates
 * one when there is none. The screen and the printout share the denomination table and the
 * remembered shift start, which stays empty until a shift has been loaded or saved.
 */
#include "app/payments/App_StartCashierShiftDialog.h"

#include "app/shell/GridSelection.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelServices.h"
#include "print/qelPrinter.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

// The printout's lines: one slot of the line height each, from one line
// below the top of the page.
class SlipWriter {
public:
    // The line height is read once, here, so the printer's font must be set before a SlipWriter is
    // created. With a page top of 40 and a height of 16, the first line is drawn at 56.
    SlipWriter(qelPrinter& p, const qelRect& page) : printer(p), area(page), height(p.getLineHeight()) {
        y = area.y + height;
    }
    // The three texts share one slot and empty ones are not drawn; y moves down by one line in any
    // case.
    void text(const qelString& left, const qelString& centre, const qelString& right) {
        qelRect slot;
        slot.setBounds(area.x, y, area.width, height);
        if (!left.isEmpty()) printer.drawTextInRect(left, slot, qelAlignLeft, 1, 1);
        if (!centre.isEmpty()) printer.drawTextInRect(centre, slot, qelAlignCenter, 1, 1);
        if (!right.isEmpty()) printer.drawTextInRect(right, slot, qelAlignRight, 1, 1);
        y += height;
    }
    void rule() {
        // The end point is the last position inside the area: with x 10 and width 200 the line
        // runs to 209. The rule takes up a full line height, like a line of text.
        printer.drawLine(area.x, y, area.x + area.width - 1, y);
        y += height;
    }

private:
    qelPrinter& printer;
    qelRect area;
    int height;
    int y;
};

}  // namespace

App_StartCashierShiftDialog::App_StartCashierShiftDialog() = default;

App_StartCashierShiftDialog::~App_StartCashierShiftDialog() = default;

void App_StartCashierShiftDialog::windowOpening(WindowEvent*) {
    setSize(450, 585);
    setTitle(u"Start Cashier Shift");
    setCentered(1);
    startScreen();
    setUpButton(saveButton, u"Save", u"save.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    setUpButton(printButton, u"Print", u"print.gif", this);
    dateLabel.setText(formatDisplayDate(dialogDate));
    dateLabel.setAlignment(qelAlignRight);
    dateLabel.setFont(u"Arial", 10, 1, 0);
    // A time such as 0930 is split into 09 and 30; one with fewer than four characters is shown as
    // it is.
    timeLabel.setText(dialogTime.length() >= 4 ? joinHourMinute(dialogTime.left(2), dialogTime.mid(2, 2))
                                               : dialogTime);
    timeLabel.setAlignment(qelAlignLeft);
    timeLabel.setFont(u"Arial", 10, 1, 0);
    statusLabel.setAlignment(qelAlignCenter);
    statusLabel.setFont(u"Arial", 10, 1, 0);
    makeHeader(startingCashHeader, u"STARTING CASH", qelAlignCenter);
    makeHeader(denominationHeader, u"Denomination", qelAlignCenter);
    makeHeader(countHeader, u"Count", qelAlignCenter);
    makeHeader(amountHeader, u"Amount", qelAlignRight);
    table.setUp(this);
    table.showCurrentDenominations();
    totalCaption.setText(u"Total:");
    totalCaption.setFont(u"Arial", 10, 1, 0);
    totalValue.setAlignment(qelAlignRight);
    totalValue.setFont(u"Arial", 10, 1, 0);
    layOutContent();
    // Counting and saving stay locked until loadShift succeeds. modified is reset last, so that
    // filling the screen does not count as the user's change.
    setEditable(false);
    modified = 0;
}

void App_StartCashierShiftDialog::layOutContent() {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(10, 10, 10, 10);
    for (int c = 0; c < 3; ++c) pane->addColumn(fill);
    pane->addRow(30);
    pane->addRow(35);
    // These are rows 2 to 17: two header rows, 13 rows from row 4 on for the table, and the total
    // in row 17. Row 18 is the spacer and row 19 holds the buttons, so a change in the number of
    // rows moves the indexes below.
    for (int r = 0; r < 16; ++r) pane->addRow(25);
    pane->addRow(15);
    pane->addRow(30);
    pane->add(&dateLabel, 0, 0);
    pane->add(&timeLabel, 1, 0);
    pane->add(&loginButton, 2, 0);
    pane->add(&statusLabel, 0, 1, 3);
    pane->add(&startingCashHeader, 0, 2, 3);
    pane->add(&denominationHeader, 0, 3);
    pane->add(&countHeader, 1, 3);
    pane->add(&amountHeader, 2, 3);
    table.place(*pane, 0, 4);
    pane->add(&totalCaption, 0, 17, 2);
    pane->add(&totalValue, 2, 17);
    pane->add(&printButton, 0, 19);
    pane->add(&saveButton, 1, 19);
    pane->add(&cancelButton, 2, 19);
}

void App_StartCashierShiftDialog::setEditable(bool editable) {
    table.setEditable(editable);
    printButton.setEnabled(editable);
    saveButton.setEnabled(editable);
}

void App_StartCashierShiftDialog::actionPerformed(ActionEvent* event) {
    // The login gets the event first; what it handles does not reach the buttons below.
    if (handleLogin(event)) return;
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) {
        savePressed();
    } else if (source == cancelButton.getId()) {
        cancel();
    } else if (source == printButton.getId()) {
        printStartingCash();
    }
}

void App_StartCashierShiftDialog::loadShift() {
    if (!hasValidDate()) {
        showErrorMessage(u"Invalid Date", qelString());
        return;
    }
    statusLabel.setText(qelString());
    // Counts left from an earlier load are removed before the shift is looked up, so they cannot
    // mix with the new ones.
    table.clearCounts();
    CashierShift shift;
    if (shift.loadOpenShift()) {
        // An open shift keeps the denominations it was counted in.
        table.showShift(shift, false);
        shiftStart = shift.InDateTime;
        statusLabel.setText(u"Shift started on: " + formatDisplayDateTime(shift.InDateTime));
    } else {
        table.showCurrentDenominations();
        // An empty start tells the printout that no shift exists yet, and it then prints the
        // current time.
        shiftStart = qelString();
    }
    recalculate();
    setEditable(true);
    modified = 0;
}

void App_StartCashierShiftDialog::recalculate() { totalValue.setText(qelString::fromDouble(table.recalculate(), 2)); }

bool App_StartCashierShiftDialog::saveShift() {
    if (!hasValidDate()) return false;
    recalculate();
    CashierShift shift;
    // The open shift is looked up at the time of saving. If there is one, it is updated and keeps
    // its start time; otherwise a cleared record gets the present moment as its start.
    if (!shift.loadOpenShift()) {
        shift.clear();
        getNowStampMillis(shift.InDateTime);
    }
    shift.IsCheckedOut = 0;
    shift.EmployeeID = getApplication().getUserId();
    shift.EntryDate = dialogDate;
    table.storeInto(shift, false);
    qelString message;
    if (!shift.save(message)) {
        showErrorMessage(message, qelString());
        return false;
    }
    // The start is remembered and the changes marked as saved after the save succeeded; a refused
    // save leaves both as they were.
    shiftStart = shift.InDateTime;
    modified = 0;
    return true;
}

// A failed save keeps the window open with the counts still in it. After a good one the window
// closes whether or not the receipt is wanted or can be printed.
void App_StartCashierShiftDialog::savePressed() {
    if (!saveShift()) {
        showErrorMessage(u"Error saving the information", u"Database Error");
        return;
    }
    if (askQuestion(u"Would you like to print a receipt", u"Print Report?", 5) == 1) printStartingCash();
    closeWindow();
}

// Prints the counts as they stand on the screen, which may not have been saved. It returns without
// a message when the printer cannot be opened or the document or page cannot be started.
void App_StartCashierShiftDialog::printStartingCash() {
    qelPrinterSetup setup;
    getApplication().getReceiptPrinterSetup(setup);
    qelPrinter printer;
    int copies = 1;
    if (!printer.open(setup.printerName, copies)) return;
    qelRect page;
    printer.getPageRect(page, static_cast<int>(setup.marginLeft), static_cast<int>(setup.marginTop),
                        static_cast<int>(setup.marginRight), static_cast<int>(setup.marginBottom));
    if (!printer.startDocument()) return;
    if (!printer.startPage()) {
        // The document has already been started at this point, so it is aborted and not left open.
        printer.abortDocument();
        return;
    }
    qelString now;
    getNowDisplayDateTime(now);
    printer.setTextColor(qelColor(0, 0, 0));
    // An empty font name falls back to Arial and a size of zero or less to 10.
    printer.setFont(setup.fontName.isEmpty() ? qelString(u"Arial") : setup.fontName,
                    setup.fontSize > 0 ? static_cast<int>(setup.fontSize) : 10, 0, 0, 0);
    SlipWriter slip(printer, page);
    slip.text(u"Date:", qelString(), now);
    slip.text(u"Shift Start Date/Time:", qelString(), shiftStart.isEmpty() ? now : formatDisplayDateTime(shiftStart));
    slip.rule();
    slip.text(qelString(), u"STARTING CASH", qelString());
    slip.text(u"Denomination", u"Count", u"Amount");
    slip.rule();
    // The total starts with the other amount, which has its own line after the loop and must not
    // be added again there. With 5.00 other, three 20s and ten 1s it grows from 5.00 to 65.00 and
    // then 75.00.
    double total = table.otherAmount();
    for (int i = 0; i < DenominationTable::lines; ++i) {
        // Table lines without a denomination are neither printed nor added to the total.
        if (table.denomination(i).isEmpty()) continue;
        const double amount = table.lineAmount(i);
        total += amount;
        slip.text(u"   " + table.denomination(i), table.counts[i].getText(), qelString::fromDouble(amount, 2));
    }
    slip.text(u"   Other Amount", qelString(), qelString::fromDouble(table.otherAmount(), 2));
    slip.rule();
    slip.text(u"   Total:", qelString(), qelString::fromDouble(total, 2));
    printer.endPage();
    printer.endDocument();
}
