#pragma once
// What a payment row may keep of a card: its brand and its last four digits.

#include "foundation/qelString.h"

class CardNumber {
public:
    // The digits of a text, blanks and dashes skipped; empty when any other
    // character occurs.
    static qelString digitsOf(const qelString& text);
    // Whether a reference reads as a payment card number: 13 to 19 digits
    // that pass the Luhn check.
    static bool looksLikeCard(const qelString& reference);
    // The last four digits of a card number (all of them when fewer).
    static qelString lastFour(const qelString& reference);
    // The brand that the number's first digits name, empty when unknown.
    static qelString brandOf(const qelString& reference);
};
