#pragma once
// Measuring and drawing a report row on any drawable: the line printer's
// pages and the report viewer's preview look the same.

#include <vector>

#include "print/ReportCell.h"
#include "print/ReportRow.h"
#include "ui/core/qelDrawable.h"

// Grey of every row and cell decoration.
qelColor reportGrey();
// The tallest line of the cells' fonts; a row without cells is one line of
// the default font at 9 points.
int measureReportRow(qelDrawable* g, const std::vector<ReportCell>& cells);
// Draws the cells (in row's flags) at (x, y) across width; height receives
// the tallest line drawn. With headings set (the rows at the top of a
// page), a text wider than its cell is drawn smaller, to fit it with room
// to spare. Always true.
bool drawReportRow(qelDrawable* g, int y, int x, int width, const ReportRow& row,
                   const std::vector<ReportCell>& cells, int& height, bool headings = false);
