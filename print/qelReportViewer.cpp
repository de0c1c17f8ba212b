/*
 * Builds a report from header rows, columns and lines, shows it a page at a time, prints it and
 * exports it. Lines come from commitLine or from the query showPreview runs; storeLine puts each
 * into fileDb as tagged text, and painting, printing and exports read them back by index. Columns
 * must be added before lines, since a line stores values for the columns present. The column cells
 * are shared working space whose texts are overwritten for lines and totals. paint works out
 * lastLine and linesPerPage, which the paging handlers rely on.
 */
#include "print/qelReportViewer.h"

#include <vector>

#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/qelApplication.h"
#include "foundation/qelExcel.h"
#include "foundation/qelFile.h"
#include "foundation/qelOutputFile.h"
#include "foundation/qelUtilities.h"
#include "print/ReportRowDrawing.h"
#include "print/qelExportFolder.h"
#include "print/qelLinePrinter.h"
#include "print/qelTaggedLine.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTheme.h"

namespace {

constexpr int pageInset = 10;
constexpr int yesAnswer = 1;
constexpr int yesNoButtons = 5;

const char16_t* const nothingToExportText =
    u"showPreview was never called or the report does not contain any rows/columns";

// Names match without regard to case. The pointer leads into the list and holds only until the
// list changes; nullptr means no such key.
const qelProperty* findByKey(const std::vector<qelProperty>& list, const qelString& key) {
    for (const qelProperty& p : list)
        if (p.name.equalsNoCase(key)) return &p;
    return nullptr;
}

// The page files of each viewer lie in the private temporary folder under
// a name of their own.
qelString uniqueEntryName(int id) {
    // The counter runs on for the whole process, so two viewers get different entries even if
    // their ids were equal.
    static int made = 0;
    return qelFile::getTempFolder() + u"qelReportViewer-" + qelString::fromInt(id) + u"-" + qelString::fromInt(++made);
}

}  // namespace

qelReportViewer::qelReportViewer() : entryName(uniqueEntryName(getId())) {
    qelComponent::className = className();
    const qelString images = getApplication().getImagesFolder() + getPathSeparator();
    const qelColor face = defaultWindowBackgroundColor();
    const qelColor text = defaultWindowForegroundColor();
    toolBar.addButton(qelString(u"Print"), printCommand, images + u"print.gif", 1, 2, 0, face, text);
    toolBar.addSpace(200);
    toolBar.addButton(qelString(u"First Page"), firstPageCommand, images + u"pagefirst.gif", 1, 2, 0, face, text);
    toolBar.addButton(qelString(u"Prev Page"), previousPageCommand, images + u"pageprev.gif", 1, 2, 0, face, text);
    toolBar.addButton(qelString(u"Next Page"), nextPageCommand, images + u"pagenext.gif", 1, 2, 0, face, text);
    toolBar.addButton(qelString(u"Last Page"), lastPageCommand, images + u"pagelast.gif", 1, 2, 0, face, text);
    toolBar.setActionHandler(this);
}

qelReportViewer::~qelReportViewer() = default;

// --- building ---

void qelReportViewer::reset() {
    // The query and the pending line values are not touched, so the next showPreview runs the same
    // query again unless setSql replaces it.
    headerRows.clear();
    columnRow.cells.clear();
    defaultValues.clear();
    fileDb.ResetEntry(entryName);
    firstLine = 0;
    // One below firstLine stands for an empty window, the same state paint starts from before it
    // draws lines.
    lastLine = -1;
    linesPerPage = 0;
    isPreviewed = 0;
}

void qelReportViewer::addHeaderRow(int box, int underline, int rule) {
    headerRows.emplace_back();
    headerRows.back().setFlags(box, underline, rule);
}

void qelReportViewer::addHeaderCell(const qelString& text, int widthWeight, int alignment, int displayType,
                                    qelColor backgroundColor, qelColor textColor, const qelString& fontName,
                                    int fontSize, int bold, int italic, int box, int underline) {
    // Cells go to the row added last, so a cell given before the first addHeaderRow is dropped.
    if (headerRows.empty()) return;
    headerRows.back().cells.push_back(ReportCell::make(text, widthWeight, alignment, displayType, backgroundColor,
                                                       textColor, fontName, fontSize, bold, italic, box, underline));
}

void qelReportViewer::setColumnRowFlags(int box, int underline, int rule) { columnRow.setFlags(box, underline, rule); }

void qelReportViewer::addColumnHeaderCell(const qelString& key, int widthWeight, int alignment, int displayType,
                                          qelColor backgroundColor, qelColor textColor, const qelString& fontName,
                                          int fontSize, int bold, int italic, int box, int underline, int hasTotal) {
    // The cell starts without text: setColumnTexts or setTotalTexts fills it just before it is
    // drawn, finding the line's value by the key.
    ReportCell column = ReportCell::make(qelString(), widthWeight, alignment, displayType, backgroundColor, textColor,
                                         fontName, fontSize, bold, italic, box, underline);
    column.key = key;
    column.hasTotal = hasTotal;
    columnRow.cells.push_back(column);
}

void qelReportViewer::setDefaultValue(const qelString& key, const qelString& value) {
    // The first default for a key stays, whereas setLineValue lets the latest value win. An empty
    // default is not stored, since getDefaultValue returns an empty text for a missing key anyway.
    if (key.isEmpty() || value.isEmpty() || findByKey(defaultValues, key)) return;
    defaultValues.emplace_back(key, value);
}

qelString qelReportViewer::getDefaultValue(const qelString& key) const {
    const qelProperty* found = findByKey(defaultValues, key);
    return found ? found->value : qelString();
}

void qelReportViewer::setSql(const qelString& query, const qelSqlParams& values) {
    sql = query;
    sqlValues = values;
}

void qelReportViewer::clearLineValues() { lineValues.clear(); }

void qelReportViewer::setLineValue(const qelString& key, const qelString& value) {
    for (qelProperty& p : lineValues) {
        if (p.name.equalsNoCase(key)) {
            p.value = value;
            return;
        }
    }
    lineValues.emplace_back(key, value);
}

qelString qelReportViewer::valueFor(const ReportCell& column, const qelString& given) const {
    // An empty value counts as not given, so the default also replaces an empty field of a query
    // row.
    return given.isEmpty() ? getDefaultValue(column.key) : given;
}

// Shared by commitLine and runQuery, which differ only in where a column's value comes from; value
// is called once per column.
template <typename ValueOf>
bool qelReportViewer::storeLine(const ValueOf& value) {
    fileDb.AddEntry(entryName);
    qelString line;
    for (ReportCell& column : columnRow.cells) {
        const qelString text = valueFor(column, value(column));
        qelTaggedLine::append(line, column.key, text);
        // The total adds the text as stored, so a default that filled in for an empty value is
        // counted too.
        if (column.hasTotal) column.total += text.toDouble();
    }
    // A report without columns stores nothing.
    return line.isEmpty() || fileDb.AppendRecord(entryName, line);
}

// The line values stay after a commit. With a=1 and b=2 committed and then only b set to 3, the
// next line holds a=1 and b=3, unless clearLineValues is called in between. With no values
// pending, nothing is stored and the result is true.
bool qelReportViewer::commitLine() {
    if (lineValues.empty()) return true;
    return storeLine([this](const ReportCell& column) {
        const qelProperty* given = findByKey(lineValues, column.key);
        return given ? given->value : qelString();
    });
}

bool qelReportViewer::showPreview(qelString& errorText) {
    // Without a query, the lines committed so far are shown as they are.
    if (!sql.isEmpty() && !runQuery(errorText)) {
        showErrorMessage(errorText, qelString(u"Report Error"));
        return false;
    }
    isPreviewed = 1;
    repaint();
    return true;
}

bool qelReportViewer::runQuery(qelString& errorText) {
    IDatabase* database = getApplication().getDatabase();
    if (!database) {
        errorText = u"The report query cannot run: no database is open";
        return false;
    }
    // A query-fed report holds the rows of this run only.
    fileDb.ResetEntry(entryName);
    // The old window may lie beyond the rows of the new run, so showing starts at the top again.
    firstLine = 0;
    ReadOnlyCursor cursor;
    if (!cursor.Open(database->GetNativeConnection(), database->getKind(), sql, sqlValues)) {
        errorText = cursor.GetLastError();
        if (errorText.isEmpty()) errorText = u"The report query failed";
        cursor.Close();
        return false;
    }
    // The totals start over with the emptied entry; otherwise a second showPreview would add the
    // same rows to them again.
    for (ReportCell& column : columnRow.cells) column.total = 0.0;
    bool stored = true;
    while (stored && cursor.FetchNext())
        stored = storeLine([&cursor](const ReportCell& column) { return cursor.GetFieldValue(column.key); });
    // The loop ends alike at the last row, at a failed fetch and at a failed store, so the cursor
    // is asked for an error afterwards.
    const bool fetchFailed = cursor.HasError();
    if (fetchFailed) errorText = cursor.GetLastError();
    cursor.Close();
    // A storing failure takes precedence over any text from the cursor.
    if (!stored) errorText = u"The report lines could not be stored in the temporary folder";
    if (fetchFailed && errorText.isEmpty()) errorText = u"The report query failed";
    return stored && !fetchFailed;
}

// --- stored lines ---

int64_t qelReportViewer::getLineCount() const { return fileDb.GetRecordCount(entryName); }

bool qelReportViewer::readLine(int64_t index, qelString& line) { return fileDb.ReadRecord(entryName, index, line); }

qelString qelReportViewer::getLineValue(int64_t index, const qelString& key) {
    qelString line;
    return readLine(index, line) ? qelTaggedLine::value(line, key) : qelString();
}

void qelReportViewer::setColumnTexts(const qelString& line) {
    for (ReportCell& column : columnRow.cells) column.text = qelTaggedLine::value(line, column.key);
}

void qelReportViewer::setTotalTexts() {
    // Columns without a total are blanked, or the text of the line shown last would appear in the
    // totals row.
    for (ReportCell& column : columnRow.cells)
        column.text = column.hasTotal ? qelString::fromDouble(column.total, 2) : qelString();
}

bool qelReportViewer::hasTotals() const {
    for (const ReportCell& column : columnRow.cells)
        if (column.hasTotal) return true;
    return false;
}

// --- painting ---

void qelReportViewer::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !paintEnabled || !isShowing() || area.width == 0 || area.height == 0) return;
    g->fillRectWithColor(area, getBackgroundColor());
    if (!isPreviewed) {
        g->drawGreyBorder(area);
        return;
    }
    // The inset is taken off on both sides: an area 400 wide leaves a page 380 wide.
    const qelRect page(area.x + pageInset, area.y + pageInset, area.width - 2 * pageInset,
                       area.height - 2 * pageInset);
    int y = page.y;
    int bottom = page.getBottom();
    for (const ReportRow& row : headerRows) {
        if (y >= bottom) break;
        int height = 0;
        drawReportRow(g, y, page.x, page.width, row, row.cells, height, true);
        y += height;
    }
    // The totals come before the lines because they move bottom up, which decides how many lines
    // fit, and because they use the same cells that the lines then overwrite.
    if (hasTotals()) bottom = paintTotals(g, page.x, page.width, bottom);
    const int64_t count = getLineCount();
    // A window outside the stored lines, as after lines were removed, goes back to the top.
    if (firstLine < 0 || firstLine >= count) firstLine = 0;
    linesPerPage = 0;
    // Grows by one for each line drawn: from firstLine 20, with 15 lines drawn, it ends at 34.
    lastLine = firstLine - 1;
    const int rowHeight = measureReportRow(g, columnRow.cells);
    // Only whole rows count: 290 units of height with rows of 18 give 16 lines. A row height of 0
    // would divide by zero, so it leaves the page without lines.
    if (rowHeight > 0) linesPerPage = (bottom - y) / rowHeight;
    for (int64_t k = 0; count > 0 && k < linesPerPage; ++k) {
        qelString line;
        if (!readLine(firstLine + k, line)) continue;
        setColumnTexts(line);
        int height = 0;
        drawReportRow(g, y, page.x, page.width, columnRow, columnRow.cells, height);
        y += height;
        ++lastLine;
    }
    g->drawGreyBorder(area);
}

// Returns the new lower limit for the lines, which is the top of the totals row: a bottom of 590
// and a line height of 16 give 574. The font is set first because the height is measured with it.
int qelReportViewer::paintTotals(qelDrawable* g, int x, int width, int bottom) {
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    bottom -= g->getLineHeight(qelString());
    setTotalTexts();
    int height = 0;
    drawReportRow(g, bottom, x, width, columnRow, columnRow.cells, height);
    return bottom;
}

// --- paging ---

void qelReportViewer::moveTo(int64_t first) {
    // Nothing is repainted when the window stays put. lastLine is left to the next paint.
    if (first == firstLine) return;
    firstLine = first;
    repaint();
}

void qelReportViewer::keyUp(KeyEvent*) {
    if (getLineCount() > 0 && firstLine > 0) moveTo(firstLine - 1);
}

void qelReportViewer::keyDown(KeyEvent*) {
    const int64_t count = getLineCount();
    // lastLine comes from the last paint, so scrolling down stops once the final line is visible,
    // not when it has reached the top.
    if (count > 0 && lastLine < count - 1) moveTo(firstLine + 1);
}

void qelReportViewer::keyPageUp(KeyEvent*) {
    if (getLineCount() > 0 && firstLine > 0) moveTo(firstLine > linesPerPage ? firstLine - linesPerPage : 0);
}

void qelReportViewer::keyPageDown(KeyEvent*) {
    const int64_t count = getLineCount();
    if (count == 0 || lastLine >= count - 1) return;
    lastLine = std::min(lastLine + linesPerPage, count - 1);
    moveTo(std::max<int64_t>(lastLine - linesPerPage + 1, 0));
}

void qelReportViewer::keyHome(KeyEvent*) {
    if (getLineCount() > 0 && firstLine > 0) moveTo(0);
}

void qelReportViewer::keyEnd(KeyEvent*) {
    const int64_t count = getLineCount();
    if (count == 0 || lastLine >= count - 1) return;
    lastLine = count - 1;
    // The limit of 0 matters when a page could hold more lines than the report has.
    moveTo(std::max<int64_t>(lastLine - linesPerPage + 1, 0));
}

void qelReportViewer::mouseWheel(MouseEvent* event) {
    // One line per wheel event, however large the delta. The key handlers do not read their
    // argument, so a null event will do here and in actionPerformed.
    if (event->wheelDelta < 0) {
        keyDown(nullptr);
    } else if (event->wheelDelta > 0) {
        keyUp(nullptr);
    }
}

void qelReportViewer::mousePressed(MouseEvent*) { requestFocus(); }

void qelReportViewer::mouseDoubleClicked(MouseEvent*) { requestFocus(); }

void qelReportViewer::focusGained(FocusEvent*) { repaint(); }

void qelReportViewer::focusLost(FocusEvent*) { repaint(); }

void qelReportViewer::actionPerformed(ActionEvent* event) {
    // The tool bar's buttons share the key handlers and with them their limits, so a button at
    // either end of the report does nothing.
    if (event->getSourceId() != toolBar.getId()) return;
    switch (event->getCommandId()) {
        case printCommand:
            print();
            break;
        case firstPageCommand:
            keyHome(nullptr);
            break;
        case previousPageCommand:
            keyPageUp(nullptr);
            break;
        case nextPageCommand:
            keyPageDown(nullptr);
            break;
        case lastPageCommand:
            keyEnd(nullptr);
            break;
        default:
            break;
    }
}

// --- printing ---

void qelReportViewer::print() {
    // Prints the stored lines from the first on, whatever window is on the screen; a query is not
    // run again here.
    if (!isPreviewed) {
        showErrorMessage(qelString(u"showPreview was never called"), qelString(u"Nothing to print"));
        return;
    }
    qelLinePrinter printer;
    for (const ReportRow& row : headerRows) printer.addPageHeaderRow(row);
    // The totals stand at the foot of every page, as on the screen.
    if (hasTotals()) {
        // The totals must be in the cells before the row is handed over, since the loop below uses
        // the same cells for the lines.
        setTotalTexts();
        printer.addPageFooterRow(columnRow);
    }
    if (!printer.open()) return;
    const int64_t count = getLineCount();
    // Gives a report without lines some content to print between its page rows.
    if (count == 0) printer.addBlankLine();
    for (int64_t k = 0; k < count; ++k) {
        qelString line;
        // A line that cannot be read is left out and printing goes on with the next one.
        if (!readLine(k, line)) continue;
        setColumnTexts(line);
        printer.beginLine(0, 0, 0);
        for (const ReportCell& column : columnRow.cells) printer.addCell(column);
        printer.endLine();
    }
    printer.close();
}

// --- exports ---

bool qelReportViewer::checkExportable() {
    if (isPreviewed && getLineCount() > 0 && !columnRow.cells.empty()) return true;
    showErrorMessage(qelString(nothingToExportText), qelString(u"Nothing to export"));
    return false;
}

bool qelReportViewer::chooseFolder(qelString& folder) {
    if (!askExportFolder(this, folder) || folder.isEmpty()) return false;
    // The exports append their file names directly to the folder, so it must end with a separator.
    if (!folder.endsWith(getPathSeparator(), false)) folder += getPathSeparator();
    return true;
}

void qelReportViewer::offerToOpen(const qelString& question, const qelString& path) {
    // xdg-open hands the file to the program the desktop has set for its type.
    if (askQuestion(question, qelString(u"View output file"), yesNoButtons) == yesAnswer)
        startProgram(qelString(u"xdg-open"), {path});
}

// next is both the first line to write and, on return, the first one not written, so the following
// workbook can continue there. A line that cannot be read sets lineFailed, but the lines before it
// are still saved.
bool qelReportViewer::writeWorkbook(const qelString& path, int64_t& next, bool& lineFailed) {
    qelExcel workbook;
    workbook.newWorkbook();
    const qelString sheet = workbook.getSheetName(0);
    for (size_t c = 0; c < columnRow.cells.size(); ++c)
        workbook.setCellText(sheet, 0, static_cast<int>(c), columnRow.cells[c].key);
    const int64_t count = getLineCount();
    for (int written = 0; written < linesPerWorkbook && next < count; ++written, ++next) {
        qelString line;
        if (!readLine(next, line)) {
            lineFailed = true;
            break;
        }
        // Row 0 holds the column keys, so the first line of each workbook goes to row 1.
        for (size_t c = 0; c < columnRow.cells.size(); ++c)
            workbook.setCellText(sheet, written + 1, static_cast<int>(c),
                                 qelTaggedLine::value(line, columnRow.cells[c].key));
    }
    return workbook.saveAs(path);
}

void qelReportViewer::exportToExcel() {
    if (!checkExportable()) return;
    qelString folder;
    if (chooseFolder(folder)) exportWorkbooks(folder);
}

int qelReportViewer::exportWorkbooks(const qelString& folder) {
    const int64_t count = getLineCount();
    int64_t next = 0;
    int files = 0;
    bool lineFailed = false;
    // lineFailed has to end the loop, because next stays on the unreadable line and every further
    // turn would begin with it again.
    while (next < count && !lineFailed) {
        qelString path;
        // Numbering starts at 1 and follows the files saved: output_1.xls, output_2.xls and so on.
        path.format(u"%soutput_%d.xls", folder, files + 1);
        // When this is not confirmed, the export stops; workbooks already saved stay and are still
        // counted in the closing message.
        if (!qelOutputFile::confirm(this, path)) break;
        if (!writeWorkbook(path, next, lineFailed)) {
            showErrorMessage(qelString(u"Error saving output file: ") + path,
                             qelString(u"Make sure the specified folder exists and/or accessible"));
            break;
        }
        ++files;
        offerToOpen(qelString(u"Would you like the program to automatically open the exported file"), path);
    }
    if (files > 0)
        showInfoMessage(qelString::fromInt(files) + u" file(s) exported to folder: " + folder,
                        qelString(u"Export completed"));
    return files;
}

void qelReportViewer::exportToText() {
    if (!checkExportable()) return;
    qelString folder;
    if (chooseFolder(folder)) exportPipeFile(folder);
}

bool qelReportViewer::exportPipeFile(const qelString& folder) {
    const qelString path = folder + u"TableData_Piped.txt";
    if (!qelOutputFile::confirm(this, path)) return false;
    qelOutputFile file;
    if (!file.create(path)) {
        showErrorMessage(qelString(u"Error creating the output file"), qelString());
        return false;
    }
    std::vector<uint8_t> bytes;
    // Adds the text as UTF-16 with the low byte first: the letter A becomes the bytes 41 00.
    auto put = [&bytes](const qelString& text) {
        for (char16_t c : text.view()) {
            bytes.push_back(static_cast<uint8_t>(c & 0xFF));
            bytes.push_back(static_cast<uint8_t>(c >> 8));
        }
    };
    // The heading and the lines go through the same code, so their separators and line ends agree:
    // columns a and b give "a|b" and a line break.
    auto putLine = [&](auto valueOf) {
        for (size_t c = 0; c < columnRow.cells.size(); ++c) {
            if (c > 0) put(qelString(u"|"));
            put(valueOf(columnRow.cells[c]));
        }
        put(qelString(u"\r\n"));
    };
    putLine([](const ReportCell& column) { return column.key; });
    bool written = file.write(bytes.data(), static_cast<int64_t>(bytes.size()));
    const int64_t count = getLineCount();
    for (int64_t k = 0; written && k < count; ++k) {
        qelString line;
        if (!readLine(k, line)) break;
        // The buffer is emptied and used again, so memory holds one line at a time and not the
        // whole export.
        bytes.clear();
        putLine([&line](const ReportCell& column) { return qelTaggedLine::value(line, column.key); });
        written = file.write(bytes.data(), static_cast<int64_t>(bytes.size()));
    }
    // commit is reached only when the writes before it succeeded.
    if (!written || !file.commit()) {
        showErrorMessage(qelString(u"Error writing the output file"), qelString());
        return false;
    }
    offerToOpen(qelString(u"File(s) saved as : ") + path + u"\nWould you like to open it now?", path);
    return true;
}
