#pragma once
// One report row: its decoration flags and its cells, left to right.

#include <vector>

#include "print/ReportCell.h"

struct ReportRow {
    int box = 0;        // grey frame around the row
    int underline = 0;  // grey line under the row (not with box)
    int rule = 0;       // grey line through the middle (not with box or underline)
    std::vector<ReportCell> cells;

    void setFlags(int boxFlag, int underlineFlag, int ruleFlag) {
        box = boxFlag;
        underline = underlineFlag;
        rule = ruleFlag;
    }
};
