#include "app/payments/App_CreditCardInfoDialog.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

App_CreditCardInfoDialog::App_CreditCardInfoDialog() = default;

App_CreditCardInfoDialog::~App_CreditCardInfoDialog() = default;

void App_CreditCardInfoDialog::windowOpening(WindowEvent*) {
    setTitle(u"Credit Card Info");
    setSize(400, 250);
    setCentered(1);
    result = 0;
    setUpButton(okButton, u"OK", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {fill, 150, 110, 110, fill}) pane->addColumn(c);
    for (int r : {25, 25, 25, 25, 25, 10, 25}) pane->addRow(r);
    const struct {
        qelLabel* label;
        const char16_t* caption;
        qelTextField* field;
        int span;
    } rows[] = {{&amountLabel, u"Amount:", &amountField, 1},
                {&cardLabel, u"Credit Card#:", &cardField, 2},
                {&expirationLabel, u"Expiration Date:", &expirationField, 1},
                {&zipLabel, u"Zipcode: (Optional)", &zipField, 1},
                {&securityLabel, u"CCV: (Optional)", &securityField, 1}};
    for (int r = 0; r < 5; ++r) {
        rows[r].label->setText(rows[r].caption);
        rows[r].label->setAlignment(qelAlignRight);
        pane->add(rows[r].label, 1, r);
        pane->add(rows[r].field, 2, r, rows[r].span);
    }
    pane->add(&okButton, 2, 6);
    pane->add(&cancelButton, 3, 6);
}

void App_CreditCardInfoDialog::finish(int flag) {
    result = flag;
    closeWindow();
}

void App_CreditCardInfoDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == okButton.getId()) finish(1);
    else if (event->getSourceId() == cancelButton.getId()) finish(0);
}
