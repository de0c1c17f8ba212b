/*
 * Hosts the kitchen monitor in a maximized window and adds a manual reload to its timed one. The
 * monitor is a member, so it loads its orders and starts its timer when the dialog is constructed,
 * before windowOpening places it on the pane. Closing stops that timer.
 */
#include "app/editions/restaurant/App_KitchenMonitorDialog.h"

#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"

// Escape closes the screen as its close box does.
App_KitchenMonitorDialog::App_KitchenMonitorDialog() { setEscapeCancels(1); }

App_KitchenMonitorDialog::~App_KitchenMonitorDialog() = default;

void App_KitchenMonitorDialog::windowOpening(WindowEvent*) {
    setTitle(u"Active Orders");
    setMaximized();
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&refreshButton, u"Refresh", u"rebuilddatabase.gif"}, {&closeButton, u"Close", u"close.gif"}});
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    // Three columns and three rows: the monitor spans the full width of row 0, row 1 is a gap of
    // 15, and row 2 holds the buttons at the outer edges.
    for (int c : {120, qelTablePanel::fillSize, 120}) pane->addColumn(c);
    for (int r : {qelTablePanel::fillSize, 15, 30}) pane->addRow(r);
    pane->add(&monitor, 0, 0, 3, 1);
    pane->add(&refreshButton, 0, 2);
    pane->add(&closeButton, 2, 2);
}

int App_KitchenMonitorDialog::windowClosing(WindowEvent*) {
    monitor.timer.stop();
    return 1;
}

void App_KitchenMonitorDialog::acceptPressed() {
    result = 1;
    closeWindow();
}

void App_KitchenMonitorDialog::cancelPressed() {
    result = 0;
    closeWindow();
}

void App_KitchenMonitorDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getSourceId() == refreshButton.getId()) {
        // Reloads at once; only the timer's path checks the monitor's busy flag.
        monitor.reload();
    } else if (event->getSourceId() == closeButton.getId()) {
        result = 0;
        closeWindow();
    }
}
