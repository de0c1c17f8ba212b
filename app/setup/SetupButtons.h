#pragma once
// The buttons of the set-up screens: a caption, a picture of the images
// folder and the screen as the handler.

#include "foundation/qelString.h"

class qelActionHandler;
class qelButton;

void setUpButton(qelButton& button, const qelString& caption, const char16_t* picture, qelActionHandler* handler);
