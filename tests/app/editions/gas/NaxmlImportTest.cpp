// The forecourt import: files read from a real folder into the journal
// tables, moved to the success or the error folder, and hostile files
// refused without a trace in the database.

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "app/editions/gas/NaxmlImport.h"
#include "tests/app/editions/gas/GasTestSupport.h"

using namespace gastest;

namespace {

// Tests write files, build a NaxmlImport over the settings and call runPass by hand, so no timer
// is involved and each pass can be checked by itself.
class NaxmlImportTest : public GasTest {
protected:
    // A new file is read once it has kept its size for one pass.
    NaxmlPassResult settledPass(NaxmlImport& import) {
        import.runPass();
        // Only the second result is returned. The first pass merely notes the size of a file
        // written just before, so its counts would show the file as waiting.
        return import.runPass();
    }
    std::string status(const NaxmlPassResult& r) {
        std::string text = ascii(NaxmlImport::statusText(r));
        size_t at = text.find(" - ");
        return at == std::string::npos ? text : text.substr(at + 3);
    }
};

TEST_P(NaxmlImportTest, AJournalIsStoredOnceAndItsFileMovedToSuccess) {
    qelString regular = addFuelType("Regular", "001");
    writeFile(inFile("day1.xml"), sampleFile());
    NaxmlImport import(settings);
    NaxmlPassResult early = import.runPass();
    // Waiting is a count of its own, apart from files read and files failed, and the file stays
    // where it is meanwhile.
    EXPECT_EQ(early.waiting, 1) << "a file just written waits one pass";
    EXPECT_TRUE(exists(inFile("day1.xml")));
    NaxmlPassResult r = import.runPass();
    EXPECT_EQ(status(r), "Processed 1 file(s) and imported 4 record(s), 0 file(s) failed");
    EXPECT_TRUE(exists(successFile("day1.xml")));
    EXPECT_FALSE(exists(inFile("day1.xml")));
    // Journal fuel lines count by default; the movement total is left out.
    EXPECT_EQ(rows("FuelSale"), "1");
    // The row carries the key of the fuel type whose mapped grade is 001, not the grade text of
    // the journal.
    EXPECT_EQ(one("SELECT FuelTypeID FROM FuelSale"), ascii(regular));
    EXPECT_EQ(one("SELECT EventDate FROM FuelSale") + " " + one("SELECT EventTime FROM FuelSale"), "20240305 090500");
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT Gallons FROM FuelSale")), 10.5);
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT AdjustmentAmount FROM GasStationStoreSale")), -2.0);
    EXPECT_EQ(rows("TenderInfo") + rows("CollectedTax"), "11");

    // The same sales under another file name: repeats are recognised by what they hold, not by the
    // name. The file still counts as processed, with 0 records.
    writeFile(inFile("again.xml"), sampleFile());
    r = settledPass(import);
    EXPECT_EQ(status(r), "Processed 1 file(s) and imported 0 record(s), 0 file(s) failed");
    EXPECT_EQ(rows("FuelSale") + rows("GasStationStoreSale"), "11");
}

// A pump tells thousandths of a gallon: each fuel line keeps them, and a
// day's volume is what the pumps sold, not the sum of rounded fills.
TEST_P(NaxmlImportTest, FuelVolumesKeepTheJournalsThousandths) {
    addFuelType("Regular", "001");
    // Two of the three lines share pump position 1, and they stay separate rows.
    writeFile(inFile("v.xml"), naxml(saleEvent("88", fuelLine("001", "1", "9.999", "31.99") +
                                                         fuelLine("001", "2", "5.333", "17.06") +
                                                         fuelLine("001", "1", "8.004", "25.61"))));
    NaxmlImport import(settings);
    EXPECT_EQ(settledPass(import).records, 3);
    // An exact match is wanted here, so a volume rounded to hundredths on its way into the table
    // would drop out of the count.
    EXPECT_EQ(one("SELECT COUNT(*) FROM FuelSale WHERE Gallons IN (9.999, 5.333, 8.004)"), "3")
        << "9.999 is no 10.00";
    // 9.999 + 5.333 + 8.004 = 23.336, while fills rounded first give 10.00 + 5.33 + 8.00 = 23.33.
    // The tolerance only allows for the last digits of a floating-point sum.
    EXPECT_NEAR(std::stod(one("SELECT SUM(Gallons) FROM FuelSale")), 23.336, 1e-9) << "not 23.33";
}

TEST_P(NaxmlImportTest, MovementTotalsCountWhenTheSettingPicksThem) {
    addFuelType("Regular", "001");
    // Chosen before the import is built. The setting switches the source and does not add one, so
    // a sale is not counted both as a fuel line and in the total.
    settings.FuelSource = GasStationPollingSettings::movementFuelSource;
    writeFile(inFile("m.xml"), sampleFile());
    NaxmlImport import(settings);
    NaxmlPassResult r = settledPass(import);
    // Item, tax, tender and the movement total; the journal's own fuel line is the one left out
    // now.
    EXPECT_EQ(r.records, 4);
    EXPECT_EQ(rows("FuelSale"), "1");
    // Midnight and position 1 belong to the movement total. The fuel line would have given 090500
    // and position 2.
    EXPECT_EQ(one("SELECT EventTime FROM FuelSale") + " " + one("SELECT PositionID FROM FuelSale"), "000000 1");
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT Amount FROM FuelSale")), 350.88);
}

TEST_P(NaxmlImportTest, CancelledLinesAreLeftOutAndRepeatedLinesAllKept) {
    addFuelType("Regular", "001");
    // The two A1 lines are alike in every value and both count, since a customer may buy the same
    // thing twice; only a repeated file is treated as already stored. CANCEL and cancel are both
    // written, so the status has to match in either case.
    std::string lines = itemLine("A1", 2, 2, 1, 2) + itemLine("A1", 2, 2, 1, 2) + itemLine("B2", 5, 5, 1, 5, "CANCEL") +
                        tenderLine("cash", "4.00") + tenderLine("cash", "5.00", "cancel") + tenderLine("cash", "3.00");
    writeFile(inFile("t.xml"), naxml(saleEvent("77", lines, "2024-03-06", "13:45")));
    NaxmlImport import(settings);
    // Two items and two tenders. The cancelled lines are missing from the record count as well as
    // from the tables.
    EXPECT_EQ(settledPass(import).records, 4);
    EXPECT_EQ(rows("GasStationStoreSale"), "2");
    EXPECT_EQ(rows("TenderInfo"), "2");
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT SUM(Amount) FROM TenderInfo")), 7.0);
    // The journal gave 13:45 without seconds, which are filled in as 00.
    EXPECT_EQ(one("SELECT MIN(EventTime) FROM TenderInfo"), "134500");
}

// Change handed back comes off the tender it was given by: the day's
// tenders add up to its sales.
TEST_P(NaxmlImportTest, ChangeComesOffItsTender) {
    addFuelType("Regular", "001");
    // The mark may be an attribute or the element's text, with spaces and capitals allowed. The
    // value no leaves the second cash line an ordinary payment, so cash is 40.00 + 4.58 = 44.58.
    struct Case {
        const char* flag;
        double cash;
    } cases[] = {
        {"<ChangeFlag value=\"yes\"/>", 35.42},
        {"<ChangeFlag> YES </ChangeFlag>", 35.42},
        {"<ChangeFlag value=\"no\"/>", 44.58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // The cases reuse the same transactions, so the rows of the case before have to go or they
        // would enter the sums and could pass for sales already stored.
        for (const char* sql : {"DELETE FROM FuelSale", "DELETE FROM TenderInfo"}) scratch.db.ExecuteSql(q(sql), {});
        writeFile(inFile("change.xml"), changeFile(c.flag));
        NaxmlImport import(settings);
        // From the second case on, the success folder already holds a change.xml, and that must
        // not make the pass fail.
        EXPECT_EQ(settledPass(import).failed, 0);
        EXPECT_NEAR(std::stod(one("SELECT SUM(Amount) FROM FuelSale")), 102.65, 1e-9);
        EXPECT_NEAR(std::stod(one("SELECT SUM(Amount) FROM TenderInfo WHERE TenderName = 'CASH'")), c.cash, 1e-9);
        EXPECT_NEAR(std::stod(one("SELECT SUM(Amount) FROM TenderInfo WHERE TenderName = 'CREDIT'")), 67.23, 1e-9);
        // The change is a row of its own with a negative amount, not a smaller first payment:
        // 40.00, -4.58 and the card's 67.23.
        EXPECT_EQ(rows("TenderInfo"), "3") << "the cancelled cash line is left out";
    }
}

TEST_P(NaxmlImportTest, AnUnmappedGradeParksTheWholeFileNamingTheGrades) {
    addFuelType("Regular", "001");
    // Two unknown grades stand before a mapped one, so the message can name both only if the
    // import goes on collecting after the first.
    std::string lines = itemLine("A1", 2, 2, 1, 2) + fuelLine("003", "1", "5", "20") + fuelLine("009", "2", "5", "20") +
                        fuelLine("001", "2", "5", "20");
    writeFile(inFile("u.xml"), naxml(saleEvent("5", lines)));
    NaxmlImport import(settings);
    NaxmlPassResult r = settledPass(import);
    EXPECT_EQ(r.failed, 1);
    // A failed file counts under failed alone; files holds those that went through.
    EXPECT_EQ(r.files, 0);
    EXPECT_TRUE(exists(errorFile("u.xml")));
    EXPECT_EQ(ascii(r.lastFailure), "u.xml: The following Fuel Grade ID(s) have not been mapped to fuel types: 003, 009");
    // The reason is written beside the moved file, under its full name with .error.txt added.
    std::ifstream why(errorFile("u.xml") + ".error.txt");
    std::string reason;
    std::getline(why, reason);
    EXPECT_NE(reason.find("003, 009"), std::string::npos);
    // The item and the line of grade 001 were valid by themselves, yet nothing is kept: a file is
    // stored whole or not at all.
    EXPECT_EQ(rows("FuelSale") + rows("GasStationStoreSale"), "00");
}

TEST_P(NaxmlImportTest, AFailingLineRollsBackTheLinesBeforeIt) {
    addFuelType("Regular", "001");
    // An item without its code is refused after the fuel line was stored.
    std::string lines = fuelLine("001", "2", "5", "20") +
                        "<TransactionLine status=\"normal\"><ItemLine><Description>x</Description></ItemLine>"
                        "</TransactionLine>";
    writeFile(inFile("r.xml"), naxml(saleEvent("5", lines)));
    NaxmlImport import(settings);
    NaxmlPassResult r = settledPass(import);
    EXPECT_EQ(r.failed, 1);
    // lastFailure starts with the file's name, so the reason can be traced when one pass reads
    // several files.
    EXPECT_EQ(ascii(r.lastFailure), "r.xml: POSCode is not set");
    EXPECT_EQ(rows("FuelSale"), "0");
    EXPECT_TRUE(exists(errorFile("r.xml")));
}

TEST_P(NaxmlImportTest, HostileFilesFailWithoutATrace) {
    addFuelType("Regular", "001");
    std::string whole = sampleFile();
    std::string deep = "<?xml version=\"1.0\"?><AnyRoot>";
    // The 2000 elements are never closed, so the file may be refused for its depth or for its
    // missing end tags. Its expected reason below is therefore only the common start of the
    // message.
    for (int i = 0; i < 2000; ++i) deep += "<a>";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"truncated.xml", whole.substr(0, whole.size() / 2), "not well formed"},
        {"empty.xml", "", "not well formed"},
        {"binary.xml", std::string("\x00\x01\xff\xfe", 4), "not well formed"},
        {"deep.xml", deep, "The XML file"},
        {"other.xml", "<?xml version=\"1.0\"?><Invoice><Line>1</Line></Invoice>", "neither a sales journal"},
        {"nan.xml", naxml(saleEvent("9", tenderLine("cash", "nan"))), "TenderAmount is not a number: nan"},
        {"inf.xml", naxml(saleEvent("9", tenderLine("cash", "1e999"))), "TenderAmount is not a number"},
        {"hex.xml", naxml(saleEvent("9", tenderLine("cash", "0x1p3"))), "TenderAmount is not a number"},
        {"date.xml", naxml(saleEvent("9", tenderLine("cash", "1"), "2024-13-45")), "EventStartDate is not a date"},
        {"letters.xml", naxml(saleEvent("9", tenderLine("cash", "1"), "abcdefgh")), "EventStartDate is not a date"},
        {"time.xml", naxml(saleEvent("9", tenderLine("cash", "1"), "2024-03-05", "25:00:00")), "not a time"},
    };
    // All files stand in the folder for one pass, which also shows that a failing file does not
    // stop those after it.
    for (const Case& c : cases) writeFile(inFile(c.name), c.text);
    // Larger than the cap: a sparse file, read by nobody.
    writeFile(inFile("huge.xml"), "<AnyRoot>");
    // Extends the file to 64 * 1024 * 1024 + 1 = 67108865 bytes, one past the cap, without writing
    // the data. Fatal on failure, because the short file left behind would fail too, but for its
    // unclosed element.
    ASSERT_EQ(truncate(inFile("huge.xml").c_str(), (64 << 20) + 1), 0);
    NaxmlImport import(settings);
    NaxmlPassResult r = settledPass(import);
    // The extra one is huge.xml, which is not in the table.
    EXPECT_EQ(r.failed, int(std::size(cases)) + 1);
    EXPECT_EQ(r.files, 0);
    for (const Case& c : cases) {
        EXPECT_TRUE(exists(errorFile(c.name))) << c.name;
        std::ifstream why(errorFile(c.name) + ".error.txt");
        std::string reason;
        std::getline(why, reason);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    }
    EXPECT_TRUE(exists(errorFile("huge.xml")));
    EXPECT_EQ(rows("FuelSale") + rows("GasStationStoreSale") + rows("TenderInfo") + rows("CollectedTax"), "0000");
}

TEST_P(NaxmlImportTest, AFileThatBreaksAfterManyStoredEventsLeavesNoTrace) {
    addFuelType("Regular", "001");
    // Sale events are stored as they are read: a fault near the end undoes
    // all of them.
    std::string events;
    for (int i = 0; i < 200; ++i)
        events += saleEvent(std::to_string(i), fuelLine("001", "1", "5", "20") + tenderLine("cash", "20.00"));
    std::string whole = naxml(events);
    // The closing tags of the document with its newline take 27 characters and the last
    // </SaleEvent> takes 12, so a cut of 40 damages the 200th event and leaves the 199 before it
    // whole.
    writeFile(inFile("cut.xml"), whole.substr(0, whole.size() - 40));
    writeFile(inFile("late.xml"), naxml(events + saleEvent("x", tenderLine("cash", "inf"))));
    // An unmapped grade is found only at the very end here, after 200 events with a mapped one.
    writeFile(inFile("grade.xml"), naxml(events + saleEvent("y", fuelLine("042", "1", "5", "20"))));
    NaxmlImport import(settings);
    NaxmlPassResult r = settledPass(import);
    EXPECT_EQ(r.failed, 3);
    EXPECT_EQ(r.files, 0);
    for (const char* name : {"cut.xml", "late.xml", "grade.xml"}) EXPECT_TRUE(exists(errorFile(name))) << name;
    EXPECT_EQ(rows("FuelSale") + rows("TenderInfo"), "00");
    writeFile(inFile("whole.xml"), whole);
    r = settledPass(import);
    // 200 events with a fuel line and a tender each make 400. Had the failed files left rows
    // behind, those sales would be taken as already stored and the number would be lower.
    EXPECT_EQ(r.records, 400) << ascii(r.lastFailure);
}

TEST_P(NaxmlImportTest, EntitiesAreNeverExpandedAndLinksAndFoldersNeverRead) {
    addFuelType("Regular", "001");
    std::string secret = folder.path + "/secret.txt";
    writeFile(secret, "TOPSECRET-TEXT");
    // The first entity names a file outside the input folder; the second nests ten copies of a
    // ten-letter text, 100 letters if expanded. Both are used in stored fields below, where an
    // expansion would show.
    std::string entities = "<?xml version=\"1.0\"?>\n<!DOCTYPE AnyRoot [<!ENTITY xxe SYSTEM \"file://" + secret +
                           "\"><!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n"
                           "<AnyRoot><JournalReport>" +
                           saleEvent("1", itemLine("&xxe;", 1, 1, 1, 1) + tenderLine("&b;", "1")) +
                           "</JournalReport></AnyRoot>";
    writeFile(inFile("entities.xml"), entities);
    // A link to a journal elsewhere and a folder, both named like journals.
    std::string outside = folder.path + "/outside.xml";
    writeFile(outside, sampleFile());
    // Fatal, because without the link the later checks would say nothing about links.
    ASSERT_EQ(symlink(outside.c_str(), inFile("link.xml").c_str()), 0);
    std::filesystem::create_directories(inFile("folder.xml"));
    // The ending is matched without regard to case, so this file is taken like the others.
    writeFile(inFile("UPPER.XML"), naxml(saleEvent("2", tenderLine("card", "3.00"))));
    NaxmlImport import(settings);
    NaxmlPassResult r = settledPass(import);
    EXPECT_EQ(r.failed, 0) << ascii(r.lastFailure);
    EXPECT_EQ(r.files, 2) << "the entity file and the upper-case name";
    EXPECT_EQ(one("SELECT COUNT(*) FROM GasStationStoreSale WHERE POSCode LIKE ?", {qelSqlValue(q("%TOPSECRET%"))}),
              "0");
    // Twelve letters are more than a single inner entity yields, so a match would mean that the
    // nested one was expanded.
    EXPECT_EQ(one("SELECT COUNT(*) FROM TenderInfo WHERE TenderName LIKE ?", {qelSqlValue(q("%aaaaaaaaaaaa%"))}), "0");
    EXPECT_TRUE(exists(inFile("link.xml")));
    EXPECT_TRUE(exists(inFile("folder.xml")));
    EXPECT_TRUE(exists(outside));
    // In this test only the linked journal holds fuel, so a row here would mean that the link was
    // followed.
    EXPECT_EQ(rows("FuelSale"), "0");
}

TEST_P(NaxmlImportTest, AFileWrittenInTwoHalvesIsReadWhenItStopsGrowing) {
    addFuelType("Regular", "001");
    std::string whole = sampleFile();
    // Half a document is not well formed. Read too early, it would be moved to the error folder
    // and the second half would start a new file.
    writeFile(inFile("slow.xml"), whole.substr(0, whole.size() / 2));
    NaxmlImport import(settings);
    EXPECT_EQ(import.runPass().waiting, 1);
    writeFile(inFile("slow.xml"), whole.substr(whole.size() / 2), true);
    NaxmlPassResult r = import.runPass();
    // The size differs from the one noted in the first pass, so the wait starts again instead of
    // ending.
    EXPECT_EQ(r.waiting, 1);
    EXPECT_EQ(r.failed, 0);
    r = import.runPass();
    EXPECT_EQ(status(r), "Processed 1 file(s) and imported 4 record(s), 0 file(s) failed");
    EXPECT_TRUE(exists(successFile("slow.xml")));
}

TEST_P(NaxmlImportTest, WithoutMovingAFileIsReadOnceUntilItChanges) {
    addFuelType("Regular", "001");
    settings.MoveFilesAfterProcessing = 0;
    writeFile(inFile("stay.xml"), sampleFile());
    NaxmlImport import(settings);
    EXPECT_EQ(settledPass(import).files, 1);
    // The counts cannot be negative, so a sum of 0 means that the file is neither read again, nor
    // failed, nor held as waiting.
    for (int i = 0; i < 3; ++i) {
        NaxmlPassResult r = import.runPass();
        EXPECT_EQ(r.files + r.failed + r.waiting, 0);
    }
    EXPECT_TRUE(exists(inFile("stay.xml")));
    EXPECT_FALSE(exists(successFile("stay.xml")));
}

TEST_P(NaxmlImportTest, LongTextsAreCutAndRowsTakeTheForecourtsLocation) {
    addFuelType("Regular", "001");
    settings.ForecourtLocationID = u"7";
    // 45 characters against the 30 that are kept. The text is cut and the file is still imported,
    // not refused.
    std::string code(45, '9');
    writeFile(inFile("long.xml"), naxml(saleEvent("3", itemLine(code, 1, 1, 1, 1))));
    NaxmlImport import(settings);
    NaxmlPassResult r = settledPass(import);
    EXPECT_EQ(r.files, 1) << ascii(r.lastFailure);
    EXPECT_EQ(one("SELECT POSCode FROM GasStationStoreSale"), std::string(30, '9'));
    EXPECT_EQ(one("SELECT locationid FROM GasStationStoreSale"), "7");
    // The pass puts the forecourt's location on its rows and has to give the database's own
    // location back afterwards, or later rows of other records would carry the 7.
    EXPECT_EQ(ascii(db().GetLocationId()) == "7", false) << "the location is the forecourt's only for the pass";
}

TEST_P(NaxmlImportTest, FoldersWithDotsInTheirNamesAreListedAndMadeLikeAnyOther) {
    addFuelType("Regular", "001");
    // A dot in a folder name could be taken for the start of a file extension, both when listing
    // the folder and when making one.
    std::string dotted = folder.path + "/fore.court.v2";
    std::filesystem::create_directories(dotted);
    settings.InputFolderPath = q(dotted.c_str());
    // Neither bad.files nor done.files exists yet, so the import has to make them before it can
    // move anything.
    settings.ErrorFolderPath = q((dotted + "/bad.files").c_str());
    settings.SuccessFolderPath = q((dotted + "/done.files").c_str());
    writeFile(dotted + "/a.b.xml", sampleFile());
    writeFile(dotted + "/c.d.xml", "not xml");
    NaxmlImport import(settings);
    NaxmlPassResult r = settledPass(import);
    EXPECT_EQ(r.files, 1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_TRUE(exists(dotted + "/done.files/a.b.xml"));
    EXPECT_TRUE(exists(dotted + "/bad.files/c.d.xml"));
}

// A private folder on a second file system (the shared memory's) when there
// is one; else every move is made to copy as it does between file systems.
class OtherFileSystemFolder {
public:
    // Sets path to a folder whose moves from near need a copy: a real one when the devices differ,
    // otherwise a simulated one. In the second case path is only a name, and the caller makes the
    // folder.
    explicit OtherFileSystemFolder(const std::string& near) {
        std::string pattern = "/dev/shm/qelgas-XXXXXX";
        struct stat here {}, there {};
        // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards. A
        // rename works only within one file system, and differing st_dev values show that the two
        // folders lie on separate ones.
        if (mkdtemp(pattern.data()) && ::stat(near.c_str(), &here) == 0 && ::stat(pattern.c_str(), &there) == 0 &&
            here.st_dev != there.st_dev) {
            path = pattern;
            return;
        }
        if (pattern.find('X') == std::string::npos) std::filesystem::remove_all(pattern);
        path = near + "/other";
        // A global switch that holds for the life of this object, so in this case moves into other
        // folders are copies as well.
        naxmlMovesCopy = true;
    }
    ~OtherFileSystemFolder() {
        // Reset whichever branch was taken, so the switch does not reach the tests that follow.
        naxmlMovesCopy = false;
        std::error_code ec;
        // Only the shared memory folder is removed here; the other path lies below near and
        // belongs to its owner. The error code keeps a failed removal from throwing out of the
        // destructor.
        if (path.rfind("/dev/shm/", 0) == 0) std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// Follows links and gives an empty string for a file that cannot be opened, so a caller that cares
// about links has to test for them separately.
std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Links planted in the error folder (which lies inside the input folder the
// forecourt writes to) are replaced, never written through: neither the
// reason nor the moved file lands in the file a link points at, whether the
// file is renamed into the folder or copied from another file system.
TEST_P(NaxmlImportTest, LinksPlantedInTheErrorFolderAreNeverWrittenThrough) {
    std::string victim = folder.path + "/live.db";
    OtherFileSystemFolder other(folder.path);
    for (const std::string& errors : {input + "/Error", other.path + "/Error"}) {
        SCOPED_TRACE(errors);
        // Written anew in each round, so the check on its content always starts from the same
        // text.
        writeFile(victim, "SQLite format 3");
        std::filesystem::create_directories(errors);
        settings.ErrorFolderPath = q(errors.c_str());
        // Both names the import is about to use are taken by links: the moved file's and that of
        // its reason.
        std::filesystem::create_symlink(victim, errors + "/bad.xml");
        std::filesystem::create_symlink(victim, errors + "/bad.xml.error.txt");
        writeFile(inFile("bad.xml"), "not xml");
        NaxmlImport import(settings);
        EXPECT_EQ(settledPass(import).failed, 1);
        // A write through either link would have replaced this text.
        EXPECT_EQ(contentOf(victim), "SQLite format 3");
        EXPECT_FALSE(exists(inFile("bad.xml")));
        // The name now leads to the journal itself, so the link gave way to the moved file.
        EXPECT_EQ(contentOf(errors + "/bad.xml"), "not xml");
        EXPECT_FALSE(std::filesystem::is_symlink(errors + "/bad.xml.error.txt"));
        EXPECT_NE(contentOf(errors + "/bad.xml.error.txt"), "");
        struct stat why {};
        // lstat describes the entry itself. With stat, a remaining link would report the mode of
        // the file it points at.
        ASSERT_EQ(::lstat((errors + "/bad.xml.error.txt").c_str(), &why), 0);
        // Read and write for the owner only, regardless of the process's umask.
        EXPECT_EQ(why.st_mode & 0777, 0600u);
        // Two entries are the moved file and its reason; a temporary file used on the way would be
        // a third.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(errors), {}), 2) << "no scratch file left";
    }
}

// A plain TEST, since these readers need no database and so no run for each backend.
TEST(JournalValues, DatesTimesAndNumbers) {
    // Each text goes through both readers. Dates need eight digits, so 134500 is refused as one
    // and accepted as a time; 29 February passes for 2024 and not for 2023; hours end at 23. An
    // empty text is accepted by both and stays empty.
    struct Case {
        const char16_t* text;
        const char* date;  // "!" for refused
        const char* time;
    } cases[] = {
        {u"2024-03-05", "20240305", "!"}, {u"20240229", "20240229", "!"}, {u"20230229", "!", "!"},
        {u"13:45", "!", "134500"},         {u"9:5:0", "!", "090500"},      {u"134500", "!", "134500"},
        {u"", "", ""},                     {u"24:00:00", "!", "!"},
    };
    for (const Case& c : cases) {
        qelString out;
        EXPECT_EQ(readJournalDate(c.text, out) ? ascii(out) : "!", c.date) << ascii(qelString(c.text));
        EXPECT_EQ(readJournalTime(c.text, out) ? ascii(out) : "!", c.time) << ascii(qelString(c.text));
    }
    // Starts at a value other than the expected one, so a reader that returned true without
    // setting it would be noticed.
    double v = 1;
    EXPECT_TRUE(readJournalNumber(u" 12.50 ", v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    // A number followed by other characters is refused as a whole: 12abc does not become 12, nor
    // 0x10 become 0 or 16.
    for (const char16_t* bad : {u"nan", u"inf", u"-inf", u"1e999", u"12abc", u"0x10"})
        EXPECT_FALSE(readJournalNumber(bad, v)) << ascii(qelString(bad));
}

RECORDS_TEST_BACKENDS(NaxmlImportTest);

}  // namespace
