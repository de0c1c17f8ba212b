#pragma once
// One cell of a workbook sheet. Narrow strings are held as UTF-8, wide strings
// as UTF-16; a formula is held as the value it had when the file was saved.
// A number shown in a date format is a day number: days since 1899-12-30
// (day 60, the 29th of February 1900 the format counts, aside).

#include <cstdint>
#include <string>

enum class qelBiffCellType { Undefined, Integer, Double, NarrowString, WideString };

struct qelBiffCell {
    qelBiffCellType type = qelBiffCellType::Undefined;
    int32_t integer = 0;
    double number = 0.0;
    std::string narrow;
    std::u16string wide;
    bool date = false;

    void setInteger(int32_t value) {
        clear();
        type = qelBiffCellType::Integer;
        integer = value;
    }
    void setDouble(double value) {
        clear();
        type = qelBiffCellType::Double;
        number = value;
    }
    void setNarrow(std::string value) {
        clear();
        type = qelBiffCellType::NarrowString;
        narrow = std::move(value);
    }
    void setWide(std::u16string value) {
        clear();
        type = qelBiffCellType::WideString;
        wide = std::move(value);
    }
    void clear() {
        type = qelBiffCellType::Undefined;
        integer = 0;
        number = 0.0;
        narrow.clear();
        wide.clear();
        date = false;
    }
};
