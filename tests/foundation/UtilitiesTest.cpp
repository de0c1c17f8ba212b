/*
 * Tests the general helpers: text and card parsing, payments, display forms, file copies, database
 * connection and backup, and the starting of other programs. Plain functions are run through
 * tables of inputs and expected results. Those that would reach a database, a dialog or the
 * clipboard get replacement services, which record what they were handed and return what the test
 * chose. The two fixtures change state of the whole process, namely the application's folders,
 * PATH and the calculator setting, and put it back in TearDown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "foundation/qelApplication.h"
#include "foundation/qelUtilities.h"
#include "tests/foundation/AppTestSupport.h"

namespace {

TEST(UtilitiesTest, TypableCharacters) {
    for (char16_t c : std::u16string(u"aZ09 ~!#$%^&*()-_=+{}[]\\|:;?/,.<>'\"@\u00e9\u00df"))
        EXPECT_TRUE(isTypableChar(c)) << static_cast<int>(c);
    // Tab, line ends, other control characters and the backtick are refused. So is the euro sign
    // (U+20AC), while the accented letters U+00E9 and U+00DF above pass.
    for (char16_t c : std::u16string(u"`\t\r\n\x01\u20ac"))
        EXPECT_FALSE(isTypableChar(c)) << static_cast<int>(c);
    // Checked apart, because a string built from a literal ends at the first zero character.
    EXPECT_FALSE(isTypableChar(0));
}

TEST(UtilitiesTest, ClipboardRoundTrip) {
    AppServicesReset reset;
    qelMemoryClipboard clipboard;
    setClipboard(&clipboard);
    qelString text(u"untouched");
    // With nothing on the clipboard the result is 0 and the caller's text keeps its value.
    EXPECT_EQ(getClipboardText(text), 0);
    EXPECT_EQ(utf8(text), "untouched");
    // Empty text is refused with 0.
    EXPECT_EQ(copyTextToClipboard(u""), 0);
    EXPECT_EQ(copyTextToClipboard(u"line one\r\nZ\u00fcrich"), 1);
    EXPECT_EQ(getClipboardText(text), 1);
    EXPECT_EQ(utf8(text), "line one\r\nZ\xc3\xbcrich");
}

TEST(UtilitiesTest, CardTrackOne) {
    struct Case {
        std::u16string track;
        int result;
        std::string account, expiry, name;
    };
    // On success the name is trimmed and each slash becomes a space: " SMITH/ANNA/MS " gives
    // "SMITH ANNA MS". The expiry is the first four characters of its field, so "25121010000000?"
    // gives "2512". A track that does not start with "%B" leaves all three outputs empty. One that
    // fails later still hands over the fields it found, with the slash kept in the name: an expiry
    // of "251" gives 0 but also "DOE/JOHN".
    const Case cases[] = {
        {u"%B4111111111111111^DOE/JOHN                  ^25121010000000?", 1, "4111111111111111", "2512",
         "DOE JOHN"},
        {u"%B 5500 ^ SMITH/ANNA/MS ^2801", 1, "5500", "2801", "SMITH ANNA MS"},
        {u"%b4111111111111111^DOE/JOHN^2512", 0, "", "", ""},
        {u"B4111^DOE/JOHN^2512", 0, "", "", ""},
        {u"%B4111111111111111^DOE/JOHN^251", 0, "4111111111111111", "251", "DOE/JOHN"},
        {u"%B4111^DOE^25^12", 0, "4111", "25", "DOE"},
        {u"%B^DOE/JOHN^2512", 0, "", "2512", "DOE/JOHN"},
        {u"%B4111^^2512", 0, "4111", "2512", ""},
        {u"", 0, "", "", ""},
        {u"%", 0, "", "", ""},
    };
    for (const Case& c : cases) {
        // The starting "x" shows that a refused track clears the outputs instead of leaving them
        // alone.
        qelString account(u"x"), expiry(u"x"), name(u"x");
        EXPECT_EQ(parseCardTrack1(qelString(c.track.c_str()), account, expiry, name), c.result)
            << utf8(qelString(c.track.c_str()));
        EXPECT_EQ(utf8(account), c.account);
        EXPECT_EQ(utf8(expiry), c.expiry);
        EXPECT_EQ(utf8(name), c.name);
    }
}

TEST(UtilitiesTest, LoanPayment) {
    struct Case {
        double principal, rate;
        int count;
        double payment;
    };
    // The rate is a yearly percentage and the count is in months: 6 gives 0.005 a month, and 10000
    // * 0.005 / (1 - 1.005^-12) is 860.66. A count of zero or less returns the principal. A rate
    // that is zero, negative or as tiny as 0.005 means no interest, so the principal is only
    // divided: 10000 over 10 is 1000, where interest at 0.005 would have made it 1000.02.
    const Case cases[] = {
        {10000, 6, 0, 10000}, {10000, 6, -3, 10000}, {10000, 0.005, 10, 1000},
        {10000, 0, 4, 2500},  {10000, -2, 4, 2500},  {10000, 6, 12, 860.66},
    };
    for (const Case& c : cases) {
        double out = -1;
        const double result = computeLoanPayment(c.principal, c.rate, c.count, out);
        // The payment comes back both as the result and through the last argument, and the two
        // must agree.
        EXPECT_DOUBLE_EQ(result, out);
        // Half a cent of tolerance, enough to tell neighbouring cents apart.
        EXPECT_NEAR(out, c.payment, 0.005) << c.rate << " " << c.count;
    }
}

TEST(UtilitiesTest, CellDisplayForms) {
    struct Case {
        std::u16string value;
        int type;
        int decimals;
        std::string shown;
    };
    // Type 18 shows two decimals even when 0 are asked for, and type 6 shows the number asked for,
    // with a negative one counting as 0. Neither 12.345 (12.34) nor 12.5 without decimals (12)
    // goes up. No zero is put before the point, so ".5" gives ".50" and an empty value ".00". Type
    // 15 shows one asterisk for each character, type 19 fills "930" up to "09:30", and a type it
    // does not know, such as 99, leaves the text alone.
    const Case cases[] = {
        {u"12.345", 18, 0, "12.34"}, {u"12", 18, 0, "12.00"},     {u".5", 18, 0, ".50"},
        {u"12.5", 6, 3, "12.500"},   {u"12.5", 6, 0, "12"},       {u"12.5", 6, -1, "12"},
        {u"1.23456", 6, 2, "1.23"},  {u"7", 6, 2, "7.00"},        {u"", 18, 0, ".00"},
        {u"abcd", 15, 0, "****"},    {u"", 15, 0, ""},            {u"5551234567", 16, 0, "(555) 123-4567"},
        {u"20240105", 7, 0, "01/05/2024"}, {u"930", 19, 0, "09:30"}, {u"plain", 3, 0, "plain"},
        {u"as is", 99, 0, "as is"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(formatCellForDisplay(qelString(c.value.c_str()), c.type, u"", 0, c.decimals)), c.shown)
            << utf8(qelString(c.value.c_str())) << " type " << c.type;
    }
}

// A telephone number takes the mask when its digits fill it; one of another
// length shows as it is stored rather than cut or padded.
TEST(UtilitiesTest, ATelephoneTakesTheMaskItsDigitsFill) {
    // Only digits count towards the mask, so "503 555 0123" has the ten that the default mask
    // needs. "555-0100" has seven and the number starting with +44 has twelve, so both stay as
    // stored.
    const struct {
        std::u16string stored, mask;
        std::string shown;
    } cases[] = {
        {u"5035550123", u"", "(503) 555-0123"},   {u"503 555 0123", u"", "(503) 555-0123"},
        {u"5035550123", u"###.###.####", "503.555.0123"}, {u"555-0100", u"", "555-0100"},
        {u"+44 20 7946 0958", u"", "+44 20 7946 0958"}, {u"", u"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8(telephoneText(qelString(c.stored.c_str()), qelString(c.mask.c_str()))), c.shown)
            << utf8(qelString(c.stored.c_str()));
    // The cell formatter must follow the same rule as telephoneText.
    EXPECT_EQ(utf8(formatCellForDisplay(u"555-0100", telephoneDisplay, u"", 0, 0)), "555-0100");
}

TEST(UtilitiesTest, CellDisplayPaddingIsBounded) {
    const qelString shown = formatCellForDisplay(u"1", 6, u"", 0, 1000000);
    // "1" and the point make 2 characters, followed by 1000 zeros instead of the million asked
    // for. Without the bound, a bad decimals value could make a huge string.
    EXPECT_EQ(shown.length(), 2 + 1000);
}

TEST(UtilitiesTest, CopyFileKeepsAnExistingTarget) {
    AppTempFolder folder;
    writeWholeFile(folder.file("new.gif"), "new");
    writeWholeFile(folder.file("old.gif"), "old");
    // An existing target makes the copy fail and keeps its content; the caller learns of it only
    // from the result.
    EXPECT_FALSE(copyFileKeepExisting(folder.text("new.gif"), folder.text("old.gif")));
    EXPECT_EQ(readWholeFile(folder.file("old.gif")), "old");
    EXPECT_TRUE(copyFileKeepExisting(folder.text("new.gif"), folder.text("copy.gif")));
    EXPECT_EQ(readWholeFile(folder.file("copy.gif")), "new");
}

// Runs connectDatabase against a settings file in a scratch folder and a replacement connect
// service. The service notes its arguments in the seen fields, and a test picks the outcome
// through succeed. Message boxes are collected in shown, and the log is written inside the scratch
// folder.
class ConnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeWholeFile(folder.file("QoRental.ini"),
                       "[CONNECTIONTYPE]\r\nSqlDialect=MARIADB\r\n[Connection]\r\nDatabaseName=shop\r\n"
                       "Provider=MariaDB Unicode\r\nServer=10.0.0.5\r\nPort=3307\r\nUserName=clerk\r\n"
                       "Password=typed\r\nWindowsAuthentication=true\r\n");
        // Captures this, so succeed is read at the time of the call and a test may change it after
        // SetUp.
        databaseServices().connect = [this](IDatabase* database, const qelString& name, const qelString& provider,
                                            const qelString& server, int port, const qelString& user,
                                            const qelString& password, int windows) {
            EXPECT_EQ(database, standIn<IDatabase>(3));
            seen = utf8(name + u"|" + provider + u"|" + server + u"|" + user + u"|" + password);
            seenPort = port;
            seenWindows = windows;
            return succeed;
        };
        databaseServices().lastError = [](IDatabase*) { return qelString(u"Access denied"); };
        // The old folders must be read before the new ones are set, or TearDown would have nothing
        // to go back to.
        getApplication().getFolders(oldData, oldImages, oldSettings);
        getApplication().setFolders(folder.text(), folder.text("images"), folder.text("QoRental.ini"));
    }
    // Runs before the members are destroyed, so the application has left the scratch folder by the
    // time that folder is removed.
    void TearDown() override { getApplication().setFolders(oldData, oldImages, oldSettings); }
    std::string log() const { return readWholeFile(utf8(getApplication().getLogFilePath())); }

    qelString oldData, oldImages, oldSettings;
    AppServicesReset reset;
    AppTempFolder folder;
    ShownMessages shown;
    std::string seen;
    // -1 is no possible port, so it shows that connect was not called.
    int seenPort = -1;
    int seenWindows = -1;
    int succeed = 1;
};

TEST_F(ConnectTest, ConnectsWithTheSettingsValues) {
    EXPECT_EQ(connectDatabase(standIn<IDatabase>(3), folder.text("QoRental.ini")), 1);
    EXPECT_EQ(seen, "shop|MariaDB Unicode|10.0.0.5|clerk|typed");
    EXPECT_EQ(seenPort, 3307);
    // The setting "true" arrives as the number 1.
    EXPECT_EQ(seenWindows, 1);
    EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(ConnectTest, FailureShowsTheConnectionError) {
    succeed = 0;
    EXPECT_EQ(connectDatabase(standIn<IDatabase>(3), folder.text("QoRental.ini")), 0);
    // ASSERT, because the lines below index the first box.
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_EQ(shown.boxes[0].title, "Connection Error");
    EXPECT_EQ(shown.boxes[0].style, static_cast<int>(qelMessageWarning));
    // A server: where it was looked for and the driver's own words; no word of a database path.
    EXPECT_EQ(shown.boxes[0].text, "The database server at 10.0.0.5:3307 could not be reached for the database shop: "
                                   "Access denied\nCheck the server, its port and the user name in the application "
                                   "settings file " + folder.file("QoRental.ini"));
    // "typed" is the password in the settings file; it must not appear in the message.
    EXPECT_EQ(shown.boxes[0].text.find("typed"), std::string::npos);
    // The failure is in the log as well, the password still not.
    EXPECT_NE(log().find("Connection Error: The database server at 10.0.0.5:3307"), std::string::npos) << log();
    EXPECT_EQ(log().find("typed"), std::string::npos);
}

// A port that is not a whole number from 1 to 65535 is not tried as the
// number it starts with: nothing is connected and the message says why.
TEST_F(ConnectTest, APortThatIsNotAWholeNumberIsRefused) {
    // One case for each way to fail: characters after the number, a decimal point, and a number
    // above 65535.
    for (const char* port : {"3307x", "33.07", "70000"}) {
        writeWholeFile(folder.file("QoRental.ini"),
                       std::string("[CONNECTIONTYPE]\r\nSqlDialect=MARIADB\r\n[Connection]\r\nDatabaseName=shop\r\n"
                                   "Server=10.0.0.5\r\nPort=") + port + "\r\n");
        shown.boxes.clear();
        // Cleared in each round, so that a call made for one port cannot be hidden by the round
        // before.
        seenPort = -1;
        EXPECT_EQ(connectDatabase(standIn<IDatabase>(3), folder.text("QoRental.ini")), 0) << port;
        EXPECT_EQ(seenPort, -1) << port << " was tried";
        ASSERT_EQ(shown.boxes.size(), 1u);
        // A port that is not a number is quoted in the message, one out of range is not: the port
        // "3307x" but the port 70000. The first character tells the cases apart.
        EXPECT_NE(shown.boxes[0].text.find(std::string("the port ") + (port[0] == '7' ? "" : "\"") + port),
                  std::string::npos)
            << shown.boxes[0].text;
    }
}

TEST_F(ConnectTest, AFileThatCannotBeOpenedNamesItsPath) {
    // With SQLITE there is no server, so the message names the database file and the path setting
    // instead of a host and port.
    writeWholeFile(folder.file("QoRental.ini"), "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[Connection]\r\n"
                                                "DatabaseName=/nowhere/shop.db\r\n");
    succeed = 0;
    EXPECT_EQ(connectDatabase(standIn<IDatabase>(3), folder.text("QoRental.ini")), 0);
    ASSERT_EQ(shown.boxes.size(), 1u);
    EXPECT_EQ(shown.boxes[0].text, "The database file /nowhere/shop.db could not be opened: Access denied\nMake sure "
                                   "the application settings file " + folder.file("QoRental.ini") +
                                   " is configured with the correct database path/name");
}

// A null database is refused before connect is called, so no arguments are recorded.
TEST_F(ConnectTest, NullDatabaseGivesZeroWithoutMessage) {
    EXPECT_EQ(connectDatabase(nullptr, folder.text("QoRental.ini")), 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(shown.boxes.empty());
}

TEST(UtilitiesTest, BackupHandsTheChosenDriveOver) {
    AppServicesReset reset;
    std::string drive;
    int answer = 0;
    // Sets a drive even when it answers 0, as for a cancelled dialog. The backup must therefore go
    // by the result and not by whether a drive was filled in.
    messageServices().askDrive = [&answer](qelComponent* parent, const qelString& title, qelString& chosen) {
        EXPECT_EQ(parent, nullptr);
        EXPECT_EQ(title.length(), 0);
        chosen = u"/media/usb";
        return answer;
    };
    databaseServices().backupToDrive = [&drive](IDatabase*, const qelString& chosen) {
        drive = utf8(chosen);
        return 1;
    };
    EXPECT_EQ(backupDatabaseToDrive(nullptr), 0);
    EXPECT_EQ(backupDatabaseToDrive(standIn<IDatabase>(1)), 0);  // cancelled
    EXPECT_TRUE(drive.empty());
    answer = 1;
    EXPECT_EQ(backupDatabaseToDrive(standIn<IDatabase>(1)), 1);
    EXPECT_EQ(drive, "/media/usb");
}

TEST(UtilitiesTest, FixedMessages) {
    AppServicesReset reset;
    ShownMessages shown;
    showManualRestoreMessage();
    showEncryptionDeveloperNote();
    // The boxes are listed in the order of the two calls above.
    ASSERT_EQ(shown.boxes.size(), 2u);
    EXPECT_EQ(shown.boxes[0].title, "Manual Restore.");
    EXPECT_EQ(shown.boxes[0].style, static_cast<int>(qelMessageError));
    EXPECT_EQ(shown.boxes[0].text,
              "Please copy the backup file manually over the current file. Make sure your application is shut "
              "down before you do that.");
    EXPECT_EQ(shown.boxes[1].title, "");
    EXPECT_EQ(shown.boxes[1].style, static_cast<int>(qelMessagePlain));
    EXPECT_EQ(shown.boxes[1].text,
              "Change the logic so newly added records using the new encryption do not get re-encrypted");
}

// Programs are found on PATH only (never in the current folder) and started
// without a shell.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // getenv returns null when PATH is not set, and a string must not be built from null.
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        std::filesystem::create_directory(folder.file("bin"));
    }
    // PATH and the calculator setting belong to the whole process and would otherwise reach later
    // tests.
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        setCalculatorProgram(u"");
    }
    // A script that writes its arguments, one a line, into out.txt.
    void writeScript(const std::string& name) {
        // The output is written to out.tmp and then renamed, so a waiting test never reads a
        // half-written out.txt. mv needs its full path because the tests cut PATH down to the
        // scratch folder; echo is built into the shell.
        const std::string script = folder.file("bin/" + name);
        writeWholeFile(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + folder.file("out.tmp") +
                                   "'\n/bin/mv '" + folder.file("out.tmp") + "' '" + folder.file("out.txt") + "'\n");
        // Without the execute permission the script would not count as a program.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    // The program runs on its own, so its output is polled for: at most 500 waits of 10 ms, about
    // 5 seconds.
    std::string waitForOutput() {
        for (int i = 0; i < 500 && !std::filesystem::exists(folder.file("out.txt")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return readWholeFile(folder.file("out.txt"));
    }
    AppTempFolder folder;
    std::string savedPath;
};

TEST_F(ProgramTest, FindsProgramsOnAbsolutePathEntriesOnly) {
    writeScript("qeltool");
    // A folder usually carries execute permission too, so permission alone must not make it a
    // program.
    std::filesystem::create_directory(folder.file("bin/notexec"));
    // The relative entry comes first and has to be passed over without ending the search.
    setenv("PATH", ("relative:" + folder.file("bin")).c_str(), 1);
    EXPECT_EQ(utf8(findProgramOnPath(u"qeltool")), folder.file("bin/qeltool"));
    EXPECT_EQ(utf8(findProgramOnPath(u"notexec")), "");
    EXPECT_EQ(utf8(findProgramOnPath(u"absent")), "");
    // A name with a slash is not looked up under the PATH entries, though bin/qeltool exists; a
    // full path, as below, is taken as it is.
    EXPECT_EQ(utf8(findProgramOnPath(u"bin/qeltool")), "");
    EXPECT_EQ(utf8(findProgramOnPath(folder.text("bin/qeltool"))), folder.file("bin/qeltool"));

    const std::string current = std::filesystem::current_path().string();
    // From here the entry "bin" would lead to the script, so an empty result shows that relative
    // entries are refused and not merely missing.
    std::filesystem::current_path(folder.path);
    setenv("PATH", "bin", 1);
    EXPECT_EQ(utf8(findProgramOnPath(u"qeltool")), "");
    // The scratch folder is about to be removed, and later tests need a working folder that
    // exists.
    std::filesystem::current_path(current);
}

TEST_F(ProgramTest, ArgumentsReachTheProgramUnchanged) {
    writeScript("qeltool");
    setenv("PATH", folder.file("bin").c_str(), 1);
    // A shell would split these at the semicolon and the spaces and run $(id); each must arrive as
    // one argument.
    ASSERT_TRUE(startProgram(u"qeltool", {u"a; touch pwned", u"$(id)", u"two words"}));
    EXPECT_EQ(waitForOutput(), "a; touch pwned\n$(id)\ntwo words\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("pwned")));
    EXPECT_FALSE(startProgram(u"absent", {}));
}

TEST_F(ProgramTest, CalculatorIsTheConfiguredOrFirstKnownProgram) {
    setenv("PATH", folder.file("bin").c_str(), 1);
    // PATH holds only the scratch bin folder, still empty, so a calculator installed on the
    // machine cannot be found.
    EXPECT_EQ(utf8(findCalculatorProgram()), "");
    EXPECT_FALSE(startCalculator()) << "nothing to start";

    writeScript("xcalc");
    writeScript("galculator");
    // galculator is preferred to xcalc when both are present, whichever was written first.
    EXPECT_EQ(utf8(findCalculatorProgram()), folder.file("bin/galculator"));
    // A configured program goes before that built-in order.
    setCalculatorProgram(u"xcalc");
    EXPECT_EQ(utf8(findCalculatorProgram()), folder.file("bin/xcalc"));
    EXPECT_TRUE(startCalculator());
    EXPECT_EQ(waitForOutput(), "");
    // The calculator gets no arguments, so its output is empty; only the file itself proves that
    // it ran.
    EXPECT_TRUE(std::filesystem::exists(folder.file("out.txt")));
}

}  // namespace
