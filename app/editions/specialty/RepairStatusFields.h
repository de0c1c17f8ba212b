#pragma once
// What both repair order screens keep of a repair beyond its customer: the
// estimate and deposit (with the payment method it is paid by), the repair
// status, and the hand-back to the owner.

#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelDateSelector.h"
#include "ui/widgets/qelMaskedField.h"

class RepairOrder;

class RepairStatusFields {
public:
    // The status a repair is saved with when none is chosen.
    static const char16_t* const notStarted;
    static const char16_t* const returnedToOwner;

    RepairStatusFields();

    // Amounts, status, the returned box and date from the order. A deposit
    // given back is a status no one chooses: it is shown, not offered.
    void fill(const RepairOrder& order);
    // The fields into the order; a checked returned box makes the status
    // "Returned To Owner", no status at all makes it "Not Started".
    void copyTo(RepairOrder& order) const;
    // The amounts are fixed on a held order; the rest stays editable, and
    // only a held order's deposit can be given back.
    void enable(bool newOrder);
    // Saves the order; a new one's deposit is taken by the chosen method.
    bool store(RepairOrder& order, qelString& message) const;

    qelMaskedField estimateField;
    qelMaskedField depositField;
    // Cash, checks and the other tenders kept by the till; cash first.
    qelComboBox depositMethod;
    qelComboBox statusCombo;
    qelCheckBox returnedBox;
    qelDateSelector returnedDate;
    // Gives a stored repair's deposit back (a repair that is not done).
    qelButton giveBackButton;
};
