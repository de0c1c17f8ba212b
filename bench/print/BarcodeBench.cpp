// Barcodes: encoding plus drawing one Code 128 or EAN-13 symbol onto a
// screen drawable (target: under 0.2 ms), and a sheet of 30 labels with
// barcodes printed to a PDF file (target: under 50 ms).
//
// Each comparison times both sides in the same loop. The baseline puts the
// same pixels on the same target without the barcode code: a copy of the
// finished symbol, made once beforehand.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench/BenchTiming.h"
#include "bench/print/PrintBenchSupport.h"
#include "print/BarcodeDrawer.h"
#include "print/qelMailingLabels.h"
#include "print/qelPrintDestination.h"
#include "print/qelPrinter.h"
#include "ui/core/qelGraphics.h"
#include "ui/core/win32/Win32Graphic.h"

namespace {

using printBench::privateFolder;
using printBench::Surface;

// Draws the symbol once into finished, then in each pass draws it afresh on target and copies the
// finished one to the same place. The difference between the two times is the cost of encoding and
// of drawing bar by bar.
void symbolBenchmark(benchmark::State& state, int type, const char16_t* text) {
    Surface target(400, 200), finished(300, 100);
    // Has the same 300 by 100 size as finished, so the copy needs no scaling.
    const qelRect rect(20, 20, 300, 100);
    BarcodeDrawer drawer;
    drawer.draw(&finished.back, text, type, qelRect(0, 0, 300, 100));
    double measured = 0, baseline = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(drawer.draw(&target.back, text, type, rect));
        measured += microsSince(t);
        t = std::chrono::steady_clock::now();
        target.back.stretchBlit(&finished.back, rect.x, rect.y, rect.width, rect.height, 0, 0, 300, 100);
        baseline += microsSince(t);
        ++n;
    }
    state.counters["drawer_us"] = measured / n;
    state.counters["copy_us"] = baseline / n;
    // Both sums cover the same passes, so no division by n is needed.
    state.counters["ratio"] = measured / baseline;
}

void BM_Code128Symbol(benchmark::State& state) { symbolBenchmark(state, BarcodeDrawer::code128, u"QO-10042-ABC"); }
BENCHMARK(BM_Code128Symbol);

// Twelve digits, without the check digit that completes an EAN-13. By the standard's weighting, 20
// + 3 * 23 = 89, that digit is 1.
void BM_Ean13Symbol(benchmark::State& state) { symbolBenchmark(state, BarcodeDrawer::ean13, u"400638133393"); }
BENCHMARK(BM_Ean13Symbol);

struct LabelSpec {
    qelString text;
    int type;
    qelString caption;
};

// The label for cell i, the same on both sides of the comparison. The kinds take turns: label 4 is
// an EAN-13 with the number 400638133004 and the caption "Product 4". The numbers keep twelve
// digits over the 30 labels.
LabelSpec labelSpec(int i) {
    const int types[3] = {BarcodeDrawer::code128, BarcodeDrawer::ean13, BarcodeDrawer::qrCode};
    qelString number = qelString::fromInt(400638133000 + i);
    return {number, types[i % 3], qelString(u"Product ") + qelString::fromInt(i)};
}

// The baseline sheet: the same captions and finished symbols copied into the
// same cells of one page.
void printFinishedSheet(qelMailingLabels& layout, Surface* finished[3]) {
    qelPrinter printer;
    int copies = 0;
    if (!printer.open(qelString(), copies) || !printer.startDocument() || !printer.startPage()) return;
    printer.setFont(qelString(u"Arial"), 8, 0, 0, 0);
    qelRect page;
    printer.getPhysicalPageRect(page);
    int i = 0;
    layout.forEachCell(page.width, page.height, 0, 0, [&](const qelRect& cell) {
        // Leaves a tenth of the cell free on each side: a cell 200 wide gives a width of 160
        // starting 20 in.
        const int left = cell.x + cell.width / 10, width = cell.width - 2 * (cell.width / 10);
        printer.drawTextInRect(labelSpec(i).caption, qelRect(left, cell.y, width, cell.height / 3), 4, 0, 1);
        // The symbol starts below the caption's third and ends at nine tenths of the cell. At a
        // height of 90 it runs from 30 to 81. The index i % 3 picks the same kind as labelSpec(i).
        printer.stretchBlit(&finished[i % 3]->back, left, cell.y + cell.height / 3, width,
                            cell.height * 9 / 10 - cell.height / 3, 0, 0, 300, 100);
        // True for the first 29 cells and false at the thirtieth, when the sheet has its 30
        // labels.
        return ++i < 30;
    });
    printer.endPage();
    printer.endDocument();
}

void BM_LabelSheet30(benchmark::State& state) {
    const std::string pdf = privateFolder() + "/labels.pdf";
    // Answers the choice of printer in code, with a PDF file and one copy. The path is captured by
    // value, so the function does not depend on the local string.
    setPrintChooser([pdf](qelPrintDestination& d) {
        d.fileName = qelString::fromUtf8(pdf);
        d.copies = 1;
        return 1;
    });
    Surface code128(300, 100), ean13(300, 100), qr(300, 100);
    Surface* finished[3] = {&code128, &ean13, &qr};
    BarcodeDrawer drawer;
    // Labels 0, 1 and 2 are one of each kind in the order of finished, which is what lets the
    // baseline index it by i % 3.
    for (int k = 0; k < 3; ++k) {
        LabelSpec s = labelSpec(k);
        drawer.draw(&finished[k]->back, s.text, s.type, qelRect(0, 0, 300, 100));
    }
    double measured = 0, baseline = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        {
            // Made inside the timed block, so adding the labels and destroying the sheet count as
            // well. The baseline makes its layout object in the same way.
            qelMailingLabels sheet;
            for (int i = 0; i < 30; ++i) {
                LabelSpec s = labelSpec(i);
                sheet.addLabel(s.text, s.type, 1, s.caption);
            }
            sheet.openPrinter();
            sheet.printLabels();
            sheet.closePrinter();
        }
        measured += microsSince(t);
        t = std::chrono::steady_clock::now();
        {
            qelMailingLabels layout;
            printFinishedSheet(layout, finished);
        }
        baseline += microsSince(t);
        ++n;
    }
    // The chooser is a setting outside this function, so it is cleared before the benchmark ends.
    setPrintChooser(nullptr);
    std::error_code ignored;
    // With an error code given, a file that cannot be removed raises no exception.
    std::filesystem::remove(pdf, ignored);
    state.counters["sheet_ms"] = measured / n / 1000;
    state.counters["copies_ms"] = baseline / n / 1000;
    state.counters["ratio"] = measured / baseline;
}
BENCHMARK(BM_LabelSheet30)->Unit(benchmark::kMillisecond);

}  // namespace
