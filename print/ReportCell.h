#pragma once
// One cell of a report row: its text and how it is drawn.

#include "foundation/qelColor.h"
#include "foundation/qelString.h"

struct ReportCell {
    qelString key;           // column key; not printed
    qelString text;
    int widthWeight = 1;     // share of the row's width
    int alignment = 0;       // 0 left, 1 top centre, 2 right, 3 bottom centre, 4 centre
    qelColor backgroundColor{255, 255, 255};
    qelColor textColor{0, 0, 0};
    qelString fontName = u"Arial";
    int fontSize = 10;
    int bold = 0;
    int italic = 0;
    int box = 0;             // grey frame around the cell
    int underline = 0;       // grey line under the cell (not with box)
    int hasTotal = 0;        // the report viewer totals this column
    double total = 0.0;
    int displayType = 1;     // display format of the text

    // A cell as the add-cell operations of the printers and the viewer take it.
    static ReportCell make(const qelString& text, int widthWeight, int alignment, int displayType,
                           qelColor backgroundColor, qelColor textColor, const qelString& fontName, int fontSize,
                           int bold, int italic, int box, int underline) {
        ReportCell cell;
        cell.text = text;
        cell.widthWeight = widthWeight;
        cell.alignment = alignment;
        cell.displayType = displayType;
        cell.backgroundColor = backgroundColor;
        cell.textColor = textColor;
        cell.fontName = fontName;
        cell.fontSize = fontSize;
        cell.bold = bold;
        cell.italic = italic;
        cell.box = box;
        cell.underline = underline;
        return cell;
    }
};
