#pragma once
// The twelve lines of a cash count (a denomination, the count typed for it
// and the amount they make) and the amount of everything else, as the shift
// screens show them: once to start a shift, twice to close one.

#include "records/CashierShift.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"

class qelDataChangeHandler;
class qelTablePanel;

class DenominationTable {
public:
    static const int lines = 12;

    // Number fields that report their edits to handler.
    void setUp(qelDataChangeHandler* handler);
    // Lines in rows firstRow to firstRow + 11 from column firstColumn (label,
    // count, amount), the other amount at column firstColumn + 2 of row
    // firstRow + 12 with its caption before it.
    void place(qelTablePanel& pane, int firstColumn, int firstRow);

    // The store's denominations as set up now.
    void showCurrentDenominations();
    // A shift's own denominations and counts: its starting ones or, with
    // ending, its closing ones (its other amount too).
    void showShift(const CashierShift& shift, bool ending);
    // Writes the denominations (trimmed), counts and other amount back.
    void storeInto(CashierShift& shift, bool ending) const;
    void clearCounts();
    void setEditable(bool editable);
    // Whether the component is one of the table's fields.
    bool owns(int64_t componentId) const;

    // Refreshes the amounts; the other amount plus every line.
    double recalculate();
    qelString denomination(int line) const;
    double lineAmount(int line) const;
    double otherAmount() const { return other.getText().toDouble(); }

    qelLabel denominations[lines];
    qelMaskedField counts[lines];
    qelLabel amounts[lines];
    qelLabel otherCaption;
    qelMaskedField other;

private:
    void showDenomination(int line, const qelString& denomination);
    // The denominations as the labels show them.
    qelString shownDenominations[lines];
};

// The denomination and count texts of a shift, line 1 to 12, in or out.
qelString& shiftDenomination(CashierShift& shift, bool ending, int line);
qelString& shiftCount(CashierShift& shift, bool ending, int line);
const qelString& shiftDenomination(const CashierShift& shift, bool ending, int line);
const qelString& shiftCount(const CashierShift& shift, bool ending, int line);
