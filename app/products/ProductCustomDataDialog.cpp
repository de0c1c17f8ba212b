/*
 * Copies eight texts into a grid of text fields and back again. buildForm reads texts, so the
 * caller must fill them before the form is built; acceptInput overwrites them without any check.
 */
#include "app/products/ProductCustomDataDialog.h"

#include "ui/core/qelDrawable.h"

ProductCustomDataDialog::ProductCustomDataDialog() { redirectEnterAndEscape(); }

ProductCustomDataDialog::~ProductCustomDataDialog() = default;

void ProductCustomDataDialog::buildForm() {
    setSize(700, 250);
    setTitle(u"Product Custom Fields");
    layOut(20, 10, 20, 10, {150, fill, 80, 80}, {25, 25, 25, 25, 25, 15, 25});
    labelHeading.setText(u"LABEL");
    valueHeading.setText(u"VALUE");
    labelHeading.setAlignment(qelAlignLeft);
    valueHeading.setAlignment(qelAlignLeft);
    place(labelHeading, 0, 0);
    place(valueHeading, 1, 0, 3);
    // Even indexes are labels and odd ones values: n = 1 puts fields[2] and fields[3] side by side
    // in row 2, below the headings.
    for (int n = 0; n < 4; ++n) {
        place(fields[static_cast<size_t>(2 * n)], 0, n + 1);
        place(fields[static_cast<size_t>(2 * n + 1)], 1, n + 1, 3);
    }
    for (size_t i = 0; i < fields.size(); ++i) fields[i].setText(texts[i]);
    place(okButton, 2, 6);
    place(cancelButton, 3, 6);
}

int ProductCustomDataDialog::acceptInput() {
    for (size_t i = 0; i < fields.size(); ++i) texts[i] = fields[i].getText();
    return 1;
}
