#include "ui/widgets/qelGeneralInputDialog.h"

#include <algorithm>

#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelDateSelector.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelSpinner.h"
#include "ui/widgets/qelTextField.h"
#include "ui/widgets/qelTimeSelector.h"

using Field = qelGeneralInputDialogField;

qelGeneralInputDialog::qelGeneralInputDialog() = default;

qelGeneralInputDialog::~qelGeneralInputDialog() = default;

void qelGeneralInputDialog::setDialogWidth(int width) { dialogWidth = width < 0 ? -1 : std::min(width, 1000); }

Field& qelGeneralInputDialog::addField(const qelString& key, const qelString& label, int type,
                                       std::unique_ptr<qelComponent> component, int maxWidth, int required) {
    auto field = std::make_unique<Field>();
    field->key = key;
    field->type = type;
    field->maxWidth = maxWidth;
    field->required = required;
    field->label.setText(label);
    field->label.setAlignment(0);
    field->component = std::move(component);
    fields.push_back(std::move(field));
    return *fields.back();
}

void qelGeneralInputDialog::addTextField(const qelString& key, const qelString& label, int variant,
                                         const qelString& initialValue, int enabled, int maxWidth, int required) {
    auto text = std::make_unique<qelTextField>();
    text->setDataChangeHandler(this);
    if (!initialValue.isEmpty()) text->setText(initialValue);
    if (!enabled) text->setEnabled(0);
    addField(key, label, variant ? Field::variantTextType : Field::textType, std::move(text), maxWidth, required);
}

void qelGeneralInputDialog::addComboBox(const qelString& key, const qelString& label, const std::vector<Choice>& items,
                                        const qelString& selectedKey, int maxWidth, int required) {
    auto combo = std::make_unique<qelComboBox>();
    combo->setSelectionHandler(this);
    for (const Choice& item : items) combo->addItem(item.second, item.first, 0);
    if (!selectedKey.isEmpty()) combo->selectByKey(selectedKey);
    addField(key, label, Field::comboType, std::move(combo), maxWidth, required);
}

void qelGeneralInputDialog::addCheckBox(const qelString& key, const qelString& caption, int checked, int maxWidth,
                                        int required) {
    auto box = std::make_unique<qelCheckBox>();
    box->setActionHandler(this);
    box->setText(caption);
    if (checked) box->setChecked(1);
    Field& field = addField(key, qelString(), Field::checkType, std::move(box), maxWidth, required);
    field.hasLabelRow = 0;
}

void qelGeneralInputDialog::addNumberField(const qelString& key, const qelString& label, int decimals, double value,
                                           int maxWidth, int required) {
    auto number = std::make_unique<qelMaskedField>();
    number->setDataChangeHandler(this);
    number->setNumeric(decimals);
    number->setText(qelString::fromDouble(value, std::max(0, decimals)));
    addField(key, label, Field::numberType, std::move(number), maxWidth, required);
}

void qelGeneralInputDialog::addTimeField(const qelString& key, const qelString& label, const qelString& value,
                                         int minuteStep, int maxWidth, int required) {
    auto selector = std::make_unique<qelTimeSelector>();
    if (!value.isEmpty()) selector->setTimeText(value);
    if (minuteStep > 1) selector->setMinuteStep(minuteStep);
    addField(key, label, Field::timeType, std::move(selector), maxWidth, required);
}

void qelGeneralInputDialog::addSpinner(const qelString& key, const qelString& label, int minimum, int maximum,
                                       int step, int value, int maxWidth, int required) {
    auto spinner = std::make_unique<qelSpinner>();
    spinner->setDataChangeHandler(this);
    spinner->setRange(minimum, maximum, step);
    spinner->setText(qelString::fromInt(value < minimum ? minimum : (value > maximum ? maximum : value)));
    addField(key, label, Field::rangeSpinnerType, std::move(spinner), maxWidth, required);
}

Field* qelGeneralInputDialog::findField(const qelString& key) const {
    for (const auto& field : fields)
        if (field->key.equalsNoCase(key)) return field.get();
    return nullptr;
}

qelString qelGeneralInputDialog::valueOf(const Field& field) {
    qelComponent* c = field.component.get();
    switch (field.type) {
        case Field::textType:
        case Field::variantTextType: return static_cast<qelTextField*>(c)->getText();
        case Field::comboType: return static_cast<qelComboBox*>(c)->getSelectedKey();
        case Field::maskedType:
        case Field::numberType: return static_cast<qelMaskedField*>(c)->getText();
        case Field::checkType:
            return qelString(static_cast<qelCheckBox*>(c)->isChecked() ? u"true" : u"false");
        case Field::dateType: return static_cast<qelDateSelector*>(c)->getValue();
        case Field::timeType: {
            qelString text;
            return static_cast<qelTimeSelector*>(c)->getTimeText(text);
        }
        case Field::spinnerType:
        case Field::rangeSpinnerType: return static_cast<qelSpinner*>(c)->getText();
        default: return qelString();
    }
}

qelString qelGeneralInputDialog::getValue(const qelString& key) const {
    const Field* field = findField(key);
    return field ? valueOf(*field) : qelString();
}

void qelGeneralInputDialog::setValue(const qelString& key, const qelString& text) {
    Field* field = findField(key);
    if (!field) return;
    qelComponent* c = field->component.get();
    switch (field->type) {
        case Field::textType:
        case Field::variantTextType: static_cast<qelTextField*>(c)->setText(text); break;
        case Field::comboType: static_cast<qelComboBox*>(c)->selectByKey(text); break;
        case Field::maskedType:
        case Field::numberType: static_cast<qelMaskedField*>(c)->setText(text); break;
        case Field::checkType:
            static_cast<qelCheckBox*>(c)->setChecked(text.equalsNoCaseCStr(u"true") || text.equalsNoCaseCStr(u"y") ||
                                                     text.equalsNoCaseCStr(u"yes"));
            break;
        case Field::dateType: static_cast<qelDateSelector*>(c)->setDate(text); break;
        case Field::timeType: static_cast<qelTimeSelector*>(c)->setTimeText(text); break;
        case Field::spinnerType:
        case Field::rangeSpinnerType: static_cast<qelSpinner*>(c)->setText(text); break;
        default: break;
    }
}

void qelGeneralInputDialog::buildForm() {
    layOut(20, 20, 20, 20, {fill, 100, 100}, {});
    qelTablePanel* pane = getContentPane();
    int r = 0;
    for (const auto& field : fields) {
        if (field->hasLabelRow) {
            pane->addRow(30);
            place(field->label, 0, r++, 3);
        }
        pane->addRow(30);
        place(*field->component, 0, r++, 3, 1, field->maxWidth);
    }
    pane->addRow(15);
    pane->addRow(30);
    place(okButton, 1, r + 1);
    place(cancelButton, 2, r + 1);
    setSize(dialogWidth >= 1 ? dialogWidth : 450, (r + 2) * 30 + 100);
    if (qelGeneralInputDialogField* first = findField(firstFocusKey)) first->component->requestFocus();
}

int qelGeneralInputDialog::acceptInput() {
    for (const auto& field : fields) {
        if (!field->required || !valueOf(*field).trim().isEmpty()) continue;
        showErrorMessage(u"Field " + field->label.getText() + u"(" + field->key + u") is required",
                         qelString(u"Missing value"));
        return 0;
    }
    // A number is read whole, or the form stays with the reason.
    double value = 0.0;
    for (const auto& field : fields)
        if (field->type == Field::numberType && !takeTypedAmount(*field->component, valueOf(*field), value)) return 0;
    return 1;
}

Field* qelGeneralInputDialog::fieldOf(const Event* event) const {
    if (!listener) return nullptr;
    for (const auto& field : fields)
        if (field->component->getId() == event->getSourceId()) return field.get();
    return nullptr;
}

void qelGeneralInputDialog::otherAction(ActionEvent* event) {
    if (Field* field = fieldOf(event)) listener->fieldActionPerformed(field);
}

void qelGeneralInputDialog::selectionChanged(SelectionEvent* event) {
    if (Field* field = fieldOf(event)) listener->fieldSelectionChanged(field, event->extraText);
}

void qelGeneralInputDialog::dataChanged(ChangeEvent* event) {
    if (Field* field = fieldOf(event)) listener->fieldDataChanged(field, event->extraText);
}

void qelGeneralInputDialog::mouseEvent(MouseEvent* event) {
    if (Field* field = fieldOf(event)) listener->fieldMouseEvent(field);
}
