#include "app/shell/GridSelection.h"

#include "foundation/qelApplication.h"
#include "ui/core/qelDrawable.h"
#include "ui/tables/qelGrid.h"
#include "ui/widgets/qelButton.h"

void addPickerColumn(qelGrid& grid, const qelString& column, const qelString& caption, int width, int type) {
    grid.addColumn(column, caption, width, qelAlignCenter, 0, type);
}

qelString pickerImagePath(const char16_t* file) {
    return getApplication().getImagesFolder() + getPathSeparator() + file;
}

void setUpPickerButton(qelButton& button, const char16_t* caption, const char16_t* picture, qelActionHandler* handler) {
    button.setText(caption);
    button.setImage(pickerImagePath(picture));
    button.setActionHandler(handler);
}
