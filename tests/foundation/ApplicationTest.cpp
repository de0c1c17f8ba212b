/*
 * Checks the application object against real files in a temporary folder and against services
 * replaced by recording lambdas. A test builds its own qelApplication, points it at the folder
 * through start or setFolders where it needs one, acts, and then reads back the log, the settings
 * file or the recorded calls. Where a service is left uninstalled, the tests expect a quiet
 * fallback: no database, no closed window, an error written to the log. The edition, the cipher
 * key, the services and the environment outlive a single test, so tests set or restore them rather
 * than rely on what ran before.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>

#include <sys/stat.h>

#include "foundation/App_Software.h"
#include "foundation/qelApplication.h"
#include "foundation/qelCipher.h"
#include "tests/foundation/AppTestSupport.h"

namespace {

// Members are destroyed in reverse order after the test body: the folder goes first, then the
// services are cleared. An application local to a test is gone before either, so its destructor
// still finds the destroy service the test installed.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With an empty path, file("x") would become "/x", so the test stops before it writes
        // anything at the root.
        ASSERT_FALSE(folder.path.empty());
        App_Software::getInstance().setRentalEdition();
    }

    // Starts the application on the temporary folder as the start-up code does.
    void start(qelApplication& app) {
        app.setFolders(folder.text(), folder.text("images"), folder.text("QoRental.ini"));
    }
    std::string logText() const { return readWholeFile(folder.file("QoRentalLog.txt")); }

    void writeSettings(const std::string& content) { writeWholeFile(folder.file("QoRental.ini"), content); }

    AppServicesReset reset;
    AppTempFolder folder;
};

TEST_F(ApplicationTest, ComponentIdsCountFromOneAndAreNeverReused) {
    qelApplication app;
    EXPECT_EQ(app.nextComponentId(), 1);
    EXPECT_EQ(app.nextComponentId(), 2);
    EXPECT_EQ(app.nextComponentId(), 3);
}

TEST_F(ApplicationTest, StartValuesAndFixedAnswers) {
    qelApplication app;
    EXPECT_EQ(app.getDatabase(), nullptr);
    EXPECT_EQ(app.getMainWindow(), nullptr);
    EXPECT_EQ(app.focusedComponentId, -1);
    EXPECT_EQ(app.keyboardEnabled, 1);

    qelString first, second, third, mask, walkIn;
    EXPECT_EQ(app.getDateOrder(first, second, third), 1);
    EXPECT_EQ(utf8(first + u"," + second + u"," + third), "MONTH,DAY,YEAR");
    EXPECT_EQ(app.getPhoneMask(mask), 1);
    EXPECT_EQ(utf8(mask), "(###) ###-####");
    EXPECT_EQ(app.getWalkInCustomerId(walkIn), 1);
    EXPECT_EQ(utf8(walkIn), "99999999");
    const qelColor info = app.getInfoBackgroundColor();
    EXPECT_EQ(rgb(info), rgb(qelColor(231, 231, 169)));
}

TEST_F(ApplicationTest, CurrentUserDoesNotKeepThePassword) {
    qelApplication app;
    app.setCurrentUser(u"0", u"admin", u"secret");
    EXPECT_EQ(utf8(app.getUserId()), "0");
    EXPECT_EQ(utf8(app.getUserName()), "admin");
}

TEST_F(ApplicationTest, SetFoldersCreatesFoldersAndKeepsPaths) {
    qelApplication app;
    // Neither deep nor its subfolder exists yet, so setFolders has to create the parents too.
    const qelString data = folder.text("deep/QoPointOfSale");
    app.setFolders(data, data + u"/images", data + u"/QoRental.ini");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("deep/QoPointOfSale/images")));
    qelString d, i, s;
    app.getFolders(d, i, s);
    EXPECT_EQ(utf8(d), folder.file("deep/QoPointOfSale"));
    EXPECT_EQ(utf8(i), folder.file("deep/QoPointOfSale/images"));
    EXPECT_EQ(utf8(s), folder.file("deep/QoPointOfSale/QoRental.ini"));
    EXPECT_EQ(utf8(app.getPrinterSettingsPath()), folder.file("deep/QoPointOfSale/qelPrinters.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder.file("deep/QoPointOfSale/QoRentalLog.txt")));
}

TEST_F(ApplicationTest, SetFoldersLoadsTheCipherKeyOfTheDataFolder) {
    // Encrypts in place with the key in force before any key file is read, as the value to compare
    // with.
    qelString withDefault(u"secret");
    encryptText(withDefault);

    writeWholeFile(folder.file(utf8(cipherKeyFileName())), "00112233445566778899aabbccddeeff\n");
    qelApplication app;
    start(app);
    qelString withFileKey(u"secret");
    encryptText(withFileKey);
    // The key is shared state: the reset keeps the file's key from reaching later tests and lets
    // the decryption below run with another key than the one that encrypted.
    resetCipherKey();

    EXPECT_NE(utf8(withFileKey), utf8(withDefault));
    qelString plain(withFileKey);
    decryptText(plain);
    EXPECT_NE(utf8(plain), "secret");  // the built-in key is back
    EXPECT_EQ(logText().find("00112233"), std::string::npos);
}

TEST_F(ApplicationTest, AppendLogWritesOneStampedLine) {
    struct Case {
        std::u16string text;
        std::string written;  // empty: nothing written
    };
    // Each control character, like the line separator U+2028, turns into one blank, so CR LF in
    // the middle leaves two: "a  b". Blanks and line ends at either end are trimmed, and a text
    // with nothing left gives no line at all.
    const Case cases[] = {
        {u"", ""},
        {u"  \r\n", ""},
        {u"\r\n\r\n", ""},
        {u"abc\r\n", "abc"},
        {u"  padded  ", "padded"},
        // A pasted line break or other control character cannot start a line of its own.
        {u"a\r\nb", "a  b"},
        {u"admin\n20261227103000: Login of ADMIN", "admin 20261227103000: Login of ADMIN"},
        {u"tab\there\x1b[2J\u2028end", "tab here [2J end"},
        {u"caf\u00e9", "caf\xc3\xa9"},
    };
    for (const Case& c : cases) {
        // A fresh log per case, so the size below counts one line only.
        std::filesystem::remove(folder.file("QoRentalLog.txt"));
        qelApplication app;
        start(app);
        app.appendLog(qelString(c.text.c_str()));
        const std::string log = logText();
        if (c.written.empty()) {
            EXPECT_EQ(log, "") << utf8(qelString(c.text.c_str()));
            continue;
        }
        // Stamp of 14 digits, ": ", the text and CR LF: "abc" gives 14 + 2 + 3 + 2 = 21. The sizes
        // are UTF-8 bytes, so "café" counts 5. Stopping here on a mismatch keeps the substr calls
        // below in range.
        ASSERT_EQ(log.size(), 14 + 2 + c.written.size() + 2) << log;
        EXPECT_TRUE(std::all_of(log.begin(), log.begin() + 14, ::isdigit)) << log;
        EXPECT_EQ(log.substr(14, 2), ": ");
        EXPECT_EQ(log.substr(16, c.written.size()), c.written);
        EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
    }
}

TEST_F(ApplicationTest, StartingAgainKeepsTheLogAndMovesABigOneAside) {
    {
        qelApplication app;
        start(app);
        app.appendLog(u"first run");
    }
    {
        qelApplication app;
        start(app);
        app.appendLog(u"second run");
    }
    std::string log = logText();
    EXPECT_NE(log.find("first run"), std::string::npos) << log;
    EXPECT_NE(log.find("second run"), std::string::npos);

    // Past its size the log is moved aside at a start, and only the last few are kept.
    for (int start_ = 0; start_ < 5; ++start_) {
        // The filler alone is 1 MiB and the tail takes it past that; the tail also tells the runs
        // apart once the files have been renamed.
        writeWholeFile(folder.file("QoRentalLog.txt"), std::string(1024 * 1024, 'x') + "run " + std::to_string(start_));
        qelApplication app;
        start(app);
    }
    EXPECT_EQ(logText(), "");
    // The newest copy has number 1 and older ones move up: after five starts .1 holds run 4, .2
    // run 3 and .3 run 2, while runs 0 and 1 are gone.
    EXPECT_NE(readWholeFile(folder.file("QoRentalLog.1.txt")).find("run 4"), std::string::npos);
    EXPECT_NE(readWholeFile(folder.file("QoRentalLog.3.txt")).find("run 2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("QoRentalLog.4.txt")));
}

TEST_F(ApplicationTest, AnApplicationFolderThatCannotBeWrittenIsAStartProblem) {
    // A plain file under the folder's name blocks its creation even for a user whom permissions
    // would not stop.
    writeWholeFile(folder.file("taken"), "a file where the folder should be");
    qelApplication app;
    app.setFolders(folder.text("taken"), folder.text("taken/images"), folder.text("taken/QoRental.ini"));
    const std::string problem = utf8(app.getStartProblem());
    EXPECT_NE(problem.find(folder.file("taken") + ": the application folder cannot be written"), std::string::npos)
        << problem;
    EXPECT_NE(problem.find("QOPOS_HOME"), std::string::npos);
    // A later call that succeeds clears the problem of the earlier one.
    start(app);
    EXPECT_EQ(utf8(app.getStartProblem()), "");
}

TEST_F(ApplicationTest, NothingIsLoggedBeforeTheFoldersAreSet) {
    qelApplication app;
    app.appendLog(u"too early");
    start(app);
    EXPECT_EQ(logText(), "");
}

TEST_F(ApplicationTest, AnUnwritableLogIsSkippedSilently) {
    qelApplication app;
    start(app);
    std::filesystem::remove(folder.file("QoRentalLog.txt"));
    std::filesystem::create_directory(folder.file("QoRentalLog.txt"));  // a folder in its place
    app.appendLog(u"lost");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("QoRentalLog.txt")));
}

TEST_F(ApplicationTest, DatabaseKindFollowsTheSqlDialect) {
    struct Case {
        const char* settings;  // null: no settings file
        int kind;
    };
    // Section, key and value match in either case, and blanks around the equals sign are ignored.
    // DB2, an empty value and a missing file all end at 1003, the same kind as SQLSERVER.
    const Case cases[] = {
        {"[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n", 1001},
        {"[connectiontype]\r\nsqldialect = sqlite\r\n", 1001},
        {"[CONNECTIONTYPE]\r\nSqlDialect=MariaDB\r\n", 1002},
        {"[CONNECTIONTYPE]\r\nSqlDialect=SQLSERVER\r\n", 1003},
        {"[CONNECTIONTYPE]\r\nSqlDialect=DB2\r\n", 1003},
        {"[CONNECTIONTYPE]\r\nSqlDialect=\r\n", 1003},
        {nullptr, 1003},
    };
    std::vector<int> kinds;
    databaseServices().create = [&kinds](int kind) {
        kinds.push_back(kind);
        return standIn<IDatabase>(0);
    };
    for (const Case& c : cases) {
        // Removes the previous case's settings, otherwise the last case would read them.
        std::filesystem::remove(folder.file("QoRental.ini"));
        if (c.settings) writeSettings(c.settings);
        qelApplication app;
        app.createDatabase(folder.text("QoRental.ini"));
        EXPECT_EQ(app.getDatabase(), standIn<IDatabase>(0));
        // back() on an empty vector is undefined, so a create that never ran has to stop the test
        // here.
        ASSERT_FALSE(kinds.empty());
        EXPECT_EQ(kinds.back(), c.kind) << (c.settings ? c.settings : "(no file)");
    }
}

TEST_F(ApplicationTest, OwnedDatabaseIsReplacedAndDeletedWithTheApplication) {
    int next = 0;
    std::vector<IDatabase*> destroyed;
    databaseServices().create = [&next](int) { return standIn<IDatabase>(next++); };
    databaseServices().destroy = [&destroyed](IDatabase* database) { destroyed.push_back(database); };
    {
        qelApplication app;
        app.createDatabase(folder.text("QoRental.ini"));
        app.createDatabase(folder.text("QoRental.ini"));
        ASSERT_EQ(destroyed.size(), 1u);
        EXPECT_EQ(destroyed[0], standIn<IDatabase>(0));
        EXPECT_EQ(app.getDatabase(), standIn<IDatabase>(1));
    }
    // Leaving the scope deleted the one still held. A count of 2 also shows that the first was not
    // deleted again.
    ASSERT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(destroyed[1], standIn<IDatabase>(1));
}

TEST_F(ApplicationTest, WithoutADatabaseLayerNoObjectIsMade) {
    // No create service is installed, and calling an empty std::function would throw, so the call
    // has to check for it first.
    qelApplication app;
    app.createDatabase(folder.text("QoRental.ini"));
    EXPECT_EQ(app.getDatabase(), nullptr);
}

TEST_F(ApplicationTest, CloseAllWindowsClosesDialogsFirstThenPostsToTheFrame) {
    std::vector<std::string> calls;
    qelFrame* frame = standIn<qelFrame>(0);
    qelWindow* dialog = standIn<qelWindow>(1);
    qelWindow* inner = standIn<qelWindow>(2);
    // The list comes innermost first, and closes must go out in that order, with the frame last.
    windowServices().otherTopLevelWindows = [&](qelFrame* main) {
        EXPECT_EQ(main, frame);
        return std::vector<qelWindow*>{inner, dialog};
    };
    windowServices().sendClose = [&](qelWindow* window) {
        calls.push_back(window == inner ? "send inner" : "send dialog");
    };
    windowServices().postClose = [&](qelFrame* main) {
        EXPECT_EQ(main, frame);
        calls.push_back("post frame");
    };

    qelApplication app;
    app.closeAllWindows();
    EXPECT_TRUE(calls.empty());  // no main window yet

    app.setMainWindow(frame);
    app.closeAllWindows();
    EXPECT_EQ(calls, (std::vector<std::string>{"send inner", "send dialog", "post frame"}));
}

TEST_F(ApplicationTest, CloseAllWindowsWithoutAWholeWindowLayerDoesNothing) {
    // Each of the three services missing in turn: nothing is asked, nothing
    // is sent or posted (a half-installed layer closes no window halfway).
    for (int missing = 0; missing < 3; ++missing) {
        SCOPED_TRACE(missing);
        std::vector<std::string> calls;
        qelWindowServices& services = windowServices();
        services.otherTopLevelWindows = [&](qelFrame*) {
            calls.push_back("asked");
            return std::vector<qelWindow*>{standIn<qelWindow>(1)};
        };
        services.sendClose = [&](qelWindow*) { calls.push_back("send"); };
        services.postClose = [&](qelFrame*) { calls.push_back("post"); };
        // Assigning nullptr empties the std::function; the other two stay in place to record a
        // call that should not come.
        if (missing == 0) services.otherTopLevelWindows = nullptr;
        if (missing == 1) services.sendClose = nullptr;
        if (missing == 2) services.postClose = nullptr;
        qelApplication app;
        app.setMainWindow(standIn<qelFrame>(0));
        app.closeAllWindows();
        // front() is evaluated only when the check fails, which means the vector has an entry.
        EXPECT_TRUE(calls.empty()) << calls.front();
        EXPECT_EQ(app.getMainWindow(), standIn<qelFrame>(0));
    }
}

// Fills the settings, font and margins with values other than those the test without a match
// finds, so a copied record cannot be mistaken for an untouched one.
qelPrinterSetup printer(const char16_t* name, int type, double fontSize) {
    qelPrinterSetup record;
    record.printerName = name;
    record.printerType = type;
    record.setting1 = 0;
    record.setting2 = 1;
    record.setting3 = 1;
    record.secondName = u"port";
    record.fontName = u"Courier New";
    record.fontSize = fontSize;
    record.marginLeft = 1;
    record.marginTop = 2;
    record.marginRight = 3;
    record.marginBottom = 4;
    return record;
}

TEST_F(ApplicationTest, PrinterSetupTakesTheFirstStoredPrinterOfItsType) {
    printerServices().loadPrinters = [](std::vector<qelPrinterSetup>& out) {
        // Types 10 and 11 are the ones the report and receipt calls pick. Two records have type
        // 11, and the earlier one wins.
        out = {printer(u"Laser", 10, 9), printer(u"Receipt A", 11, 8), printer(u"Receipt B", 11, 7)};
    };
    qelApplication app;
    qelPrinterSetup receipt;
    ASSERT_EQ(app.getReceiptPrinterSetup(receipt), 1);
    EXPECT_EQ(utf8(receipt.printerName), "Receipt A");
    EXPECT_EQ(receipt.printerType, 11);
    EXPECT_EQ(receipt.setting1, 0);
    EXPECT_EQ(receipt.setting2, 1);
    EXPECT_EQ(utf8(receipt.secondName), "port");
    EXPECT_EQ(utf8(receipt.fontName), "Courier New");
    EXPECT_DOUBLE_EQ(receipt.fontSize, 8);
    EXPECT_DOUBLE_EQ(receipt.marginBottom, 4);

    qelPrinterSetup report;
    ASSERT_EQ(app.getReportPrinterSetup(report), 1);
    EXPECT_EQ(utf8(report.printerName), "Laser");
}

TEST_F(ApplicationTest, PrinterSetupWithoutAMatchKeepsTheDefaults) {
    printerServices().loadPrinters = [](std::vector<qelPrinterSetup>& out) { out = {printer(u"Laser", 10, 9)}; };
    qelApplication app;
    qelPrinterSetup kitchen;
    kitchen.printerName = u"as given";
    // A miss returns 0 and must not clear the record: the name set by the caller is still there.
    EXPECT_EQ(app.getKitchenPrinterSetup(kitchen), 0);
    EXPECT_EQ(utf8(kitchen.printerName), "as given");
    EXPECT_EQ(utf8(kitchen.fontName), "Arial");
    EXPECT_DOUBLE_EQ(kitchen.fontSize, 10);
    EXPECT_EQ(kitchen.setting1, 1);
    EXPECT_EQ(kitchen.setting2, 0);
    EXPECT_EQ(kitchen.setting3, 0);
    for (double margin : {kitchen.marginLeft, kitchen.marginTop, kitchen.marginRight, kitchen.marginBottom})
        EXPECT_DOUBLE_EQ(margin, 5.0);
}

TEST_F(ApplicationTest, ShowErrorUsesTheMessageBoxElseTheLog) {
    qelApplication app;
    start(app);
    app.showError(u"Disk full", u"Save");
    // No message box is installed yet, so title and text go to the log as one line; the leading ":
    // " is the end of the stamp.
    EXPECT_NE(logText().find(": Save: Disk full\r\n"), std::string::npos);

    ShownMessages shown;
    app.showError(u"Disk full", u"Save");
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_EQ(shown.boxes[0].text, "Disk full");
    EXPECT_EQ(shown.boxes[0].title, "Save");
    EXPECT_EQ(shown.boxes[0].style, static_cast<int>(qelMessageError));
}

TEST_F(ApplicationTest, ApplicationFolderFollowsQoposHome) {
    const char* saved = std::getenv("QOPOS_HOME");
    // Copied at once, because setenv and unsetenv may invalidate the pointer getenv returned.
    const std::string previous = saved ? saved : "";
    setenv("QOPOS_HOME", folder.path.c_str(), 1);
    EXPECT_EQ(utf8(qelApplication::getApplicationFolder()), folder.path);
    unsetenv("QOPOS_HOME");
    const std::string fallback = utf8(qelApplication::getApplicationFolder());
    // 13 is the length of the expected last part; what comes before it depends on where the test
    // runs.
    EXPECT_EQ(fallback.substr(fallback.size() - 13), "QoPointOfSale");
    if (saved) setenv("QOPOS_HOME", previous.c_str(), 1);
}

TEST_F(ApplicationTest, ConnectionSettingsPassThroughAndRebuildFlagIsSaved) {
    writeSettings("[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\nRebuildDatabase=Y\r\n[Connection]\r\n"
                  "DatabaseName=/data/shop.db\r\nPort=3306\r\n");
    qelApplication app;
    qelString name, provider, server, port, user, password, dialect;
    // -1 is neither expected result, so a call that leaves these untouched fails the checks.
    int windows = -1, rebuild = -1;
    app.readConnectionSettings(folder.text("QoRental.ini"), name, provider, server, port, user, password, windows,
                               dialect, rebuild);
    EXPECT_EQ(utf8(dialect), "SQLITE");
    EXPECT_EQ(utf8(name), "/data/shop.db");
    EXPECT_EQ(utf8(port), "3306");
    EXPECT_EQ(rebuild, 1);
    EXPECT_EQ(windows, 0);

    // 0 is stored as N and reads back as 0, just as Y read as 1 above.
    app.saveRebuildFlag(folder.text("QoRental.ini"), 0);
    app.readConnectionSettings(folder.text("QoRental.ini"), name, provider, server, port, user, password, windows,
                               dialect, rebuild);
    EXPECT_EQ(rebuild, 0);
    EXPECT_NE(readWholeFile(folder.file("QoRental.ini")).find("RebuildDatabase=N"), std::string::npos);
}

}  // namespace

namespace {

// Clearing the folders must not create or empty a log file at the file system's root.
TEST(ApplicationFolders, EmptyDataFolderTouchesNoLogFile) {
    AppServicesReset reset;
    App_Software::getInstance().setRentalEdition();
    qelApplication app;
    // Read before any folder is set, so it is the path that an empty data folder leads to.
    const qelString rootLog = app.getLogFilePath();
    struct stat before {};
    const bool existed = ::stat(stringToUtf8(rootLog).c_str(), &before) == 0;
    app.setFolders(u"", u"", u"");
    struct stat after {};
    const bool exists = ::stat(stringToUtf8(rootLog).c_str(), &after) == 0;
    // Compares before with after rather than expecting no file, so a file that was already there
    // does not fail the test.
    EXPECT_EQ(exists, existed);
    if (existed && exists) {
        EXPECT_EQ(after.st_size, before.st_size);
    }
}

}  // namespace
