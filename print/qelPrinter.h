#pragma once
// A drawable whose target is a printer: whatever is drawn through the
// drawable's operations between startPage and endPage lands on the printed
// page. Units are printer dots (600 per inch) with the origin at the top-left
// corner of the printable area; fonts given in points keep their size.

#include <memory>
#include <vector>

#include "foundation/qelPoint.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "print/qelPaperSize.h"
#include "ui/core/qelDrawable.h"

class Win32Printer;

class qelPrinter : public qelDrawable {
public:
    qelPrinter();
    ~qelPrinter() override;

    // The named printer, or the print dialog when the name is empty or
    // unknown; copies receives the count to print (1 for a named printer).
    // False when the dialog is cancelled or no printer can be opened. A file,
    // and a printer that reports no paper, print on the given paper.
    bool open(const qelString& printerName, int& copies, const qelPaperSize& paper = qelPaperSize::letter());
    // Starts the job "qelPrintJob".
    bool startDocument();
    // Starts the job under that title.
    bool startDocument(const qelString& title);
    bool startPage();
    // The drawing area for margins in whole percent of the physical page.
    bool getPageRect(qelRect& rect, int left, int top, int right, int bottom);
    bool getPhysicalPageRect(qelRect& rect);
    // Where the physical page's top-left corner lies in device units (the
    // printable area's offsets, negated).
    bool getPhysicalOrigin(qelPoint& origin);
    bool endPage();
    // A roll's pages from the next one on are that long, in dots (see
    // Win32Printer::setPageLength).
    bool setPageLength(int dots);
    // Drawing and pages between the two calls land nowhere: a layout's
    // length is measured so before its page is sized.
    void beginMeasure();
    void endMeasure();
    bool endDocument();
    bool abortDocument();
    int isPrinterOpen() const { return isOpen; }
    // The printable area's size in device units; 0 while no printer is open.
    int getPrintableWidth() const;
    int getPrintableHeight() const;
    // Lets the printer go; the drawable lets go of it first.
    void close() { release(); }

    // The print system's destinations (localOnly: only those of this
    // machine) added to names, and the one it prints on by default.
    static void listDestinations(std::vector<qelString>& names, int localOnly);
    static qelString defaultDestination();

    static const char16_t* jobTitle() { return u"qelPrintJob"; }

private:
    void release();

    std::unique_ptr<Win32Printer> deviceContext;
    int isOpen = 0;
};
