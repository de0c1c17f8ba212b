#pragma once
// Plessey: hexadecimal digits followed by their eight-bit CRC.

#include "foundation/qelString.h"

int encodePlessey(const char* text, qelString& barString);
