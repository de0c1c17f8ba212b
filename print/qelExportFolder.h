#pragma once
// The folder a report is exported to, chosen in the program's Browse dialog
// in folder mode over the owner's window.

#include "foundation/qelString.h"

class qelComponent;

// 1 with the chosen folder, 0 when cancelled or nothing was chosen.
int askExportFolder(qelComponent* owner, qelString& folder);
