#pragma once
// Reads the records of a BIFF8 workbook stream into a workbook: the sheet list
// and shared strings of the globals, then every worksheet's cells. Formulas
// give the value saved with them. Sheets may not overlap and the text copied
// into cells is bounded by the stream's size, so memory stays in proportion
// to the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class qelBiffRecord;
class qelBiffSheet;
class qelBiffWorkbook;
struct qelBiffCell;

class qelBiffReader {
public:
    bool read(const std::vector<uint8_t>& stream, qelBiffWorkbook& workbook);
    const std::string& errorText() const { return error; }

private:
    struct SheetEntry {
        uint32_t offset = 0;
        uint8_t kind = 0;
        std::u16string name;
        bool compressed = true;
        qelBiffSheet* sheet = nullptr;
    };
    struct SharedString {
        std::u16string text;
        bool compressed = true;
    };

    bool fail(const char* message);
    bool readBof(size_t& offset, size_t limit, uint16_t& kind);
    bool readGlobals(size_t& offset);
    bool readSheetEntry(qelBiffRecord& record);
    bool readSharedStrings(qelBiffRecord& record);
    bool readFormat(qelBiffRecord& record);
    bool readCellFormat(qelBiffRecord& record);
    // Marks a number cell of a date format as a day number of 1900's count.
    void markDate(qelBiffCell* cell, uint16_t cellFormat) const;
    bool readSheets(qelBiffWorkbook& workbook);
    bool readSheet(size_t offset, size_t limit, qelBiffSheet& sheet);
    bool readCellRecord(qelBiffRecord& record, qelBiffSheet& sheet);
    bool readFormula(qelBiffRecord& record, qelBiffCell* cell);
    bool setText(qelBiffCell* cell, const std::u16string& text, bool compressed);

    const uint8_t* data = nullptr;
    size_t size = 0;
    std::vector<SheetEntry> entries;
    std::vector<SharedString> sharedStrings;
    // The number formats the file defines that show dates, and for each cell
    // format (by its index) whether it shows a date.
    std::vector<uint16_t> dateFormats;
    std::vector<bool> dateCellFormats;
    // The file counts its days from 1904-01-01.
    bool from1904 = false;
    qelBiffCell* pendingFormulaText = nullptr;
    size_t textBudget = 0;
    std::string error;
};
