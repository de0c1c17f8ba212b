#include "ui/widgets/qelRearrangerDialog.h"

#include "ui/core/qelTablePanel.h"

qelRearrangerDialog::qelRearrangerDialog() = default;

qelRearrangerDialog::~qelRearrangerDialog() = default;

void qelRearrangerDialog::windowOpening(WindowEvent*) {
    setSize(400, 500);
    result = 0;
    okButton.setText(u"OK");
    okButton.setActionHandler(this);
    okButton.setImage(standardButtonImagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setActionHandler(this);
    cancelButton.setImage(standardButtonImagePath(u"cancel.gif"), 0);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(10, 10, 10, 10);
    pane->addColumn(qelTablePanel::fillSize);
    pane->addColumn(80);
    pane->addColumn(80);
    pane->addRow(qelTablePanel::fillSize);
    pane->addRow(10);
    pane->addRow(30);
    pane->add(&rearranger, 0, 0, 3, 1);
    pane->add(&okButton, 1, 2);
    pane->add(&cancelButton, 2, 2);
}

void qelRearrangerDialog::finish(int value) {
    result = value;
    closeWindow();
}

void qelRearrangerDialog::actionPerformed(ActionEvent* event) {
    if (event->sourceId == okButton.getId()) finish(1);
    else if (event->sourceId == cancelButton.getId()) finish(0);
}

void qelRearrangerDialog::acceptPressed() { finish(1); }

void qelRearrangerDialog::cancelPressed() { finish(0); }
