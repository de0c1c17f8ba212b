#pragma once
// Message boxes of the shell's own operations, through the installed message
// services (the program's boxes; the log when none are installed).

#include "foundation/qelString.h"

class qelComponent;

// style is a qelMessageStyle; answers as the boxes do.
int showShellMessage(qelComponent* owner, const qelString& text, const qelString& title, int style);
