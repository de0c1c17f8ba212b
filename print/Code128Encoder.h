#pragma once
// Code 128: the automatic encoder switches between the code sets A, B and C
// inside the symbol; the other two keep to set B or set C.

#include <vector>

#include "foundation/qelString.h"

enum class Code128Set { A, B, C, undecided };

// The set that the bytes from text on ask for: A at the first control byte,
// B at the first lower-case byte (0x60 to 0x7F), undecided when neither comes.
Code128Set chooseCode128Set(const char* text);
// The values of the automatic encoder's symbol, start to stop; empty when the
// text is refused.
std::vector<int> buildCode128Values(const char* text);

int encodeCode128(const char* text, qelString& barString);
int encodeCode128B(const char* text, qelString& barString);
int encodeCode128C(const char* text, qelString& barString);
