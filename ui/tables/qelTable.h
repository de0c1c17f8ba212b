#pragma once
// The editable table: the rows of one recordset under a title band, with a
// current cell, sorting, in-place editing, a table menu (export, print), a
// cell menu and an optional row editor form. It holds no rows: every cell is
// read from the bound recordset when needed. Bound to the application
// database it is read-only in place; bound to its own cache database (which
// happens by itself when a row is appended to an unbound table) it takes
// edits, each written at once.
//
// The work is spread over files by concern: binding (qelTable.cpp), columns
// and lookups (qelTableColumns.cpp), keys (qelTableKeys.cpp), mouse and menus
// (qelTableMouse.cpp), export and printing (qelTableExport.cpp), painting
// (qelTablePaint.cpp) and the row editor form (qelTableRowEditor.cpp).

#include <cstdint>
#include <vector>

#include "db/RecordsetFilter.h"
#include "db/qelDatabaseCache.h"
#include "foundation/qelColor.h"
#include "foundation/qelProperty.h"
#include "foundation/qelRect.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelSortable.h"
#include "ui/tables/qelTableFindDelegate.h"
#include "ui/tables/qelTableListener.h"
#include "ui/tables/qelTablePageLoader.h"
#include "ui/tables/qelTableRowEditListener.h"
#include "ui/tables/qelTableRowHandlers.h"

class IDatabase;

class qelTable : public qelComponent, public qelSortable {
public:
    // Kinds of table columns.
    enum ColumnType {
        Text = 1,
        List = 2,
        Masked = 3,
        Check = 4,
        Number = 6,
        Date = 7,
        SpinList = 11,
        SpinList2 = 12,
        Hidden = 15,
        Phone = 16,
        Constant = 17,
        PlainNumber = 18,
        Time = 19,
        DateTime = 20,
        SpinList3 = 21
    };

    class ListBaseColumn {
    public:
        ListBaseColumn() = default;
        ListBaseColumn(const ListBaseColumn&) = default;
        ListBaseColumn& operator=(const ListBaseColumn&) = default;
        virtual ~ListBaseColumn() = default;

        qelString name;
        qelString caption;
        int type = Text;
        int editable = 0;
        int hasDateButton = 0;
        int visible = 1;
        qelColor backgroundColor{255, 255, 255};
        qelColor textColor{0, 0, 0};
        int alignment = 0;
        int cacheFieldSize = 255;
        int pixelWidth = 0;
        int width = 0;
        int showTotal = 0;
        double total = 0.0;
        qelString format;
        std::vector<qelProperty> lookupItems;
        std::vector<qelProperty> unresolvedItems;
        qelString lookupTable;
        qelString lookupKeyColumn;
        qelString lookupDisplayColumns;
        int lookupOption = 0;
        qelString checkedValue{u"Y"};
        qelString uncheckedValue{u"N"};
        qelString mask;
        qelRect headerRect;
        qelRect findIconRect;
        qelRect sortArrowRect;
    };

    qelTable();
    ~qelTable() override;
    qelTable(const qelTable&) = delete;

    // --- qelSortable: the table sorts through its recordset ---
    int compare(const void*, const void*) override { return 0; }

    // --- component operations ---
    int isContainer() override { return 0; }
    int isWindow() override { return 0; }
    void paint(qelDrawable* g, const qelRect& area) override;
    QEL_TABLE_INPUT_OVERRIDES
    void keyF4(KeyEvent* event) override;
    int isScrollable() override { return 1; }
    int64_t getItemCount() override;
    int64_t getFirstVisibleItem() override { return firstVisibleRow; }
    int getVisibleItemCount() override { return visibleRowCount; }
    void setFirstVisibleItem(int64_t row) override;

    // --- set-up ---
    void setTitle(const qelString& text);
    int addColumn(const qelString& name, const qelString& caption, int columnWidth, int alignment, int editable,
                  int type, const qelString& mask, int ignored1, int ignored2, qelColor background, qelColor text,
                  int columnVisible, int ignored3, int ignored4, int ignored5, int showTotal,
                  const qelString& ignored6, const qelString& ignored7, int cacheFieldSize);
    // The usual column: black on white, visible, no total, cache size 255.
    int addColumn(const qelString& name, const qelString& caption, int columnWidth, int alignment, int editable,
                  int type);
    void setTableListener(qelTableListener* listener) { tableListener = listener; }
    int addFilter(const qelString& column, const qelString& op, const qelString& value, int option1, int option2);
    int setColumnLookup(const qelString& column, const qelString& table, const qelString& keyColumn,
                        const qelString& displayColumns, int option);
    int getLookupText(const qelString& column, const qelString& key, qelString& text);
    void setBuiltInRowEditor(int flag) { builtInRowEditor = flag; }
    void setRowEditListener(qelTableRowEditListener* listener) { rowEditListener = listener; }
    // A find icon in each header and "Search" in the cell menu; with a
    // delegate, it does the finding.
    void setFindEnabled(int flag) { findEnabled = flag; }
    void setFindDelegate(qelTableFindDelegate* delegate) { findDelegate = delegate; }
    // A column of "Edit" buttons and one of "X" buttons at the right of the
    // rows, and who is told of their presses.
    void setShowEditColumn(int flag) { showEditColumn = flag; }
    void setShowDeleteColumn(int flag) { showDeleteColumn = flag; }
    void setEditRowHandler(qelTableEditRowHandler* handler) { editRowHandler = handler; }
    void setDeleteRowHandler(qelTableDeleteRowHandler* handler) { deleteRowHandler = handler; }
    // A footer with "Home", "Page Up", "Page Down" and "End", which ask the
    // loader for further rows; "Add Row" at its right end.
    void setPageLoader(qelTablePageLoader* loader) { pageLoader = loader; }
    void setShowNavigationButtons(int flag) { showNavigationButtons = flag; }

    // --- binding ---
    int open(const qelString& table, bool repaintAfter);
    int openCache(bool repaintAfter);
    void close();
    int isDatabaseOpen() const { return databaseOpen; }
    int isCacheOpen() const { return cacheOpen; }
    // The name of the table's cache table.
    const qelString& getCacheTableName() const { return cacheTableName; }

    // --- cells and rows ---
    bool getCellValue(int64_t row, const qelString& column, qelString& text);
    bool setCellValue(int64_t row, const qelString& column, const qelString& text);
    bool setCurrentRowValue(const qelString& column, const qelString& text);
    void setCurrentCell(int64_t row, int column);
    int64_t appendRow(bool select);
    bool addRow();
    bool sortByColumn(const qelString& column, bool ascending);
    bool findValue(const qelString& column, const qelString& text, bool select);
    bool moveToFirstRow(int64_t& row);
    bool moveToNextRow(int64_t& row);
    bool getSelectedRow(int64_t& row);
    bool getColumnName(int index, qelString& name) const;
    int findColumn(const qelString& name) const;
    int getVisibleColumnCount() const;
    int getColumnCount() const { return static_cast<int>(columns.size()); }
    const ListBaseColumn& getColumn(int index) const { return columns[static_cast<size_t>(index)]; }
    void fireCellChanged(int64_t row, int column, const qelString& oldText, const qelString& newText);
    int64_t getRecordCount() { return refreshCount(); }
    int64_t getCurrentRow() const { return currentRow; }
    int getCurrentColumn() const { return currentColumn; }
    int64_t getFirstVisibleRow() const { return firstVisibleRow; }
    int64_t getLastVisibleRow() const { return lastVisibleRow; }
    int isModified() const { return modified; }
    int isCellEditActive() const { return cellEditActive; }
    int getCaretPosition() const { return caretPosition; }
    int isDropDownOpen() const { return dropDownOpen; }
    int getListSelected() const { return listSelected; }
    const qelString& getSortColumn() const { return sortColumn; }
    char16_t getSortDirection() const { return sortDirection; }

    // --- drawing helpers ---
    void paintTitle(qelDrawable* g, const qelRect& bounds, qelRect& content);
    void drawCalendarGlyph(qelDrawable* g, const qelRect& box);

    // --- export and printing ---
    void exportToExcel();
    void exportToPipeText();
    void print();
    // Rows per exported workbook.
    static const int WorkbookRows = 5000;

    // --- the row editor form ---
    void beginRowEdit();
    void setRowEditColumn(int column);
    int isRowEditOpen() const { return rowEditMode; }
    const std::vector<qelString>& getRowEditValues() const { return rowEditValues; }
    int getRowEditColumn() const { return rowEditColumn; }
    int getRowEditCaret() const { return rowEditCaret; }
    int getFirstEditField() const { return firstEditField; }
    int getLastEditField() const { return lastEditField; }
    qelRect getCancelButtonRect() const { return cancelButtonRect; }
    qelRect getSaveButtonRect() const { return saveButtonRect; }
    qelRect getSpinPreviousRect() const { return spinPreviousRect; }
    qelRect getSpinNextRect() const { return spinNextRect; }

    // --- what the last paint laid out ---
    qelRect getMenuButtonRect() const { return menuButtonRect; }
    qelRect getHeaderBandRect() const { return headerBandRect; }
    qelRect getDataRect() const { return dataRect; }
    qelRect getRowNumberRect() const { return rowNumberRect; }
    qelRect getListRect() const { return listRect; }
    qelRect getEditColumnRect() const { return editColumnRect; }
    qelRect getDeleteColumnRect() const { return deleteColumnRect; }
    qelRect getFooterRect() const { return footerRect; }
    // The footer's buttons; empty when not shown.
    enum FooterButton { HomeButton, PageUpButton, PageDownButton, EndButton, AddRowButton, FooterButtonCount };
    qelRect getFooterButtonRect(FooterButton button) const { return footerButtons[button]; }
    const std::vector<qelRect>& getRowRects() const { return rowRects; }
    int isResizing() const { return resizingColumn; }
    int getResizeGuideX() const { return resizeGuideX; }

protected:
    // --- binding helpers (qelTable.cpp) ---
    IDatabase* database() const;
    int64_t refreshCount();
    int recordsetMoveTo(int64_t row);
    int recordsetGetField(const qelString& column, qelString& text);
    int recordsetSetSortOrder(const qelString& column, int ascending);
    int ensureCacheTable();
    const ListBaseColumn* columnNamed(const qelString& name) const;
    ListBaseColumn* columnNamed(const qelString& name);
    void scrollToShowAtBottom(int64_t row);

    // --- keys (qelTableKeys.cpp) ---
    bool keysUsable();
    bool editingType(int type) const;
    void storeText(const qelString& text);
    void storeCurrent(const qelString& text);
    qelString currentText();
    ListBaseColumn* currentColumnRecord();
    // The column whose item list the keys move: the form's field or the current cell.
    ListBaseColumn* listColumn();
    void typeMasked(ListBaseColumn& c, char16_t ch, bool digitsOnly);
    void deleteMasked(ListBaseColumn& c);
    void backspaceMasked(ListBaseColumn& c);
    void moveListHighlight(int to);
    void listPageUp();
    void listPageDown();
    void stepListCell(int delta);
    int findItemByInitial(const ListBaseColumn& c, char16_t ch) const;

    // --- mouse (qelTableMouse.cpp) ---
    void showTableMenu(MouseEvent* event);
    bool pressInList(MouseEvent* event);
    void pressOnCell(MouseEvent* event, int64_t row, int column);
    void askCellDate();
    int64_t rowAt(int py) const;
    int columnAt(int px) const;
    void endResize(int px);
    void runFind(int column);
    // Presses on the footer's buttons and on a row's Edit and X buttons;
    // true when the press was one of them.
    bool pressFooter(MouseEvent* event);
    bool pressRowButton(MouseEvent* event, int64_t row);
    void loadFurtherRows(bool toTheEnd);
    qelPoint toScreen(int px, int py);
    void toggleCheck(int64_t row, int column);

public:
    int showCellMenu(int px, int py, int64_t row, int column);

protected:
    // --- painting (qelTablePaint.cpp) ---
    void layoutWidths(int bandWidth);
    void paintHeader(qelDrawable* g, int bandHeight);
    void paintRows(qelDrawable* g, int rowHeight);
    void paintCellText(qelDrawable* g, const ListBaseColumn& c, const qelString& text, const qelRect& cell);
    void paintEditOverlay(qelDrawable* g, int rowHeight);
    void paintItemList(qelDrawable* g, const ListBaseColumn& c, const qelRect& cell, const qelRect& bounds,
                       int rowHeight, int minimumWidth);
    void paintGridLines(qelDrawable* g);
    void layOutColumnsAndFooter(qelDrawable* g, int lineHeight);
    void paintFooter(qelDrawable* g);
    void paintRowButtons(qelDrawable* g, const qelRect& row, bool existing);
    void paintFindIcon(qelDrawable* g, ListBaseColumn& column);
    qelString displayText(const ListBaseColumn& c, const qelString& stored);

    // --- row editor form (qelTableRowEditor.cpp) ---
    // The keys the form handles (virtual-key numbers).
    enum FormKey {
        KeyBackspace = 8,
        KeyTab = 9,
        KeyEnter = 13,
        KeyEscape = 27,
        KeyPageUp = 33,
        KeyPageDown = 34,
        KeyEnd = 35,
        KeyHome = 36,
        KeyLeft = 37,
        KeyUp = 38,
        KeyRight = 39,
        KeyDown = 40,
        KeyDelete = 46,
        KeyF4 = 115
    };
    void paintRowEditor(qelDrawable* g, const qelRect& area);
    void paintEditField(qelDrawable* g, int column, const qelRect& field);
    bool rowEditKey(int key, KeyEvent* event);
    void rowEditPress(MouseEvent* event);
    void saveRowEdit();
    void closeRowEdit();
    bool rowEditFieldEditable(int column) const;
    void rowEditType(char16_t ch);
    void rowEditDelete();
    void rowEditBackspace();
    void rowEditLeft();
    void rowEditRight();
    void rowEditTab(bool backwards);
    void rowEditStep(int delta);
    void rowEditSpin(int delta);
    static bool isTextField(int type);
    static bool isMaskedField(int type);
    static int fieldWidth(int type, int remaining);

public:
    // --- fields of the model ---
    std::vector<ListBaseColumn> columns;
    std::vector<RecordsetFilter> filters;
    std::vector<qelRect> rowRects;
    int64_t recordCount = 0;
    int64_t currentRow = 0;
    int currentColumn = 0;
    int64_t firstVisibleRow = 0;
    int64_t lastVisibleRow = -1;
    int firstVisibleColumn = 0;
    int lastVisibleColumn = -1;
    int visibleRowCount = 0;
    int recordsetHandle = 0;
    int databaseOpen = 0;
    int cacheOpen = 0;
    qelDatabaseCache cache;
    int modified = 0;
    int cellEditActive = 0;
    int caretPosition = 0;
    int editorFirstChar = 0;
    int editorLastChar = -1;
    int dropDownOpen = 0;
    qelString sortColumn;
    char16_t sortDirection = u'D';
    int listFirstVisible = 0;
    int listLastVisible = -1;
    int listSelected = 0;
    qelTableListener* tableListener = nullptr;
    qelString title;

    // --- painting rectangles ---
    qelRect contentRect;
    qelRect headerBandRect;
    qelRect rowNumberRect;
    qelRect dataRect;
    qelRect totalsRect;
    qelRect menuButtonRect;
    qelRect listRect;
    qelRect listUpRect;
    qelRect listDownRect;
    qelRect innerRect;
    qelRect editColumnRect;
    qelRect deleteColumnRect;
    qelRect footerRect;
    qelRect footerButtons[FooterButtonCount];
    int listCanScrollUp = 0;
    int listCanScrollDown = 0;

    // --- mouse state ---
    int resizingColumn = 0;
    int resizeColumn = -1;
    int resizeGuideX = 0;
    int wheelRemainder = 0;
    int fitColumns = 1;
    qelString reportTexts[4];

    // --- options, off unless a screen switches them on ---
    int findEnabled = 0;
    qelTableFindDelegate* findDelegate = nullptr;
    int builtInRowEditor = 0;
    qelTableEditRowHandler* editRowHandler = nullptr;
    qelTableDeleteRowHandler* deleteRowHandler = nullptr;
    int showEditColumn = 0;
    int showDeleteColumn = 0;
    qelTablePageLoader* pageLoader = nullptr;
    int showNavigationButtons = 0;

    // --- the row editor form ---
    int rowEditMode = 0;
    std::vector<qelString> rowEditValues;
    int64_t rowEditRow = 0;
    int firstEditField = 0;
    int lastEditField = -1;
    int rowEditColumn = -1;
    int rowEditCaret = 0;
    qelRect cancelButtonRect;
    qelRect saveButtonRect;
    qelRect spinPreviousRect;
    qelRect spinNextRect;
    qelRect rowEditArrowRect;
    int caretRequest = 0;
    int caretRequestX = 0;
    int caretRequestY = 0;
    qelTableRowEditListener* rowEditListener = nullptr;

private:
    qelString cacheTableName;
};
