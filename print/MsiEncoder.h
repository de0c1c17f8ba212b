#pragma once
// MSI with its optional modulo 10 check digit; digits only.

#include "foundation/qelString.h"

int encodeMsi(const char* text, qelString& barString, int withCheck);
