// Import of delimited text files and .xls sheets, row by row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExcelTestSupport.h"
#include "foundation/qelDataImport.h"
#include "foundation/qelDelimitedReader.h"
#include "foundation/qelExcel.h"

using excelTests::makeWorkbook;
using fileTests::FileTestFolder;
using fileTests::text;
using fileTests::utf8;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Keeps every row; stops after stopAfter rows when that is set.
class RecordingListener : public qelDataImportListener {
public:
    explicit RecordingListener(int stopAfter = 0) : stopAfter(stopAfter) {}
    int rowRead(std::vector<qelString> fields) override {
        std::vector<std::string> row;
        for (const qelString& field : fields) row.push_back(utf8(field));
        rows.push_back(row);
        // Non-zero asks for the next row, 0 ends the import. The row is kept before the test: with
        // stopAfter 2 the first call gives 1 < 2 and goes on, the second gives 2 < 2 and stops
        // with two rows held.
        return stopAfter == 0 || int(rows.size()) < stopAfter;
    }
    Rows rows;
    int stopAfter;
};

// Runs one import through a real file. A failed call is reported but does not stop here, so the
// caller's comparison still shows which rows came.
Rows importContent(const std::string& content, char16_t delimiter, int fieldCount, bool skipHeader) {
    FileTestFolder folder;
    folder.writeRaw("in.txt", content);
    qelDataImport import;
    RecordingListener listener;
    EXPECT_EQ(import.importText(folder.path("in.txt"), delimiter, fieldCount, skipHeader, &listener), 1);
    return listener.rows;
}

std::vector<std::string> header(const std::string& content, char16_t delimiter) {
    FileTestFolder folder;
    folder.writeRaw("in.txt", content);
    qelDataImport import;
    std::vector<qelString> names{u"stale"};
    import.readTextHeader(folder.path("in.txt"), delimiter, names);
    std::vector<std::string> out;
    for (const qelString& name : names) out.push_back(utf8(name));
    return out;
}

}  // namespace

TEST(DataImportTest, DelimitedRecords) {
    struct Case {
        const char* name;
        std::string content;
        char16_t delimiter;
        // Not a limit: further fields that hold text stay in the row, and only empty ones past
        // this count are dropped. With 3, a|b|c||| gives three fields; with 2, a|b|c|d still gives
        // four.
        int fieldCount;
        bool skipHeader;
        // A quote opens a quoted field only at the field's start, so 12" pizza keeps its mark.
        // Inside quotes the delimiter is text, a doubled quote is one quote, and CR LF becomes a
        // single LF. Outside them a tab is dropped unless it is the delimiter. Bytes that are not
        // UTF-8 are read as Latin-1.
        Rows expected;
    } cases[] = {
        {"plain and trailing delimiter", "a|b|c\na|b|c|\na||c\n", u'|', 3, false,
         {{"a", "b", "c"}, {"a", "b", "c"}, {"a", "", "c"}}},
        {"extra fields stay in their row", "a|b|c|d\ne|f\n", u'|', 2, false, {{"a", "b", "c", "d"}, {"e", "f"}}},
        {"empty fields past the count are dropped", "a|b|c|||\n", u'|', 3, false, {{"a", "b", "c"}}},
        {"quoted delimiter", "\"x|y\"|z\n", u'|', 2, false, {{"x|y", "z"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\"|2\n", u'|', 2, false, {{"say \"hi\"", "2"}}},
        {"line end inside quotes", "\"two\r\nlines\"|1\nnext|2", u'|', 2, false, {{"two\nlines", "1"}, {"next", "2"}}},
        {"quote inside a field", "12\" pizza|5\n", u'|', 2, false, {{"12\" pizza", "5"}}},
        {"last line without line end", "a,b\nc,d", u',', 2, false, {{"a", "b"}, {"c", "d"}}},
        {"header skipped", "Name,Price\nTea,2\n", u',', 2, true, {{"Tea", "2"}}},
        {"empty first line is the header", "\nTea,2\n", u',', 2, true, {{"Tea", "2"}}},
        {"empty lines are not handed over", "a\n\n\nb\n", u',', 1, false, {{"a"}, {"b"}}},
        {"CR LF and lone CR", "a;1\r\nb;2\rc;3\r\n", u';', 2, false, {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"blanks kept, tabs dropped", " a \t| b\n", u'|', 2, false, {{" a ", " b"}}},
        {"tab as delimiter", "a\tb\tc\n", u'\t', 3, false, {{"a", "b", "c"}}},
        {"one delimiter alone", "|\n", u'|', 1, false, {{""}}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" "café|日本\n", u'|', 2, false, {{"café", "日本"}}},
        {"Latin-1 bytes", "caf\xE9|\xDF\n", u'|', 2, false, {{"café", "ß"}}},
        {"unclosed quote runs to the end", "\"open|x\ny\n", u'|', 2, false, {{"open|x\ny\n"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(importContent(c.content, c.delimiter, c.fieldCount, c.skipHeader), c.expected) << c.name;
    }
}

TEST(DataImportTest, NulInTheFileRefusesItWithAMessage) {
    // A NUL is no text: the file is refused before any row is handed over,
    // never cut short or read with the NUL dropped in silence.
    FileTestFolder folder;
    // The length is given because a plain C string would end at the NUL: 4 + 4 + 6 + 4 = 18 bytes.
    // The two good lines before it must not arrive either.
    folder.writeRaw("in.txt", std::string("a,b\nc,d\ne\0f,g\nh,i\n", 18));
    qelDataImport import;
    RecordingListener listener;
    qelString message;
    EXPECT_EQ(import.importText(folder.path("in.txt"), u',', 2, false, &listener, message), 0);
    EXPECT_TRUE(listener.rows.empty());
    EXPECT_NE(utf8(message).find("NUL"), std::string::npos) << utf8(message);
    std::vector<qelString> names;
    // The header is refused too, although the NUL stands in the third line.
    EXPECT_FALSE(import.readTextHeader(folder.path("in.txt"), u',', names, message));
    EXPECT_TRUE(names.empty());
}

TEST(DataImportTest, ALineLongerThanTheReaderTakesStopsTheFileWithAMessage) {
    FileTestFolder folder;
    folder.writeRaw("in.txt", "a,b\n" + std::string(qelDelimitedReader::defaultMaxRecordLength + 10, 'x') + "\nc,d\n");
    qelDataImport import;
    RecordingListener listener;
    qelString message;
    EXPECT_EQ(import.importText(folder.path("in.txt"), u',', 2, false, &listener, message), 0);
    EXPECT_EQ(listener.rows, (Rows{{"a", "b"}})) << "the rows before it were handed over";
    EXPECT_NE(utf8(message).find("Line 2 is longer than"), std::string::npos) << utf8(message);
}

TEST(DataImportTest, AFileOfManyPiecesReadsAsOne) {
    // Two-byte and four-byte characters fall on the edges of the pieces the
    // file is read in; a quoted field runs over an edge with its line end.
    std::string content = "\xEF\xBB\xBF";
    Rows expected;
    for (int i = 0; i < 9000; ++i) {
        // A record takes 28 to 31 bytes depending on the digits of i, so edges fall on differing
        // places in it; the whole file is about 278 KB.
        const std::string name = "Jos\xC3\xA9 " + std::to_string(i) + " \xF0\x9F\x98\x80";
        content += name + ";\"line\r\nbreak\"\r\n";
        expected.push_back({name, "line\nbreak"});
    }
    EXPECT_EQ(importContent(content, u';', 2, false), expected);
}

TEST(DataImportTest, ListenerStopsTheImport) {
    FileTestFolder folder;
    folder.writeRaw("in.txt", "a\nb\nc\n");
    qelDataImport import;
    RecordingListener listener(2);
    EXPECT_EQ(import.importText(folder.path("in.txt"), u',', 1, false, &listener), 1);
    EXPECT_EQ(listener.rows, (Rows{{"a"}, {"b"}}));
}

TEST(DataImportTest, BadArgumentsGiveZero) {
    FileTestFolder folder;
    folder.writeRaw("in.txt", "a\n");
    qelDataImport import;
    RecordingListener listener;
    // One listener is shared, so the check at the end shows that none of the refused calls handed
    // over a row.
    EXPECT_EQ(import.importText(qelString(), u',', 1, false, &listener), 0);
    EXPECT_EQ(import.importText(folder.path("in.txt"), u',', 0, false, &listener), 0);
    EXPECT_EQ(import.importText(folder.path("in.txt"), u',', 1, false, nullptr), 0);
    EXPECT_EQ(import.importText(folder.path("absent.txt"), u',', 1, false, &listener), 0);
    EXPECT_EQ(import.importExcel(folder.path("absent.xls"), u"Sheet1", false, &listener), 0);
    EXPECT_EQ(import.importExcel(folder.path("in.txt"), u"Sheet1", false, &listener), 0);
    EXPECT_EQ(import.importExcel(qelString(), u"Sheet1", false, &listener), 0);
    EXPECT_TRUE(listener.rows.empty());
}

TEST(DataImportTest, TextHeader) {
    // Blanks at the end of the line are cut, so the last name is Qty, while those inside the line
    // stay. A closing delimiter adds an empty last name, which rows drop past their count.
    EXPECT_EQ(header("\"Name\"|Price|Qty  \nx|y|z\n", u'|'), (std::vector<std::string>{"Name", "Price", "Qty"}));
    EXPECT_EQ(header(" a | b |\n", u'|'), (std::vector<std::string>{" a ", " b ", ""}));
    EXPECT_EQ(header("\"a|b\"|c", u'|'), (std::vector<std::string>{"a|b", "c"}));
    // An empty file still has one empty name, while an absent file gives none, as below.
    EXPECT_EQ(header("", u'|'), (std::vector<std::string>{""}));
    FileTestFolder folder;
    qelDataImport import;
    std::vector<qelString> names{u"stale"};
    import.readTextHeader(folder.path("absent.txt"), u'|', names);
    EXPECT_TRUE(names.empty());
}

TEST(DataImportTest, SheetRowsOfOurWorkbook) {
    FileTestFolder folder;
    {
        qelExcel excel;
        excel.newWorkbook();
        excel.setCellText(u"Sheet1", 0, 0, u" Code ");
        excel.setCellText(u"Sheet1", 0, 1, u"Price");
        excel.setCellText(u"Sheet1", 1, 0, u"A-1");
        excel.setCellNumber(u"Sheet1", 1, 1, 2.5);
        // Too large for 32 bits, to show that whole numbers come through without a cut and without
        // decimals, while 2.5 is written as 2.50000.
        excel.setCellNumber(u"Sheet1", 2, 1, 12345678901.0);
        excel.setCellText(u"Sheet1", 3, 0, text("  Crème "));
        ASSERT_TRUE(excel.saveAs(folder.path("book.xls")));
    }
    qelDataImport import;
    RecordingListener all;
    EXPECT_EQ(import.importExcel(folder.path("book.xls"), u"Sheet1", true, &all), 1);
    // Text cells are trimmed, and a cell never set gives an empty field, so that each row here has
    // both columns.
    EXPECT_EQ(all.rows, (Rows{{"A-1", "2.50000"}, {"", "12345678901"}, {"Crème", ""}}));
    RecordingListener first(1);
    EXPECT_EQ(import.importExcel(folder.path("book.xls"), u"Sheet1", false, &first), 1);
    EXPECT_EQ(first.rows, (Rows{{"Code", "Price"}}));
    RecordingListener none;
    // An unknown sheet is no failure: the call returns 1 and hands over nothing.
    EXPECT_EQ(import.importExcel(folder.path("book.xls"), u"Other", false, &none), 1);
    EXPECT_TRUE(none.rows.empty());

    std::vector<qelString> names;
    import.readExcelHeader(folder.path("book.xls"), u"Sheet1", names);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(utf8(names[0]), "Code");
    import.readExcelHeader(folder.path("book.xls"), u"Other", names);
    // The list still held the two names from the call before, so it has to be cleared.
    EXPECT_TRUE(names.empty());
}

TEST(DataImportTest, SheetRowsOfIndependentWriter) {
    FileTestFolder folder;
    ASSERT_TRUE(makeWorkbook(folder, "in.xls", "basic"));
    qelDataImport import;
    RecordingListener listener;
    EXPECT_EQ(import.importExcel(folder.path("in.xls"), u"Sheet1", true, &listener), 1);
    // The third row has an empty fourth value but still gets four fields, as wide as the rows
    // above it.
    EXPECT_EQ(listener.rows, (Rows{{"Café crème", "3.14159", "42", "ÄÖÜ äöü ß"},
                                   {"Ελληνικά", "-2.50000", "0", "日本語"},
                                   {"padded", "1000000", "123456789", ""}}));
}
