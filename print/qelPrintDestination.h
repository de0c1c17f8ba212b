#pragma once
// Where a print job goes: a printer of the print system or a file, and the
// number of copies asked for. A printer (qelPrinter) is opened by its name,
// or through the print dialog when the name is empty or unknown.

#include <functional>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "print/qelPaperSize.h"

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
