#pragma once
// The printers of the print system and the stored printer settings (report,
// station and kitchen printer) in the file "qelPrinters.dat" of the data
// folder.

#include <vector>

#include "foundation/qelString.h"
#include "print/PrinterRecord.h"

class qelPrinterRecordManager {
public:
    qelPrinterRecordManager();
    // A manager of the settings file at another path (tests, tools).
    explicit qelPrinterRecordManager(const qelString& filePath);
    virtual ~qelPrinterRecordManager();

    // The print system's destinations, then those of this machine again (a
    // printer that both lists hold is listed twice). Always true.
    bool listPrinters(std::vector<qelString>& names);
    // Writes the records (also none) to a new file that then replaces the
    // old one, so that a failed save leaves the old file whole. Records with
    // unusable margins are refused with a message and nothing is written.
    bool savePrinters(const std::vector<PrinterRecord>& records);
    // The stored records; false when the file is missing or unreadable, or a
    // record is cut short (the records before it stay).
    bool loadPrinters(std::vector<PrinterRecord>& records);

    qelString getFilePath() const { return filePath; }

    static const char16_t* messageTitle() { return u"qelPrinter.savePrinters"; }

private:
    bool fail(const char16_t* message) const;

    qelString filePath;
};
