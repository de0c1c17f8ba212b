#pragma once
// A report-style component: sections side by side, each a stack of titled
// groups with their own columns, data rows and total row; a title bar with
// Print and the owner's caption buttons, and page navigation in the footer.
// Line k shows row k of every section, so the sections scroll together.
// The model is in qelMultiGrid.cpp, drawing and input in
// qelMultiGridPaint.cpp, the printout in qelMultiGridPrint.cpp.

#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelProperty.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/tables/qelMultiGridListener.h"
#include "ui/widgets/qelTextArea.h"

class qelMultiGrid : public qelComponent {
public:
    static constexpr int buttonColumn = 17;

    struct Column {
        int alignment = 0;
        int widthWeight = 0;
        int kind = 1;
        qelRect rect;
        qelString name;
        int hasTotal = 0;
        double total = 0.0;
        int totalDecimals = 2;
        qelString totalText() const { return qelString::fromDouble(total, totalDecimals); }
    };
    struct Group {
        int key = -1;
        qelString name;
        qelColor titleBackground{51, 102, 152};
        qelColor titleText{255, 255, 255};
        int hasAdd = 0;
        int hasEdit = 0;
        int editNeedsSelection = 1;
        qelRect addRect;
        qelRect editRect;
        std::vector<Column> columns;
    };
    struct Row {
        int groupKey = -1;
        int isTitle = 0;
        int isColumnHeader = 0;
        int isBlank = 0;
        int highlight = 0;
        int isTotal = 0;
        int showButtons = 0;
        qelRect rect;
        std::vector<qelString> cells;
        std::vector<qelProperty> values;
        bool isData() const { return !isTitle && !isColumnHeader && !isBlank && !isTotal; }
    };
    struct Section {
        int widthWeight = 0;
        qelRect rect;
        std::vector<Group> groups;
        std::vector<Row> rows;
    };

    qelMultiGrid();
    ~qelMultiGrid() override;

    // --- component operations ---
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;

    // --- building and filling ---
    void setTitle(const qelString& text);
    void setHeaderLines(const qelString& line1, const qelString& line2, const qelString& line3,
                        const qelString& line4, const qelString& line5, const qelString& line6);
    void setListener(qelMultiGridListener* value) { listener = value; }
    void addTitleButton(const qelString& caption);
    int addSection(int widthWeight);
    int addGroup(int sectionIndex, const qelString& name, int hasAdd, int hasEdit, int editNeedsSelection,
                 qelColor titleBackground, qelColor titleText);
    void addColumn(int groupKey, const qelString& name, int alignment, int widthWeight, int kind, int hasTotal);
    int addRow(int groupKey, int highlight, int showButtons);
    void setCellValue(int groupKey, int rowIndex, const qelString& columnName, const qelString& value);
    void getCellValue(int groupKey, int rowIndex, const qelString& columnName, qelString& value);
    // Sets the total row's value of a column whose cells show rounded
    // figures; the next change of one of its cells adds up the cells again.
    void setColumnTotal(int groupKey, const qelString& columnName, double total);
    // The decimals the total row shows of a column (2 unless set).
    void setTotalDecimals(int groupKey, const qelString& columnName, int decimals);
    int findRow(int groupKey, const qelString& columnName, const qelString& value, int& rowIndex);
    int getGroupRowRange(int groupKey, int& first, int& last);
    void setGroupName(int groupKey, const qelString& name);
    void clearGroupRows(int groupKey);
    // Prints every row on the report printer; problems end it quietly.
    void print();

    // --- what the last paint and the input left ---
    const std::vector<Section>& getSections() const { return sections; }
    const std::vector<qelTextLine>& getTitleButtons() const { return titleButtons; }
    const qelString& getTitle() const { return title; }
    int getLineCount() const;
    int getFirstVisibleLine() const { return firstVisibleLine; }
    int getLastVisibleLine() const { return lastVisibleLine; }
    int getLinesPerPage() const { return linesPerPage; }
    int getSelectedRow() const { return selectedRow; }
    int getSelectedSection() const { return selectedSection; }
    // The page number and the page count the footer shows (0 without navigation).
    int getShownPage() const { return shownPage; }
    int getShownPageCount() const { return shownPageCount; }
    const qelRect& getPrintRect() const { return printRect; }
    const qelRect& getFirstPageRect() const { return firstPageRect; }
    const qelRect& getPrevPageRect() const { return prevPageRect; }
    const qelRect& getNextPageRect() const { return nextPageRect; }
    const qelRect& getLastPageRect() const { return lastPageRect; }

private:
    // The first group with the key and its section (null when none).
    Group* findGroup(int key, Section** section = nullptr);
    static Group* groupInSection(Section& section, int key);
    static int columnIndex(const Group& group, const qelString& name);
    // The data row at index of the group's section, or null.
    Row* dataRow(int groupKey, int rowIndex, Group** group = nullptr);
    static void recomputeTotal(const Section& section, const Group& group, Column& column, int columnIndex);
    static int rowRangeIn(const Section& section, int groupKey, int& first, int& last);

    // --- paint steps ---
    int rowHeight = 0;
    void paintTitleBar(qelDrawable* g, const qelRect& area);
    void layOutSections(const qelRect& area);
    static void layOutColumns(const Section& section, Group& group);
    void paintLine(qelDrawable* g, int line, int y);
    void paintRow(qelDrawable* g, int sectionIndex, int rowIndex, int y);
    void paintTitleRow(qelDrawable* g, Group& group, const qelRect& r);
    void paintHeaderRow(qelDrawable* g, const Group& group, const qelRect& r);
    void paintDataRow(qelDrawable* g, const Group& group, const Row& row, const qelRect& r, bool selected);
    void paintButtons(qelDrawable* g, const qelRect& area);
    void paintPager(qelDrawable* g, const qelRect& footer);

    // --- input steps ---
    void pressInSection(int sectionIndex, MouseEvent* event);
    void pressOnTitleRow(int sectionIndex, Group& group, MouseEvent* event);
    void pressOnDataRow(int sectionIndex, int rowIndex, MouseEvent* event);

    // --- printout steps ---
    struct PrintState;
    static void printRow(PrintState& p, const Group& group, const Row& row);

    int nextGroupKey = 1;
    std::vector<Section> sections;
    std::vector<qelTextLine> titleButtons;
    qelString title;
    qelString headerLines[6];
    qelMultiGridListener* listener = nullptr;
    qelRect printRect;
    qelRect firstPageRect;
    qelRect prevPageRect;
    qelRect nextPageRect;
    qelRect lastPageRect;
    int firstVisibleLine = 0;
    int lastVisibleLine = -1;
    int linesPerPage = 0;
    int selectedRow = -1;
    int selectedSection = -1;
    int shownPage = 0;
    int shownPageCount = 0;
};
