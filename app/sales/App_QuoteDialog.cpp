/*
 * Puts the quote panel into a maximised window and passes its buttons on to it; the quote, its
 * unsaved changes and the question about saving them all live in the panel. Close and cancelling
 * both go through closeWithResult, and windowClosing hands the panel's answer back to the window.
 */
#include "app/sales/App_QuoteDialog.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTablePanel.h"

App_QuoteDialog::App_QuoteDialog() {
    setTitle(u"Customer Quote");
    titleLabel.setText(u"Customer Quote");
    titleLabel.setAlignment(0);
    titleLabel.setFont(defaultFontName(), 14, 1, 0);
    // Accepting saves the quote through acceptPressed and does not close the window.
    setEnterAccepts(1);
    setEscapeCancels(1);
}

App_QuoteDialog::~App_QuoteDialog() = default;

void App_QuoteDialog::windowOpening(WindowEvent*) {
    setSize(1400, 1000);
    setMaximized();
    setCentered(1);
    result = 0;
    setUpButton(saveButton, u"Save", u"ok.gif", this);
    setUpButton(closeButton, u"Close", u"cancel.gif", this);
    setUpButton(printButton, u"Print", u"print.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {120, 120, qelTablePanel::fillSize, 120, 120, 120}) pane->addColumn(c);
    for (int r : {qelTablePanel::fillSize, 15, 30}) pane->addRow(r);
    pane->add(&panel, 0, 0, 6, 1);
    pane->add(&titleLabel, 0, 2, 3, 1);
    pane->add(&printButton, 3, 2);
    pane->add(&saveButton, 4, 2);
    pane->add(&closeButton, 5, 2);
    panel.skuField.requestFocus();
}

// A failed save gives 0 here as well, because confirmSaveChanges passes on the result of saveQuote
// when the user chose to save.
int App_QuoteDialog::windowClosing(WindowEvent*) { return panel.confirmSaveChanges() > 0 ? 1 : 0; }

void App_QuoteDialog::closeWithResult(int value) {
    result = value;
    closeWindow();
}

void App_QuoteDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) panel.saveQuote();
    else if (source == closeButton.getId()) closeWithResult(0);
    else if (source == printButton.getId()) panel.printQuote();
}
