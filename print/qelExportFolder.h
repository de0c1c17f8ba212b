#pragma once
// The folder a report is exported to, asked for over the owner's window.

#include "foundation/qelString.h"

class qelComponent;

// 1 with the chosen folder, 0 when cancelled or nothing was given.
int askExportFolder(qelComponent* owner, qelString& folder);
