/*
 * Passes the request for a print destination to the installed chooser, or to the print dialog
 * while none is set.
 */
#include "print/qelPrintDestination.h"

#include "print/qelPrintDialog.h"

namespace {

qelPrintChooser& installedChooser() {
    static qelPrintChooser chooser;
    return chooser;
}

}  // namespace

int choosePrintDestination(qelPrintDestination& destination) {
    if (installedChooser()) return installedChooser()(destination);
    return qelPrintDialog::ask(destination);
}

// An empty function brings the print dialog back.
void setPrintChooser(qelPrintChooser chooser) { installedChooser() = std::move(chooser); }
