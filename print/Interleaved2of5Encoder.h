#pragma once
// Interleaved 2 of 5 with its optional modulo 10 check digit; an odd count of
// digits gets a leading "0".

#include "foundation/qelString.h"

int encodeInterleaved2of5(const char* text, qelString& barString, int withCheck);
