#pragma once
// Quantities as the product screens show and read them. Stock, receipts and
// order lines hold fractions (to the hundredth), so a quantity is shown with
// up to two decimals and no trailing zeros ("2.5", "3") and read strictly.

#include "foundation/qelString.h"

qelString formatQuantity(double quantity);
// True with the number, rounded to the hundredth, when the text (blanks
// around it ignored) is a decimal number: an optional sign, digits and at
// most one point, within what an amount keeps. Anything else ("", "abc",
// "2.5x", twenty nines) leaves quantity as it was.
bool readQuantity(const qelString& text, double& quantity);
