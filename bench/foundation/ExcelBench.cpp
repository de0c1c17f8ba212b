// Writing and reading an .xls workbook of 10,000 rows of five cells
// (target: under 1 second each), and reading a string table cut into one
// CONTINUE record per string at growing sizes: the time per byte stays the
// same (reading is linear in the file size).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/qelBiffWorkbook.h"
#include "foundation/qelCompoundFile.h"
#include "foundation/qelDataImport.h"
#include "foundation/qelLittleEndian.h"
#include "foundation/qelExcel.h"
#include "foundation/qelFile.h"

namespace {

constexpr int rowCount = 10000;
const qelString sheetName = u"Sheet1";

qelString workbookPath() { return qelFile::getTempFolder() + qelString(u"bench.xls"); }

// Each row holds three texts and two numbers: row 3 gives SKU-000003, Product 3 – crème, 1.74, 3
// and Taxable. The reading benchmark depends on five filled cells per row.
void fillWorkbook(qelExcel& excel) {
    excel.newWorkbook();
    for (int row = 0; row < rowCount; ++row) {
        qelString name;
        name.format(u"Product %d – crème", row);
        qelString code;
        code.format(u"SKU-%06d", row);
        excel.setCellText(sheetName, row, 0, code);
        excel.setCellText(sheetName, row, 1, name);
        excel.setCellNumber(sheetName, row, 2, row * 0.25 + 0.99);
        excel.setCellNumber(sheetName, row, 3, row % 50);
        excel.setCellText(sheetName, row, 4, row % 2 ? qelString(u"Taxable") : qelString(u"Exempt"));
    }
}

// Counts the fields passed in, so that the import can be checked without keeping its data.
class CountingListener : public qelDataImportListener {
public:
    int rowRead(std::vector<qelString> fields) override {
        cells += int64_t(fields.size());
        return 1;
    }
    int64_t cells = 0;
};

void BM_WriteWorkbook10000Rows(benchmark::State& state) {
    for (auto _ : state) {
        qelExcel excel;
        fillWorkbook(excel);
        if (!excel.saveAs(workbookPath())) state.SkipWithError("save failed");
    }
    state.counters["rows"] = rowCount;
    state.counters["target_seconds"] = 1;
}
BENCHMARK(BM_WriteWorkbook10000Rows)->Unit(benchmark::kMillisecond);

void BM_ReadWorkbook10000Rows(benchmark::State& state) {
    {
        qelExcel excel;
        fillWorkbook(excel);
        excel.saveAs(workbookPath());
    }
    for (auto _ : state) {
        qelDataImport import;
        // A fresh listener starts at zero for each pass; a shared one would hold 100,000 cells
        // after the second and fail the check for 50,000.
        CountingListener listener;
        if (import.importExcel(workbookPath(), sheetName, false, &listener) != 1 ||
            listener.cells != int64_t(rowCount) * 5)
            state.SkipWithError("read failed");
    }
    state.counters["rows"] = rowCount;
    state.counters["target_seconds"] = 1;
}
BENCHMARK(BM_ReadWorkbook10000Rows)->Unit(benchmark::kMillisecond);

// A record is its type, the body length and the body. The length has 16 bits, so a body may hold
// at most 65,535 bytes; those built here stay at 16 or below.
void appendRecord(std::vector<uint8_t>& out, uint16_t type, const std::vector<uint8_t>& body) {
    qelLittleEndian::append16(out, type);
    qelLittleEndian::append16(out, uint16_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

// Globals whose string table holds count one-letter strings, each in its own
// CONTINUE record, and a sheet with one cell showing the last of them.
std::vector<uint8_t> continueHeavyWorkbook(uint32_t count) {
    std::vector<uint8_t> out, bof(16, 0), entry(6, 0), head;
    qelLittleEndian::put16(bof.data(), 0x0600);
    qelLittleEndian::put16(bof.data() + 2, 0x0005);
    appendRecord(out, 0x0809, bof);
    // Where the sheet's position goes, past the four-byte record header. The first record takes 20
    // bytes, so this is 24. The position is known only once the globals are complete, so zeros
    // stand there until then.
    size_t entryAt = out.size() + 4;
    entry.insert(entry.end(), {1, 0, 'S'});
    appendRecord(out, 0x0085, entry);
    qelLittleEndian::append32(head, count);
    qelLittleEndian::append32(head, count);
    appendRecord(out, 0x00FC, head);
    // Eight bytes per string: a four-byte header and a four-byte body. The letters repeat after 26
    // strings, so index 27 gives b.
    for (uint32_t i = 0; i < count; ++i) appendRecord(out, 0x003C, {1, 0, 0, uint8_t('a' + i % 26)});
    appendRecord(out, 0x000A, {});
    // The sheet starts at the current end: 49 + 8 * count, or 400,049 for 50,000 strings.
    qelLittleEndian::put32(out.data() + entryAt, uint32_t(out.size()));
    qelLittleEndian::put16(bof.data() + 2, 0x0010);
    appendRecord(out, 0x0809, bof);
    std::vector<uint8_t> cell(6, 0);
    // String indexes start at zero, so count must be at least 1.
    qelLittleEndian::append32(cell, count - 1);
    appendRecord(out, 0x00FD, cell);
    appendRecord(out, 0x000A, {});
    return qelCompoundFile::build(u"Workbook", out);
}

void BM_ReadContinueHeavyWorkbook(benchmark::State& state) {
    const std::vector<uint8_t> image = continueHeavyWorkbook(uint32_t(state.range(0)));
    for (auto _ : state) {
        qelBiffWorkbook workbook;
        if (!workbook.load(image)) state.SkipWithError("load failed");
    }
    // Gives bytes per second, which stays level across the sizes if loading is linear; with
    // quadratic cost it would fall about eightfold at each step.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
    state.counters["file_bytes"] = double(image.size());
}
BENCHMARK(BM_ReadContinueHeavyWorkbook)->Arg(50000)->Arg(400000)->Arg(3200000)->Unit(benchmark::kMillisecond);

}  // namespace
