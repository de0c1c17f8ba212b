/*
 * Builds the filter form and turns its two buttons into calls on the listener. "Find Matches"
 * checks the form, adds one filter and reloads; "Show All" clears the filters and reloads. The
 * panel holds no rows or filters itself, and its column choices come from the dialog through
 * addFilterColumn.
 */
#include "app/shell/SearchPanel.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"

namespace {

// label is what the user sees; key is what the combo box gives back and the listener receives as
// the operator.
struct Operator {
    const char16_t* label;
    const char16_t* key;
};

const Operator kOperators[] = {{u"EXACT MATCH", u"="},
                               {u"<=", u"<="},
                               {u">=", u">="},
                               {u"<", u"<"},
                               {u">", u">"},
                               {u"CONTAINS (LIKE %-%)", u"contains"},
                               {u"ENDS WITH", u"endsWith"},
                               {u"STARTS WITH", u"startsWith"}};

}  // namespace

SearchPanel::SearchPanel() {
    columnLabel.setText(u"Filter By:");
    operatorLabel.setText(u"Filter Operator:");
    valueLabel.setText(u"Filter Value:");
    for (qelLabel* l : {&columnLabel, &operatorLabel, &valueLabel}) l->setAlignment(qelAlignLeft);
    for (const Operator& o : kOperators) operatorBox.addItem(o.label, o.key, 0);
    // Must name a key from kOperators, and only works after the loop above has added the items.
    operatorBox.selectByKey(u"contains");
    setUpButton(findButton, u"Find Matches", u"find.gif", this);
    setUpButton(showAllButton, u"Show All", u"showall.gif", this);
    setInsets(10, 10, 10, 10);
    addColumn(fillSize);
    // The loop makes rows 0 to 11, heights 30 and 3 in turn, and the next line adds 12 to 14.
    // Widgets thus sit on even rows, with odd rows as gaps; the buttons land on 12 and 14.
    for (int i = 0; i < 6; ++i) {
        addRow(30);
        addRow(3);
    }
    for (int r : {30, 10, 30}) addRow(r);
    add(&columnLabel, 0, 0);
    add(&columnBox, 0, 2);
    add(&operatorLabel, 0, 4);
    add(&operatorBox, 0, 6);
    add(&valueLabel, 0, 8);
    add(&valueField, 0, 10);
    add(&findButton, 0, 12);
    add(&showAllButton, 0, 14);
}

SearchPanel::~SearchPanel() = default;

void SearchPanel::addFilterColumn(const qelString& label, const qelString& column) {
    columnBox.addItem(label, column, 1);
}

void SearchPanel::findMatches() {
    const qelString column = columnBox.getSelectedKey();
    if (column.isEmpty()) {
        showErrorMessage(u"Please select the \"Filter By\"", u"Missing Selection");
        return;
    }
    const qelString op = operatorBox.getSelectedKey();
    if (op.isEmpty()) {
        showErrorMessage(u"Please select the  \"Filter Operator\"", u"Missing Selection");
        return;
    }
    const qelString value = valueField.getText();
    if (value.isEmpty()) {
        showErrorMessage(u"Please enter a filter value", u"Missing entry");
        return;
    }
    // Nothing is cleared first, so the new filter narrows what the dialog's own filters and
    // earlier searches left.
    listener->addFilter(column, op, value);
    listener->applyFilters();
}

void SearchPanel::actionPerformed(ActionEvent* event) {
    // Presses do nothing until setListener was called; findMatches relies on this test and uses
    // listener unchecked.
    if (!listener) return;
    if (event->getSourceId() == findButton.getId()) {
        findMatches();
    } else if (event->getSourceId() == showAllButton.getId()) {
        listener->clearFilters();
        listener->applyFilters();
    }
}
