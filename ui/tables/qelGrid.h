#pragma once
// The data grid: a title line with optional add, edit and delete buttons, a
// header of captions, rows with optional numbers, a footer with page
// navigation, a selected cell edited in place, export and printing. The grid
// holds no rows: a data source derived from it answers for one cell at a time
// (qelGridDatabase, qelGridMemory, qelGridCache). Input is in
// qelGridInput.cpp, drawing in qelGridPaint.cpp, export and printing in
// qelGridExport.cpp.

#include <cstdint>
#include <vector>

#include "ui/core/qelComponent.h"
#include "ui/tables/GridCellRegion.h"
#include "ui/tables/GridColumn.h"
#include "ui/tables/qelCellPainter.h"
#include "ui/tables/qelGridComputedColumnListener.h"
#include "ui/tables/qelGridFilter.h"
#include "ui/tables/qelRowsInk.h"

class qelGrid : public qelComponent {
public:
    qelGrid();
    ~qelGrid() override;

    // --- component operations ---
    void paint(qelDrawable* g, const qelRect& area) override;
    QEL_TABLE_INPUT_OVERRIDES
    void keyInsert(KeyEvent* event) override;
    void mousePressedElsewhere() override;

    // --- data source (rows count from 0) ---
    // The rows as they are numbered now: while the source shows its last
    // rows on their own, those rows only. See countAllRows.
    virtual int64_t getRowCount() = 0;
    // Appends an empty row and selects it: the new row, -1 when it could not
    // be added, 0 when the source is not open.
    virtual int64_t addRow(int flag) = 0;
    virtual int saveChanges() = 0;
    virtual int isRowEditable(int64_t row) = 0;
    virtual int sortByColumn(const qelString& column, int ascending) = 0;
    // Whether typing, pasting, Backspace, Delete and Insert may edit cells.
    virtual int canEditCells() = 0;
    // The rows known without counting them all. A source that has not
    // counted its rows (a database grid) gives the rows read so far with
    // exact 0; getRowCount counts them when the grid needs rows beyond.
    virtual int64_t getKnownRowCount(int& exact) {
        exact = 1;
        return getRowCount();
    }
    // Ctrl+End without a count: a source that can read its last rows on
    // their own numbers them 0 .. getRowCount() - 1 and returns 1; 0 when
    // it cannot (the grid then goes by the count).
    virtual int showLastRows() { return 0; }
    // Whether the rows shown are the last ones, numbered on their own.
    virtual int showsLastRows() { return 0; }
    // A source showing its last rows numbers its rows from the start again:
    // how far the rows' numbers moved (0 when they did not). The count is
    // taken for it.
    virtual int64_t numberRowsFromStart() { return 0; }
    // A source showing its last rows shows its first ones again, uncounted:
    // 1 when it did.
    virtual int showFirstRows() { return 0; }

protected:
    // The store side of removeRow and clearRows.
    virtual int removeSourceRow(int64_t row) = 0;
    virtual int clearSourceRows() = 0;

public:
    virtual int storeCellValue(int64_t row, const qelString& column, const qelString& text) = 0;
    // Empties text, then copies the cell's text into it.
    virtual int fetchCellValue(int64_t row, const qelString& column, qelString& text) = 0;
    // Why the last store was refused, for the user.
    virtual qelString getStoreError();

    // --- columns ---
    int addColumn(const qelString& name, const qelString& caption, int columnWidth, int alignment, int editable,
                  int type, const qelString& mask, int optionA, int decimals, qelColor background,
                  qelColor foreground, int columnVisible, int optionB, int optionC, int optionD, int optionE,
                  const qelString& optionText1, const qelString& optionText2, int optionF);
    // The usual column: black on white, visible, 2 decimals.
    int addColumn(const qelString& name, const qelString& caption, int columnWidth, int alignment, int editable,
                  int type);
    void removeColumn(const qelString& name);
    int clear();
    int getColumnCount() const { return static_cast<int>(columns.size()); }
    const GridColumn& getColumn(int index) const { return columns[static_cast<size_t>(index)]; }
    // Index of the first column of that name (case of A-Z ignored), -1 when none.
    int findColumn(const qelString& name) const;

    // --- lookup columns ---
    void fillLookupColumn(const qelString& column, const qelString& table, const qelString& keyColumn,
                          const qelString& displayColumns);
    void addLookupValue(const qelString& column, const qelString& key, const qelString& text);
    int getLookupText(const qelString& column, const qelString& key, qelString& text) const;

    // --- filters and sorting ---
    void addFilter(const qelString& column, const qelString& op, const qelString& value, int option,
                   int isExpression);
    void clearFilters();
    void addSortableColumn(const qelString& column);
    const qelString& getSortColumn() const { return sortColumn; }
    int getSortAscending() const { return sortAscending; }

    // --- appearance ---
    void setTitle(const qelString& text);
    const qelString& getTitle() const { return title; }
    void setHeaderTexts(const qelString& t1, const qelString& t2, const qelString& t3, const qelString& t4,
                        const qelString& t5, const qelString& t6);
    void setShowRowNumbers(int flag);
    void setShowFooter(int flag);
    void setRowHeight(int pixels);
    void setShowAddButton(int flag);
    void setShowEditButton(int flag);
    void setShowDeleteButton(int flag);
    void setFitColumns(int flag);
    void setReadOnly(int flag) { readOnly = flag; }
    void setComputedColumnListener(qelGridComputedColumnListener* listener) { computedColumnListener = listener; }

    // --- rows and cells ---
    // Every row of the source, counted where it must be: rows shown from the
    // end are numbered from the start first, so rows 0 .. count - 1 are all
    // the rows. What walks all the rows (exports, printing, mailings) takes
    // its count here, before it takes any row number. 0 when the count
    // cannot be taken.
    int64_t countAllRows();
    int64_t getSelectedRow();
    int setSelectedRow(int64_t row);
    int getSelectedColumn() const { return selectedColumn; }
    int getCellValue(int64_t row, const qelString& column, qelString& text);
    int setCellValue(int64_t row, const qelString& column, const qelString& text);
    int setSelectedRowCellValue(const qelString& column, const qelString& text);
    int getSelectedRowCellValue(const qelString& column, qelString& text);
    int removeRow(int64_t row);
    int clearRows();
    int isModified() const { return modified; }
    int clearModified();

    // --- commands of the title-line buttons ---
    int isAddRowCommand(const qelString& command) const;
    int isEditRowCommand(const qelString& command) const;
    int isDeleteRowCommand(const qelString& command) const;

    // --- scrolling and column queries ---
    int scrollUp(int64_t n);
    int scrollDown(int64_t n);
    int getVisibleColumnCount() const;
    int getLastVisibleColumn() const;
    void updateEditState();
    int64_t getFirstVisibleRow() const { return firstVisibleRow; }
    int64_t getLastVisibleRow() const { return lastVisibleRow; }
    int isReplaceOnType() const { return replaceOnType; }
    // The selected cell shows its editor: it has the focus, it is editable
    // and no Enter, focus loss or press elsewhere ended its edit since.
    bool isEditing() const;
    int getCaretPos() const { return caretPos; }

    // --- what the last paint laid out ---
    const std::vector<GridCellRegion>& getCellRegions() const { return cellRegions; }
    qelRect getHeaderRect() const { return headerRect; }
    qelRect getFooterRect() const { return footerRect; }
    qelRect getAddButtonRect() const { return addButtonRect; }
    qelRect getEditButtonRect() const { return editButtonRect; }
    qelRect getDeleteButtonRect() const { return deleteButtonRect; }
    qelRect getFirstPageRect() const { return firstPageRect; }
    qelRect getPageUpRect() const { return pageUpRect; }
    qelRect getPageDownRect() const { return pageDownRect; }
    qelRect getLastPageRect() const { return lastPageRect; }
    // The page texts of the footer ("" when it shows no page controls).
    int getShownPage() const { return shownPage; }
    int getShownPageCount() const { return shownPageCount; }
    // The footer was last drawn with its page count not known yet ("?").
    bool pagerAwaitsCount() const { return pagerCountUnknown; }

    // --- export and printing ---
    void exportToExcel();
    void exportToPipeText();
    int print(int unused1, int unused2);

    // Rows per exported workbook.
    static const int WorkbookRows = 5001;

protected:
    // A repaint of the grid alone leaves its title band and headings as they
    // stand when nothing they are drawn from changed and nothing covered them.
    qelRect repaintedPart(qelDrawable* g, const qelRect& bounds) override;
    // The footer, when it may keep its page buttons, is filled by paint.
    qelRect filledPart(const qelRect& part) override;
    // Such a repaint that kept the band shows only where its rows may
    // differ from the rows on the screen, and the footer.
    void presentRepainted(qelDrawable* g, qelWindow& window, const qelRect& part) override;
    void repaintShown(qelDrawable* g) override;
    void notifySelectionChanged();
    void notifyCellChanged(int64_t row, int column, const qelString& oldText, const qelString& newText);
    // A source that opens starts again without selection at the top.
    void resetView();
    int isValidRow(int64_t row);
    // Whether the source has rows, without counting them.
    bool hasRows();
    // The rows known, or all rows (counted) when row lies beyond them.
    int64_t rowsUpTo(int64_t row);
    // Rows shown from the end are numbered from the start; the view's row
    // fields move with them. False when nothing moved.
    bool renumberFromStart();
    GridColumn* columnNamed(const qelString& name);
    const GridColumn* columnNamed(const qelString& name) const;

    // --- input helpers (qelGridInput.cpp) ---
    bool selectedCellValid();
    bool selectedColumnEditable() const;
    bool canTypeIntoSelection();
    void resetEditState();
    // A row just added becomes the selection; its cell in the selected
    // column opens with its text selected, so that typing replaces it.
    void selectAddedRow(int64_t row);
    // Selects the region's cell with the caret at 0; repaints and reports.
    void selectCell(int64_t row, int column);
    // Writes the selected cell and reports the change; on a refused write the
    // user is told why and nothing is reported.
    bool storeSelected(const qelString& oldText, const qelString& newText);
    void pasteIntoSelection();
    // The shared start of Backspace and Delete: false when the key is done
    // (refused, or a freshly selected cell emptied).
    bool startDeleting(qelString& old);
    void copySelection();
    void editCellByMouse(MouseEvent* event);
    void chooseLookupValue(GridColumn& column, MouseEvent* event);
    const GridCellRegion* regionAt(int px, int py, bool edgesCount) const;
    bool hitNavigation(MouseEvent* event);
    void sortByHeader(int px);
    void moveSelectionTo(int64_t row);
    // Enter, a focus loss or a press elsewhere: the cell stops showing its
    // editor, its whole text selected for the next edit.
    void endEdit();
    // A key that edits the cell opens its editor again.
    void reopenEdit() { editEnded = 0; }
    // The pager's ">", "<" and ">|": the page after the rows shown, the one
    // before them, the last page as it falls in pages from the first row.
    void showNextPage(KeyEvent* event);
    void showPreviousPage(KeyEvent* event);
    void showLastPage(KeyEvent* event);
    int pageHeight() const { return static_cast<int>(lastVisibleRow - firstVisibleRow + 1); }
    bool acceptsChar(const GridColumn& column, const qelString& text, char16_t ch) const;
    void fireTitleButton(const char16_t* command);
    int keyTabWalk(bool backwards);

    // --- painting helpers (qelGridPaint.cpp) ---
    // What the title band and the headings are drawn from, and their height.
    struct Band {
        const qelDrawable* target = nullptr;
        int height = 0;
        std::vector<int> numbers;
        std::vector<qelString> texts;
        bool operator==(const Band& other) const {
            return target == other.target && height == other.height && numbers == other.numbers &&
                   texts == other.texts;
        }
    };
    Band bandOf(qelDrawable* g, const qelRect& area);
    // What the footer's page navigation is drawn from: the footer, the
    // theme and font it takes, and its parts (none when it shows no pages).
    struct Pager {
        const qelDrawable* target = nullptr;
        std::vector<int> numbers;
        qelString font;
        std::vector<qelCellPainter::PagerPart> parts;
        bool looksAlike(const Pager& other) const {
            return target == other.target && numbers == other.numbers && font == other.font;
        }
    };
    Pager pagerOf(const qelDrawable* g) const;
    // The footer's height in g's default font (0 without a footer).
    int footerHeight(qelDrawable* g) const;
    void paintTitle(qelDrawable* g, const qelRect& area, int titleHeight);
    // Places the title's buttons, and draws them unless the band is kept.
    void paintTitleButtons(qelDrawable* g, const qelRect& area, int titleHeight, bool draw);
    void layoutColumns(const qelRect& area, int margin);
    void paintHeaderCell(qelDrawable* g, GridColumn& column, int x, int w, int headerTop, int headerHeight,
                         int lineHeight);
    // Draws one cell in ink, unless the row is selected.
    void paintCell(qelDrawable* g, int64_t row, int columnIndex, const qelRect& cell, qelColor ink);
    void paintEditor(qelDrawable* g, const qelString& text, const qelRect& cell);
    qelString editView(qelDrawable* g, const GridColumn& column, const qelString& text, int cellWidth);
    // With keepable the footer was not filled: it fills what it does not
    // keep, and keeps the parts of the page navigation that stand as shown.
    void paintFooter(qelDrawable* g, int pageRows, bool keepable);
    // Fills the footer where parts not kept stand now or stood as shown.
    void fillChangedPagerParts(qelDrawable* g, const std::vector<qelCellPainter::PagerPart>& parts,
                               const std::vector<bool>& kept);
    int headerLineCount() const;

    // --- fields, in the order of the model ---
    std::vector<GridCellRegion> cellRegions;
    int pointerX = -1;
    int pointerY = -1;
    int64_t lastVisibleRow = -1;
    // The rows a page of the last paint holds.
    int rowsPerPage = 0;
    int lastVisibleColumn = -1;
    int mouseHeld = 0;
    qelRect headerRect;
    qelRect footerRect;
    qelRect rowUpRect;
    qelRect rowDownRect;
    qelRect firstPageRect;
    qelRect pageUpRect;
    qelRect pageDownRect;
    qelRect lastPageRect;
    qelGridComputedColumnListener* computedColumnListener = nullptr;
    int replaceOnType = 0;
    int showAddButton = 0;
    int showEditButton = 0;
    int showDeleteButton = 0;
    qelRect addButtonRect;
    qelRect editButtonRect;
    qelRect deleteButtonRect;
    qelString title;
    qelString reportTexts[6];
    qelString sortColumn;
    int sortAscending = 1;
    int showRowNumbers = 1;
    int showFooter = 1;
    int rowHeight = -1;
    int fitColumns = 1;
    int readOnly = 0;
    int caretPos = 0;
    int firstShownChar = 0;
    int lastShownChar = -1;
    int scrollFromEnd = 0;
    int editEnded = 0;
    int modified = 0;
    std::vector<GridColumn> columns;
    std::vector<qelGridFilter> filters;
    std::vector<qelString> sortableColumns;
    int64_t selectedRow = -1;
    int selectedColumn = -1;
    int64_t firstVisibleRow = 0;
    int firstVisibleColumn = 0;
    // The footer's page texts of the last paint.
    int shownPage = 0;
    int shownPageCount = 0;
    bool pagerCountUnknown = false;
    // The band of the last paint that drew it, and of the one on the screen
    // (since the present log's bandShownAt); whether this paint keeps it.
    Band drawnBand;
    bool bandDrawn = false;
    Band shownBand;
    bool bandOnScreen = false;
    uint64_t bandShownAt = 0;
    bool bandKept = false;
    // The pager of the last paint, and of the one on the screen (since
    // bandShownAt); whether this paint leaves the footer unfilled for it.
    Pager drawnPager;
    bool pagerDrawn = false;
    // Whether the last paint drew the footer over the one shown, changing
    // it only at pagerChanges.
    bool pagerKeptAlike = false;
    std::vector<qelRect> pagerChanges;
    Pager shownPager;
    bool pagerOnScreen = false;
    bool footerKeepable = false;
    // The rows of the last paint and of the one on the screen (since
    // bandShownAt), and where the last paint drew them.
    qelRowsInk drawnInk;
    qelRowsInk shownInk;
    // The ink's slot of the row numbers, after the columns'.
    int marginSlot() const { return static_cast<int>(columns.size()); }
    bool inkOnScreen = false;
    qelRect rowsRect;
};
