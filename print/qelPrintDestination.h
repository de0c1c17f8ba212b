#pragma once
// Where a print job goes: a printer of the print system or a file, and the
// number of copies asked for. A printer is opened by its name, or through the
// print dialog when the name is empty or unknown.

#include <functional>
#include <memory>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "print/qelPaperSize.h"

class Win32Printer;

struct qelPrintDestination {
    qelString printerName;
    qelString fileName;  // non-empty: print to this file
    int copies = 1;
    // A file laid out as the sheet of a printer with these unprintable
    // margins (left, top, right, bottom in hundredths of a millimetre), for a
    // proof of where that printer puts things; none by default.
    qelRect fileMargins;
    // The print dialog asked already whether to replace the file.
    int replaceAsked = 0;
    // The user gave a bare name: the screen says where the file was written.
    int tellWhereWritten = 0;
};

// Asks the user for a destination: 1 with it filled in, 0 when cancelled.
// The print dialog unless a chooser is installed (automated runs install one).
using qelPrintChooser = std::function<int(qelPrintDestination&)>;
int choosePrintDestination(qelPrintDestination& destination);
void setPrintChooser(qelPrintChooser chooser);

// The printer of a destination; null when it cannot be opened. A file that
// is one of the program's own is refused, one that exists is replaced only
// when the user agrees. A file, and a printer that reports no paper, take the
// given paper.
std::unique_ptr<Win32Printer> openPrintDestination(const qelPrintDestination& destination,
                                                   const qelPaperSize& paper = qelPaperSize::letter());
// The named printer, or, when the name is empty or unknown, the one chosen in
// the dialog; copies becomes 1, or the count chosen in the dialog (at least 1).
std::unique_ptr<Win32Printer> acquirePrinter(const qelString& printerName, int& copies,
                                             const qelPaperSize& paper = qelPaperSize::letter());
