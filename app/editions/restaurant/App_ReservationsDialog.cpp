#include "app/editions/restaurant/App_ReservationsDialog.h"

#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"

// Escape closes the screen as its close box does.
App_ReservationsDialog::App_ReservationsDialog() { setEscapeCancels(1); }

App_ReservationsDialog::~App_ReservationsDialog() = default;

void App_ReservationsDialog::windowOpening(WindowEvent*) {
    setTitle(u"Reservations");
    setSize(1200, 700);
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&closeButton, u"Close", u"close.gif"}});
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {qelTablePanel::fillSize, 10, 140}) pane->addColumn(c);
    for (int r : {qelTablePanel::fillSize, 10, 30}) pane->addRow(r);
    pane->add(&panel, 0, 0, 3, 1);
    pane->add(&closeButton, 2, 2);
}

void App_ReservationsDialog::actionPerformed(ActionEvent* event) {
    if (event && event->getSourceId() == closeButton.getId()) acceptPressed();
}

void App_ReservationsDialog::acceptPressed() {
    result = 1;
    closeWindow();
}

void App_ReservationsDialog::cancelPressed() {
    result = 0;
    closeWindow();
}
