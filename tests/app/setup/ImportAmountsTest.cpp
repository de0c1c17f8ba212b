// Amounts as people write them in an import file: each is stored whole or
// its row is skipped, with the row, the column and the reason in the
// report, from a workbook's text cells and from a delimited text file alike.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/setup/FileImportReader.h"
#include "app/setup/ImportRun.h"
#include "foundation/qelExcel.h"
#include "tests/app/setup/ProductImportColumns.h"
#include "tests/app/shell/ShellTestSupport.h"

namespace {

using shelltest::ascii;
using shelltest::q;

// One row of the table that drives both tests. A case with a null stored must have a reason,
// because the check appends reason to a std::string, which a null pointer would break.
struct PriceCase {
    const char* text;
    const char* stored;  // the price stored, or nullptr when the row is skipped
    const char* reason;  // what the report says of a skipped row
};

// The position of a case is its identity: index 2, "12.50abc", becomes the product AMT-3 and "Row
// 3" in the report. Six of these ten cases are stored and four refused, and the check counts them
// itself, so a new case needs no other change. The empty text counts as a price of 0 and not as a
// refusal.
const PriceCase kPrices[] = {
    {"1,234.50", "1234.5", nullptr},
    {"$5.00", "5", nullptr},
    {"12.50abc", nullptr, "PRICE: \"12.50abc\" is not an amount: \"abc\" follows the number"},
    {"n/a", nullptr, "PRICE: \"n/a\" is not an amount"},
    {"7.25", "7.25", nullptr},
    {"-$3.10", "-3.1", nullptr},
    {"1,5", nullptr, "PRICE: \"1,5\" is not an amount: \",\" separates groups of three digits only"},
    {"", "0", nullptr},
    {"$ 2,000", "2000", nullptr},
    {"5 EUR", nullptr, "PRICE: \"5 EUR\" is not an amount: \"EUR\" follows the number"},
};

class ImportAmountsTest : public shelltest::BuiltDatabaseTest {
protected:
    ImportAmountsTest() : BuiltDatabaseTest(true) {}
    static std::string sku(size_t i) { return "AMT-" + std::to_string(i + 1); }

    std::string workbook() {
        qelExcel excel;
        excel.newWorkbook();
        const qelString sheet = excel.getSheetName(0);
        excel.setCellText(sheet, 0, 0, u"Sku");
        excel.setCellText(sheet, 0, 1, u"Name");
        excel.setCellText(sheet, 0, 2, u"Price");
        for (size_t i = 0; i < std::size(kPrices); ++i) {
            // Row 0 of the sheet holds the headings, so case 0 goes to row 1.
            const int row = int(i) + 1;
            excel.setCellText(sheet, row, 0, q(sku(i)));
            excel.setCellText(sheet, row, 1, q("Item " + std::to_string(row)));
            excel.setCellText(sheet, row, 2, q(kPrices[i].text));
        }
        const std::string path = folders.file("prices.xls");
        EXPECT_TRUE(excel.saveAs(q(path)));
        return path;
    }
    std::string textFile() {
        const std::string path = folders.file("prices.txt");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "Sku|Name|Price\n";
        for (size_t i = 0; i < std::size(kPrices); ++i)
            out << sku(i) << "|Item " << i + 1 << "|" << kPrices[i].text << "\n";
        // The stream is closed by its destructor on return, so the rows are in the file before a
        // reader opens the path.
        return path;
    }
    // Imports the file and checks every row's price or its refusal.
    void importAndCheck(FileImportReader reader) {
        std::vector<ImportColumn> columns = setuptest::productImportColumns(false);
        ImportRun run(u"PRODUCTS", columns, 0);
        qelString message;
        ASSERT_TRUE(run.begin(message)) << ascii(message);
        // Both files begin with a heading row. Were it read as data, the report's row numbers
        // would no longer match the cases. The reader is a copy, so the caller's own stays as it
        // was.
        reader.skipHeader = true;
        ASSERT_TRUE(reader.read(run, message)) << ascii(message);
        ASSERT_TRUE(run.commit(message)) << ascii(message);
        const std::string report = run.report().toUtf8();
        int skipped = 0;
        for (size_t i = 0; i < std::size(kPrices); ++i) {
            const PriceCase& c = kPrices[i];
            const std::string price = raw("SELECT Price FROM Product WHERE Sku = '" + sku(i) + "'");
            if (c.stored) {
                ASSERT_NE(price, "<none>") << c.text << " was not stored: " << report;
                // Compared as numbers, so that a backend may return 5 or 5.00 for the same price.
                EXPECT_DOUBLE_EQ(std::stod(price), std::stod(c.stored)) << c.text;
            } else {
                ++skipped;
                EXPECT_EQ(price, "<none>") << c.text << " was stored";
                // Case 3 gives "Row 4: PRICE: "n/a" is not an amount", numbered from the first row
                // after the headings.
                const std::string line = "Row " + std::to_string(i + 1) + ": " + c.reason;
                EXPECT_NE(report.find(line), std::string::npos) << line << "\nnot in:\n" << report;
            }
        }
        const int rows = int(std::size(kPrices));
        EXPECT_EQ(run.skipped(), skipped);
        // With the ten cases above the summary must read "6 row(s) imported, 4 skipped."
        EXPECT_NE(report.find(std::to_string(rows - skipped) + " row(s) imported, " + std::to_string(skipped) +
                              " skipped."),
                  std::string::npos)
            << report;
    }
};

TEST_P(ImportAmountsTest, PricesOfAWorkbookAreStoredWholeOrTheirRowsSkipped) {
    FileImportReader reader;
    reader.path = q(workbook());
    reader.workbook = true;
    importAndCheck(reader);
}

TEST_P(ImportAmountsTest, PricesOfATextFileAreStoredWholeOrTheirRowsSkipped) {
    FileImportReader reader;
    reader.path = q(textFile());
    // Sku, Name and Price, the three fields that textFile writes between the bars.
    reader.fieldCount = 3;
    importAndCheck(reader);
}

INSTANTIATE_TEST_SUITE_P(Backends, ImportAmountsTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
