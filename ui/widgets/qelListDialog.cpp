#include "ui/widgets/qelListDialog.h"

qelListDialog::qelListDialog() = default;

qelListDialog::~qelListDialog() = default;

void qelListDialog::buildForm() {
    layOut(20, 10, 20, 10, {fill, 100, 100}, {fill, 15, 30});
    place(list, 0, 0, 3);
    place(okButton, 1, 2);
    place(cancelButton, 2, 2);
    list.removeAllItems();
    for (const qelString& item : items) list.addItem(item, qelString(), 1);
}

qelString qelListDialog::getSelectedText() const {
    qelString text, key;
    list.getSelectedItem(text, key);
    return key;
}

int qelListDialog::acceptInput() {
    qelString text, key;
    if (list.getSelectedItem(text, key)) return 1;
    showErrorMessage(qelString(u"No item is currently selected"), qelString());
    return 0;
}
