/*
 * Moves a repair's amounts, status and hand-back between a RepairOrder and the widgets. fill shows
 * an order, enable sets what may be edited for a new or a held one, copyTo writes the widgets
 * back, and store saves. store takes only the payment method from the widgets, so copyTo has to
 * run on the same order first or the edits are not in what is saved.
 */
#include "app/editions/specialty/RepairStatusFields.h"

#include "app/payments/PaymentMethodChoices.h"
#include "foundation/qelDateTime.h"
#include "records/PaymentMethod.h"
#include "records/RepairDeposit.h"
#include "records/RepairOrder.h"

const char16_t* const RepairStatusFields::notStarted = u"Not Started";
const char16_t* const RepairStatusFields::returnedToOwner = u"Returned To Owner";

RepairStatusFields::RepairStatusFields() {
    estimateField.setNumeric(2);
    depositField.setNumeric(2);
    // A card is charged and a certificate spent only on the sale screen.
    fillPaymentMethodChoices(depositMethod, [](const PaymentMethod& m) {
        return !m.PaymentType.equalsNoCase(PaymentMethod::typeCreditCard()) &&
               !m.PaymentType.equalsNoCase(PaymentMethod::typeGiftCard());
    });
    // Without a cash method among the choices the first remaining entry is selected instead.
    if (!depositMethod.selectByKey(PaymentMethod::typeCash())) depositMethod.setSelectedIndex(0);
    for (const char16_t* status : {notStarted, u"In Progress", u"Repaired", u"Cannot Repair", returnedToOwner})
        statusCombo.addItem(status, status, 0);
    returnedBox.setText(u"Returned to Owner");
    giveBackButton.setEnabled(0);
    qelString today;
    getTodayDate(today);
    // Today is only the starting value for an order not yet filled; fill replaces it with the
    // order's own date.
    returnedDate.setDate(today);
}

void RepairStatusFields::fill(const RepairOrder& order) {
    if (order.RepairStatus.isEmpty()) {
        // Clears the selection a previously shown order may have left behind.
        statusCombo.setSelectedIndex(-1);
    } else if (!statusCombo.selectByKey(order.RepairStatus) &&
               order.RepairStatus == RepairDeposit::givenBackStatus()) {
        // This status is not among the entries added by the constructor, so it joins the list when
        // an order first needs it. The next such order finds it through selectByKey, which keeps
        // it from being added twice.
        statusCombo.addItem(order.RepairStatus, order.RepairStatus, 0);
        statusCombo.selectByKey(order.RepairStatus);
    }
    estimateField.setText(qelString::fromDouble(order.EstimatedRepairAmount, 2));
    depositField.setText(qelString::fromDouble(order.PaymentAmount, 2));
    returnedDate.setDate(order.ReturnedToOwnerDate);
    returnedBox.setChecked(order.ReturnedToOwner ? 1 : 0);
}

void RepairStatusFields::copyTo(RepairOrder& order) const {
    order.RepairStatus = statusCombo.getSelectedKey();
    // Has to follow the read of the combo, since the box wins: with "Repaired" selected and the
    // box checked, the order gets "Returned To Owner".
    if (returnedBox.isChecked()) order.RepairStatus = returnedToOwner;
    // An order without a status would drop out of the queued repairs.
    if (order.RepairStatus.isEmpty()) order.RepairStatus = notStarted;
    order.EstimatedRepairAmount = estimateField.getText().toDouble();
    order.PaymentAmount = depositField.getText().toDouble();
    // A date of return only for an item that went back to its owner.
    order.ReturnedToOwner = returnedBox.isChecked() ? 1 : 0;
    // Uses the flag set just above. Unchecking the box therefore also clears a date the order held
    // before.
    order.ReturnedToOwnerDate = order.ReturnedToOwner ? returnedDate.getDate() : qelString();
}

void RepairStatusFields::enable(bool newOrder) {
    estimateField.setEnabled(newOrder ? 1 : 0);
    depositField.setEnabled(newOrder ? 1 : 0);
    depositMethod.setEnabled(newOrder ? 1 : 0);
    giveBackButton.setEnabled(newOrder ? 0 : 1);
    statusCombo.setEnabled(1);
    returnedBox.setEnabled(1);
    returnedDate.setEnabled(1);
}

bool RepairStatusFields::store(RepairOrder& order, qelString& message) const {
    return RepairDeposit::storeWithDeposit(order, depositMethod.getSelectedKey(), depositMethod.getSelectedText(),
                                           message);
}
