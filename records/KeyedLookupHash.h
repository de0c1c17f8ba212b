#pragma once
// The keyed hash under which a bearer number (a gift certificate's number)
// is stored and found: HMAC-SHA-256 of the number's UTF-8 bytes, keyed from
// the program's cipher key, written as 64 lower-case hex digits.
//
// A database whose hashes were made under the built-in key and that was then
// given a key of its own keeps them in the layered form: the hash under the
// built-in key, hashed again under the database's key. The form is the
// database's and is set when it is opened.

#include "foundation/qelString.h"

struct qelCipherKey;

class KeyedLookupHash {
public:
    // The hash of the text as given; an empty text gives an empty hash.
    static qelString of(const qelString& text);
    // A hash of the direct form made under the built-in key, in the layered
    // form under the key given.
    static qelString layered(const qelString& builtInHash, const qelCipherKey& key);
    static void setLayered(bool layeredForm);
    static bool isLayered();
    // The last four characters of a number (half of one of four or fewer),
    // the form in which it is stored and shown.
    static qelString lastFour(const qelString& number);
};
