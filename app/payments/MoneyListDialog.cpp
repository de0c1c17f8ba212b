/*
 * Lays out a window around a panel it does not own and passes the Delete button on to that panel's
 * deleteSelected, which leaves the window open. Close and accept end with result 1, cancel with 0.
 */
#include "app/payments/MoneyListDialog.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

// Panel and title are held by reference and pointer, so both must outlive the dialog.
MoneyListDialog::MoneyListDialog(MoneyListPanel& p, const char16_t* t, bool d) : panel(p), title(t), withDelete(d) {}

MoneyListDialog::~MoneyListDialog() = default;

void MoneyListDialog::windowOpening(WindowEvent*) {
    setTitle(title);
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    setUpButton(closeButton, u"Close", u"close.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    if (withDelete) {
        setUpButton(deleteButton, u"Delete", u"delete.gif", this);
        for (int c : {120, fill, 120}) pane->addColumn(c);
    } else {
        for (int c : {fill, 120}) pane->addColumn(c);
    }
    for (int r : {fill, 15, 30}) pane->addRow(r);
    const int columns = withDelete ? 3 : 2;
    pane->add(&panel, 0, 0, columns);
    if (withDelete) pane->add(&deleteButton, 0, 2);
    // Close sits in the last column: column 2 of three with Delete, column 1 of two without.
    pane->add(&closeButton, columns - 1, 2);
}

void MoneyListDialog::finish(int flag) {
    result = flag;
    closeWindow();
}

void MoneyListDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == closeButton.getId()) finish(1);
    else if (withDelete && event->getSourceId() == deleteButton.getId()) panel.deleteSelected();
}
