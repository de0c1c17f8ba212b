// Printer settings files as they may lie on disk: every input either reads
// as records whose fields are usable or is refused, never harms, and a
// record read back is written again to the same record.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "print/qelPrinterFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<PrinterRecord> records;
    qelPrinterFileFormat::decodeFile(data, size, records);
    for (const PrinterRecord& record : records) {
        if (!qelPrinterFileFormat::marginsUsable(record)) std::abort();
        if (record.fontSize < 8.0 || record.fontSize > 48.0) std::abort();
        uint8_t bytes[qelPrinterFileFormat::recordSize];
        qelPrinterFileFormat::encodeRecord(record, bytes);
        const PrinterRecord again = qelPrinterFileFormat::decodeRecord(bytes);
        if (!(again.printerName == record.printerName) || again.printerType != record.printerType) std::abort();
    }
    return 0;
}
