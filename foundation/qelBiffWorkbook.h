#pragma once
// A workbook in the BIFF8 format: its sheets and their cells, loaded from and
// saved to the bytes of an .xls file (a compound file with a "Workbook"
// stream). A damaged file fails with a message; it never crashes or hangs.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/qelBiffSheet.h"

class qelBiffWorkbook {
public:
    // Replaces the content by sheetCount empty sheets named "Sheet1", "Sheet2" ...
    void create(int sheetCount);
    // Replaces the content by the workbook of an .xls file image. On failure
    // the workbook is left empty and errorText tells why.
    bool load(std::vector<uint8_t> fileImage);
    // The .xls file image; false when there is no sheet to save.
    bool save(std::vector<uint8_t>& fileImage);
    const std::string& errorText() const { return error; }
    // For the caller's own failures around load and save (the file itself).
    void setErrorText(std::string message) { error = std::move(message); }

    int sheetCount() const { return int(sheets.size()); }
    // Null outside 0 .. sheetCount - 1.
    qelBiffSheet* sheet(int index);
    const qelBiffSheet* sheet(int index) const;
    // By the narrow name (UTF-8) or the wide name; null when absent.
    qelBiffSheet* sheetByName(const std::string& narrowName);
    qelBiffSheet* sheetByName(const std::u16string& wideName);
    qelBiffSheet& addSheet();

private:
    bool loadImage(std::vector<uint8_t> fileImage);

    std::vector<std::unique_ptr<qelBiffSheet>> sheets;
    std::string error;
};
