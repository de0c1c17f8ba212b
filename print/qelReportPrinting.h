#pragma once
// The steps every report printout starts with: the report printer's page
// set-up, the printer opened by its name (the print dialog when it has none
// or an unknown one), the page rectangle after the set-up's margins and the
// job started.

#include "foundation/qelRect.h"
#include "print/qelPrinter.h"

// False, quietly, when the printer cannot be opened or the job cannot start.
bool startReportDocument(qelPrinter& printer, qelRect& pageRect);
