#include "app/sales/EntryForm.h"

#include "app/shell/GridSelection.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"

bool toStorageDate(const qelString& fieldDigits, qelString& stored) {
    if (fieldDigits.isEmpty()) {
        stored = u"20991231";
        return true;
    }
    if (fieldDigits.length() != 8) return false;
    for (int i = 0; i < 8; ++i)
        if (fieldDigits.charAt(i) < u'0' || fieldDigits.charAt(i) > u'9') return false;
    stored = fieldDigits.right(4) + fieldDigits.left(2) + fieldDigits.mid(2, 2);
    return true;
}

bool readFieldDate(qelComponent& screen, const qelString& fieldDigits, const qelString& caption, qelString& stored) {
    if (toStorageDate(fieldDigits, stored)) return true;
    screen.showErrorMessage(qelString(u"Please enter the ") + caption + u" date with all eight digits (MM/DD/YYYY)",
                            qelString(u"Incomplete date"));
    return false;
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
