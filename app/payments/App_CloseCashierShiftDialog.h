#pragma once
// Closes the logged-in employee's open shift: the starting cash as it was
// counted, the money counted at the end, and a summary of the takings since
// the shift started. Counted cash is compared with the cash the drawer
// should hold, and the counted card, check and other non-cash totals with
// the non-cash takings other than gift certificates, each on its own. Closing stores the count, the
// figures and a note and marks the shift checked out.

#include "app/payments/CashierShiftScreen.h"
#include "app/payments/DenominationTable.h"
#include "app/payments/ShiftTakings.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelSeparator.h"
#include "ui/widgets/qelTextArea.h"

class App_CloseCashierShiftDialog : public CashierShiftScreen {
public:
    // The summary's figures, in the order they are shown.
    enum Figure {
        StartingTotal,
        CreditCardPayments,
        NonCashPayments,
        CashPayments,
        Refunds,
        ChangeGiven,
        Paidouts,
        Tips,
        ShouldHave,
        Have,
        ShortOver,
        GiftCertificates,
        NonCashShouldHave,
        NonCashHave,
        NonCashShortOver,
        figureCount
    };

    App_CloseCashierShiftDialog();
    ~App_CloseCashierShiftDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { closeShiftPressed(); }
    void cancelPressed() override { cancel(); }
    void actionPerformed(ActionEvent* event) override;

    void loadShift() override;
    void loadShiftTotals();
    void recalculate() override;
    bool saveShift();
    void closeShiftPressed();
    void setEditable(bool editable);

    qelLabel startingHeader, endingHeader, summaryHeader;
    qelLabel columnHeaders[6];
    DenominationTable starting, ending;
    qelLabel cardsTotalLabel, checksTotalLabel, otherNonCashTotalLabel;
    qelMaskedField cardsTotal, checksTotal, otherNonCashTotal;
    qelLabel captions[figureCount], values[figureCount];
    qelLabel noteLabel;
    qelTextArea note;
    qelSeparator leftSeparator, rightSeparator;
    qelButton closeShiftButton, cancelButton;

protected:
    bool isEntry(int64_t componentId) const override;

private:
    void layOutContent();
    void setFigure(Figure figure, double value);
    // The close as the screen stands: the takings and the counts.
    ShiftClose shiftClose();
    // "Over:", "Short:" or "Over/Short:" by the difference's sign.
    void showDifference(Figure figure, const char16_t* prefix, double difference);

    ShiftTakings takings;
};
