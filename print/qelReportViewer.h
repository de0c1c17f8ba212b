#pragma once
// The component in which a report is built, previewed page by page, printed
// and exported. A report is header rows, one column row (a cell per column,
// with its key) and body lines; the lines are stored one per record in page
// files of the program's private temporary folder, never held in memory.
// Lines come from a query (one per result row, each column taking the result
// column named like its key) or are committed one by one.

#include <cstdint>
#include <vector>

#include "db/qelFileDB.h"
#include "db/qelSqlValue.h"
#include "foundation/qelProperty.h"
#include "foundation/qelString.h"
#include "print/ReportRow.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelToolBar.h"

class qelReportViewer : public qelComponent, public qelActionHandler {
public:
    static constexpr int printCommand = 1001;
    static constexpr int firstPageCommand = 1002;
    static constexpr int nextPageCommand = 1003;
    static constexpr int previousPageCommand = 1004;
    static constexpr int lastPageCommand = 1005;
    static constexpr int linesPerWorkbook = 5001;

    qelReportViewer();
    ~qelReportViewer() override;

    static qelString className() { return qelString(u"qelReportViewer"); }

    // --- building a report ---
    // Empties the header rows, columns, default values and lines (not the
    // line values) and shows the start of the report.
    void reset();
    void addHeaderRow(int box, int underline, int rule);
    void addHeaderCell(const qelString& text, int widthWeight, int alignment, int displayType,
                       qelColor backgroundColor, qelColor textColor, const qelString& fontName, int fontSize,
                       int bold, int italic, int box, int underline);
    void setColumnRowFlags(int box, int underline, int rule);
    void addColumnHeaderCell(const qelString& key, int widthWeight, int alignment, int displayType,
                             qelColor backgroundColor, qelColor textColor, const qelString& fontName, int fontSize,
                             int bold, int italic, int box, int underline, int hasTotal);
    // Ignored for an empty key or value, or a key that has one already.
    void setDefaultValue(const qelString& key, const qelString& value);
    qelString getDefaultValue(const qelString& key) const;
    // The query of a query-fed report and the values bound to its "?" marks.
    void setSql(const qelString& query, const qelSqlParams& values = {});
    void clearLineValues();
    void setLineValue(const qelString& key, const qelString& value);
    // Stores the line built from the line values; false when it could not be
    // stored (nothing to store is no failure).
    bool commitLine();
    // Runs the query, when there is one, and shows the report. A failed query
    // is shown in an error box, its text copied to errorText, and answers false.
    bool showPreview(qelString& errorText);

    // --- using a built report ---
    void print();
    // Ask for a folder, then write the report into it.
    void exportToExcel();
    void exportToText();
    // The exports into a folder (ending with the separator): workbooks
    // "output_N.xls" of at most 5001 lines each (answers how many were
    // written), or the pipe-delimited "TableData_Piped.txt".
    int exportWorkbooks(const qelString& folder);
    bool exportPipeFile(const qelString& folder);

    qelToolBar& getToolBar() { return toolBar; }
    int64_t getLineCount() const;
    int64_t getFirstLine() const { return firstLine; }
    int64_t getLastLine() const { return lastLine; }
    int64_t getLinesPerPage() const { return linesPerPage; }
    int isReportPreviewed() const { return isPreviewed; }
    // The value of a column in a stored line; empty when either is missing.
    qelString getLineValue(int64_t index, const qelString& key);
    const std::vector<ReportCell>& getColumns() const { return columnRow.cells; }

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
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;
    void actionPerformed(ActionEvent* event) override;

private:
    // The value of a column from the line values, or its default.
    qelString valueFor(const ReportCell& column, const qelString& given) const;
    // Builds and stores a line; value(column) gives the raw value of each.
    template <typename ValueOf>
    bool storeLine(const ValueOf& value);
    bool runQuery(qelString& errorText);
    bool readLine(int64_t index, qelString& line);
    // Fills the columns' texts from a stored line.
    void setColumnTexts(const qelString& line);
    int paintTotals(qelDrawable* g, int x, int width, int bottom);
    // Each totalled column's text becomes its total, the others' empty.
    void setTotalTexts();
    bool checkExportable();
    bool chooseFolder(qelString& folder);
    bool writeWorkbook(const qelString& path, int64_t& next, bool& lineFailed);
    void offerToOpen(const qelString& question, const qelString& path);
    bool hasTotals() const;
    void moveTo(int64_t first);

    std::vector<ReportRow> headerRows;
    ReportRow columnRow;
    std::vector<qelProperty> defaultValues;
    std::vector<qelProperty> lineValues;
    qelToolBar toolBar;
    int64_t firstLine = 0;
    int64_t lastLine = -1;
    int64_t linesPerPage = 0;
    qelString sql;
    qelSqlParams sqlValues;
    int isPreviewed = 0;
    qelFileDB fileDb;
    qelString entryName;
};
