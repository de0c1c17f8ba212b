#include "print/qelPrintDestination.h"

#include "foundation/qelApplication.h"
#include "foundation/qelOutputFile.h"
#include "foundation/qelServices.h"
#include "print/qelPrintDialog.h"
#include "print/win32/Win32Printer.h"
#include "ui/core/qelFrame.h"

namespace {

qelPrintChooser& installedChooser() {
    static qelPrintChooser chooser;
    return chooser;
}

void tellFileWritten(const qelString& path) {
    const auto& box = messageServices().messageBox;
    const qelString text = u"The printout was written to " + path;
    if (box) box(qelPrintDialog::askingWindow(), text, qelString(u"Print"), qelMessageInformation);
    else getApplication().appendLog(text);
}

}  // namespace

int choosePrintDestination(qelPrintDestination& destination) {
    if (installedChooser()) return installedChooser()(destination);
    return qelPrintDialog::ask(destination);
}

void setPrintChooser(qelPrintChooser chooser) { installedChooser() = std::move(chooser); }

std::unique_ptr<Win32Printer> openPrintDestination(const qelPrintDestination& destination,
                                                   const qelPaperSize& paper) {
    if (!destination.fileName.isEmpty()) {
        if (!destination.replaceAsked && !qelOutputFile::confirm(qelPrintDialog::askingWindow(), destination.fileName))
            return nullptr;
        std::unique_ptr<Win32Printer> printer =
            Win32Printer::openFile(destination.fileName, destination.fileMargins, paper);
        if (printer && destination.tellWhereWritten) printer->setWrittenNotice(tellFileWritten);
        return printer;
    }
    return Win32Printer::openNamed(destination.printerName, paper);
}

std::unique_ptr<Win32Printer> acquirePrinter(const qelString& printerName, int& copies, const qelPaperSize& paper) {
    copies = 1;
    std::unique_ptr<Win32Printer> printer = Win32Printer::openNamed(printerName, paper);
    if (printer) return printer;
    qelPrintDestination chosen;
    if (!choosePrintDestination(chosen)) return nullptr;
    printer = openPrintDestination(chosen, paper);
    if (printer) copies = chosen.copies > 1 ? chosen.copies : 1;
    return printer;
}
