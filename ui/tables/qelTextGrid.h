#pragma once
// A passive table of text: columns sharing the width by weight and rows of
// cells, each with its own text, font, alignment, colours and frame. The
// owning screen fills it in code; it has no data source, scrolling,
// selection or input of its own.

#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelTextGrid : public qelComponent {
public:
    struct Column {
        int weight = 0;
        int width = 0;  // worked out by every paint
    };
    struct Cell {
        Cell();
        qelString text;
        qelString fontName;
        int pointSize = 12;
        int alignment = 0;
        int bold = 0;
        int italic = 0;
        int frame = 0;
        qelColor background;
        qelColor textColor;
    };
    struct Row {
        int minHeight = 0;
        std::vector<Cell> cells;
    };

    qelTextGrid();
    ~qelTextGrid() override;

    void paint(qelDrawable* g, const qelRect& area) override;

    int addColumn(int weight);
    int addRow(int minHeight);
    void setCell(int row, int column, const qelString& text, int alignment, int bold, int italic,
                 const qelString& fontName, int pointSize, int frame, qelColor background, qelColor textColor);
    void clear();

    const std::vector<Row>& getRows() const { return rows; }
    const std::vector<Column>& getColumns() const { return columns; }

private:
    // Column widths for the inner width; false without columns.
    bool layOutColumns(int innerWidth);
    int rowHeight(qelDrawable* g, const Row& row);
    void paintCell(qelDrawable* g, const Cell& cell, const qelRect& rect);

    std::vector<Row> rows;
    std::vector<Column> columns;
};
