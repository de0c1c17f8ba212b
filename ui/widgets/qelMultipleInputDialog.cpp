/*
 * Collects labelled values in a grid built from the list of fields. addField must run before the
 * form is built, because buildForm takes the dialog height and the rows from the field count.
 */
#include "ui/widgets/qelMultipleInputDialog.h"

qelMultipleInputDialog::qelMultipleInputDialog(int width) : dialogWidth(width) { redirectEnterAndEscape(); }

qelMultipleInputDialog::~qelMultipleInputDialog() = default;

void qelMultipleInputDialog::addField(const qelString& labelText, const qelString& value, int required, int span) {
    auto record = std::make_unique<FieldRecord>();
    record->label.setText(flattenLines(labelText));
    record->label.setAlignment(0);
    record->field.setText(value);
    record->required = required;
    // A span outside 1 to 6 becomes the full width of six columns.
    record->span = (span < 1 || span > 6) ? 6 : span;
    fields.push_back(std::move(record));
}

qelString qelMultipleInputDialog::getValue(int index) const {
    if (index < 0 || index >= getFieldCount()) return qelString();
    return fields[static_cast<std::size_t>(index)]->field.getText();
}

void qelMultipleInputDialog::buildForm() {
    const int n = getFieldCount();
    setSize(dialogWidth > 400 ? dialogWidth : 400, n * 50 + 120);
    layOut(20, 10, 20, 10, {fill, fill, fill, fill, 90, 90}, {});
    qelTablePanel* pane = getContentPane();
    // Each field takes a label row and an entry row. Three fields fill rows 0 to 5, row 6 is the
    // gap and the buttons go to row 2 * 3 + 1 = 7.
    for (int i = 0; i < 2 * n; ++i) pane->addRow(25);
    pane->addRow(15);
    pane->addRow(30);
    for (int i = 0; i < n; ++i) {
        FieldRecord& r = *fields[static_cast<std::size_t>(i)];
        place(r.label, 0, 2 * i, 6);
        place(r.field, 0, 2 * i + 1, r.span);
    }
    place(okButton, 4, 2 * n + 1);
    place(cancelButton, 5, 2 * n + 1);
}

int qelMultipleInputDialog::acceptInput() {
    // The labels are collected first so that one message lists every blank required field; a value
    // of spaces counts as blank.
    qelString missing;
    for (const auto& r : fields) {
        if (r->required && qelString(r->field.getText()).trim().isEmpty()) missing += u"\n" + r->label.getText();
    }
    if (missing.isEmpty()) return 1;
    showErrorMessage(u"The following fields are required:" + missing, qelString(u"Required Data is Missing"));
    return 0;
}
