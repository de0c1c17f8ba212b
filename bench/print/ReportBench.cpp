// Printed documents and the report viewer:
// - a receipt of 40 line-printer rows to PDF (target: under 30 ms);
// - a generic report of 1,000 pages to PDF (target: under 5 s) whose memory
//   stays flat: the resident size is sampled every 100 pages;
// - the viewer painting one page of a 100,000-line report (target: under
//   10 ms) and exporting it to workbooks (target: under 3 s).
//
// Each comparison times both sides in the same loop. The baselines do the
// same work on the layer beneath: the same texts drawn straight onto the
// printer's pages, the same page of lines read from the page files and drawn
// cell by cell, the same cells written into workbooks.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "db/qelFileDB.h"
#include "foundation/qelExcel.h"
#include "foundation/qelFile.h"
#include "foundation/qelServices.h"
#include "bench/print/PrintBenchSupport.h"
#include "print/ReportRowDrawing.h"
#include "print/qelGenericReport.h"
#include "print/qelLinePrinter.h"
#include "print/qelPrintDestination.h"
#include "print/qelPrinter.h"
#include "print/qelReportViewer.h"
#include "print/qelTaggedLine.h"
#include "ui/core/qelGraphics.h"
#include "ui/core/win32/Win32Graphic.h"

namespace {

using printBench::privateFolder;
using printBench::Surface;

using Clock = std::chrono::steady_clock;

// Fractional milliseconds since start. The steady clock does not move when the system time is set,
// so a difference is never negative.
double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times both sides in the same loop and prints their means and ratio.
void interleave(benchmark::State& state, const std::string& name, const std::function<void()>& measuredSide,
                const std::function<void()>& baselineSide) {
    // Both totals grow over the whole loop and are divided only at the end. Because the sides take
    // turns, a slow spell of the machine tends to fall on both and not on one alone.
    double measured = 0, baseline = 0;
    int64_t n = 0;
    for (auto _ : state) {
        // The same variable is restarted between the sides, so neither total contains the other's
        // work. The time the benchmark library itself reports covers both sides together; the
        // separate figures are in the counters.
        auto t = Clock::now();
        measuredSide();
        measured += millisSince(t);
        t = Clock::now();
        baselineSide();
        baseline += millisSince(t);
        ++n;
    }
    // Totals of 30 ms and 20 ms over 10 passes give means of 3 and 2 and a ratio of 1.5. A ratio
    // above 1 means the measured side is the slower one. The ratio can use the totals because both
    // sides ran n times.
    state.counters[name + "_ms"] = measured / n;
    state.counters["direct_ms"] = baseline / n;
    state.counters["ratio"] = measured / baseline;
}

// Every print job goes to this file, without the dialog.
void printToFile(const std::string& path) {
    // The path is captured by value because the chooser is called long after this function has
    // returned, when the caller's string may be gone. The chooser stays installed until another
    // one, or nullptr, is set.
    setPrintChooser([path](qelPrintDestination& d) {
        d.fileName = qelString::fromUtf8(path);
        d.copies = 1;
        return 1;
    });
}

// The second number in statm is the resident size, counted in memory pages and not in bytes. If
// the file can't be opened or read, the result is 0.
double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    // With pages of 4096 bytes, 25600 resident pages come to 100 MB. The cast makes the product a
    // double before it is divided, so fractions are kept.
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

const qelColor white(255, 255, 255);
const qelColor black(0, 0, 0);

qelString receiptText(int line, int column) {
    static const char16_t* items[] = {u"Coffee beans 1 kg", u"Milk 2 l", u"Croissant", u"Orange juice"};
    if (column == 0) return qelString(items[line % 4]);
    if (column == 1) return qelString::fromInt(line % 3 + 1);
    return qelString::fromDouble(2.5 + line, 2);
}

// --- receipt ---

void printReceipt() {
    qelLinePrinter printer;
    printer.addPageHeaderRow(0, 1, 0);
    printer.addPageHeaderCell(qelString(u"Corner Shop"), 1, 4, 1, white, black, qelString(u"Arial"), 12, 1, 0, 0, 0);
    if (!printer.open()) return;
    // Each row is built between beginLine and endLine. The second arguments 4, 1 and 2 share out
    // the width in sevenths, which is where the direct side gets its rectangles: 2622, 655 and
    // 1311 of 4590.
    for (int line = 0; line < 40; ++line) {
        printer.beginLine(0, 0, 0);
        printer.addCell(receiptText(line, 0), 4, 0, 1, white, black, qelString(u"Arial"), 9, 0, 0, 0, 0);
        printer.addCell(receiptText(line, 1), 1, 2, 1, white, black, qelString(u"Arial"), 9, 0, 0, 0, 0);
        printer.addCell(receiptText(line, 2), 2, 2, 18, white, black, qelString(u"Arial"), 9, 0, 0, 0, 0);
        printer.endLine();
    }
    printer.close();
}

// The same texts at the same places, drawn straight onto one page.
void printReceiptDirect() {
    qelPrinter printer;
    int copies = 0;
    // Each step is tried only if the one before it succeeded, so nothing is drawn without an open
    // page.
    if (!printer.open(qelString(), copies) || !printer.startDocument() || !printer.startPage()) return;
    printer.setFont(qelString(u"Arial"), 12, 1, 0, 0);
    int y = 330;
    printer.drawTextInRect(qelString(u"Corner Shop"), qelRect(255, y, 4590, 120), 4, 1, 1);
    printer.setFont(qelString(u"Arial"), 9, 0, 0, 0);
    // Measured after the switch to the 9-point font: the height belongs to the current font, and
    // the title's 12-point font would space the rows too far apart.
    const int h = printer.getLineHeight(qelString());
    y += 120;
    for (int line = 0; line < 40; ++line, y += h) {
        // The rectangles touch without gaps: 255 + 2622 = 2877 and 2877 + 655 = 3532. Whoever
        // changes the cell weights in printReceipt has to work these numbers out again, or the two
        // sides no longer draw the same layout.
        printer.drawTextInRect(receiptText(line, 0), qelRect(255, y, 2622, h), 0, 1, 1);
        printer.drawTextInRect(receiptText(line, 1), qelRect(2877, y, 655, h), 2, 1, 1);
        printer.drawTextInRect(receiptText(line, 2), qelRect(3532, y, 1311, h), 2, 1, 1);
    }
    printer.endPage();
    printer.endDocument();
}

void BM_Receipt40Lines(benchmark::State& state) {
    printToFile(privateFolder() + "/receipt.pdf");
    interleave(state, "receipt", printReceipt, printReceiptDirect);
    // Takes the chooser out again, so that the receipt's path does not stay in force for whatever
    // prints next.
    setPrintChooser(nullptr);
}
BENCHMARK(BM_Receipt40Lines)->Unit(benchmark::kMillisecond);

// --- generic report of 1,000 pages ---

constexpr int reportPages = 1000;

// Rows until the report has the pages; the resident size after every 100
// pages goes into samples.
void printLongReport(std::vector<double>& samples) {
    qelGenericReport report;
    report.setHeader(qelString(u"12/26/2026"), qelString(u"Sales journal"), qelString());
    report.setLeftLine(1, qelString(u"All locations"));
    // The weights 1, 3 and 1 make five parts. The direct side uses the same split of 4590: 918,
    // 2754 and 918.
    report.addItem(qelString(u"Order"), 1, 0);
    report.addItem(qelString(u"Customer"), 3, 0);
    report.addItem(qelString(u"Amount"), 1, 2);
    // The page number decides when to stop, not a count of rows, because how many rows fit on a
    // page is the report's business. The loop ends when the number reaches 1001.
    for (int row = 0; report.getPageNumber() <= reportPages; ++row) {
        report.setCell(qelString(u"Order"), qelString::fromInt(100000 + row));
        report.setCell(qelString(u"Customer"), qelString(u"Customer ") + qelString::fromInt(row % 977));
        report.setCell(qelString(u"Amount"), qelString::fromDouble(row * 1.25, 2));
        // Read before printRow, which may turn the page. A sample is taken when the report leaves
        // page 100, 200 and so on, so a hundred pages lie between two samples and most rows cost
        // no reading of statm.
        const int before = report.getPageNumber();
        report.printRow();
        if (report.getPageNumber() != before && before % 100 == 0) samples.push_back(residentMegabytes());
    }
    report.clear();
}

// The same rows drawn straight onto the same number of pages.
void printLongReportDirect(int rowsPerPage) {
    qelPrinter printer;
    int copies = 0;
    if (!printer.open(qelString(), copies) || !printer.startDocument()) return;
    printer.setFont(qelString(u"Arial"), 10, 0, 0, 0);
    // Rows are h high but only h - 1 apart, so neighbouring rows share one unit, as cells with a
    // common border line do.
    const int h = printer.getLineHeight(qelString()) + 4;
    // Runs on across pages, so the numbers and customers continue as they do in the report. At 45
    // rows a page, page index 2 starts with row 90 and the order number 100090.
    int row = 0;
    for (int page = 0; page < reportPages; ++page) {
        printer.startPage();
        for (int k = 0; k < rowsPerPage; ++k, ++row) {
            const int y = 1200 + k * (h - 1);
            printer.drawTextInRect(qelString::fromInt(100000 + row), qelRect(255, y, 918, h), 0, 1, 1);
            printer.drawTextInRect(qelString(u"Customer ") + qelString::fromInt(row % 977), qelRect(1173, y, 2754, h),
                                   0, 1, 1);
            printer.drawTextInRect(qelString::fromDouble(row * 1.25, 2), qelRect(3927, y, 918, h), 2, 1, 1);
        }
        printer.endPage();
    }
    printer.endDocument();
}

void BM_GenericReport1000Pages(benchmark::State& state) {
    printToFile(privateFolder() + "/journal.pdf");
    // Lives outside the timed loop, so it keeps the largest growth of all passes and not just that
    // of the last one.
    double growth = 0;
    interleave(
        state, "report",
        [&growth] {
            std::vector<double> samples;
            printLongReport(samples);
            // Growth is measured against the first sample, taken after page 100, so memory claimed
            // once at the start does not count. With no samples the body never runs and front() is
            // not called on an empty vector.
            for (double s : samples) growth = std::max(growth, s - samples.front());
        },
        [] { printLongReportDirect(45); });
    setPrintChooser(nullptr);
    state.counters["rss_growth_MB_after_page_100"] = growth;
}
// The number of passes is fixed at two, since one pass prints a long document on both sides and
// the library would otherwise choose the count itself.
BENCHMARK(BM_GenericReport1000Pages)->Unit(benchmark::kMillisecond)->Iterations(2);

// --- report viewer with 100,000 lines ---

constexpr int viewerLines = 100000;
// These keys tie three things together: the viewer's columns, the tagged lines in the baseline
// store and the first row of the baseline workbooks. A value is looked up by its key, so the
// spelling must agree everywhere.
const char16_t* const viewerKeys[] = {u"Number", u"Customer", u"Date", u"Amount"};

qelString viewerValue(int line, int column) {
    switch (column) {
        case 0:
            return qelString::fromInt(line + 1);
        case 1:
            return qelString(u"Customer ") + qelString::fromInt(line % 977);
        case 2:
            return qelString(u"2026") + qelString::fromInt(1001 + line % 28).right(4);
        default:
            return qelString::fromDouble(line * 0.75, 2);
    }
}

// Filling takes place in the constructor, before any timing. For each line the old values are
// cleared, the four new ones set by key, and the line committed.
struct ViewerReport {
    ViewerReport() {
        viewer.setBounds(0, 0, 900, 600);
        viewer.addHeaderRow(0, 1, 0);
        viewer.addHeaderCell(qelString(u"Sales by day"), 1, 4, 1, white, black, qelString(u"Arial"), 14, 1, 0, 0, 0);
        const int types[] = {1, 1, 7, 18};
        for (int c = 0; c < 4; ++c)
            viewer.addColumnHeaderCell(qelString(viewerKeys[c]), c == 1 ? 3 : 1, c == 3 ? 2 : 0, types[c], white,
                                       black, qelString(u"Arial"), 10, 0, 0, 0, 0, c == 3);
        for (int line = 0; line < viewerLines; ++line) {
            viewer.clearLineValues();
            for (int c = 0; c < 4; ++c) viewer.setLineValue(qelString(viewerKeys[c]), viewerValue(line, c));
            viewer.commitLine();
        }
        qelString error;
        viewer.showPreview(error);
    }
    qelReportViewer viewer;
};

// Built on the first call and then shared, so the 100,000 lines are made once for both viewer
// benchmarks. Each asks for it before its timed loop. The viewer keeps its position from one
// benchmark to the next.
ViewerReport& sharedReport() {
    static ViewerReport report;
    return report;
}

// The baselines' own store of the same lines.
struct BaselineStore {
    BaselineStore() {
        store.AddEntry(entry);
        for (int line = 0; line < viewerLines; ++line) {
            qelString text;
            for (int c = 0; c < 4; ++c) qelTaggedLine::append(text, qelString(viewerKeys[c]), viewerValue(line, c));
            store.AppendRecord(entry, text);
        }
    }
    qelFileDB store;
    // Declared after the constructor but still set before its body runs, because members are
    // initialised first. The body can therefore register the entry and append to it.
    const qelString entry = qelFile::getTempFolder() + u"bench-lines";
};

// Like sharedReport, filled once on first use and kept until the program ends.
BaselineStore& sharedStore() {
    static BaselineStore lines;
    return lines;
}

// The baseline page: the title, then the same stored lines read back, each
// cell filled and its text drawn, and the totals line.
void paintPageDirect(qelDrawable& g, qelFileDB& store, const qelString& entry, int64_t first, int count) {
    g.fillRectWithColor(qelRect(0, 0, 900, 600), white);
    g.setFont(qelString(u"Arial"), 14, 1, 0, 0);
    g.drawTextInRect(qelString(u"Sales by day"), qelRect(10, 10, 880, 24), 4, 1, 1);
    g.setFont(qelString(u"Arial"), 10, 0, 0, 0);
    const int h = g.getLineHeight(qelString());
    // The widths add up to 880, the width of the title, in the shares 1, 3, 1 and 1 that the
    // viewer's column headers are given.
    const int widths[] = {146, 440, 147, 147};
    // One turn more than count: the last one, k == count, draws the totals line and reads no
    // record.
    for (int k = 0; k <= count; ++k) {
        qelString line;
        // A record that can't be read leaves its row blank. The rows below keep their places,
        // because y is worked out from k and not from the rows drawn so far.
        if (k < count && !store.ReadRecord(entry, first + k, line)) continue;
        int x = 10;
        for (int c = 0; c < 4; ++c) {
            const qelRect cell(x, 40 + k * h, widths[c], h);
            g.fillRectWithColor(cell, white);
            g.drawTextInRect(k < count ? qelTaggedLine::value(line, qelString(viewerKeys[c])) : qelString(u"1234.50"),
                             cell, c == 3 ? 2 : 0, 1, 1);
            x += widths[c];
        }
    }
    g.drawRectWithColor(qelRect(0, 0, 900, 600), qelColor(128, 128, 128));
}

void BM_ViewerPagePaint(benchmark::State& state) {
    ViewerReport& report = sharedReport();
    Surface surface(900, 600);
    BaselineStore& lines = sharedStore();
    interleave(
        state, "page",
        [&] {
            // The next page each time.
            report.viewer.keyPageDown(nullptr);
            report.viewer.paint(&surface.back, qelRect(0, 0, 900, 600));
        },
        [&] {
            // The first line is asked for after the viewer has moved, so the baseline reads and
            // paints the page the viewer has just shown.
            paintPageDirect(surface.back, lines.store, lines.entry, report.viewer.getFirstLine(),
                            static_cast<int>(report.viewer.getLinesPerPage()));
        });
    state.counters["lines_per_page"] = static_cast<double>(report.viewer.getLinesPerPage());
}
BENCHMARK(BM_ViewerPagePaint)->Unit(benchmark::kMillisecond);

// The baseline workbooks: the same cells from the same stored lines, each
// line read once.
int writeWorkbooksDirect(qelFileDB& store, const qelString& entry, const std::string& folder) {
    const int64_t count = store.GetRecordCount(entry);
    int files = 0;
    // Only the inner loop moves next forward, so linesPerWorkbook has to be at least 1 for this
    // loop to end. An empty store gives no workbook and the result 0.
    for (int64_t next = 0; next < count; ++files) {
        qelExcel workbook;
        workbook.newWorkbook();
        const qelString sheet = workbook.getSheetName(0);
        for (int c = 0; c < 4; ++c) workbook.setCellText(sheet, 0, c, qelString(viewerKeys[c]));
        // Row 0 holds the keys, so the data starts at row 1. The last workbook stops early when
        // the lines run out.
        for (int row = 1; row <= qelReportViewer::linesPerWorkbook && next < count; ++row, ++next) {
            qelString line;
            store.ReadRecord(entry, next, line);
            for (int c = 0; c < 4; ++c)
                workbook.setCellText(sheet, row, c, qelTaggedLine::value(line, qelString(viewerKeys[c])));
        }
        workbook.saveAs(qelString::fromUtf8(folder + "/direct_" + std::to_string(files + 1) + ".xls"));
    }
    return files;
}

void BM_ViewerExportWorkbooks(benchmark::State& state) {
    ViewerReport& report = sharedReport();
    BaselineStore& lines = sharedStore();
    const std::string folder = privateFolder();
    // Nobody answers the questions: the files are not opened.
    messageServices().messageBox = [](qelComponent*, const qelString&, const qelString&, int) {
        return static_cast<int>(qelAnswerNo);
    };
    int files = 0;
    interleave(
        state, "export", [&] { files = report.viewer.exportWorkbooks(qelString::fromUtf8(folder + "/")); },
        [&] { writeWorkbooksDirect(lines.store, lines.entry, folder); });
    // A default-made set of services replaces the changed one, so the handler that answers No does
    // not outlive this benchmark.
    messageServices() = qelMessageServices();
    state.counters["workbooks"] = files;
}
BENCHMARK(BM_ViewerExportWorkbooks)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
