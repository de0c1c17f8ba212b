#include "print/qelPrinter.h"

#include "foundation/qelApplication.h"
#include "foundation/qelOutputFile.h"
#include "foundation/qelServices.h"
#include "print/qelPrintDestination.h"
#include "print/qelPrintDialog.h"
#include "print/win32/Win32Printer.h"
#include "ui/core/win32/Win32Graphic.h"

namespace {

void tellFileWritten(const qelString& path) {
    const auto& box = messageServices().messageBox;
    const qelString text = u"The printout was written to " + path;
    if (box) box(qelPrintDialog::askingWindow(), text, qelString(u"Print"), qelMessageInformation);
    else getApplication().appendLog(text);
}

// The printer of a destination; null when it cannot be opened. A file that
// is one of the program's own is refused, one that exists is replaced only
// when the user agrees. A file, and a printer that reports no paper, take the
// given paper.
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

// The named printer, or, when the name is empty or unknown, the one chosen in
// the dialog; copies becomes 1, or the count chosen in the dialog (at least 1).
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

}  // namespace

qelPrinter::qelPrinter() = default;

qelPrinter::~qelPrinter() { release(); }

void qelPrinter::release() {
    // The drawable lets go of the device before the device goes.
    releaseBuffer();
    deviceContext.reset();
    isOpen = 0;
}

bool qelPrinter::open(const qelString& printerName, int& copies, const qelPaperSize& paper) {
    release();
    deviceContext = acquirePrinter(printerName, copies, paper);
    if (!deviceContext) return false;
    getPlatformGraphic().attachDC(deviceContext->getDC());
    isOpen = 1;
    return true;
}

bool qelPrinter::startDocument() { return startDocument(qelString(jobTitle())); }

bool qelPrinter::startDocument(const qelString& title) { return isOpen && deviceContext->startDocument(title); }

int qelPrinter::getPrintableWidth() const { return isOpen ? deviceContext->getPrintableWidth() : 0; }

int qelPrinter::getPrintableHeight() const { return isOpen ? deviceContext->getPrintableHeight() : 0; }

void qelPrinter::listDestinations(std::vector<qelString>& names, int localOnly) {
    Win32Printer::listDestinations(names, localOnly);
}

qelString qelPrinter::defaultDestination() { return Win32Printer::defaultDestination(); }

bool qelPrinter::startPage() { return isOpen && deviceContext->startPage(); }

bool qelPrinter::getPageRect(qelRect& rect, int left, int top, int right, int bottom) {
    if (!isOpen) return false;
    const int w = deviceContext->getPhysicalWidth();
    const int h = deviceContext->getPhysicalHeight();
    rect.setBounds(w * left / 100, h * top / 100, w - w * (left + right) / 100, h - h * (top + bottom) / 100);
    return true;
}

bool qelPrinter::getPhysicalPageRect(qelRect& rect) {
    if (!isOpen) return false;
    rect.setBounds(0, 0, deviceContext->getPhysicalWidth(), deviceContext->getPhysicalHeight());
    return true;
}

bool qelPrinter::getPhysicalOrigin(qelPoint& origin) {
    if (!isOpen) return false;
    origin = qelPoint(-deviceContext->getOffsetX(), -deviceContext->getOffsetY());
    return true;
}

bool qelPrinter::endPage() { return isOpen && deviceContext->endPage(); }

bool qelPrinter::setPageLength(int dots) { return isOpen && deviceContext->setPageLength(dots); }

void qelPrinter::beginMeasure() {
    if (isOpen) deviceContext->beginMeasure();
}

void qelPrinter::endMeasure() {
    if (isOpen) deviceContext->endMeasure();
}

bool qelPrinter::endDocument() { return isOpen && deviceContext->endDocument(); }

bool qelPrinter::abortDocument() { return isOpen && deviceContext->abortDocument(); }
