#pragma once
// Small helpers of the checks that saves make before they write.

#include "foundation/qelString.h"

// A refused check: the message for the caller, and false.
inline bool refuse(qelString& message, const qelString& text) {
    message = text;
    return false;
}

// A protected text is stored enciphered, which is longer than the text: false
// with a message naming the field when the cipher text would not fit.
bool secretFits(const char16_t* field, const qelString& plain, int width, qelString& message);

// The business day of the fuel and store journals: trimmed in place, then
// eight digits forming a real date.
bool checkEntryDate(qelString& entryDate, qelString& message);
