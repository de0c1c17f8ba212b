#pragma once
// The forms of the collected-tax and tender rows: labelled text fields, a
// Save and a Cancel button and the saved flag. Refusals are titled
// "Missing entry".

#include <vector>

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"

class JournalEntryForm : public qelDialog {
public:
    ~JournalEntryForm() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { save(); }
    void cancelPressed() override { cancel(); }
    void actionPerformed(ActionEvent* event) override;

    void save();
    void cancel();

    int savedFlag = 0;
    qelButton saveButton, cancelButton;

protected:
    JournalEntryForm(const char16_t* title, int width, int height);
    // Places the rows: a label in column 0 and its input from column 1.
    void placeRows(std::vector<qelLabel*> labels, std::vector<qelComponent*> inputs, std::vector<int> spans,
                   int rowHeight);
    virtual void buildForm() = 0;
    // The refusal, or empty when the values are taken.
    virtual qelString checkInputs() = 0;
    virtual void copyInputs() = 0;

private:
    const char16_t* title;
    int width, height;
};

// A typed amount as read whole (empty is 0); 0 for one that is refused.
double enteredAmount(const qelString& text);
// Why the typed amount is refused; empty when it is read.
qelString refusedAmount(const qelString& text);
