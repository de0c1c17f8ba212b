#include "app/payments/JournalEntryForm.h"

#include "app/shell/GridSelection.h"
#include "foundation/qelAmountText.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

double enteredAmount(const qelString& text) { return qelAmountText::typedValue(text); }

qelString refusedAmount(const qelString& text) {
    double amount = 0.0;
    qelString refused;
    return qelAmountText::readTyped(text, amount, refused) ? qelString() : refused;
}

JournalEntryForm::JournalEntryForm(const char16_t* t, int w, int h) : title(t), width(w), height(h) {}

JournalEntryForm::~JournalEntryForm() = default;

void JournalEntryForm::windowOpening(WindowEvent*) {
    setTitle(title);
    setSize(width, height);
    setCentered(1);
    savedFlag = 0;
    setUpButton(saveButton, u"Save", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    buildForm();
}

void JournalEntryForm::placeRows(std::vector<qelLabel*> labels, std::vector<qelComponent*> inputs,
                                 std::vector<int> spans, int rowHeight) {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {fill, 120, 120}) pane->addColumn(c);
    for (size_t r = 0; r < labels.size(); ++r) {
        pane->addRow(rowHeight);
        pane->add(labels[r], 0, static_cast<int>(r));
        pane->add(inputs[r], 1, static_cast<int>(r), spans[r]);
    }
    pane->addRow(15);
    pane->addRow(30);
    const int buttons = static_cast<int>(labels.size()) + 1;
    pane->add(&saveButton, 1, buttons);
    pane->add(&cancelButton, 2, buttons);
}

void JournalEntryForm::save() {
    const qelString refusal = checkInputs();
    if (!refusal.isEmpty()) {
        showErrorMessage(refusal, u"Missing entry");
        return;
    }
    copyInputs();
    savedFlag = 1;
    closeWindow();
}

void JournalEntryForm::cancel() {
    savedFlag = 0;
    closeWindow();
}

void JournalEntryForm::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == saveButton.getId()) save();
    else if (event->getSourceId() == cancelButton.getId()) cancel();
}
