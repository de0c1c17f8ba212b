#include "app/payments/DenominationTable.h"

#include "records/GenericType.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {

using Text = qelString CashierShift::*;

const Text inDenominations[] = {
    &CashierShift::InDenomination1, &CashierShift::InDenomination2,  &CashierShift::InDenomination3,
    &CashierShift::InDenomination4, &CashierShift::InDenomination5,  &CashierShift::InDenomination6,
    &CashierShift::InDenomination7, &CashierShift::InDenomination8,  &CashierShift::InDenomination9,
    &CashierShift::InDenomination10, &CashierShift::InDenomination11, &CashierShift::InDenomination12};
const Text inCounts[] = {
    &CashierShift::InDenomination1Count,  &CashierShift::InDenomination2Count,  &CashierShift::InDenomination3Count,
    &CashierShift::InDenomination4Count,  &CashierShift::InDenomination5Count,  &CashierShift::InDenomination6Count,
    &CashierShift::InDenomination7Count,  &CashierShift::InDenomination8Count,  &CashierShift::InDenomination9Count,
    &CashierShift::InDenomination10Count, &CashierShift::InDenomination11Count, &CashierShift::InDenomination12Count};
const Text outDenominations[] = {
    &CashierShift::OutDenomination1, &CashierShift::OutDenomination2,  &CashierShift::OutDenomination3,
    &CashierShift::OutDenomination4, &CashierShift::OutDenomination5,  &CashierShift::OutDenomination6,
    &CashierShift::OutDenomination7, &CashierShift::OutDenomination8,  &CashierShift::OutDenomination9,
    &CashierShift::OutDenomination10, &CashierShift::OutDenomination11, &CashierShift::OutDenomination12};
const Text outCounts[] = {
    &CashierShift::OutDenomination1Count,  &CashierShift::OutDenomination2Count,  &CashierShift::OutDenomination3Count,
    &CashierShift::OutDenomination4Count,  &CashierShift::OutDenomination5Count,  &CashierShift::OutDenomination6Count,
    &CashierShift::OutDenomination7Count,  &CashierShift::OutDenomination8Count,  &CashierShift::OutDenomination9Count,
    &CashierShift::OutDenomination10Count, &CashierShift::OutDenomination11Count, &CashierShift::OutDenomination12Count};

qelString trimmed(qelString text) { return text.trim(); }

// A denomination as the table shows it: a number with its cents ("20.00"),
// any other text as it stands.
qelString shown(const qelString& denomination) {
    qelString text = trimmed(denomination);
    if (text.isEmpty()) return text;
    for (int i = 0; i < text.length(); ++i)
        if (!text.isDigitAt(i) && text.charAt(i) != u'.') return text;
    return qelString::fromDouble(text.toDouble(), 2);
}

}  // namespace

qelString& shiftDenomination(CashierShift& shift, bool ending, int line) {
    return shift.*(ending ? outDenominations : inDenominations)[line - 1];
}

qelString& shiftCount(CashierShift& shift, bool ending, int line) {
    return shift.*(ending ? outCounts : inCounts)[line - 1];
}

const qelString& shiftDenomination(const CashierShift& shift, bool ending, int line) {
    return shift.*(ending ? outDenominations : inDenominations)[line - 1];
}

const qelString& shiftCount(const CashierShift& shift, bool ending, int line) {
    return shift.*(ending ? outCounts : inCounts)[line - 1];
}

void DenominationTable::setUp(qelDataChangeHandler* handler) {
    for (int i = 0; i < lines; ++i) {
        counts[i].setNumeric(0);
        counts[i].setDataChangeHandler(handler);
        amounts[i].setAlignment(qelAlignRight);
        denominations[i].setAlignment(qelAlignLeft);
    }
    // Money has cents.
    other.setNumeric(2);
    other.setDataChangeHandler(handler);
    otherCaption.setText(u"Other Denominations Total:");
}

void DenominationTable::place(qelTablePanel& pane, int firstColumn, int firstRow) {
    for (int i = 0; i < lines; ++i) {
        pane.add(&denominations[i], firstColumn, firstRow + i);
        pane.add(&counts[i], firstColumn + 1, firstRow + i);
        pane.add(&amounts[i], firstColumn + 2, firstRow + i);
    }
    pane.add(&otherCaption, firstColumn, firstRow + lines, 2);
    pane.add(&other, firstColumn + 2, firstRow + lines);
}

void DenominationTable::showCurrentDenominations() {
    CurrencyDenominations setup;
    setup.load();
    for (int i = 0; i < lines; ++i) showDenomination(i, setup.denomination(i + 1));
}

void DenominationTable::showShift(const CashierShift& shift, bool ending) {
    for (int i = 0; i < lines; ++i) {
        showDenomination(i, shiftDenomination(shift, ending, i + 1));
        counts[i].setText(shiftCount(shift, ending, i + 1));
    }
    other.setText(qelString::fromDouble(ending ? shift.OutAmountOther : shift.InAdditionalAmount, 2));
}

void DenominationTable::storeInto(CashierShift& shift, bool ending) const {
    for (int i = 0; i < lines; ++i) {
        shiftDenomination(shift, ending, i + 1) = denomination(i);
        shiftCount(shift, ending, i + 1) = counts[i].getText();
    }
    (ending ? shift.OutAmountOther : shift.InAdditionalAmount) = otherAmount();
}

void DenominationTable::clearCounts() {
    for (qelMaskedField& count : counts) count.setText(qelString());
    other.setText(qelString());
}

void DenominationTable::setEditable(bool editable) {
    for (qelMaskedField& count : counts) count.setEnabled(editable);
    other.setEnabled(editable);
}

bool DenominationTable::owns(int64_t id) const {
    if (other.getId() == id) return true;
    for (const qelMaskedField& count : counts)
        if (count.getId() == id) return true;
    return false;
}

void DenominationTable::showDenomination(int line, const qelString& denomination) {
    shownDenominations[line] = shown(denomination);
    denominations[line].setText(shownDenominations[line]);
}

qelString DenominationTable::denomination(int line) const { return trimmed(shownDenominations[line]); }

double DenominationTable::lineAmount(int line) const {
    return denomination(line).toDouble() * counts[line].getText().toDouble();
}

double DenominationTable::recalculate() {
    double total = otherAmount();
    for (int i = 0; i < lines; ++i) {
        const double amount = lineAmount(i);
        amounts[i].setText(qelString::fromDouble(amount, 2));
        total += amount;
    }
    return total;
}
