#pragma once
// A small sheet for typing numbers: a title, column headings of one or more
// lines and rows arranged as a tree. A row with children is a group line;
// a row without children is a data line with one cell per column. The user
// moves between the editable cells with the mouse, Tab and the arrow keys
// and types digits and a decimal point; every change is reported to the
// data-change handler with the row's id and the column.

#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelProperty.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelGroupedRowsDataEntry : public qelComponent {
public:
    static constexpr int numericType = 6;

    struct Column {
        qelRect area;
        qelString name;
        std::vector<qelString> headerLines;
        int editable = 0;
        int type = 0;
        int preferredWidth = 0;
        int drawnWidth = 0;
    };
    struct Row {
        int id = 0;
        int level = 0;
        int hasChildren = 0;
        qelColor background;
        qelColor textColour;
        qelRect area;
        qelString name;
        qelString label;
        std::vector<qelString> cells;
        std::vector<qelProperty> properties;
    };

    qelGroupedRowsDataEntry();
    ~qelGroupedRowsDataEntry() override;

    // --- component operations ---
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;
    void keyDelete(KeyEvent* event) override;
    void keyBackspace(KeyEvent* event) override;
    int keyTab(KeyEvent* event) override;
    void keyEscape(KeyEvent* event) override;

    // --- the owning screen's operations ---
    void setTitle(const qelString& text);
    void addColumn(const qelString& name, const qelString& heading, int editable, int type, int preferredWidth);
    int addRow(const qelString& name, const qelString& label, int parentId, qelColor background, qelColor textColour);
    void clearRows();
    int addRowProperty(int rowId, const qelString& name, const qelString& value);
    int getRowProperty(int rowId, const qelString& name, qelString& value) const;
    int findRowIdByName(const qelString& name, int& id) const;
    int setCell(int rowId, const qelString& columnName, const qelString& value);
    int setCellByIndex(int rowId, int columnIndex, const qelString& value);
    int getCell(int rowId, const qelString& columnName, qelString& name, qelString& label, qelString& value);
    int getLeafRowIds(std::vector<int>& ids) const;
    // Makes the cell current and scrolls its row into view; 0 when it cannot be.
    int setCurrentCell(int rowIndex, int columnIndex);

    // --- state the screens and tests read ---
    const std::vector<Row>& getRows() const { return rows; }
    const std::vector<Column>& getColumns() const { return columns; }
    int getCurrentRow() const { return currentRow; }
    int getCurrentColumn() const { return currentColumn; }
    int isReplaceOnType() const { return replaceOnType; }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    int getVisibleRowCount() const { return visibleRowCount; }

private:
    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const { return static_cast<int>(columns.size()); }
    int rowIndexOf(int rowId) const;
    int columnIndexOf(const qelString& name) const;
    bool hasValidCell() const;
    // The current cell's text, its row padded first; null when it cannot be edited.
    qelString* editableCell();
    static void padCells(Row& row, int count);
    void fireChanged(const qelString& oldText, const qelString& newText);
    void clearCurrentCell();
    // The nearest data line from the current row in the step's direction.
    int nearestLeafRow(int step) const;
    // The next editable cell after (or, going back, before) the current one.
    bool moveToNextCell(bool backwards);

    // --- paint steps ---
    void layOutColumns(const qelRect& inner, int headingTop, int lineHeight);
    void paintHeadings(qelDrawable* g, int lineHeight);
    void paintRow(qelDrawable* g, int index, int lineHeight);
    void paintCell(qelDrawable* g, const Row& row, int rowIndex, int columnIndex, int lineHeight);

    int nextRowId = 1;
    std::vector<Column> columns;
    std::vector<Row> rows;
    qelString title;
    int firstVisibleRow = 0;
    int lastVisibleRow = -1;
    int visibleRowCount = 0;
    int currentRow = -1;
    int currentColumn = -1;
    int replaceOnType = 0;
    int editableColumnCount = 0;
    qelRect headingArea;
};
