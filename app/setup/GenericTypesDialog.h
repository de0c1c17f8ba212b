#pragma once
// One short named list of the shared GenericType table (job titles, customer
// terms): entries added, edited and deleted for good, each written at once.

#include "ui/tables/ListEditDialog.h"

class GenericTypesDialog : public ListEditDialog {
public:
    GenericTypesDialog(const qelString& listName, const qelString& title, const qelString& caption);
    ~GenericTypesDialog() override;

protected:
    void buildForm() override;
    void addItem() override;
    void editItem() override;
    void deleteItem() override;

private:
    void load();

    qelString listName, caption;
};
