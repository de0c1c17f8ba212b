#include "ui/tables/ListEditDialog.h"

#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"

ListEditDialog::ListEditDialog() {
    const struct {
        qelButton& button;
        const char16_t* caption;
        const char16_t* picture;
    } buttons[] = {{addButton, u"Add", u"add.gif"}, {editButton, u"Edit", u"edit.gif"},
                   {deleteButton, u"Delete", u"delete.gif"}};
    for (const auto& b : buttons) {
        b.button.setText(b.caption);
        b.button.setImage(standardButtonImagePath(b.picture), 0);
        b.button.setActionHandler(this);
    }
}

ListEditDialog::~ListEditDialog() = default;

void ListEditDialog::layOutList() {
    cancelButton.setText(u"Close");
    cancelButton.setImage(standardButtonImagePath(u"close.gif"), 0);
    layOut(20, 20, 20, 20, {100, 100, 100, fill, 100}, {fill, 10, 30});
    place(grid, 0, 0, 5);
    place(addButton, 0, 2);
    place(editButton, 1, 2);
    place(deleteButton, 2, 2);
    place(cancelButton, 4, 2);
    grid.setMouseHandler(this);
}

void ListEditDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == addButton.getId()) addItem();
    else if (source == editButton.getId()) editItem();
    else if (source == deleteButton.getId()) deleteItem();
}

void ListEditDialog::mouseEvent(MouseEvent* event) {
    if (event->getSourceId() == grid.getId() && event->button == 2) editItem();
}
