/*
 * Reads and writes one workbook held in a qelBiffWorkbook, translating between the program's
 * strings and row and column numbers and the cells of that workbook. A cell access first finds the
 * sheet by name, then the cell, and a missing sheet or cell ends as empty text, zero or null. Load
 * and save move the whole file through memory, and their failures, like those of the workbook code
 * itself, are reported through the workbook's single error text.
 */
#include "foundation/qelExcel.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/qelBiffWorkbook.h"
#include "foundation/qelFile.h"
#include "foundation/qelOutputFile.h"

namespace {

// Larger files are refused before they are read.
constexpr std::size_t kMaxFileBytes = std::size_t(256) << 20;
// A double this close to a whole number is shown without decimals.
constexpr double kWholeLimit = 1e15;
// The longest text one cell of the format can hold.
constexpr int kMaxCellChars = 0xFFFF;

std::u16string unitsOf(const qelString& text) { return std::u16string(text.view()); }

// The limit lies below 2^53, so the cast to int64_t is exact: 12.0 gives "12". NaN and infinity
// fail the first test and take the other branch.
qelString numberText(double value) {
    if (std::isfinite(value) && std::fabs(value) < kWholeLimit && value == std::trunc(value))
        return qelString::fromInt64(int64_t(value));
    return qelString::fromDouble(value, 5);
}

// The largest day number a date cell may hold: 9999-12-31.
constexpr double kLastDay = 2958465.0;

// A day number as its date, "YYYY-MM-DD", with " HH:MM" when it holds a time
// of day too; as a number when it is no day of the calendar.
qelString dateText(double days) {
    // Adding 1.0 lets the last day carry a time of day, so 2958465.75 is still a date.
    if (!std::isfinite(days) || days < 1.0 || days >= kLastDay + 1.0) return numberText(days);
    using namespace std::chrono;
    const double whole = std::floor(days);
    // The count has a 29th of February 1900 that never was: day 60.
    const int shift = whole < 61.0 ? 1 : 0;
    // Day 1 gives 30 December 1899 plus 2, that is 1900-01-01. Day 59 becomes 1900-02-28, and days
    // 60 and 61 both become 1900-03-01.
    const year_month_day date{sys_days{year{1899} / December / 30} + std::chrono::days{int64_t(whole) + shift}};
    qelString text;
    text.format(u"%04d-%02d-%02d", int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
    // A fraction of .75 gives 1080 minutes, " 18:00". A fraction that rounds to 0 or to 1440
    // minutes leaves the date alone, as 24:00 is no time of day.
    const int minutes = int(std::lround((days - whole) * 24.0 * 60.0));
    if (minutes > 0 && minutes < 24 * 60) {
        qelString time;
        text += time.format(u" %02d:%02d", minutes / 60, minutes % 60);
    }
    return text;
}

}  // namespace

qelExcel::qelExcel() : workbook(new qelBiffWorkbook()) {}

// The workbook is owned through a raw pointer; the deleted copy operations keep it to one delete.
qelExcel::~qelExcel() { delete workbook; }

int qelExcel::newWorkbook() {
    workbook->create(1);
    return 1;
}

bool qelExcel::load(const qelString& path) {
    std::string bytes;
    if (!qelFile::loadBytes(path, bytes, kMaxFileBytes)) {
        // Resets the workbook before the error is set, so a failed read does not leave the earlier
        // content in place.
        workbook->create(0);
        workbook->setErrorText("The workbook file cannot be read.");
        return false;
    }
    return workbook->load(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

bool qelExcel::saveAs(const qelString& path) {
    std::vector<uint8_t> image;
    // The image is complete in memory before the file is created, so a workbook that cannot be
    // encoded leaves path untouched and keeps its own error text.
    if (!workbook->save(image)) return false;
    qelOutputFile file;
    if (!file.create(path) || !file.write(image.data(), static_cast<int64_t>(image.size())) || !file.commit()) {
        workbook->setErrorText("The workbook file cannot be written.");
        return false;
    }
    return true;
}

qelString qelExcel::getErrorText() const { return qelString::fromUtf8(workbook->errorText()); }

// Tries the UTF-8 form of the name first, then the UTF-16 form, since a sheet may carry its name
// in either.
qelBiffSheet* qelExcel::findSheet(const qelString& sheetName) {
    qelBiffSheet* sheet = workbook->sheetByName(sheetName.toUtf8());
    return sheet ? sheet : workbook->sheetByName(unitsOf(sheetName));
}

qelBiffCell* qelExcel::findCellForWrite(const qelString& sheetName, int row, int column) {
    qelBiffSheet* sheet = findSheet(sheetName);
    // Negative numbers must be stopped before the cast, which would turn -1 into 4294967295.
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
        // The date flag counts for doubles alone; an integer cell is shown as a plain number.
        return cell->date ? dateText(cell->number) : numberText(cell->number);
    case qelBiffCellType::NarrowString:
        return qelString::fromUtf8(cell->narrow);
    case qelBiffCellType::WideString:
        return qelString(std::u16string_view(cell->wide));
    default:
        return qelString();
    }
}

int qelExcel::setCellText(const qelString& sheetName, int row, int column, const qelString& text) {
    // The length is tested first, so a text that is too long never asks the sheet for a cell to
    // write.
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
