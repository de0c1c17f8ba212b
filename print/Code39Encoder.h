#pragma once
// Code 39 with its optional modulo 43 check character.

#include "foundation/qelString.h"

int encodeCode39(const char* text, qelString& barString, int withCheck);
