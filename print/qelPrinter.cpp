#include "print/qelPrinter.h"

#include "print/qelPrintDestination.h"
#include "print/win32/Win32Printer.h"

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

bool qelPrinter::startDocument() { return isOpen && deviceContext->startDocument(qelString(jobTitle())); }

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

bool qelPrinter::endDocument() { return isOpen && deviceContext->endDocument(); }

bool qelPrinter::abortDocument() { return isOpen && deviceContext->abortDocument(); }
