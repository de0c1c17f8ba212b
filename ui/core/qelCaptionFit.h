#pragma once
// A caption drawn whole in its box, as the touch screens' buttons need: on
// one line when it fits, else wrapped at its blanks, else in a smaller font
// until it fits (or the smallest size is reached).

#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelDrawable;

// The smallest point size a caption is shrunk to.
constexpr int smallestCaptionSize = 6;

// The point size, at most the drawable's current one, at which the caption
// fits the box on one line or wrapped at its blanks.
int fittingCaptionSize(qelDrawable& g, const qelString& caption, const qelRect& box);
// Draws the caption centred in the box at that size; the drawable's font
// comes back as it was.
void drawFittedCaption(qelDrawable& g, const qelString& caption, const qelRect& box);
