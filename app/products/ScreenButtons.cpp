/*
 * Gives each listed button its caption, optional picture and handler; a null picture leaves the
 * button's image untouched.
 */
#include "app/products/ScreenButtons.h"

#include "ui/widgets/qelButton.h"

void setUpButtons(qelActionHandler* handler, std::initializer_list<ScreenButton> buttons) {
    for (const ScreenButton& b : buttons) {
        b.button->setText(b.caption);
        if (b.picture) b.button->setImage(standardButtonImagePath(b.picture), 0);
        b.button->setActionHandler(handler);
    }
}
