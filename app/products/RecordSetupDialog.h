#pragma once
// The frame of the set-up dialogs of one table (categories, departments):
// Edit, Delete, Save, Save and Close, Select and Close, the editing and
// picking options, and the key and name of the record saved with closing or
// picked, which the caller reads after the modal call.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class qelTablePanel;

class RecordSetupDialog : public qelDialog {
public:
    RecordSetupDialog(int allowEdit, int picking);
    ~RecordSetupDialog() override;

    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    // close 1: Save and Close (or Save without the editing option); 0: Save,
    // then the form is emptied for the next entry.
    virtual void save(int close) = 0;
    int getResult() const { return result; }

    qelButton editButton, saveButton, saveCloseButton, closeButton, selectButton, deleteButton;
    qelString savedId;
    qelString savedName;

protected:
    // Title, size, centring and result 0; the buttons; the pane's insets and
    // columns; with the editing option the row of Edit and Delete.
    void beginLayout(const char16_t* title, const char16_t* editCaption);
    // The button row after the form; the dialog's height follows from it.
    void endLayout();
    // The record saved or picked: remembered, result 1, closed.
    void finishWith(const qelString& key, const qelString& name);
    // After a save: closed with the record (close set), or the form emptied
    // for the next entry with the focus in its first field.
    void afterSave(int close, qelComponent& firstField);
    virtual void emptyForm() = 0;

    virtual void editRecord() = 0;
    virtual void deleteRecord() = 0;
    // The key and name of the record on the form (an empty key: none stored).
    virtual qelString recordKey() const = 0;
    virtual qelString recordName() const = 0;
    virtual void otherAction(ActionEvent*) {}

    int allowEdit;
    int picking;
    int result = 0;

private:
    void select();
};
