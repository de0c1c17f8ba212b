#pragma once
// The dated notes of one customer, newest first: added, edited, deleted
// and printed one at a time. A new note is signed with the employee logged
// in; an edited one keeps its author.

#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelStandardDialog.h"

class CustomerNotesDialog : public qelStandardDialog {
public:
    explicit CustomerNotesDialog(const qelString& customerId);
    ~CustomerNotesDialog() override;

    qelGridDatabase grid;
    qelButton addButton, editButton, deleteButton, printButton;

protected:
    void buildForm() override;
    void otherAction(ActionEvent* event) override;

private:
    void openList();
    // False after telling the user, when the customer is not stored.
    bool requireCustomer();
    // The key of the selected note; false after telling the user.
    bool selectedNote(const char16_t* purpose, qelString& key);
    void addNote();
    void editNote();
    void deleteNote();
    void printNote();

    int customerFound = 0;
    qelString customerId;
    qelString customerName;
};
