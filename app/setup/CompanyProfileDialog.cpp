/*
 * Shows the company profile panel in a 700 by 600 window that starts with result 0; accept sets
 * result to 1 and then closes the window, while cancel closes it with result unchanged.
 */
#include "app/setup/CompanyProfileDialog.h"

CompanyProfileDialog::CompanyProfileDialog() = default;

CompanyProfileDialog::~CompanyProfileDialog() = default;

void CompanyProfileDialog::windowOpening(WindowEvent*) {
    setSize(700, 600);
    setTitle(u"Business Profile");
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    pane->addColumn(qelTablePanel::fillSize);
    pane->addRow(qelTablePanel::fillSize);
    pane->add(&panel, 0, 0);
}

void CompanyProfileDialog::acceptPressed() {
    result = 1;
    closeWindow();
}

void CompanyProfileDialog::cancelPressed() { closeWindow(); }
