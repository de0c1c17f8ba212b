#pragma once
// The printer settings file: a signed 32-bit record count, then fixed
// records of 1720 bytes (little-endian; texts UTF-16LE ended by a NUL inside
// their field and zero-filled after it):
//   0 name (1024)   1024 receipt flag   1028 active flag   1032 third flag
//   1036 type (int32)   1040 port (60)   1100 font name (100)
//   1200 font size (double)   1208 margins "L|T|R|B" (50)   1258 zero (462)
// Flags are "Y" or "N" followed by a NUL.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "print/PrinterRecord.h"

namespace qelPrinterFileFormat {

constexpr int recordSize = 1720;
constexpr int countSize = 4;

// Margins a page can be laid out with: each below 50 percent, all four
// together below 100.
bool marginsUsable(const PrinterRecord& record);
// The record's bytes; texts longer than their field are cut to it.
void encodeRecord(const PrinterRecord& record, uint8_t* bytes);
// A record from its bytes, with the defaults where a field is unusable.
PrinterRecord decodeRecord(const uint8_t* bytes);
// The whole file: count and records.
std::vector<uint8_t> encodeFile(const std::vector<PrinterRecord>& records);
// Reads the records of a file's bytes into records (emptied first). False when
// the count is missing or a counted record is cut short; the records before
// that stay.
bool decodeFile(const uint8_t* data, size_t size, std::vector<PrinterRecord>& records);

}  // namespace qelPrinterFileFormat
