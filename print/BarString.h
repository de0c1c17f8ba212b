#pragma once
// Bar strings: a linear symbol written as element widths. Character 0 is the
// leading space and is never drawn; characters 1, 2, 3 ... alternate bar and
// space, starting with a bar. "0" to "9" are widths in modules; the letters
// "a" to "z" and "A" to "Z" are the widths 1 to 26 of a guard element, which
// a drawer may draw longer than the other bars.

#include <string>
#include <string_view>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelDrawable;

// An encoder of a bar-string symbology: 1 with the bar string set, 0 when it
// refuses the text (a null text too), the bar string then left unchanged.
using BarStringEncoder = int (*)(const char* text, qelString& barString, int withCheck);

namespace barString {

// The width of one element character; 0 for anything else.
int elementWidth(char16_t c);
bool isGuard(char16_t c);
// Modules of the whole symbol (the leading space not counted).
int moduleCount(std::u16string_view bars);
// The guard letter of a width from 1 to 26.
char guardLetter(int width);
// Appends the width digits, the ones that land on bars (odd places of the
// bar string) written as guard letters.
void appendGuardBars(std::string& bars, std::string_view widths);
// The modulo 10 check digit with weight 3 on the rightmost digit, then 1, 3 ...
int mod10CheckDigit(std::string_view digits);
bool allDigits(std::string_view text);
// A number of `length` digits followed by its mod10CheckDigit. A shorter text
// is padded on the right with "0" when pad is set, else refused; a character
// after the first `length` must be the check digit, and what follows it is
// ignored. Empty when refused.
std::string numberWithCheck(const char* text, std::size_t length, bool pad);
// Hands a finished bar string to the caller's out parameter.
int deliver(const std::string& bars, qelString& barString);

// Draws the elements from character 1 on, one-pixel vertical lines per module
// from y down to bottom, bars black and spaces white. With tallShort, digit
// elements reach only three quarters of the way down. used receives x, y,
// width modules + 1, height bottom - y + 1.
void drawBars(qelDrawable* drawable, int x, int y, int bottom, std::u16string_view bars, bool tallShort,
              qelRect& used);

}  // namespace barString

// Draws the bar string that the encoder makes for the text; 0 (nothing drawn,
// used width 0) when the encoder refuses it.
int drawBarString(qelDrawable* drawable, int x, int y, int bottom, const char* text, BarStringEncoder encoder,
                  int withCheck, qelRect& used);
// The UPC-E drawer: guard bars reach the bottom, digit bars three quarters of it.
int drawTallShortBarString(qelDrawable* drawable, int x, int y, int bottom, const char* text, qelRect& used);
