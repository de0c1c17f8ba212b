#pragma once
// Writes a workbook as a BIFF8 workbook stream: the globals (fonts, formats,
// sheet list, shared strings) and one substream per sheet with its cells.

#include <cstdint>
#include <vector>

class qelBiffWorkbook;

class qelBiffWriter {
public:
    static std::vector<uint8_t> write(const qelBiffWorkbook& workbook);
};
