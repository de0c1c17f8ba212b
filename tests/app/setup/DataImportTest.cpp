// The file import screen as an administrator uses it: a delimited text file
// with quotes, blanks and names in many scripts, and a workbook written by an
// independent writer, mapped, previewed and imported in one transaction with
// its report; and hostile files (a line of 10 MB, NUL bytes, a broken
// workbook) refused with a message and nothing stored.

#include <filesystem>

#include "app/setup/DataImportDialog.h"
#include "records/Category.h"
#include "records/Employee.h"
#include "records/qelSecuritySettings.h"
#include "tests/app/setup/SetupTestSupport.h"
#include "tests/foundation/ExcelTestSupport.h"

using namespace setuptest;
namespace fs = std::filesystem;

namespace {

// The mapping grid's columns.
constexpr int kSourceColumn = 2;
constexpr int kDefaultColumn = 3;

class DataImportTest : public SetupHost {
protected:
    fs::path file(const std::string& name, const std::string& content) {
        const fs::path p = fs::path(folders.file(name));
        shelltest::writeFile(p.string(), content);
        return p;
    }
    // Types into a cell of the mapping grid: a shown cell of the column is
    // clicked, the arrow keys go to the row.
    static void typeMapping(DataImportDialog& d, int64_t row, int column, const std::u16string& text) {
        d.repaint();
        const GridCellRegion* shown = nullptr;
        for (const GridCellRegion& r : d.mappingGrid.getCellRegions())
            if (r.column == column && (!shown || std::abs(r.row - row) < std::abs(shown->row - row))) shown = &r;
        ASSERT_NE(shown, nullptr);
        const int64_t from = shown->row;
        clickIn(d, shown->rect.x + 5, shown->rect.y + shown->rect.height / 2);
        for (int64_t i = from; i < row; ++i) keyIn(d, win32::VK_DOWN);
        for (int64_t i = row; i < from; ++i) keyIn(d, win32::VK_UP);
        for (int i = 0; i < 4; ++i) keyIn(d, win32::VK_DELETE);
        typeIn(d, text);
        keyIn(d, win32::VK_RETURN);
    }
    // Chooses the type and the file (a text file when delimiter is given);
    // refusals message boxes are answered.
    void chooseFile(DataImportDialog& d, int typeIndex, const fs::path& path, const std::u16string& delimiter = u"",
                    const std::u16string& fieldCount = u"", int refusals = 0) {
        choose(d, d.typeSelector, typeIndex);
        if (!delimiter.empty()) {
            retype(d, d.delimiterField, delimiter);
            retype(d, d.fieldCountField, fieldCount);
            answerFile(path);
            answerBoxesInTurn(std::vector<int>(size_t(refusals), 0));
            clickOn(d, d.textFileButton);
        } else {
            answerBoxesInTurn(std::vector<int>(size_t(1 + refusals), 0));  // the "Sheet1" warning first
            answerFile(path);
            clickOn(d, d.workbookButton);
        }
    }
    // Imports after the preview: confirms, then notes the report.
    void importNow(DataImportDialog& d) {
        answerBoxesInTurn({0, 0});
        clickOn(d, d.importButton);
    }
    std::string count(const char* table) { return scalar(std::string("SELECT COUNT(*) FROM ") + table); }
};

TEST_F(DataImportTest, CustomersFromDelimitedTextAreImportedWithTheirReport) {
    const fs::path path = file("customers.csv",
                               "First,Last,Street,Town,Phone,Card,Note\r\n"
                               "\"Zoë\",\"O'Brien\",\"12 Rue de l'Église, Apt 3\",  ,555-0101,4111111111111111,\"Said \"\"hi\"\"\"\r\n"
                               "  José  ,Ñúñez,Calle Mayor 5,Madrid,555-0102,,\r\n"
                               ",,Nowhere 1,,,,\r\n"
                               "Ελένη,Παπαδοπούλου,Odos 7,Athina,,,,too,many\r\n"
                               "\r\n"
                               "李,小龍,1 Nathan Road,Kowloon,,,");
    DataImportDialog dialog;
    runDialog<DataImportDialog>(dialog, [&](DataImportDialog& d) {
        chooseFile(d, 1, path, u",", u"7");
        ASSERT_EQ(d.fileLoaded, 1);
        EXPECT_EQ(d.headerFields.size(), 7u);
        clickOn(d, d.excludeHeader);
        typeMapping(d, 1, kSourceColumn, u"1");
        EXPECT_EQ(cell(d.mappingGrid, 1, u"SourceColumnValue"), u"First") << "the file's field is shown";
        typeMapping(d, 2, kSourceColumn, u"2");
        typeMapping(d, 4, kSourceColumn, u"3");
        typeMapping(d, 5, kSourceColumn, u"4");
        typeMapping(d, 5, kDefaultColumn, u"(none)");
        typeMapping(d, 8, kSourceColumn, u"5");
        typeMapping(d, 21, kSourceColumn, u"6");
        typeMapping(d, 25, kSourceColumn, u"9");
        EXPECT_EQ(cell(d.mappingGrid, 25, u"SourceColumnValue"), u"Column# must be in the range 1-7");
        typeMapping(d, 25, kSourceColumn, u"7");
        screenshot(d, "setup-data-import");
        clickOn(d, d.previewButton);
        EXPECT_EQ(u16(d.cards.getShownCardName()), u"CommitDataPanel");
        EXPECT_EQ(d.previewGrid.getRowCount(), 4) << "the blank line is no row, the long one is left out";
        EXPECT_EQ(cell(d.previewGrid, 0, u"AddressLine2"), u"(none)");
        EXPECT_EQ(cell(d.previewGrid, 0, u"CreditCardNumber"), u"1111") << "not even the preview holds the whole number";
        screenshot(d, "setup-data-import-preview");
        importNow(d);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, u"Confirm Import");
    EXPECT_EQ(boxes[1].text.substr(0, 16), u"Import Completed");
    EXPECT_NE(boxes[1].text.find(u"3 row(s) imported, 2 skipped."), std::u16string::npos)
        << qelString(boxes[1].text.c_str()).toUtf8();
    EXPECT_NE(boxes[1].text.find(u"Row 3: First name is not set"), std::u16string::npos);
    EXPECT_NE(boxes[1].text.find(u"Row 4: the line has 9 fields, more than the 7 of a line"), std::u16string::npos);
    EXPECT_EQ(count("Customer"), "3");
    EXPECT_EQ(scalar("SELECT AddressLine1 FROM Customer WHERE LastName = 'O''Brien'"), "12 Rue de l'Église, Apt 3");
    EXPECT_EQ(scalar("SELECT Note FROM Customer WHERE LastName = 'O''Brien'"), "Said \"hi\"");
    EXPECT_EQ(scalar("SELECT CreditCardNumber FROM Customer WHERE LastName = 'O''Brien'"), "1111")
        << "a card number is kept as its last four digits";
    EXPECT_EQ(scalar("SELECT FirstName FROM Customer WHERE LastName = 'Ñúñez'"), "José");
    EXPECT_EQ(scalar("SELECT AddressLine2 FROM Customer WHERE LastName = 'Ñúñez'"), "Madrid");
    EXPECT_EQ(scalar("SELECT Name FROM Customer WHERE AddressLine1 = '1 Nathan Road'"), "李 小龍");
}

TEST_F(DataImportTest, ProductsFromAWorkbookOfAnIndependentWriter) {
    Category garden;
    garden.Name = u"Garden";
    qelString saved;
    ASSERT_TRUE(garden.save(saved)) << saved.toUtf8();
    fileTests::FileTestFolder scratch;
    ASSERT_TRUE(excelTests::runPython("xls_products.py", {scratch.native("products.xls")}, scratch.native("log")));
    DataImportDialog dialog;
    runDialog<DataImportDialog>(dialog, [&](DataImportDialog& d) {
        chooseFile(d, 4, fs::path(scratch.native("products.xls")));
        ASSERT_EQ(d.fileLoaded, 1);
        EXPECT_EQ(d.headerFields.size(), 6u);
        clickOn(d, d.excludeHeader);
        clickOn(d, d.checkDuplicates);
        typeMapping(d, 0, kSourceColumn, u"1");
        typeMapping(d, 1, kSourceColumn, u"2");
        typeMapping(d, 5, kSourceColumn, u"6");
        typeMapping(d, 8, kSourceColumn, u"3");
        typeMapping(d, 14, kSourceColumn, u"4");
        typeMapping(d, 18, kSourceColumn, u"5");
        clickOn(d, d.previewButton);
        EXPECT_EQ(d.previewGrid.getRowCount(), 5);
        importNow(d);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[2].text.find(u"4 row(s) imported, 1 skipped."), std::u16string::npos) << qelString(boxes[2].text.c_str()).toUtf8();
    EXPECT_NE(boxes[2].text.find(u"Product name is not set"), std::u16string::npos);
    EXPECT_NE(boxes[2].text.find(u"1 new category created: Kitchen Tools"), std::u16string::npos)
        << qelString(boxes[2].text.c_str()).toUtf8();
    // Categories by name, letter case aside; a new name made once.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Category WHERE UPPER(Name) = 'KITCHEN TOOLS'"), "1");
    const std::string kitchen = scalar("SELECT qeluid FROM Category WHERE Name = 'Kitchen Tools'");
    EXPECT_EQ(scalar("SELECT CategoryID FROM Product WHERE ImportedProductID = '1001'"), kitchen);
    EXPECT_EQ(scalar("SELECT CategoryID FROM Product WHERE ImportedProductID = '1005'"), kitchen);
    EXPECT_EQ(scalar("SELECT CategoryID FROM Product WHERE ImportedProductID = '1004'"), garden.getUid().toUtf8());
    // The quantities are the opening stock, each as a stock adjustment.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(ROUND(CurrentInventory, 2), ' ') FROM (SELECT CurrentInventory FROM Product "
                     "ORDER BY ImportedProductID)"),
              "3.0 10.0 2.5 0.0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM InventoryAdjustment"), "3");
    EXPECT_EQ(scalar("SELECT Sku FROM Product WHERE ImportedProductID = '1001'"), "4006381333931")
        << "whole numbers of the sheet without decimals";
    EXPECT_EQ(scalar("SELECT Name FROM Product WHERE ImportedProductID = '1001'"), "Crème brûlée torch");
    EXPECT_EQ(scalar("SELECT Name FROM Product WHERE ImportedProductID = '1002'"), "Ölkanne");
    EXPECT_EQ(scalar("SELECT CategoryID FROM Product WHERE ImportedProductID = '1002'"), "1")
        << "an empty category is category 1";
    EXPECT_EQ(std::stod(scalar("SELECT Price FROM Product WHERE ImportedProductID = '1001'")), 12.5);
    EXPECT_EQ(std::stod(scalar("SELECT InitialInventory FROM Product WHERE ImportedProductID = '1002'")), 10.0);

    // The parts of the imported products, found by the product id of the import.
    const fs::path parts = file("parts.txt", "1001|SN-1|Y\n1001|SN-2|n\n4711|SN-3|Y\n");
    DataImportDialog partsDialog;
    boxes.clear();
    runDialog<DataImportDialog>(partsDialog, [&](DataImportDialog& d) {
        chooseFile(d, 5, parts, u"|", u"3");
        typeMapping(d, 0, kSourceColumn, u"1");
        typeMapping(d, 1, kSourceColumn, u"2");
        typeMapping(d, 2, kSourceColumn, u"3");
        clickOn(d, d.previewButton);
        importNow(d);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].text.find(u"Row 3: No product was imported with the PRODUCT ID \"4711\""), std::u16string::npos);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProductPart WHERE ProductID = (SELECT qeluid FROM Product WHERE "
                     "ImportedProductID = '1001')"),
              "2");
    EXPECT_EQ(scalar("SELECT IsInStock FROM ProductPart WHERE SerialNumber = 'SN-2'"), "N") << "only Y is yes";
}

// Dates kept in date cells (day numbers in date formats, the file's own
// and built-in ones, one workbook counting from 1904) are imported as the
// dates they hold in every date column of customers and employees.
TEST_F(DataImportTest, DateCellsOfAWorkbookAreImportedAsTheirDates) {
    fileTests::FileTestFolder scratch;
    const struct {
        const char* kind;
        int type;
        std::vector<int> dateRows;
        const char* table;
        const char* dates;
        const char* expected;
    } cases[] = {
        {"customers", 1, {11, 12, 18}, "Customer", "DateOfBirth || ' ' || COALESCE(AnniversaryDate, '') || ' ' || EstablishedDate",
         "19800315 20050601 20191130|19991231  20240229"},
        {"employees", 2, {7, 8, 11, 12}, "Employee",
         "DateOfBirth || ' ' || AnniversaryDate || ' ' || HireDate || ' ' || TerminationDate",
         "19800315 20100909 20150105 20230731"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string path = scratch.native(std::string(c.kind) + ".xls");
        ASSERT_TRUE(excelTests::runPython("xls_people.py", {path, c.kind}, scratch.native("log")));
        DataImportDialog dialog;
        runDialog<DataImportDialog>(dialog, [&](DataImportDialog& d) {
            chooseFile(d, c.type, fs::path(path));
            ASSERT_EQ(d.fileLoaded, 1);
            // Names and address in the first four fields, the dates after them.
            const int nameRow = c.type == 1 ? 1 : 0;
            const int addressRow = c.type == 1 ? 4 : 3;
            typeMapping(d, nameRow, kSourceColumn, u"1");
            typeMapping(d, nameRow + 1, kSourceColumn, u"2");
            typeMapping(d, addressRow, kSourceColumn, u"3");
            typeMapping(d, addressRow + 1, kSourceColumn, u"4");
            for (size_t i = 0; i < c.dateRows.size(); ++i)
                typeMapping(d, c.dateRows[i], kSourceColumn, std::u16string(qelString::fromInt(int(i) + 5).view()));
            clickOn(d, d.previewButton);
            importNow(d);
        });
        EXPECT_EQ(scalar(std::string("SELECT GROUP_CONCAT(d, '|') FROM (SELECT ") + c.dates + " AS d FROM " + c.table +
                         " ORDER BY FirstName)"),
                  c.expected);
        boxes.clear();
    }
}

TEST_F(DataImportTest, ImportedEmployeesAreNeitherAdministratorsNorAbleToLogIn) {
    const fs::path path = file("staff.txt", "Ada;Byron;1 Lane;Flat 2;ADMIN2;Y;male\nBen;Ode;2 Lane;;;yes;f\n");
    DataImportDialog dialog;
    runDialog<DataImportDialog>(dialog, [&](DataImportDialog& d) {
        chooseFile(d, 2, path, u";", u"7");
        typeMapping(d, 0, kSourceColumn, u"1");
        typeMapping(d, 1, kSourceColumn, u"2");
        typeMapping(d, 3, kSourceColumn, u"3");
        typeMapping(d, 4, kDefaultColumn, u"-");
        typeMapping(d, 13, kSourceColumn, u"7");
        typeMapping(d, 16, kSourceColumn, u"5");
        typeMapping(d, 17, kSourceColumn, u"6");
        clickOn(d, d.previewButton);
        importNow(d);
    });
    EXPECT_EQ(count("Employee"), "2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Employee WHERE IsAdministrator = 'Y'"), "0");
    EXPECT_EQ(scalar("SELECT LocationNumber FROM Employee WHERE LastName = 'Byron'"), "1");
    EXPECT_EQ(scalar("SELECT Gender FROM Employee WHERE LastName = 'Byron'") +
                  scalar("SELECT Gender FROM Employee WHERE LastName = 'Ode'"),
              "MF");
    EXPECT_FALSE(Employee::verifyPassword(u"ADMIN2", u"")) << "no login until a password is set";
    EXPECT_FALSE(Employee::verifyPassword(u"ADMIN2", qelSecuritySettings::defaultEmployeePassword()));
}

TEST_F(DataImportTest, HostileFilesAreRefusedWithAMessageAndNothingIsStored) {
    std::string rows = "Name|Sku\n";
    for (int i = 0; i < 60; ++i) rows += "Item " + std::to_string(i) + "|SKU" + std::to_string(i) + "\n";
    const fs::path longLine = file("long.txt", rows + std::string(10 << 20, 'x') + "\nlast|one\n");
    const fs::path nul = file("nul.txt", std::string("Name|Sku\nTea|T1\nCo\0ffee|C1\n", 27));
    fileTests::FileTestFolder scratch;
    ASSERT_TRUE(excelTests::runPython("xls_products.py", {scratch.native("good.xls")}, scratch.native("log")));
    const std::string whole = shelltest::readFile(scratch.native("good.xls"));
    const fs::path broken = file("broken.xls", whole.substr(0, whole.size() / 3));

    DataImportDialog dialog;
    runDialog<DataImportDialog>(dialog, [&](DataImportDialog& d) {
        chooseFile(d, 4, nul, u"|", u"2", 1);
        EXPECT_EQ(d.fileLoaded, 0);
        chooseFile(d, 4, broken, u"", u"", 1);
        EXPECT_EQ(d.fileLoaded, 0);

        chooseFile(d, 4, longLine, u"|", u"2");
        ASSERT_EQ(d.fileLoaded, 1);
        clickOn(d, d.excludeHeader);
        typeMapping(d, 0, kDefaultColumn, u"P");
        typeMapping(d, 5, kDefaultColumn, u"1");
        typeMapping(d, 1, kSourceColumn, u"2");
        typeMapping(d, 8, kSourceColumn, u"1");
        clickOn(d, d.previewButton);
        EXPECT_EQ(d.previewGrid.getRowCount(), 51) << "the preview stops before the long line";
        answerBoxesInTurn({0, 0});
        clickOn(d, d.importButton);
        EXPECT_FALSE(isClosed(d));
        clickOn(d, d.backButton);
        clickOn(d, d.cancelButton);
    });
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_NE(boxes[0].text.find(u"NUL characters"), std::u16string::npos);
    EXPECT_EQ(boxes[1].title, u"Warning");
    EXPECT_NE(boxes[2].text.find(u"The workbook cannot be read"), std::u16string::npos);
    EXPECT_EQ(boxes[4].title, u"Import refused");
    EXPECT_NE(boxes[4].text.find(u"Line 62 is longer than"), std::u16string::npos) << qelString(boxes[4].text.c_str()).toUtf8();
    EXPECT_EQ(count("Product"), "0") << "the 60 rows before the long line are not kept";
}

}  // namespace
