// Writing and reading an .xls workbook of 10,000 rows of five cells
// (target: under 1 second each).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/qelDataImport.h"
#include "foundation/qelExcel.h"
#include "foundation/qelFile.h"

namespace {

constexpr int rowCount = 10000;
const qelString sheetName = u"Sheet1";

qelString workbookPath() { return qelFile::getTempFolder() + qelString(u"bench.xls"); }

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
        CountingListener listener;
        if (import.importExcel(workbookPath(), sheetName, false, &listener) != 1 ||
            listener.cells != int64_t(rowCount) * 5)
            state.SkipWithError("read failed");
    }
    state.counters["rows"] = rowCount;
    state.counters["target_seconds"] = 1;
}
BENCHMARK(BM_ReadWorkbook10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
