/*
 * Turns a bare picture file name into its image path and wires caption, picture and handler.
 */
#include "app/setup/SetupButtons.h"

#include "ui/widgets/qelButton.h"

void setUpButton(qelButton& button, const qelString& caption, const char16_t* picture, qelActionHandler* handler) {
    button.setText(caption);
    button.setImage(standardButtonImagePath(picture), 0);
    button.setActionHandler(handler);
}
