#pragma once
// The program's own pictures ("ok.gif", "cancel.gif" ...), built into the
// program and written into the images folder where they are missing.

#include <vector>

#include "foundation/qelString.h"

// Writes every built-in picture that the folder lacks (creating the folder
// when needed); pictures already there are left alone. Answers the number
// written, or -1 when the folder could not be made or a file not written.
int installProgramImages(const qelString& imagesFolder);
// The file names of the built-in pictures.
std::vector<qelString> programImageNames();
