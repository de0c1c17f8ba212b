#pragma once
// Hands the stored printer settings to the application object's page set-up
// operations (getReportPrinterSetup and its siblings). Called at start-up.

#include "foundation/qelServices.h"
#include "print/PrinterRecord.h"

void installPrintServices();
// The page set-up form of a stored printer record.
qelPrinterSetup toPrinterSetup(const PrinterRecord& record);
