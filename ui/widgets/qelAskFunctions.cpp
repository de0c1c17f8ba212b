#include "ui/widgets/qelAskFunctions.h"

#include "foundation/qelAmountText.h"
#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "ui/core/qelFrame.h"
#include "ui/widgets/qelCalendarDialog.h"
#include "ui/widgets/qelDiscountInputDialog.h"
#include "ui/widgets/qelGetColorDialog.h"
#include "ui/widgets/qelGetDateRangeDialog.h"
#include "ui/widgets/qelGetDateTimeDialog.h"
#include "ui/widgets/qelGetDriveDialog.h"
#include "ui/widgets/qelGetFontDialog.h"
#include "ui/widgets/qelGetMaskedInputDialog.h"
#include "ui/widgets/qelGetNoteDialog.h"
#include "ui/widgets/qelGetNumberDialog.h"
#include "ui/widgets/qelGetStringDialog.h"
#include "ui/widgets/qelGetTimeDialog.h"
#include "ui/widgets/qelListDialog.h"
#include "ui/widgets/qelMessageBox.h"
#include "ui/widgets/qelMonthlyCalendarDialog.h"
#include "ui/widgets/qelMultipleInputDialog.h"
#include "ui/widgets/qelPickNumberDialog.h"
#include "ui/widgets/qelPictureZoomDialog.h"

namespace {

qelComponent* ownerOrMain(qelComponent* parent) {
    if (parent) return parent;
    return getApplication().getMainWindow();
}

// Titles the dialog, runs it over the owner and answers its result flag.
int run(qelStandardDialog& dialog, qelComponent* owner, const qelString& title) {
    dialog.setTitle(title);
    if (!owner) return 0;
    dialog.showModal(owner);
    return dialog.result;
}

int questionStyle(int buttons) {
    switch (buttons) {
        case 6: return qelMessageQuestionYesNoCancel;
        case 7: return qelMessageQuestionOkCancel;
        default: return qelMessageQuestionYesNo;
    }
}

// The multiple-value questions: one field per (label, value) pair.
struct ValueField {
    const qelString& label;
    qelString& value;
    int span;
};

int askValues(qelComponent* parent, std::initializer_list<ValueField> values, const qelString& title, int width) {
    qelMultipleInputDialog dialog(width);
    for (const ValueField& v : values) dialog.addField(v.label, v.value, 0, v.span);
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    int i = 0;
    for (const ValueField& v : values) v.value = dialog.getValue(i++);
    return 1;
}

}  // namespace

void showInfoMessage(qelComponent* parent, const qelString& text, const qelString& title) {
    qelMessageBox::show(parent, text, title, qelMessageInformation);
}

void showWarningMessage(qelComponent* parent, const qelString& text, const qelString& title) {
    qelMessageBox::show(parent, text, title, qelMessageWarning);
}

void showErrorMessage(qelComponent* parent, const qelString& text, const qelString& title) {
    qelMessageBox::show(parent, text, title, qelMessageError);
}

int askQuestion(qelComponent* parent, const qelString& text, const qelString& title, int buttons) {
    return qelMessageBox::show(parent, text, title, questionStyle(buttons));
}

bool confirmDiscardChanges(qelComponent* parent, std::initializer_list<qelString> namingTexts) {
    bool named = false;
    for (qelString text : namingTexts) named = named || !text.trim().isEmpty();
    return confirmDiscardChanges(parent, named);
}

bool confirmDiscardChanges(qelComponent* parent, bool changed) {
    if (!changed) return true;
    return askQuestion(parent, u"Any changes you have made will be discarded if you continue, discard changes?",
                       u"Discard Changes?", 5) == 1;
}

int askString(qelComponent* parent, const qelString& prompt, qelString& value, const int& passwordFlag,
              const qelString& title, int fieldSpan, int dialogWidth) {
    qelGetStringDialog dialog(dialogWidth);
    dialog.prompt = prompt;
    dialog.field.setText(value);
    if (passwordFlag) dialog.field.setPasswordMode();
    dialog.fieldSpan = fieldSpan;
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    value = dialog.field.getText();
    return 1;
}

int askNote(qelComponent* parent, const qelString& prompt, qelString& text, const qelString& title) {
    qelGetNoteDialog dialog;
    dialog.prompt = prompt;
    dialog.text = text;
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    text = dialog.text;
    return 1;
}

int askMaskedString(qelComponent* parent, const qelString& prompt, qelString& value, const qelString& mask,
                    const qelString& title) {
    qelGetMaskedInputDialog dialog;
    dialog.prompt = prompt;
    if (!mask.isEmpty()) dialog.field.setMask(mask);
    dialog.field.setText(value);
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    value = dialog.field.getText();
    return 1;
}

int askNumber(qelComponent* parent, double minValue, double maxValue, int decimals, const qelString& prompt,
              qelString& value, const qelString& title) {
    qelGetNumberDialog dialog;
    dialog.setRange(minValue, maxValue, decimals);
    dialog.prompt = prompt;
    dialog.field.setText(value);
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    value = dialog.field.getText();
    return 1;
}

int askDiscount(qelComponent* parent, double, qelString& value, int& fixedAmount, const qelString& title) {
    qelDiscountInputDialog dialog;
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    value = dialog.valueField.getText();
    fixedAmount = dialog.fixedAmountBox.isChecked() ? 1 : 0;
    return 1;
}

int pickNumber(qelComponent* parent, int min, int max, int& value, const qelString& title,
               const qelString& captionPrefix) {
    if (min > max) return 0;
    qelPickNumberDialog dialog(min, max, title, captionPrefix);
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    if (dialog.selected < min || dialog.selected > max) return 0;
    value = dialog.selected;
    return 1;
}

int askDrive(qelComponent* parent, qelString& drive, const qelString& title) {
    qelGetDriveDialog dialog;
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    drive = dialog.drive;
    return 1;
}

int askListItem(qelComponent* parent, const std::vector<qelString>& items, qelString& selected,
                const qelString& title) {
    qelListDialog dialog;
    dialog.items = items;
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    selected = dialog.getSelectedText();
    return 1;
}

int askColor(qelComponent* parent, qelColor& colour) {
    qelGetColorDialog dialog;
    if (!run(dialog, parent, qelString(u"Color Selector"))) return 0;
    colour = dialog.colour;
    return 1;
}

int askFont(qelComponent* parent, qelString& fontName, double& size, int& bold, int& italic, int& underline) {
    qelGetFontDialog dialog;
    dialog.fontName = fontName;
    dialog.size = static_cast<int>(size);
    dialog.bold = bold;
    dialog.italic = italic;
    dialog.underline = underline;
    if (!run(dialog, parent, qelString())) return 0;
    fontName = dialog.fontName;
    size = dialog.size;
    bold = dialog.bold;
    italic = dialog.italic;
    underline = dialog.underline;
    return 1;
}

int askDate(qelComponent* parent, qelString& dateText, int& day, int& month, int& year, const qelString& title) {
    qelCalendarDialog dialog;
    dialog.setTitle(title);
    return dialog.selectDate(ownerOrMain(parent), dateText, day, month, year);
}

int askYearMonth(qelComponent* parent, qelString& text, int& month, int& year, const qelString& title) {
    qelMonthlyCalendarDialog dialog;
    dialog.setTitle(title);
    return dialog.selectYearMonth(ownerOrMain(parent), text, month, year);
}

int askDateTime(qelComponent* parent, const qelString& prompt, qelString& date, qelString& time,
                const qelString& title) {
    qelGetDateTimeDialog dialog;
    dialog.prompt = prompt;
    dialog.title = title;
    dialog.setDateTime(date, time);
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    dialog.field.getValue(date, time);
    return 1;
}

int askTime(qelComponent* parent, const qelString& prompt, qelString& time, const qelString& title) {
    qelGetTimeDialog dialog;
    dialog.prompt = prompt;
    dialog.title = title;
    if (time.length() == 4) dialog.selector.setTimeText(time);
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    dialog.selector.getTimeText(time);
    return 1;
}

int askDateRange(qelComponent* parent, qelString& startDate, qelString& endDate, const qelString& title) {
    qelGetDateRangeDialog dialog;
    dialog.setRange(startDate, endDate);
    if (!run(dialog, ownerOrMain(parent), title)) return 0;
    startDate = dialog.startDate;
    endDate = dialog.endDate;
    return 1;
}

int askTwoValues(qelComponent* parent, const qelString& label1, qelString& value1, const qelString& label2,
                 qelString& value2, const qelString& title, int span1, int span2, int dialogWidth) {
    return askValues(parent, {{label1, value1, span1}, {label2, value2, span2}}, title, dialogWidth);
}

int askThreeValues(qelComponent* parent, const qelString& label1, qelString& value1, const qelString& label2,
                   qelString& value2, const qelString& label3, qelString& value3, const qelString& title, int span1,
                   int span2, int span3, int dialogWidth) {
    return askValues(parent, {{label1, value1, span1}, {label2, value2, span2}, {label3, value3, span3}}, title,
                     dialogWidth);
}

int askFourValues(qelComponent* parent, const qelString& label1, qelString& value1, const qelString& label2,
                  qelString& value2, const qelString& label3, qelString& value3, const qelString& label4,
                  qelString& value4, const qelString& title, int span1, int span2, int span3, int span4,
                  int dialogWidth) {
    return askValues(parent,
                     {{label1, value1, span1}, {label2, value2, span2}, {label3, value3, span3}, {label4, value4, span4}},
                     title, dialogWidth);
}

int showPictureZoom(qelComponent* parent, const qelString& imagePath, const qelString& title) {
    qelPictureZoomDialog dialog;
    dialog.picture.setImageFile(imagePath, 1);
    return run(dialog, ownerOrMain(parent), title);
}

bool takeTypedAmount(qelComponent& field, const qelString& typed, double& value) {
    qelString reason;
    if (qelAmountText::readTyped(typed, value, reason)) return true;
    showWarningMessage(&field, reason, u"Invalid number");
    field.requestFocus();
    return false;
}
