#include "foundation/qelExcel.h"

#include <cmath>
#include <string>
#include <vector>

#include "foundation/qelBiffWorkbook.h"
#include "foundation/qelOutputFile.h"
#include "ui/core/win32/Win32File.h"

namespace {

// Larger files are refused before they are read.
constexpr std::size_t kMaxFileBytes = std::size_t(256) << 20;
// A double this close to a whole number is shown without decimals.
constexpr double kWholeLimit = 1e15;
// The longest text one cell of the format can hold.
constexpr int kMaxCellChars = 0xFFFF;

std::u16string unitsOf(const qelString& text) { return std::u16string(text.view()); }

qelString numberText(double value) {
    if (std::isfinite(value) && std::fabs(value) < kWholeLimit && value == std::trunc(value))
        return qelString::fromInt64(int64_t(value));
    return qelString::fromDouble(value, 5);
}

}  // namespace

qelExcel::qelExcel() : workbook(new qelBiffWorkbook()) {}

qelExcel::~qelExcel() { delete workbook; }

int qelExcel::newWorkbook() {
    workbook->create(1);
    return 1;
}

bool qelExcel::load(const qelString& path) {
    std::string bytes;
    if (!Win32File::loadBytes(path, bytes, kMaxFileBytes)) {
        workbook->create(0);
        workbook->setErrorText("The workbook file cannot be read.");
        return false;
    }
    return workbook->load(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

bool qelExcel::saveAs(const qelString& path) {
    std::vector<uint8_t> image;
    if (!workbook->save(image)) return false;
    qelOutputFile file;
    if (!file.create(path) || !file.write(image.data(), static_cast<int64_t>(image.size())) || !file.commit()) {
        workbook->setErrorText("The workbook file cannot be written.");
        return false;
    }
    return true;
}

qelString qelExcel::getErrorText() const { return qelString::fromUtf8(workbook->errorText()); }

qelBiffSheet* qelExcel::findSheet(const qelString& sheetName) {
    qelBiffSheet* sheet = workbook->sheetByName(sheetName.toUtf8());
    return sheet ? sheet : workbook->sheetByName(unitsOf(sheetName));
}

qelBiffCell* qelExcel::findCellForWrite(const qelString& sheetName, int row, int column) {
    qelBiffSheet* sheet = findSheet(sheetName);
    if (!sheet || row < 0 || column < 0) return nullptr;
    return sheet->cellForWrite(uint32_t(row), uint32_t(column));
}

int qelExcel::getRowCount(const qelString& sheetName) {
    qelBiffSheet* sheet = findSheet(sheetName);
    return sheet ? int(sheet->totalRows()) : 0;
}

int qelExcel::getColumnCount(const qelString& sheetName) {
    qelBiffSheet* sheet = findSheet(sheetName);
    return sheet ? int(sheet->totalColumns()) : 0;
}

qelString qelExcel::getCellText(const qelString& sheetName, int row, int column) {
    qelBiffSheet* sheet = findSheet(sheetName);
    if (!sheet || row < 0 || column < 0) return qelString();
    const qelBiffCell* cell = sheet->cell(uint32_t(row), uint32_t(column));
    if (!cell) return qelString();
    switch (cell->type) {
    case qelBiffCellType::Integer:
        return qelString::fromInt(cell->integer);
    case qelBiffCellType::Double:
        return numberText(cell->number);
    case qelBiffCellType::NarrowString:
        return qelString::fromUtf8(cell->narrow);
    case qelBiffCellType::WideString:
        return qelString(std::u16string_view(cell->wide));
    default:
        return qelString();
    }
}

int qelExcel::setCellText(const qelString& sheetName, int row, int column, const qelString& text) {
    qelBiffCell* cell = text.length() <= kMaxCellChars ? findCellForWrite(sheetName, row, column) : nullptr;
    if (!cell) return 0;
    cell->setWide(unitsOf(text));
    return 1;
}

int qelExcel::setCellNumber(const qelString& sheetName, int row, int column, double number) {
    qelBiffCell* cell = findCellForWrite(sheetName, row, column);
    if (!cell) return 0;
    cell->setDouble(number);
    return 1;
}

qelString qelExcel::getSheetName(int index) {
    const qelBiffSheet* sheet = workbook->sheet(index);
    if (!sheet) return qelString();
    if (!sheet->narrowName().empty()) return qelString::fromUtf8(sheet->narrowName());
    return qelString(std::u16string_view(sheet->wideName()));
}
