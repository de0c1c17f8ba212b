#include "app/sales/EntryForm.h"

#include "app/shell/GridSelection.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"

qelString toStorageDate(const qelString& fieldDigits) {
    if (fieldDigits.length() != 8) return qelString(u"20991231");
    return fieldDigits.right(4) + fieldDigits.left(2) + fieldDigits.mid(2, 2);
}

qelString toFieldDate(const qelString& stored) {
    if (stored.length() != 8) return qelString();
    return stored.mid(4, 2) + u"/" + stored.right(2) + u"/" + stored.left(4);
}

void setUpFormButtons(std::initializer_list<FormButton> buttons, qelActionHandler* handler) {
    for (const FormButton& b : buttons) setUpButton(*b.button, b.caption, b.picture, handler);
}

void setLabelTexts(std::initializer_list<std::pair<qelLabel*, const char16_t*>> labels) {
    for (const auto& [label, text] : labels) label->setText(text);
}

int addLabelledRow(qelTablePanel& pane, qelLabel& label, qelComponent& field, int span) {
    const int row = pane.addRow(qelTablePanel::singleLineHeight);
    pane.add(&label, 0, row);
    pane.add(&field, 1, row, span, 1);
    return row;
}

void setAllEnabled(std::initializer_list<qelComponent*> components, bool enabled) {
    for (qelComponent* c : components) c->setEnabled(enabled ? 1 : 0);
}
