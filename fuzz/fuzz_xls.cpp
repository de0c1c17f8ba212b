// .xls workbooks: any input loads or fails cleanly; what loads is read
// through the wrapper, saved and loaded again.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/qelBiffWorkbook.h"
#include "foundation/qelExcel.h"
#include "foundation/qelFile.h"
#include "ui/core/win32/Win32File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qelString path = qelFile::getTempFolder() + qelString(u"input.xls");
    if (!Win32File::replaceContent(path, std::string(reinterpret_cast<const char*>(data), size), true)) return 0;
    qelExcel excel;
    if (!excel.load(path)) return 0;
    for (int index = 0;; ++index) {
        qelString name = excel.getSheetName(index);
        if (name.isEmpty()) break;
        int rows = excel.getRowCount(name);
        int columns = excel.getColumnCount(name);
        for (int row = 0; row < rows && row < 64; ++row) {
            for (int column = 0; column < columns && column < 16; ++column) excel.getCellText(name, row, column);
        }
    }
    // What was read must write out and read back.
    qelBiffWorkbook workbook;
    workbook.load(std::vector<uint8_t>(data, data + size));
    std::vector<uint8_t> image;
    if (workbook.save(image)) {
        qelBiffWorkbook again;
        if (!again.load(image) || again.sheetCount() != workbook.sheetCount()) __builtin_trap();
    }
    return 0;
}
