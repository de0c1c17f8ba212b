#pragma once
// Code 93 with its optional two check characters; bytes outside the 43
// characters of the set are written as shift pairs (full ASCII).

#include "foundation/qelString.h"

int encodeCode93(const char* text, qelString& barString, int withCheck);
