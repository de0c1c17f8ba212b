#pragma once
// One short named list of the shared GenericType table (job titles, customer
// terms): entries added, edited and deleted for good, each written at once.

#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelStandardDialog.h"

class GenericTypesDialog : public qelStandardDialog, public qelMouseHandler {
public:
    GenericTypesDialog(const qelString& listName, const qelString& title, const qelString& caption);
    ~GenericTypesDialog() override;

    // A double click on an entry edits it.
    void mouseEvent(MouseEvent* event) override;

    qelGridMemory grid;
    qelButton addButton, editButton, deleteButton;

protected:
    void buildForm() override;
    void otherAction(ActionEvent* event) override;

private:
    void load();
    void addEntry();
    void editEntry();
    void deleteEntry();

    qelString listName, caption;
};
