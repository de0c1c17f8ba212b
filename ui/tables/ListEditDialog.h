#pragma once
// A list edited one row at a time: the grid over Add, Edit, Delete and
// Close; a double click on a row edits it. A screen gives the columns, the
// rows and the three operations.

#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelStandardDialog.h"

class ListEditDialog : public qelStandardDialog, public qelMouseHandler {
public:
    ListEditDialog();
    ~ListEditDialog() override;

    void mouseEvent(MouseEvent* event) override;

    qelGridMemory grid;
    qelButton addButton, editButton, deleteButton;

protected:
    // The grid over the row of buttons, Close at the right.
    void layOutList();
    void otherAction(ActionEvent* event) override;
    virtual void addItem() = 0;
    virtual void editItem() = 0;
    virtual void deleteItem() = 0;
};
