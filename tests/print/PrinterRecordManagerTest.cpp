// The printer settings file: records written and read back, the rules for
// unusable fields, and saves that replace the file whole.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/qelApplication.h"
#include "foundation/qelLittleEndian.h"
#include "foundation/qelServices.h"
#include "print/qelPrintServices.h"
#include "print/qelPrinterFileFormat.h"
#include "print/qelPrinterRecordManager.h"
#include "tests/ui/widgets/ButtonTestSupport.h"

namespace {

using basicWidgets::TempFolder;
namespace format = qelPrinterFileFormat;

// A file that cannot be opened gives an empty vector, not an error, so it shows up as a failed
// size check in the caller.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates first, so writing fewer bytes than the file held leaves no old tail behind.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// UTF-16LE text at an offset of a record, up to its NUL.
std::u16string textAt(const std::vector<uint8_t>& bytes, size_t offset, size_t width) {
    std::u16string text;
    // The width is in bytes, two to a character: a flag field of 4 bytes holds at most two
    // characters. A field filled to its end without a NUL stops at the width instead of running
    // into the next one.
    for (size_t i = 0; i < width / 2; ++i) {
        char16_t c = qelLittleEndian::get16(&bytes[offset + 2 * i]);
        if (!c) break;
        text.push_back(c);
    }
    return text;
}

// Writes no terminating NUL and checks no bounds: the caller passes a zeroed buffer and a text
// shorter than its field.
void putText(std::vector<uint8_t>& bytes, size_t offset, const std::u16string& text) {
    for (size_t i = 0; i < text.size(); ++i) qelLittleEndian::put16(&bytes[offset + 2 * i], text[i]);
}

// Sets name and type only. The other fields keep the defaults of PrinterRecord, and some tests
// rely on those, such as isActive being 1.
PrinterRecord record(const char16_t* name, int type) {
    PrinterRecord r;
    r.printerName = name;
    r.printerType = type;
    return r;
}

// Each test gets an empty temporary folder, a manager bound to a settings file in it, and a log of
// the message boxes raised, so a refusal can be checked by its exact words.
class PrinterRecordManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stands in for the real message box: nothing waits for a user, and each call is kept as
        // "text / title" and answered with 1.
        messageServices().messageBox = [this](qelComponent*, const qelString& text, const qelString& title, int) {
            messages.push_back(std::u16string(text.view()) + u" / " + std::u16string(title.view()));
            return 1;
        };
    }
    // The replaced box captures this fixture, so it must be dropped before the fixture is
    // destroyed.
    void TearDown() override { messageServices() = qelMessageServices(); }

    std::string path() const { return folder.file("qelPrinters.dat"); }
    TempFolder folder;
    // Declared after folder because its initializer calls folder.file; members are constructed in
    // the order of declaration.
    qelPrinterRecordManager manager{qelString::fromUtf8(folder.file("qelPrinters.dat"))};
    std::vector<std::u16string> messages;
};

TEST_F(PrinterRecordManagerTest, RecordsRoundTripWithTheirLayout) {
    PrinterRecord report = record(u"Office laser", 10);
    report.port = u"LPT1";
    report.fontName = u"Courier New";
    report.fontSize = 12.0;
    report.isReceiptPrinter = 0;
    report.extraFlag = 1;
    // Margins with fractions show that only the whole part is stored: 2.75 becomes 2 and 4.9
    // becomes 4, cut and not rounded.
    report.marginLeft = 2.75;
    report.marginTop = 3;
    report.marginRight = 4.9;
    report.marginBottom = 0;
    PrinterRecord station = record(u"Receipts", 11);
    station.isActive = 0;
    station.isReceiptPrinter = 1;
    ASSERT_TRUE(manager.savePrinters({report, station}));

    const std::vector<uint8_t> bytes = readFile(path());
    // The file is a 4-byte count followed by records of 1720 bytes, so two records take 3444
    // bytes. The offsets below are written as 4 plus the position within the first record.
    ASSERT_EQ(bytes.size(), 4u + 2u * 1720u);
    EXPECT_EQ(qelLittleEndian::get32(bytes.data()), 2u);
    EXPECT_EQ(textAt(bytes, 4 + 0, 1024), u"Office laser");
    // The three flags are stored as the letters Y or N in 4-byte fields: receipt printer (0 here),
    // active (1 by default), then the extra flag (1).
    EXPECT_EQ(textAt(bytes, 4 + 1024, 4), u"N");
    EXPECT_EQ(textAt(bytes, 4 + 1028, 4), u"Y");
    EXPECT_EQ(textAt(bytes, 4 + 1032, 4), u"Y");
    EXPECT_EQ(qelLittleEndian::get32(&bytes[4 + 1036]), 10u);
    EXPECT_EQ(textAt(bytes, 4 + 1040, 60), u"LPT1");
    EXPECT_EQ(textAt(bytes, 4 + 1100, 100), u"Courier New");
    EXPECT_EQ(qelLittleEndian::getDouble(&bytes[4 + 1200]), 12.0);
    // The four margins share one text field in the order left, top, right, bottom.
    EXPECT_EQ(textAt(bytes, 4 + 1208, 50), u"2|3|4|0");
    // The margin field ends at 1208 + 50 = 1258; the rest of the record must be zeros, not
    // leftover memory.
    for (size_t i = 4 + 1258; i < 4 + 1720; ++i) ASSERT_EQ(bytes[i], 0) << i;

    std::vector<PrinterRecord> loaded;
    ASSERT_TRUE(manager.loadPrinters(loaded));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].printerName, u"Office laser");
    EXPECT_EQ(loaded[0].port, u"LPT1");
    EXPECT_EQ(loaded[0].fontName, u"Courier New");
    EXPECT_EQ(loaded[0].extraFlag, 1);
    EXPECT_EQ(loaded[0].isActive, 1);
    EXPECT_EQ(loaded[0].marginLeft, 2.0);
    EXPECT_EQ(loaded[0].marginTop, 3.0);
    EXPECT_EQ(loaded[0].marginRight, 4.0);
    EXPECT_EQ(loaded[0].marginBottom, 0.0) << "a margin of 0 stays 0";
    EXPECT_EQ(loaded[1].printerType, 11);
    EXPECT_EQ(loaded[1].isActive, 0);
    EXPECT_EQ(loaded[1].isReceiptPrinter, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrinterRecordManagerTest, UnusableFieldsLoadAsDefaults) {
    // The first four members go into the file, the others are what loading must return.
    struct Case {
        std::u16string margins;
        double fontSize;
        std::u16string fontName;
        char16_t activeFlag;
        double left, top, right, bottom;
        double expectedSize;
        std::u16string expectedFont;
        int expectedActive;
    };
    // Each bad or missing margin falls back to 5 by itself: "10|0|5" lacks only the bottom one,
    // and in "x|-3|2.9|4" the first two fall back while 2.9 is cut to 2. Sizes 8 and 48 are kept,
    // 7.5 and 48.5 become 10. Font names are trimmed, and blank ones become Arial. Only a capital
    // Y counts as active. In the last case no margin reaches 50, but 40 + 40 + 10 + 10 is 100, so
    // all four are replaced.
    const std::vector<Case> cases = {
        {u"10|0|5", 10, u"Arial", u'Y', 10, 0, 5, 5, 10, u"Arial", 1},
        {u"7|8|9|11", 8, u"  Tahoma ", u'y', 7, 8, 9, 11, 8, u"Tahoma", 0},
        {u"|||", 48, u"   ", u'N', 5, 5, 5, 5, 48, u"Arial", 0},
        {u"x|-3|2.9|4", 7.5, u"", u'Y', 5, 5, 2, 4, 10, u"Arial", 1},
        {u"1|1|1", 48.5, u"Verdana", u'Y', 1, 1, 1, 5, 10, u"Verdana", 1},
        // Margins a page cannot be laid out with fall back as a whole.
        {u"60|5|5|5", 12, u"Arial", u'Y', 5, 5, 5, 5, 12, u"Arial", 1},
        {u"40|40|10|10", 12, u"Arial", u'Y', 5, 5, 5, 5, 12, u"Arial", 1},
    };
    for (const Case& c : cases) {
        // The zeroed buffer ends every text put into it and leaves the fields not under test
        // empty.
        std::vector<uint8_t> bytes(4 + 1720, 0);
        qelLittleEndian::put32(bytes.data(), 1);
        putText(bytes, 4 + 1208, c.margins);
        putText(bytes, 4 + 1100, c.fontName);
        qelLittleEndian::put16(&bytes[4 + 1028], c.activeFlag);
        uint64_t bits;
        // The double is copied bit for bit and stored as two 32-bit halves, low half first, which
        // makes a little-endian 64-bit value.
        std::memcpy(&bits, &c.fontSize, sizeof bits);
        qelLittleEndian::put32(&bytes[4 + 1200], uint32_t(bits));
        qelLittleEndian::put32(&bytes[4 + 1204], uint32_t(bits >> 32));
        writeFile(path(), bytes);
        std::vector<PrinterRecord> loaded;
        ASSERT_TRUE(manager.loadPrinters(loaded));
        ASSERT_EQ(loaded.size(), 1u);
        const std::string label(c.margins.begin(), c.margins.end());
        EXPECT_EQ(loaded[0].marginLeft, c.left) << label;
        EXPECT_EQ(loaded[0].marginTop, c.top) << label;
        EXPECT_EQ(loaded[0].marginRight, c.right) << label;
        EXPECT_EQ(loaded[0].marginBottom, c.bottom) << label;
        EXPECT_EQ(loaded[0].fontSize, c.expectedSize) << label;
        EXPECT_EQ(std::u16string(loaded[0].fontName.view()), c.expectedFont) << label;
        EXPECT_EQ(loaded[0].isActive, c.expectedActive) << label;
    }
}

TEST_F(PrinterRecordManagerTest, SavesReplaceTheWholeFile) {
    std::vector<PrinterRecord> five;
    for (int i = 0; i < 5; ++i) five.push_back(record(u"P", 10 + i % 3));
    ASSERT_TRUE(manager.savePrinters(five));
    ASSERT_TRUE(manager.savePrinters({record(u"A", 10), record(u"B", 11), record(u"C", 12)}));
    // Five records would take 8604 bytes; exactly 5164 shows that nothing of the longer save
    // remains.
    EXPECT_EQ(readFile(path()).size(), 4u + 3u * 1720u);
    std::vector<PrinterRecord> loaded;
    ASSERT_TRUE(manager.loadPrinters(loaded));
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[2].printerName, u"C");
    // An empty list is saved too: the removed printers do not come back.
    ASSERT_TRUE(manager.savePrinters({}));
    EXPECT_EQ(readFile(path()), std::vector<uint8_t>(4, 0));
    EXPECT_TRUE(manager.loadPrinters(loaded));
    // The vector still held three records from the load before, so loading has to clear it.
    EXPECT_TRUE(loaded.empty());
    // No scratch file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

TEST_F(PrinterRecordManagerTest, UnusableMarginsAreRefusedAndNothingIsWritten) {
    ASSERT_TRUE(manager.savePrinters({record(u"Kept", 10)}));
    const std::vector<uint8_t> before = readFile(path());
    // Each value breaks one rule: 50 is not below 50, while 49 + 49 + 1 + 1 passes that limit but
    // adds up to exactly 100.
    for (double left : {50.0, 49.0}) {
        PrinterRecord wide = record(u"Wide", 10);
        wide.marginLeft = left;
        wide.marginRight = 49.0;
        wide.marginTop = 1;
        wide.marginBottom = 1;
        messages.clear();
        EXPECT_FALSE(manager.savePrinters({wide}));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0],
                  u"The margins of a printer must each be below 50 percent and add up to less than 100 / "
                  u"qelPrinter.savePrinters");
    }
    EXPECT_EQ(readFile(path()), before);
}

TEST_F(PrinterRecordManagerTest, LongTextsAreCutToTheirFields) {
    PrinterRecord r = record(u"", 10);
    r.printerName = qelString(std::u16string(600, u'n'));
    r.port = qelString(std::u16string(40, u'p'));
    // A surrogate pair across the end of the font field is not split.
    r.fontName = qelString(std::u16string(48, u'f') + u"\U0001F5A8" + u"x");
    ASSERT_TRUE(manager.savePrinters({r}));
    std::vector<PrinterRecord> loaded;
    ASSERT_TRUE(manager.loadPrinters(loaded));
    ASSERT_EQ(loaded.size(), 1u);
    // A field keeps one character for its NUL: 1024 bytes hold 512 characters, so 511 of text, and
    // the port's 60 bytes hold 29.
    EXPECT_EQ(loaded[0].printerName.length(), 511);
    EXPECT_EQ(loaded[0].port.length(), 29);
    // The font field has room for 49 characters. The 49th would be the first half of the pair, so
    // the cut falls before it, at 48.
    EXPECT_EQ(std::u16string(loaded[0].fontName.view()), std::u16string(48, u'f'));
    EXPECT_EQ(loaded[0].isReceiptPrinter, 0);
    EXPECT_EQ(loaded[0].isActive, 1);
}

TEST_F(PrinterRecordManagerTest, MissingShortAndReadOnlyFiles) {
    // Starts with a stale record to show that a failed load empties the list too.
    std::vector<PrinterRecord> loaded{record(u"stale", 10)};
    EXPECT_FALSE(manager.loadPrinters(loaded));
    EXPECT_TRUE(loaded.empty());

    ASSERT_TRUE(manager.savePrinters({record(u"A", 10), record(u"B", 11), record(u"C", 12)}));
    std::vector<uint8_t> bytes = readFile(path());
    // Ends the file 100 bytes into the third record while the count still says three. The load
    // reports failure but keeps the two whole records.
    bytes.resize(4 + 2 * 1720 + 100);
    writeFile(path(), bytes);
    EXPECT_FALSE(manager.loadPrinters(loaded));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].printerName, u"B");

    // A negative count is an empty list; a read-only file still loads.
    qelLittleEndian::put32(bytes.data(), 0xFFFFFFF0u);
    // Read as a signed number the count is -16. The load succeeds with no records, although whole
    // ones still follow it.
    writeFile(path(), bytes);
    ::chmod(path().c_str(), 0400);
    EXPECT_TRUE(manager.loadPrinters(loaded));
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrinterRecordManagerTest, PageSetupComesFromTheFirstRecordOfItsType) {
    qelString dataFolder, imagesFolder, settingsPath;
    // The folders belong to the whole process, so the old ones are read first to be put back at
    // the end.
    getApplication().getFolders(dataFolder, imagesFolder, settingsPath);
    getApplication().setFolders(folder.text(), imagesFolder, settingsPath);
    installPrintServices();
    PrinterRecord kitchen = record(u"Kitchen", 12);
    kitchen.marginTop = 12;
    // Built without a path, this manager works in the application's data folder, so the folders
    // must be set before it saves.
    qelPrinterRecordManager inDataFolder;
    ASSERT_TRUE(inDataFolder.savePrinters({record(u"Station", 11), kitchen, record(u"Second kitchen", 12)}));

    qelPrinterSetup setup;
    // Two records have type 12; the one earlier in the file wins, with its top margin of 12.
    EXPECT_EQ(getApplication().getKitchenPrinterSetup(setup), 1);
    EXPECT_EQ(setup.printerName, u"Kitchen");
    EXPECT_EQ(setup.marginTop, 12.0);
    qelPrinterSetup report;
    // No record of type 10 was saved, so the answer is 0 and the setup has an empty name and
    // margins of 5.
    EXPECT_EQ(getApplication().getReportPrinterSetup(report), 0);
    EXPECT_TRUE(report.printerName.isEmpty());
    EXPECT_EQ(report.marginLeft, 5.0);

    // Clears the installed services and restores the folders, so nothing later in the process
    // looks into this test's temporary folder.
    printerServices() = qelPrinterServices();
    getApplication().setFolders(dataFolder, imagesFolder, settingsPath);
}

}  // namespace
