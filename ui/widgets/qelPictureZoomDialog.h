#pragma once
// Shows a picture large, with a single "Done" button.

#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelPicture.h"
#include "ui/widgets/qelStandardDialog.h"

class qelPictureZoomDialog : public qelStandardDialog {
public:
    qelPictureZoomDialog();
    ~qelPictureZoomDialog() override;
    void actionPerformed(ActionEvent* event) override;

    qelPicture picture;
    qelButton doneButton;

protected:
    void buildForm() override;
};
