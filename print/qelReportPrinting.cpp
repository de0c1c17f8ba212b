/*
 * Opens the report printer from its stored set-up, measures the drawing area and starts the job,
 * leaving the pages to the caller.
 */
#include "print/qelReportPrinting.h"

#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"

bool startReportDocument(qelPrinter& printer, qelRect& pageRect) {
    qelPrinterSetup setup;
    getApplication().getReportPrinterSetup(setup);
    int copies = 1;
    if (!printer.open(setup.printerName, copies)) return false;
    // Margins go in as whole percents: 7.5 counts as 7.
    printer.getPageRect(pageRect, static_cast<int>(setup.marginLeft), static_cast<int>(setup.marginTop),
                        static_cast<int>(setup.marginRight), static_cast<int>(setup.marginBottom));
    return printer.startDocument();
}
