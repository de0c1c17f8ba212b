#include "ui/widgets/qelPictureZoomDialog.h"

qelPictureZoomDialog::qelPictureZoomDialog() = default;

qelPictureZoomDialog::~qelPictureZoomDialog() = default;

void qelPictureZoomDialog::buildForm() {
    setSize(400, 500);
    doneButton.setText(qelString(u"Done"));
    doneButton.setImage(standardButtonImagePath(qelString(u"ok.gif")), 0);
    doneButton.setActionHandler(this);
    layOut(20, 10, 20, 10, {fill, 100}, {fill, 15, 30});
    place(picture, 0, 0, 2);
    place(doneButton, 1, 2);
}

void qelPictureZoomDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == doneButton.getId()) acceptPressed();
}
