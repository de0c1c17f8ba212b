/*
 * Connects the stored printer records to the application's page set-up by installing a loader that
 * reads the records and converts each to the set-up form.
 */
#include "print/qelPrintServices.h"

#include <vector>

#include "print/qelPrinterRecordManager.h"

// Copies field by field; the record's port travels as secondName and its three flags as setting1
// to setting3.
qelPrinterSetup toPrinterSetup(const PrinterRecord& record) {
    qelPrinterSetup setup;
    setup.printerName = record.printerName;
    setup.setting1 = record.isActive;
    setup.setting2 = record.isReceiptPrinter;
    setup.setting3 = record.extraFlag;
    setup.printerType = record.printerType;
    setup.secondName = record.port;
    setup.fontName = record.fontName;
    setup.fontSize = record.fontSize;
    setup.marginLeft = record.marginLeft;
    setup.marginTop = record.marginTop;
    setup.marginRight = record.marginRight;
    setup.marginBottom = record.marginBottom;
    return setup;
}

void installPrintServices() {
    // Installing reads nothing: each call of the loader makes its own manager, loads the records
    // and appends to the caller's list without clearing it.
    printerServices().loadPrinters = [](std::vector<qelPrinterSetup>& out) {
        qelPrinterRecordManager manager;
        std::vector<PrinterRecord> records;
        manager.loadPrinters(records);
        for (const PrinterRecord& record : records) out.push_back(toPrinterSetup(record));
    };
}
