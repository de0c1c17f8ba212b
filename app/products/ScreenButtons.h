#pragma once
// The captions, pictures and handler of a screen's buttons, set in one go.

#include <initializer_list>

class qelActionHandler;
class qelButton;

struct ScreenButton {
    qelButton* button;
    const char16_t* caption;
    // A file of the images folder, or null for none.
    const char16_t* picture;
};

void setUpButtons(qelActionHandler* handler, std::initializer_list<ScreenButton> buttons);
