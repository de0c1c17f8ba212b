#pragma once
// UPC-A, drawn straight from its digits, and UPC-E, encoded as a bar string
// through its zero-suppressed UPC-A form.

#include <string>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelDrawable;

// Draws a UPC-A symbol with 13 quiet-zone modules at each end, guard bars
// down to bottom and digit bars 6 shorter. Eleven digits (a shorter text
// padded with "0") get their check digit; a twelfth must be that check
// digit. 0, nothing drawn, for an empty text or one refused.
int drawUpcABars(qelDrawable* drawable, int x, int y, int bottom, const char* text, qelRect& used);
// Check digit of up to eleven digits: weight 3 on the 1st, 3rd ... from the left.
char upcACheckDigit(const std::string& digits);

int encodeUpcE(const char* text, qelString& barString);
// The eleven-digit UPC-A form of a UPC-E number of 6, 7 or 8 characters;
// empty when it is not one.
std::string upcEToUpcA(const std::string& text);
// The eight-character UPC-E form (number system, six digits, check digit) of
// eleven UPC-A digits; empty when they cannot be zero-suppressed.
std::string upcAToUpcE(const std::string& upcA);
// Mode 0: the check digit with weight 3 on the rightmost digit, then 1, 3 ...
char eanCheckDigit(const std::string& digits, int mode);
