#pragma once
// Reads a drawable's background and text colours and sets both back when it
// goes out of scope, so that a primitive leaves them as it found them.

#include "ui/core/qelDrawable.h"

class qelColorKeeper {
public:
    explicit qelColorKeeper(qelDrawable& drawable)
        : target(drawable), background(drawable.getBackgroundColor()), text(drawable.getTextColor()) {}
    ~qelColorKeeper() {
        target.setBackgroundColor(background);
        target.setTextColor(text);
    }
    qelColorKeeper(const qelColorKeeper&) = delete;
    qelColorKeeper& operator=(const qelColorKeeper&) = delete;

private:
    qelDrawable& target;
    qelColor background;
    qelColor text;
};
