/*
 * Gives qelDrawable a concrete-looking name to derive from, adding no behaviour.
 */
#pragma once
// The screen drawable.

#include "ui/core/qelDrawable.h"

class qelGraphics : public qelDrawable {
public:
    qelGraphics() = default;
    ~qelGraphics() override = default;
};
