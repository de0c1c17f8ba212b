#pragma once
// The keyed hash under which a bearer number (a gift certificate's number)
// is stored and found: HMAC-SHA-256 of the number's UTF-8 bytes, keyed from
// the program's cipher key, written as 64 lower-case hex digits.

#include "foundation/qelString.h"

class KeyedLookupHash {
public:
    // The hash of the text as given; an empty text gives an empty hash.
    static qelString of(const qelString& text);
    // The last four characters of a number (at most half of a short one), the
    // form in which it is stored and shown.
    static qelString lastFour(const qelString& number);
};
