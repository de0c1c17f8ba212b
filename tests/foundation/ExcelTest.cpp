// The .xls workbook: what qelExcel writes opens in an independent reader,
// what an independent writer made opens here, and damaged or hostile files
// fail with a message.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ExcelTestSupport.h"
#include "foundation/qelBiffWorkbook.h"
#include "foundation/qelCompoundFile.h"
#include "foundation/qelExcel.h"
#include "foundation/qelLittleEndian.h"

using excelTests::dumpWorkbook;
using excelTests::makeWorkbook;
using fileTests::FileTestFolder;
using fileTests::text;
using fileTests::utf8;

namespace {

// Exercises the workbook code at three depths: qelExcel through cell calls and files on disk,
// qelBiffWorkbook through byte images held in memory, and qelCompoundFile directly. StreamBuilder
// appends records to one byte vector and wraps the result in a compound file, so a test can leave
// out, shorten or misplace a single record. Sheet entries must be added before the sheets they
// point to, because a sheet's offset is patched in once its position is known. Tables of bad
// images go through loadError, which turns a load into one string to compare with the exact
// message.
const qelString kSheet1 = u"Sheet1";

// Builds a workbook stream record by record.
class StreamBuilder {
public:
    // The header is the type and the body length, both 16-bit little endian, so a body has to stay
    // below 65536 bytes. Returning the builder lets a whole stream be written as one chain of
    // calls.
    StreamBuilder& record(uint16_t type, const std::vector<uint8_t>& body) {
        qelLittleEndian::append16(out, type);
        qelLittleEndian::append16(out, uint16_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        return *this;
    }
    // Starts a substream: kind 0x0005 is the workbook globals and 0x0010 a worksheet. The zero
    // padding brings the body to the 16 bytes of a BIFF8 start record, and version 0x0600 means
    // BIFF8.
    StreamBuilder& bof(uint16_t kind, uint16_t version = 0x0600) {
        std::vector<uint8_t> body;
        qelLittleEndian::append16(body, version);
        qelLittleEndian::append16(body, kind);
        body.resize(16, 0);
        return record(0x0809, body);
    }
    StreamBuilder& eof() { return record(0x000A, {}); }
    // A sheet entry whose offset is patched by sheetStartsHere.
    StreamBuilder& sheetEntry(const std::string& name) {
        // The offset field is the first thing in the body, 4 bytes past the record header, so its
        // position is noted before record() grows the stream. After a lone 20-byte start record
        // the field lies at 24.
        entries.push_back(out.size() + 4);
        // Four bytes for the sheet offset, still zero here, then two zero bytes that mark a
        // visible worksheet. The name follows with an 8-bit count and an option byte of 0 for one
        // byte per character.
        std::vector<uint8_t> body(6, 0);
        body.push_back(uint8_t(name.size()));
        body.push_back(0);
        body.insert(body.end(), name.begin(), name.end());
        return record(0x0085, body);
    }
    // The argument counts sheetEntry calls from 0. The offset is taken before bof() appends, since
    // it must point at the sheet's start record, measured from the beginning of the workbook
    // stream.
    StreamBuilder& sheetStartsHere(size_t entry) {
        qelLittleEndian::put32(out.data() + entries[entry], uint32_t(out.size()));
        return bof(0x0010);
    }
    // Row, column and format index open each cell record here; the value bytes depend on the
    // record type. No helper writes format records, so the reader has to accept index 15 without a
    // matching definition.
    StreamBuilder& cell(uint16_t type, uint16_t row, uint16_t column, const std::vector<uint8_t>& value) {
        std::vector<uint8_t> body;
        qelLittleEndian::append16(body, row);
        qelLittleEndian::append16(body, column);
        qelLittleEndian::append16(body, 15);
        body.insert(body.end(), value.begin(), value.end());
        return record(type, body);
    }
    // Wraps the stream as it stands and leaves it unchanged, so an unfinished stream can be packed
    // too, which the damaged cases depend on.
    std::vector<uint8_t> file() const { return qelCompoundFile::build(u"Workbook", out); }

    std::vector<uint8_t> out;
    // Positions within out rather than pointers, so they stay valid when the vector reallocates as
    // records are added.
    std::vector<size_t> entries;
};

std::vector<uint8_t> number(double value) {
    std::vector<uint8_t> out;
    qelLittleEndian::appendDouble(out, value);
    return out;
}

std::vector<uint8_t> u32(uint32_t value) {
    std::vector<uint8_t> out;
    qelLittleEndian::append32(out, value);
    return out;
}

// A compressed string with a 16-bit count, as cells and the string table hold it.
std::vector<uint8_t> narrowString(const std::string& text) {
    std::vector<uint8_t> out;
    qelLittleEndian::append16(out, uint16_t(text.size()));
    // Option byte 0: one byte per character, with no formatting runs or phonetic data after the
    // text.
    out.push_back(0);
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// The first count is taken from the texts, while the second is passed in separately. Each takes
// four bytes, so the first string's own length starts at byte 8, which the overrun case patches.
std::vector<uint8_t> sharedStrings(uint32_t unique, const std::vector<std::string>& texts) {
    std::vector<uint8_t> body = u32(uint32_t(texts.size()));
    std::vector<uint8_t> count = u32(unique);
    body.insert(body.end(), count.begin(), count.end());
    for (const std::string& t : texts) {
        std::vector<uint8_t> s = narrowString(t);
        body.insert(body.end(), s.begin(), s.end());
    }
    return body;
}

// Globals with one sheet "S" and the given string table, then the sheet's records.
StreamBuilder oneSheet(const std::vector<uint8_t>& strings) {
    StreamBuilder b;
    // The sheet is left open after its start record: the caller adds the cells and then the end
    // record.
    b.bof(0x0005).sheetEntry("S").record(0x00FC, strings).eof().sheetStartsHere(0);
    return b;
}

// Success gives the word "loaded", so an image that should have failed shows up as a plain
// mismatch. A failed load must also leave no sheets behind, not a half-read workbook.
std::string loadError(const std::vector<uint8_t>& image) {
    qelBiffWorkbook workbook;
    if (workbook.load(image)) return "loaded";
    EXPECT_EQ(workbook.sheetCount(), 0);
    return workbook.errorText();
}

}  // namespace

TEST(ExcelTest, WrittenWorkbookOpensInIndependentReader) {
    FileTestFolder folder;
    qelExcel excel;
    ASSERT_EQ(excel.newWorkbook(), 1);
    qelString sheet = excel.getSheetName(0);
    EXPECT_EQ(utf8(sheet), "Sheet1");
    EXPECT_EQ(excel.setCellText(sheet, 0, 0, u"Name"), 1);
    EXPECT_EQ(excel.setCellText(sheet, 0, 1, u"Price"), 1);
    EXPECT_EQ(excel.setCellText(sheet, 1, 0, text("Crème brûlée – 日本語 😀")), 1);
    EXPECT_EQ(excel.setCellNumber(sheet, 1, 1, 3.14159265), 1);
    EXPECT_EQ(excel.setCellNumber(sheet, 2, 1, 42), 1);
    EXPECT_EQ(excel.setCellNumber(sheet, 3, 1, -0.5), 1);
    EXPECT_EQ(excel.setCellText(sheet, 3, 0, u""), 1);
    EXPECT_EQ(excel.setCellText(sheet, 4, 3, u"Name"), 1);  // the same text twice is shared
    ASSERT_TRUE(excel.saveAs(folder.path("out.xls")));
    // The sheet line holds the index, the name, then rows and columns counted up to the highest
    // used index: row 4 and column 3 give 5 and 4. The empty text at row 3 must appear as a real
    // cell, while cells never set are absent.
    std::vector<std::string> expected = {
        "sheet\t0\tSheet1\t5\t4",
        "cell\t0\t0\t0\ttext\tName",
        "cell\t0\t0\t1\ttext\tPrice",
        "cell\t0\t1\t0\ttext\tCrème brûlée – 日本語 😀",
        "cell\t0\t1\t1\tnumber\t3.14159265",
        "cell\t0\t2\t1\tnumber\t42.0",
        "cell\t0\t3\t0\ttext\t",
        "cell\t0\t3\t1\tnumber\t-0.5",
        "cell\t0\t4\t3\ttext\tName",
    };
    EXPECT_EQ(dumpWorkbook(folder, "out.xls"), expected);

    qelExcel again;
    ASSERT_TRUE(again.load(folder.path("out.xls")));
    EXPECT_EQ(utf8(again.getCellText(kSheet1, 1, 0)), "Crème brûlée – 日本語 😀");
    // The text form is rounded to five decimals, although the dump above shows that the file keeps
    // 3.14159265.
    EXPECT_EQ(utf8(again.getCellText(kSheet1, 1, 1)), "3.14159");
    EXPECT_EQ(utf8(again.getCellText(kSheet1, 2, 1)), "42");
    EXPECT_EQ(again.getRowCount(kSheet1), 5);
    EXPECT_EQ(again.getColumnCount(kSheet1), 4);
}

TEST(ExcelTest, ReadsWorkbookOfIndependentWriter) {
    FileTestFolder folder;
    ASSERT_TRUE(makeWorkbook(folder, "in.xls", "basic"));
    qelExcel excel;
    ASSERT_TRUE(excel.load(folder.path("in.xls")));
    EXPECT_EQ(utf8(excel.getSheetName(0)), "Sheet1");
    EXPECT_EQ(utf8(excel.getSheetName(1)), "Prix €");
    // The workbook has two sheets, so index 2 is the first one past the end. That index and a
    // negative one both give an empty name.
    EXPECT_EQ(utf8(excel.getSheetName(2)), "");
    EXPECT_EQ(utf8(excel.getSheetName(-1)), "");
    EXPECT_EQ(excel.getRowCount(kSheet1), 4);
    EXPECT_EQ(excel.getColumnCount(kSheet1), 4);
    // Fractions show five decimals and whole numbers none, and outer spaces in a text are kept. An
    // empty cell, a cell beyond the used area and a negative row all give an empty text.
    struct Case {
        int row, column;
        const char* expected;
    } cases[] = {
        {0, 0, "Name"},       {1, 0, "Café crème"}, {1, 1, "3.14159"}, {1, 2, "42"},
        {1, 3, "ÄÖÜ äöü ß"},  {2, 0, "Ελληνικά"},   {2, 1, "-2.50000"}, {2, 3, "日本語"},
        {3, 0, "  padded  "}, {3, 1, "1000000"},    {3, 2, "123456789"}, {3, 3, ""},
        {9, 9, ""},           {-1, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(excel.getCellText(kSheet1, c.row, c.column)), c.expected) << c.row << "," << c.column;
    }
    qelString other = text("Prix €");
    EXPECT_EQ(excel.getRowCount(other), 3);
    EXPECT_EQ(utf8(excel.getCellText(other, 2, 3)), "7.25000");
    EXPECT_EQ(excel.getRowCount(u"Nope"), 0);
    EXPECT_EQ(excel.getColumnCount(u"Nope"), 0);
    EXPECT_EQ(utf8(excel.getCellText(u"Nope", 0, 0)), "");
}

TEST(ExcelTest, LongStringTableSurvivesReadAndWrite) {
    // 3000 texts fill several CONTINUE records of the string table, both in
    // the independent writer's file and in ours.
    FileTestFolder folder;
    ASSERT_TRUE(makeWorkbook(folder, "many.xls", "many"));
    qelExcel excel;
    ASSERT_TRUE(excel.load(folder.path("many.xls")));
    ASSERT_EQ(excel.getRowCount(kSheet1), 3000);
    EXPECT_EQ(utf8(excel.getCellText(kSheet1, 2999, 0)), "row 02999 ünïcödé text");
    EXPECT_EQ(utf8(excel.getCellText(kSheet1, 1234, 1)), "1234");
    ASSERT_TRUE(excel.saveAs(folder.path("copy.xls")));
    std::vector<std::string> original = dumpWorkbook(folder, "many.xls");
    // One line for the sheet plus two cells in each of the 3000 rows: 1 + 3000 * 2 = 6001.
    EXPECT_EQ(original.size(), 6001u);
    // Comparing the complete dumps catches a text lost or shifted at any record boundary, which
    // the two sampled cells above could miss.
    EXPECT_EQ(dumpWorkbook(folder, "copy.xls"), original);
}

TEST(ExcelTest, WritesOnlyInsideTheSheetAndTheFormatLimits) {
    qelExcel excel;
    excel.newWorkbook();
    EXPECT_EQ(excel.setCellNumber(u"Nope", 0, 0, 1), 0);
    EXPECT_EQ(excel.setCellText(u"Nope", 0, 0, u"x"), 0);
    // Rows run from 0 to 65535 and columns from 0 to 255, so 65536 and 256 are the first indexes
    // refused.
    EXPECT_EQ(excel.setCellText(kSheet1, 65536, 0, u"x"), 0);
    EXPECT_EQ(excel.setCellText(kSheet1, 0, 256, u"x"), 0);
    EXPECT_EQ(excel.setCellNumber(kSheet1, -1, 0, 1), 0);
    // 0x10000 characters is one more than a 16-bit string count can express.
    EXPECT_EQ(excel.setCellText(kSheet1, 0, 0, qelString().fill(u'x', 0x10000)), 0);
    // The refused writes must not have enlarged the sheet; otherwise the row count would no longer
    // be 0.
    EXPECT_EQ(excel.getRowCount(kSheet1), 0);
    // The last valid cell alone takes the counts to the full 65536 by 256, since they follow the
    // highest index and not the number of filled cells.
    EXPECT_EQ(excel.setCellText(kSheet1, 65535, 255, u"corner"), 1);
    EXPECT_EQ(excel.getRowCount(kSheet1), 65536);
    EXPECT_EQ(excel.getColumnCount(kSheet1), 256);
    // A cell written twice keeps the last value and type.
    excel.setCellText(kSheet1, 1, 1, u"text");
    excel.setCellNumber(kSheet1, 1, 1, 2.5);
    EXPECT_EQ(utf8(excel.getCellText(kSheet1, 1, 1)), "2.50000");
}

TEST(ExcelTest, NumberTexts) {
    qelExcel excel;
    excel.newWorkbook();
    // The small values sit on either side of the rounding step at the fifth decimal, and negative
    // zero must lose its sign. 1e20 is whole yet gets decimals, so the plain integer form ends
    // somewhere between 12345678901234 and 1e20.
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {3.14159265, "3.14159"}, {42, "42"}, {-7, "-7"}, {0.000004, "0.00000"}, {0.000005, "0.00001"},
        {12345678901234.0, "12345678901234"}, {-0.0, "0"}, {1e20, "100000000000000000000.00000"},
    };
    for (const Case& c : cases) {
        excel.setCellNumber(kSheet1, 0, 0, c.value);
        EXPECT_EQ(utf8(excel.getCellText(kSheet1, 0, 0)), c.expected) << c.value;
    }
}

TEST(ExcelTest, MissingOrUnwritableFilesFail) {
    FileTestFolder folder;
    qelExcel excel;
    EXPECT_FALSE(excel.load(folder.path("absent.xls")));
    EXPECT_FALSE(excel.getErrorText().isEmpty());
    EXPECT_FALSE(excel.saveAs(folder.path("out.xls")));  // no sheet yet
    excel.newWorkbook();
    // Saving does not create missing folders; it fails and sets an error text.
    EXPECT_FALSE(excel.saveAs(folder.path("no/such/folder/out.xls")));
    EXPECT_FALSE(excel.getErrorText().isEmpty());
    // These 17 bytes also lack the compound file signature, so the message expected below shows
    // that the length is checked first.
    folder.writeRaw("text.xls", "Name;Price\nTea;2\n");
    EXPECT_FALSE(excel.load(folder.path("text.xls")));
    EXPECT_EQ(utf8(excel.getErrorText()), "The file is too short to be a workbook.");
    EXPECT_EQ(excel.getRowCount(kSheet1), 0);
}

TEST(ExcelTest, FormulaGivesItsSavedValue) {
    StreamBuilder b = oneSheet(sharedStrings(0, {}));
    std::vector<uint8_t> numberResult = number(7.5);
    numberResult.resize(numberResult.size() + 6 + 2, 0);  // flags, chain, empty token list
    b.cell(0x0006, 0, 0, numberResult);
    // A saved result ending in 0xFFFF is not a number, and its first byte then tells the kind.
    // Here 0 means a text, which is held by the string record that follows the formula.
    std::vector<uint8_t> textResult = {0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    textResult.resize(textResult.size() + 8, 0);
    b.cell(0x0006, 0, 1, textResult).record(0x0207, narrowString("total"));
    // Kind 1 is a boolean with its value, true, in the third byte. The reader keeps no such value,
    // so the cell is expected to come out as Undefined.
    std::vector<uint8_t> boolResult = {1, 0, 1, 0, 0, 0, 0xFF, 0xFF};
    boolResult.resize(boolResult.size() + 8, 0);
    b.cell(0x0006, 0, 2, boolResult);
    b.eof();
    qelBiffWorkbook workbook;
    ASSERT_TRUE(workbook.load(b.file())) << workbook.errorText();
    const qelBiffSheet* sheet = workbook.sheetByName(std::string("S"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->cell(0, 0), nullptr);
    EXPECT_EQ(sheet->cell(0, 0)->type, qelBiffCellType::Double);
    EXPECT_EQ(sheet->cell(0, 0)->number, 7.5);
    ASSERT_NE(sheet->cell(0, 1), nullptr);
    EXPECT_EQ(sheet->cell(0, 1)->narrow, "total");
    EXPECT_EQ(sheet->cell(0, 2)->type, qelBiffCellType::Undefined);
}

TEST(ExcelTest, ReadsNumberRecordsOfEveryKind) {
    StreamBuilder b = oneSheet(sharedStrings(0, {}));
    // The low two bits are flags: 2 marks an integer in the upper 30 bits and 1 asks for division
    // by 100. Shifting 0xFFFFFFD2 back right by two must keep the sign to give -12.
    b.cell(0x027E, 0, 0, u32((uint32_t(-12) << 2) | 2));             // integer
    // Both flags are set: 1234 is stored as an integer, and dividing it by 100 gives 12.34, so the
    // cell becomes a Double.
    b.cell(0x027E, 0, 1, u32((uint32_t(1234) << 2) | 3));            // integer / 100
    // Without the integer flag the upper 30 bits are the top of a double whose other bits are
    // zero. 0x3FF00000 is the top half of 1.0, and the division flag turns that into 0.01.
    b.cell(0x027E, 0, 2, u32(0x3FF00000 | 1));                       // 1.0 / 100
    std::vector<uint8_t> pairs;                                      // three values from column 3
    for (uint32_t v : {1u, 2u, 3u}) {
        qelLittleEndian::append16(pairs, 15);
        qelLittleEndian::append32(pairs, (v << 2) | 2);
    }
    // The record closes with its last column: three values from column 3 end at 5. This must agree
    // with the number of pairs, each being a 2-byte format index and a 4-byte value.
    qelLittleEndian::append16(pairs, 5);
    std::vector<uint8_t> body;
    qelLittleEndian::append16(body, 1);
    qelLittleEndian::append16(body, 3);
    body.insert(body.end(), pairs.begin(), pairs.end());
    b.record(0x00BD, body).eof();
    qelBiffWorkbook workbook;
    ASSERT_TRUE(workbook.load(b.file())) << workbook.errorText();
    const qelBiffSheet* sheet = workbook.sheet(0);
    EXPECT_EQ(sheet->cell(0, 0)->type, qelBiffCellType::Integer);
    EXPECT_EQ(sheet->cell(0, 0)->integer, -12);
    EXPECT_DOUBLE_EQ(sheet->cell(0, 1)->number, 12.34);
    EXPECT_DOUBLE_EQ(sheet->cell(0, 2)->number, 0.01);
    EXPECT_EQ(sheet->cell(1, 5)->integer, 3);
    // The highest cell is row 1, column 5, which gives 2 rows and 6 columns even though most cells
    // between are unset.
    EXPECT_EQ(sheet->totalRows(), 2u);
    EXPECT_EQ(sheet->totalColumns(), 6u);
}

TEST(ExcelTest, StringCutByContinueRecordSwitchesWidth) {
    // "ab" stored in one byte per character, then "€" stored in two bytes in
    // the CONTINUE record that follows, with its own option byte.
    std::vector<uint8_t> head = u32(1);
    std::vector<uint8_t> unique = u32(1);
    head.insert(head.end(), unique.begin(), unique.end());
    // The count says 3 characters in one-byte form, but the record ends after two, so the reader
    // must carry the open string into the next record.
    head.insert(head.end(), {3, 0, 0, 'a', 'b'});
    StreamBuilder b;
    // The continue record must come directly after the string table. Its first byte, 1, switches
    // the rest to two bytes per character, and AC 20 is U+20AC in little endian.
    b.bof(0x0005).sheetEntry("S").record(0x00FC, head).record(0x003C, {1, 0xAC, 0x20}).eof().sheetStartsHere(0);
    b.cell(0x00FD, 0, 0, u32(0)).eof();
    qelBiffWorkbook workbook;
    ASSERT_TRUE(workbook.load(b.file())) << workbook.errorText();
    const qelBiffCell* cell = workbook.sheet(0)->cell(0, 0);
    ASSERT_NE(cell, nullptr);
    // One wide part makes the whole text wide, so the "ab" already read has to be converted and
    // kept.
    EXPECT_EQ(cell->type, qelBiffCellType::WideString);
    EXPECT_EQ(cell->wide, u"ab€");
}

TEST(ExcelTest, HostileWorkbookStreamsFail) {
    struct Case {
        const char* name;
        std::vector<uint8_t> image;
        const char* error;
    };
    std::vector<Case> cases;
    {
        StreamBuilder b;
        // Version 0x0500 belongs to the BIFF format before BIFF8.
        b.bof(0x0005, 0x0500).eof();
        cases.push_back({"older format", b.file(), "The workbook uses a file format older than BIFF8."});
    }
    {
        StreamBuilder b;
        // Record 0x002F announces encryption; its presence is enough for the refusal, whatever its
        // body says.
        b.bof(0x0005).record(0x002F, {0, 0}).eof();
        cases.push_back({"password", b.file(), "The workbook is protected by a password and cannot be read."});
    }
    {
        StreamBuilder b;
        b.bof(0x0005).sheetEntry("S");
        cases.push_back({"no end record", b.file(), "The workbook globals end without an end record."});
    }
    {
        // The table holds one string, so index 1 is the first one past its end.
        StreamBuilder b = oneSheet(sharedStrings(1, {"only"}));
        b.cell(0x00FD, 0, 0, u32(1)).eof();
        cases.push_back({"string index", b.file(), "A text cell refers past the end of the shared string table."});
    }
    {
        std::vector<uint8_t> strings = sharedStrings(1, {"abc"});
        strings[8] = 200;  // claims 200 characters
        StreamBuilder b = oneSheet(strings);
        b.eof();
        cases.push_back({"string overrun", b.file(), "The shared string table is truncated."});
    }
    {
        StreamBuilder b = oneSheet(sharedStrings(0, {}));
        b.cell(0x0203, 0, 0, {1, 2, 3}).eof();
        cases.push_back({"short number", b.file(), "A number cell of the workbook is truncated."});
    }
    {
        StreamBuilder b;
        b.bof(0x0005).sheetEntry("A").sheetEntry("B").eof();
        // Noted before the sheet's start record is appended, so both entries end up with the same
        // offset. A start record may serve one sheet only.
        size_t start = b.out.size();
        b.sheetStartsHere(0);
        qelLittleEndian::put32(b.out.data() + b.entries[1], uint32_t(start));
        b.eof();
        cases.push_back({"shared sheet", b.file(), "The workbook stream holds no valid start record."});
    }
    {
        StreamBuilder b;
        b.bof(0x0005).sheetEntry("A").sheetEntry("B").eof();
        b.sheetStartsHere(0);
        b.cell(0x0203, 0, 0, number(1));
        // The two end records would balance the two starts if sheets could nest. The expected
        // error shows that meeting another start before the sheet's own end is refused instead.
        b.sheetStartsHere(1).eof().eof();  // A runs into B
        cases.push_back({"overlap", b.file(), "A sheet of the workbook is truncated or overlaps another."});
    }
    {
        StreamBuilder b;
        b.bof(0x0005).sheetEntry("A").eof();
        qelLittleEndian::put32(b.out.data() + b.entries[0], 0x7FFFFFFF);
        cases.push_back({"sheet outside", b.file(), "A sheet of the workbook lies outside the file."});
    }
    {
        // One long text shared by many cells would copy far more text than the file holds.
        StreamBuilder b = oneSheet(sharedStrings(1, {std::string(8000, 'x')}));
        // 2000 cells of 8000 characters come to 16 million characters from a stream of roughly 36
        // KB, because each further cell costs just 14 bytes. The limit has to apply to the text
        // copied into cells, not to the size of the table.
        for (uint16_t row = 0; row < 2000; ++row) b.cell(0x00FD, row, 0, u32(0));
        b.eof();
        cases.push_back({"text budget", b.file(), "The workbook holds more cell text than its size allows."});
    }
    for (const Case& c : cases) EXPECT_EQ(loadError(c.image), c.error) << c.name;
}

TEST(ExcelTest, DamagedContainersFail) {
    StreamBuilder good = oneSheet(sharedStrings(0, {}));
    good.cell(0x0203, 0, 0, number(1)).eof();
    const std::vector<uint8_t> image = good.file();
    // The untouched image must load, so that each failure below can be put down to the one field
    // changed.
    ASSERT_EQ(loadError(image), "loaded");
    // Our layout: stream sectors 0..7, the directory in sector 8, the table in sector 9.
    auto sector = [](uint32_t id) { return 512 + 512 * size_t(id); };
    // Overwrites four bytes in a fresh copy, so the cases do not affect each other.
    auto changed = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> copy = image;
        qelLittleEndian::put32(copy.data() + at, value);
        return copy;
    };
    // Offsets below 512 are header fields; 0x000DFFFE keeps the byte order mark and sets the
    // sector shift to 13, or 8192 bytes. In the table, pointing sector 3 at 1 gives the chain 0,
    // 1, 2, 3, 1. Directory entries take 128 bytes, the stream's being the second: one case alters
    // the first two letters of its name, another its size at byte 120. The root case gives the
    // first entry type 1 in place of the root type 5.
    struct Case {
        const char* name;
        std::vector<uint8_t> image;
        const char* error;
    } cases[] = {
        {"empty", {}, "The file is too short to be a workbook."},
        {"signature", changed(0, 0x12345678), "The file is not a workbook: the compound file signature is missing."},
        {"sector size", changed(28, 0x000DFFFE), "The compound file has an unsupported sector size."},
        {"table count", changed(44, 0x40000000), "The compound file's allocation table size is invalid."},
        {"table place", changed(76, 5000), "The compound file's allocation table lies outside the file."},
        {"chain loop", changed(sector(9) + 4 * 3, 1), "A sector chain of the compound file loops."},
        {"directory loop", changed(sector(9) + 4 * 8, 8), "A sector chain of the compound file loops."},
        {"chain out", changed(sector(9) + 4 * 2, 4000), "A sector chain of the compound file leaves the file."},
        {"stream size", changed(sector(8) + 128 + 120, 0x7FFFFFF0),
         "A stream of the compound file is larger than the file."},
        {"no stream", changed(sector(8) + 128, 0x00410042), "The file holds no workbook."},
        {"root", changed(sector(8) + 64, 0x00010012), "The compound file's directory has no root entry."},
    };
    for (const Case& c : cases) EXPECT_EQ(loadError(c.image), c.error) << c.name;
    // Every cut of the file fails cleanly or still reads.
    for (size_t cut = 0; cut < image.size(); cut += 97) {
        qelBiffWorkbook workbook;
        workbook.load(std::vector<uint8_t>(image.begin(), image.begin() + long(cut)));
    }
}

TEST(ExcelTest, ReadsStreamsKeptInTheMiniStream) {
    // A small stream lives in 64-byte units inside the root's stream, chained
    // by the mini allocation table.
    StreamBuilder b = oneSheet(sharedStrings(1, {"mini"}));
    b.cell(0x00FD, 0, 0, u32(0));
    for (uint16_t row = 1; row <= 20; ++row) b.cell(0x0203, row, 0, number(row));
    b.eof();
    std::vector<uint8_t> stream = b.out;
    ASSERT_LT(stream.size(), 4096u);
    // Rounds up to whole units and then to whole sectors. The stream is 454 bytes, which gives 8
    // units and 1 sector, so the mini table is sector 1, the directory 2 and the table 3.
    uint32_t units = uint32_t((stream.size() + 63) / 64);
    uint32_t miniSectors = (units * 64 + 511) / 512;
    // Sectors: mini stream 0..m-1, mini table m, directory m+1, table m+2.
    std::vector<uint8_t> image(512 * (size_t(miniSectors) + 4), 0);
    const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(image.data(), signature, 8);
    using qelLittleEndian::put16;
    using qelLittleEndian::put32;
    // Major version 3, the little-endian mark, then the sizes as powers of two: 9 for 512-byte
    // sectors and 6 for 64-byte units.
    put16(&image[26], 3);
    put16(&image[28], 0xFFFE);
    put16(&image[30], 9);
    put16(&image[32], 6);
    put32(&image[44], 1);
    put32(&image[48], miniSectors + 1);
    // Streams shorter than this limit are kept in the mini stream; without it the workbook's start
    // would not be read as a unit number.
    put32(&image[56], 4096);
    put32(&image[60], miniSectors);
    put32(&image[64], 1);
    put32(&image[68], 0xFFFFFFFE);
    // The header has room for 109 table sector numbers. The first names the single table sector
    // and the others are marked free.
    for (int i = 0; i < 109; ++i) put32(&image[76 + 4 * i], i == 0 ? miniSectors + 2 : 0xFFFFFFFF);
    // Sector numbers start after the header, which itself fills the first 512 bytes.
    auto at = [&](uint32_t id) { return &image[512 + 512 * size_t(id)]; };
    std::memcpy(at(0), stream.data(), stream.size());
    // Each unit points to the next and the last holds the end mark, so 8 units give 0 to 7 in
    // order.
    for (uint32_t u = 0; u < units; ++u) put32(at(miniSectors) + 4 * u, u + 1 < units ? u + 1 : 0xFFFFFFFE);
    for (uint32_t u = units; u < 128; ++u) put32(at(miniSectors) + 4 * u, 0xFFFFFFFF);
    uint8_t* dir = at(miniSectors + 1);
    auto entry = [&](uint8_t* raw, const std::u16string& name, uint8_t type, uint32_t child, uint32_t start,
                     uint32_t size) {
        for (size_t k = 0; k < name.size(); ++k) put16(raw + 2 * k, name[k]);
        // The name length is in bytes and includes the closing zero: "Root Entry" has 10
        // characters, so it is 22.
        put16(raw + 64, uint16_t(2 * name.size() + 2));
        raw[66] = type;
        put32(raw + 68, 0xFFFFFFFF);
        put32(raw + 72, 0xFFFFFFFF);
        put32(raw + 76, child);
        put32(raw + 116, start);
        put32(raw + 120, size);
    };
    // The root's start sector and size locate the mini stream itself. Its child link, 1, leads to
    // the workbook entry.
    entry(dir, u"Root Entry", 5, 1, 0, units * 64);
    // The upper-case name checks that the lookup ignores case. Start 0 is a unit of the mini
    // stream here, not a sector of the file.
    entry(dir + 128, u"WORKBOOK", 2, 0xFFFFFFFF, 0, uint32_t(stream.size()));
    uint8_t* fat = at(miniSectors + 2);
    for (uint32_t i = 0; i < 128; ++i) put32(fat + 4 * i, 0xFFFFFFFF);
    for (uint32_t i = 0; i < miniSectors; ++i) put32(fat + 4 * i, i + 1 < miniSectors ? i + 1 : 0xFFFFFFFE);
    put32(fat + 4 * miniSectors, 0xFFFFFFFE);
    put32(fat + 4 * (miniSectors + 1), 0xFFFFFFFE);
    // The table marks its own sector with a special value, so it belongs to no chain.
    put32(fat + 4 * (miniSectors + 2), 0xFFFFFFFD);

    qelBiffWorkbook workbook;
    ASSERT_TRUE(workbook.load(image)) << workbook.errorText();
    ASSERT_NE(workbook.sheet(0)->cell(0, 0), nullptr);
    EXPECT_EQ(workbook.sheet(0)->cell(0, 0)->narrow, "mini");
    // A mini chain that loops fails.
    put32(at(miniSectors) + 4 * 3, 1);
    EXPECT_EQ(loadError(image), "A sector chain of the compound file loops.");
}

TEST(ExcelTest, LargeWorkbookUsesExtraTableSectors) {
    // Past 109 table sectors (about 7 MB) the table list goes on in its own sectors.
    std::vector<uint8_t> stream(8 * 1024 * 1024);
    for (size_t i = 0; i < stream.size(); ++i) stream[i] = uint8_t(i * 131);
    std::vector<uint8_t> image = qelCompoundFile::build(u"Workbook", stream);
    // This header field counts the extra sectors of the table list. 109 table sectors cover 109 *
    // 128 * 512 = 7143424 bytes, less than the 8388608 here, so it cannot be zero.
    EXPECT_NE(qelLittleEndian::get32(image.data() + 72), 0u);
    qelCompoundFile file;
    ASSERT_TRUE(file.parse(image)) << file.errorText();
    std::vector<uint8_t> back;
    // Stored as "Workbook" and asked for in lower case, so the lookup must ignore case here as
    // well.
    ASSERT_TRUE(file.readStream(u"workbook", back));
    EXPECT_EQ(back, stream);
}

namespace {

// A version 4 compound file (4096-byte sectors, 64-bit stream sizes) holding
// the workbook stream either in sectors or, when it is small, in the mini
// stream. Sectors: data 0..n-1, mini table n (when mini), directory, table.
std::vector<uint8_t> version4File(const std::vector<uint8_t>& stream, uint64_t workbookSize, uint64_t rootSize) {
    using qelLittleEndian::put16;
    using qelLittleEndian::put32;
    const size_t sectorSize = 4096;
    const bool mini = stream.size() < 4096;
    const uint32_t units = uint32_t((stream.size() + 63) / 64);
    const uint32_t dataSectors = uint32_t((stream.size() + sectorSize - 1) / sectorSize);
    // The mini table shifts the later sectors by one. A 166-byte stream gives data 0, mini table
    // 1, directory 2 and table 3; a 7294-byte one gives data 0 and 1, directory 2 and table 3.
    const uint32_t miniTable = dataSectors, directory = dataSectors + (mini ? 1 : 0), table = directory + 1;
    // Two more than the table's number: one because sectors count from 0, and one for the header,
    // which takes a full 4096-byte sector in this version.
    std::vector<uint8_t> image(sectorSize * (size_t(table) + 2), 0);
    const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(image.data(), signature, 8);
    put16(&image[24], 0x3E);
    put16(&image[26], 4);
    put16(&image[28], 0xFFFE);
    put16(&image[30], 12);
    put16(&image[32], 6);
    put32(&image[44], 1);
    put32(&image[48], directory);
    put32(&image[56], 4096);
    put32(&image[60], mini ? miniTable : 0xFFFFFFFE);
    put32(&image[64], mini ? 1 : 0);
    put32(&image[68], 0xFFFFFFFE);
    for (int i = 0; i < 109; ++i) put32(&image[76 + 4 * i], i == 0 ? table : 0xFFFFFFFF);
    auto at = [&](uint32_t id) { return &image[sectorSize * (size_t(id) + 1)]; };
    std::memcpy(at(0), stream.data(), stream.size());
    // Writes the low half first. Version 4 uses all 64 bits of a size, so the high half matters to
    // the reader.
    auto put64 = [](uint8_t* p, uint64_t v) {
        put32(p, uint32_t(v));
        put32(p + 4, uint32_t(v >> 32));
    };
    auto entry = [&](uint8_t* raw, const std::u16string& name, uint8_t type, uint32_t child, uint64_t size) {
        for (size_t k = 0; k < name.size(); ++k) put16(raw + 2 * k, name[k]);
        put16(raw + 64, uint16_t(2 * name.size() + 2));
        raw[66] = type;
        put32(raw + 68, 0xFFFFFFFF);
        put32(raw + 72, 0xFFFFFFFF);
        put32(raw + 76, child);
        put32(raw + 116, 0);
        put64(raw + 120, size);
    };
    // Both sizes come from the caller and not from the stream, so a directory can claim sizes that
    // the sectors do not back up.
    entry(at(directory), u"Root Entry", 5, 1, rootSize);
    entry(at(directory) + 128, u"Workbook", 2, 0xFFFFFFFF, workbookSize);
    for (uint32_t k = 2; k < sectorSize / 128; ++k) put32(at(directory) + 128 * k + 68, 0xFFFFFFFF);
    if (mini) {
        for (uint32_t u = 0; u < sectorSize / 4; ++u)
            put32(at(miniTable) + 4 * u, u + 1 < units ? u + 1 : u + 1 == units ? 0xFFFFFFFE : 0xFFFFFFFF);
    }
    uint8_t* fat = at(table);
    for (uint32_t i = 0; i < sectorSize / 4; ++i) put32(fat + 4 * i, 0xFFFFFFFF);
    for (uint32_t i = 0; i < dataSectors; ++i) put32(fat + 4 * i, i + 1 < dataSectors ? i + 1 : 0xFFFFFFFE);
    if (mini) put32(fat + 4 * miniTable, 0xFFFFFFFE);
    put32(fat + 4 * directory, 0xFFFFFFFE);
    put32(fat + 4 * table, 0xFFFFFFFD);
    return image;
}

std::vector<uint8_t> version4Workbook(bool small) {
    StreamBuilder b = oneSheet(sharedStrings(1, {"four"}));
    b.cell(0x00FD, 0, 0, u32(0));
    // The row count decides the storage: 4 rows make a 166-byte stream for the mini stream, and
    // 400 rows make 7294 bytes, above the 4096 limit.
    for (uint16_t row = 1; row <= (small ? 4 : 400); ++row) b.cell(0x0203, row, 0, number(row));
    b.eof();
    return b.out;
}

}  // namespace

TEST(ExcelTest, ReadsVersion4Files) {
    for (bool small : {false, true}) {
        std::vector<uint8_t> stream = version4Workbook(small);
        // The mini stream is made of whole 64-byte units, so 166 bytes round up to 192. The large
        // file has no mini stream, and its root size is 0.
        uint64_t root = small ? (stream.size() + 63) / 64 * 64 : 0;
        qelBiffWorkbook workbook;
        ASSERT_TRUE(workbook.load(version4File(stream, stream.size(), root))) << workbook.errorText();
        EXPECT_EQ(workbook.sheet(0)->cell(0, 0)->narrow, "four");
        // Row 4 is the last row of the small workbook and also exists in the large one, so one
        // check serves both.
        EXPECT_EQ(workbook.sheet(0)->cell(4, 0)->number, 4.0);
    }
}

TEST(ExcelTest, Version4SizesNearTheLimitAreRefused) {
    std::vector<uint8_t> large = version4Workbook(false), small = version4Workbook(true);
    // Rounding such sizes up to whole sectors can wrap past 2^64: UINT64_MAX - 100 plus 4095
    // becomes 3994, which is zero sectors. UINT64_MAX - 4095 is an exact multiple of 4096 and
    // survives the rounding, but adding one more sector wraps it to 0. The root and workbook sizes
    // are tried separately and together.
    struct Case {
        const char* name;
        std::vector<uint8_t> image;
    } cases[] = {
        {"workbook size", version4File(large, UINT64_MAX - 100, 0)},
        {"workbook size, one sector short of 2^64", version4File(large, UINT64_MAX - 4095, 0)},
        {"root size", version4File(small, small.size(), UINT64_MAX - 10)},
        {"both", version4File(small, UINT64_MAX - 5000, UINT64_MAX - 63)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadError(c.image), "A stream of the compound file is larger than the file.") << c.name;
}

TEST(ExcelTest, RecordWithManyContinuePartsReads) {
    // A string table cut into a CONTINUE record per string: reading it must
    // not walk the parts again for every string.
    const uint32_t count = 600000;
    StreamBuilder b;
    b.bof(0x0005).sheetEntry("S");
    std::vector<uint8_t> head = u32(count);
    std::vector<uint8_t> unique = u32(count);
    head.insert(head.end(), unique.begin(), unique.end());
    // The main record carries just the two counts, so the first string already begins in a
    // continue record.
    b.record(0x00FC, head);
    // Each part holds a complete string: a 16-bit count of 1, option byte 0 and one letter.
    // Starting again from the first part for each string would take about 180 billion steps for
    // 600000 parts.
    for (uint32_t i = 0; i < count; ++i) b.record(0x003C, {1, 0, 0, uint8_t('a' + i % 26)});
    b.eof().sheetStartsHere(0);
    // The last string can be right only if the reader kept its place through all the parts. Index
    // 599999 leaves 23 when divided by 26, so the expected letter is "x".
    b.cell(0x00FD, 0, 0, u32(count - 1)).eof();
    qelBiffWorkbook workbook;
    ASSERT_TRUE(workbook.load(b.file())) << workbook.errorText();
    EXPECT_EQ(workbook.sheet(0)->cell(0, 0)->narrow, std::string(1, char('a' + (count - 1) % 26)));
}
