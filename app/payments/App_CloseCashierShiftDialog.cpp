/*
 * Closes the open cashier shift: it shows the starting count, takes the ending count and the
 * non-cash totals, compares them with what the shift took in, and stores the result. loadShift
 * fills the screen and unlocks it; loadShiftTotals keeps the shift's takings in a member, and
 * shiftClose() combines them with the current entries whenever figures are needed. Both the
 * display and the save use that calculation, so the stored figures follow the same rules as those
 * shown. The shift row itself is not held between steps but loaded again in each.
 */
#include "app/payments/App_CloseCashierShiftDialog.h"

#include "app/shell/GridSelection.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/qelRecordValues.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
// The width of the shift's note column.
constexpr int noteColumnWidth = 255;

// Indexed by the same numbers as the captions and values on the screen, so the order must follow
// the Figure values and there must be at least figureCount entries. The two short/over captions
// are only starting texts: showDifference replaces them at the first calculation.
const char16_t* const figureCaptions[] = {
    u"Starting Total:",    u"Credit Card Payments:", u"Non-Cash Payments:",    u"Cash Payments:",
    u"Refunds:",           u"Change Given:",         u"Paidouts:",             u"Tips:",
    u"SHOULD HAVE:",       u"HAVE:",                 u"SHORT/OVER:",           u"Gift Certificates:",
    u"NON-CASH SHOULD HAVE:", u"NON-CASH HAVE:",     u"NON-CASH SHORT/OVER:"};

}  // namespace

App_CloseCashierShiftDialog::App_CloseCashierShiftDialog() = default;

App_CloseCashierShiftDialog::~App_CloseCashierShiftDialog() = default;

void App_CloseCashierShiftDialog::windowOpening(WindowEvent*) {
    setSize(1000, 685);
    setTitle(u"Shift Closing");
    setCentered(1);
    startScreen();
    setUpButton(closeShiftButton, u"Close Shift", u"closeshift.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    makeHeader(startingHeader, u"STARTING CASH", qelAlignCenter);
    makeHeader(endingHeader, u"ENDING MONEY", qelAlignCenter);
    makeHeader(summaryHeader, u"SUMMARY", qelAlignCenter);
    // The six column headers share one array: 0 to 2 stand over the starting count and 3 to 5 over
    // the ending count.
    for (int part = 0; part < 2; ++part) {
        makeHeader(columnHeaders[3 * part], u"Denomination", qelAlignCenter);
        makeHeader(columnHeaders[3 * part + 1], u"Count", qelAlignCenter);
        makeHeader(columnHeaders[3 * part + 2], u"Amount", qelAlignRight);
    }
    starting.setUp(this);
    ending.setUp(this);
    starting.showCurrentDenominations();
    ending.showCurrentDenominations();
    cardsTotalLabel.setText(u"Credit Cards Total:");
    checksTotalLabel.setText(u"Checks Total:");
    otherNonCashTotalLabel.setText(u"Other Non-Cash Total:");
    for (qelMaskedField* f : {&cardsTotal, &checksTotal, &otherNonCashTotal}) {
        f->setNumeric(2);
        f->setDataChangeHandler(this);
    }
    for (int i = 0; i < figureCount; ++i) {
        captions[i].setText(figureCaptions[i]);
        values[i].setUnderlined(1);
        values[i].setAlignment(qelAlignRight);
    }
    noteLabel.setText(u"Note:");
    noteLabel.setAlignment(qelAlignLeft);
    leftSeparator.setHorizontal(0);
    rightSeparator.setHorizontal(0);
    layOutContent();
    // Everything stays locked until loadShift has found an open shift.
    setEditable(false);
    // Cleared last, so that filling the controls during set-up does not count as a change by the
    // user.
    modified = 0;
}

void App_CloseCashierShiftDialog::layOutContent() {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {100, 100, 100, 10, 100, 100, 100, 10, fill, 100, 100}) pane->addColumn(c);
    pane->addRow(30);
    pane->addRow(15);
    // These are rows 2 to 20. Row 21 is a gap and row 22 holds the buttons, so a change in this
    // number moves the fixed row numbers used below.
    for (int r = 0; r < 19; ++r) pane->addRow(25);
    pane->addRow(15);
    pane->addRow(30);
    pane->add(&loginButton, 10, 0);
    pane->add(&startingHeader, 0, 2, 3);
    pane->add(&endingHeader, 4, 2, 3);
    pane->add(&summaryHeader, 8, 2, 3);
    for (int i = 0; i < 3; ++i) {
        pane->add(&columnHeaders[i], i, 3);
        pane->add(&columnHeaders[3 + i], 4 + i, 3);
    }
    starting.place(*pane, 0, 4);
    ending.place(*pane, 4, 4);
    pane->add(&cardsTotalLabel, 4, 18, 2);
    pane->add(&cardsTotal, 6, 18);
    pane->add(&checksTotalLabel, 4, 19, 2);
    pane->add(&checksTotal, 6, 19);
    pane->add(&otherNonCashTotalLabel, 4, 20, 2);
    pane->add(&otherNonCashTotal, 6, 20);
    for (int i = 0; i < figureCount; ++i) {
        pane->add(&captions[i], 8, 3 + i, 2);
        pane->add(&values[i], 10, 3 + i);
    }
    pane->add(&noteLabel, 8, 3 + figureCount, 3);
    // The note takes whatever rows the figures leave and ends at row 20 for any count: with 15
    // figures it starts at row 19 and spans 17 - 15 = 2 rows.
    pane->add(&note, 8, 4 + figureCount, 3, 17 - figureCount);
    pane->add(&leftSeparator, 3, 2, 1, 19);
    pane->add(&rightSeparator, 7, 2, 1, 19);
    pane->add(&closeShiftButton, 8, 22, 2);
    pane->add(&cancelButton, 10, 22);
}

// The fields the user may fill in here. The starting count is left out because it is only shown.
bool App_CloseCashierShiftDialog::isEntry(int64_t id) const {
    return ending.owns(id) || cardsTotal.getId() == id || checksTotal.getId() == id ||
           otherNonCashTotal.getId() == id;
}

void App_CloseCashierShiftDialog::setEditable(bool editable) {
    // Locked whatever is asked for: the starting count belongs to the opening of the shift and is
    // not changed at its close.
    starting.setEditable(false);
    ending.setEditable(editable);
    for (qelMaskedField* f : {&cardsTotal, &checksTotal, &otherNonCashTotal}) f->setEnabled(editable);
    note.setEnabled(editable);
    closeShiftButton.setEnabled(editable);
}

void App_CloseCashierShiftDialog::actionPerformed(ActionEvent* event) {
    // Login events are dealt with first; one that was handled there must not be tested against the
    // buttons as well.
    if (handleLogin(event)) return;
    const int64_t source = event->getSourceId();
    if (source == closeShiftButton.getId()) {
        closeShiftPressed();
    } else if (source == cancelButton.getId()) {
        cancel();
    }
}

void App_CloseCashierShiftDialog::loadShift() {
    if (!hasValidDate()) {
        showErrorMessage(u"Invalid Date", qelString());
        return;
    }
    CashierShift shift;
    // Returning here or at the date check leaves the screen as it was, so a first failed load
    // keeps the entries locked.
    if (!shift.loadOpenShift()) {
        showErrorMessage(u"There is currently no shift started for user " + getApplication().getUserName(),
                         qelString());
        return;
    }
    // The starting part is the count as the shift stored it.
    starting.showShift(shift, false);
    // Brings the totals in line with the starting count just shown; loadShiftTotals then adds the
    // takings and calculates once more.
    recalculate();
    loadShiftTotals();
    setEditable(true);
    // Showing the shift fills fields too, so the mark is cleared only after all of them are set.
    modified = 0;
}

void App_CloseCashierShiftDialog::loadShiftTotals() {
    CashierShift shift;
    // Reset before the load, so the takings of a previously shown shift cannot remain when no open
    // shift is found.
    takings = ShiftTakings();
    if (shift.loadOpenShift()) computeShiftTakings(shift, takings);
    const ShiftClose shown = shiftClose();
    setFigure(CreditCardPayments, shown.cardPayments);
    setFigure(NonCashPayments, shown.nonCashPayments);
    setFigure(CashPayments, shown.cashPayments);
    setFigure(Refunds, shown.cashRefunds);
    setFigure(ChangeGiven, shown.changeGiven);
    setFigure(Paidouts, shown.cashPaidouts);
    setFigure(GiftCertificates, shown.certificatePayments);
    setFigure(Tips, shown.tips);
    recalculate();
}

void App_CloseCashierShiftDialog::setFigure(Figure which, double value) {
    values[which].setText(qelString::fromDouble(value, 2));
}

// Shows the signed difference and words the caption to match: -5 with the prefix "Non-Cash " gives
// "Non-Cash Short:" and -5.00, while exactly 0 gives "Over/Short:".
void App_CloseCashierShiftDialog::showDifference(Figure which, const char16_t* prefix, double difference) {
    setFigure(which, difference);
    const char16_t* word = difference > 0 ? u"Over:" : difference < 0 ? u"Short:" : u"Over/Short:";
    captions[which].setText(qelString(prefix) + word);
}

// Built anew from the fields on each call, while the takings are those of the last
// loadShiftTotals. The counts' recalculate() calls supply the starting and ending cash; cards,
// checks and other non-cash are added into one counted sum, so 100, 50 and 25 are compared as 175.
ShiftClose App_CloseCashierShiftDialog::shiftClose() {
    const double nonCashCounted =
        cardsTotal.getText().toDouble() + checksTotal.getText().toDouble() + otherNonCashTotal.getText().toDouble();
    return ShiftClose(takings, starting.recalculate(), ending.recalculate(), nonCashCounted);
}

// Updates only the figures that depend on the counts. The payments, refunds, paidouts and tips
// change with the takings and are set by loadShiftTotals.
void App_CloseCashierShiftDialog::recalculate() {
    const ShiftClose shown = shiftClose();
    setFigure(StartingTotal, shown.startingTotal);
    setFigure(ShouldHave, shown.cashToHold());
    // The tips are among the payments: the drawer holds those paid in cash.
    captions[ShouldHave].setText(qelMoney::carriesAmount(shown.tips) ? u"SHOULD HAVE (tips in):" : u"SHOULD HAVE:");
    setFigure(Have, shown.cashCounted);
    showDifference(ShortOver, u"", shown.cashOver());
    setFigure(NonCashShouldHave, shown.nonCashToHold());
    setFigure(NonCashHave, shown.nonCashCounted);
    showDifference(NonCashShortOver, u"Non-Cash ", shown.nonCashOver());
}

bool App_CloseCashierShiftDialog::saveShift() {
    if (!hasValidDate()) return false;
    recalculate();
    const ShiftClose closed = shiftClose();
    CashierShift shift;
    // Loaded again so that the closing values go onto the row as it is stored now. If the user has
    // no open shift any more, nothing is written and the caller reports the failure.
    if (!shift.loadOpenShift()) return false;
    getNowStampMillis(shift.OutDateTime);
    shift.IsCheckedOut = 1;
    shift.EntryDate = dialogDate;
    // The flag picks the part of the shift: false for the starting count, as in loadShift, and
    // true for the ending count.
    starting.storeInto(shift, false);
    ending.storeInto(shift, true);
    shift.OutAmountCreditCards = cardsTotal.getText().toDouble();
    shift.OutAmountChecks = checksTotal.getText().toDouble();
    shift.OutAmountNonCash = otherNonCashTotal.getText().toDouble();
    // The remaining figures come from the calculation and not from the displayed texts. Refunds
    // and change, shown apart on the screen, go into one column: refunds of 20 and change of 35
    // are stored as 55.
    shift.OutCreditCardPayments = closed.cardPayments;
    shift.OutOtherNonCashPayments = closed.nonCashPayments;
    shift.OutCashPayments = closed.cashPayments;
    // All the cash paid back out: the refunds and the change.
    shift.OutCashRefunds = closed.cashRefunds + closed.changeGiven;
    shift.OutCashPaidouts = closed.cashPaidouts;
    shift.OutTips = closed.tips;
    shift.OutNote = note.getText();
    qelString message;
    if (!shift.save(message)) {
        showErrorMessage(message, qelString());
        return false;
    }
    // Only a successful save clears the mark; after a failure the entries still count as unsaved.
    modified = 0;
    return true;
}

void App_CloseCashierShiftDialog::closeShiftPressed() {
    // Checked before the question, so the user is not asked to confirm a close that would then be
    // refused. Exactly 255 characters still pass.
    if (note.getText().length() > noteColumnWidth) {
        showErrorMessage(qelString().format(u"The note may be at most %d characters long", noteColumnWidth),
                         qelString());
        return;
    }
    // Closing is final for the user, so any answer other than 1 leaves the shift open and the
    // entries untouched.
    if (askQuestion(u"If you close the shift, you will not be able to modify this information again.",
                    u"Are you sure you want to close this shift?", 5) != 1)
        return;
    // After a failed save the window stays open with the counts in place, so they need not be
    // entered again.
    if (!saveShift()) {
        showErrorMessage(u"Error saving the information", u"Database Error");
        return;
    }
    closeWindow();
}
