/*
 * Runs the connection settings against a real ini file in a scratch folder: defaults, the rebuild
 * flag, and the way passwords are stored. Reading is not free of side effects, because a password
 * found as typed text or in the older protected form is written back sealed under a key file. Many
 * tests therefore read, look at the raw file, and read again. QOPOS_HOME points at the scratch
 * folder during each test, so key files and the default database path land there too. The last
 * tests cover broken key files and file permissions.
 */
#include "foundation/qelConnectionSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fileTestLog.h"
#include "foundation/qelCipher.h"
#include "foundation/qelIniFile.h"
#include "foundation/qelSettingsKey.h"

using fileTests::FileTestFolder;
using fileTests::text;
using fileTests::utf8;

namespace {

// Receives the output of read(). The two flags start at 7, a value no test expects back, so a flag
// that read() failed to set would show.
struct Settings {
    qelString databaseName, provider, server, port, userName, password, sqlDialect;
    int windowsAuthentication = 7;
    int rebuildDatabase = 7;
};

class ConnectionSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* home = std::getenv("QOPOS_HOME");
        hadHome = home != nullptr;
        // The value is copied because a later setenv may invalidate the pointer getenv returned.
        if (hadHome) oldHome = home;
        ::setenv("QOPOS_HOME", folder.native().c_str(), 1);
    }
    // A variable that was unset before is removed again, not set to an empty text, since the two
    // states differ for getenv.
    void TearDown() override {
        if (hadHome)
            ::setenv("QOPOS_HOME", oldHome.c_str(), 1);
        else
            ::unsetenv("QOPOS_HOME");
    }

    qelString settingsPath() const { return folder.path("QoRental.ini"); }
    // Replaces the whole file and then reads it. readAgain leaves the file alone, so it sees
    // whatever an earlier read() or save wrote into it.
    Settings readFile(const std::string& content) {
        folder.writeRaw("QoRental.ini", content);
        return readAgain();
    }
    Settings readAgain() {
        Settings s;
        qelConnectionSettings::read(settingsPath(), s.databaseName, s.provider, s.server, s.port, s.userName,
                                    s.password, s.windowsAuthentication, s.sqlDialect, s.rebuildDatabase);
        return s;
    }
    std::string log() const { return application.log(); }

    // Must be declared before application, which is built from it. Members are destroyed in
    // reverse order, so the folder also outlives application.
    FileTestFolder folder;
    fileTests::ScratchApplicationFolder application{folder};
    bool hadHome = false;
    std::string oldHome;
};

}  // namespace

TEST_F(ConnectionSettingsTest, ReadsNamesIgnoringCaseAndFillsDefaults) {
    Settings s = readFile("[connectiontype]\nsqldialect = sqlite\n[CONNECTION]\nport = 3306\nusername = pos\n");
    EXPECT_EQ(utf8(s.sqlDialect), "sqlite");
    EXPECT_EQ(s.rebuildDatabase, 0);
    // With no DatabaseName the default is a file in the home folder, named after the edition and
    // ending in ".db".
    EXPECT_EQ(utf8(s.databaseName), folder.native() + "/" + utf8(App_Software::getInstance().getEditionName()) + ".db");
    EXPECT_EQ(utf8(s.databaseName).substr(utf8(s.databaseName).size() - 3), ".db");
    EXPECT_EQ(utf8(s.provider), "FreeTDS");
    EXPECT_EQ(utf8(s.server), "127.0.0.1");
    EXPECT_EQ(utf8(s.port), "3306");
    EXPECT_EQ(s.windowsAuthentication, 0);
    EXPECT_EQ(utf8(s.userName), "pos");
    EXPECT_EQ(utf8(s.password), "");

    // An empty DatabaseName counts as a missing one and gets the default. The dialect has no
    // default and stays empty.
    s = readFile("[Connection]\nDatabaseName=\nProvider=MariaDB Unicode\nServer=db.local\nWindowsAuthentication=true\n");
    EXPECT_EQ(utf8(s.databaseName), utf8(qelConnectionSettings::getDefaultDatabaseName()));
    EXPECT_EQ(utf8(s.provider), "MariaDB Unicode");
    EXPECT_EQ(utf8(s.server), "db.local");
    EXPECT_EQ(s.windowsAuthentication, 1);
    EXPECT_EQ(utf8(s.sqlDialect), "");
}

TEST_F(ConnectionSettingsTest, MariaDbWithoutADriverUsesTheMariaDbDriver) {
    // The provider default depends on the dialect, compared without regard to case: MariaDB gets
    // its own driver, SQLSERVER gets FreeTDS. A Provider in the file wins over both.
    EXPECT_EQ(utf8(readFile("[CONNECTIONTYPE]\nSqlDialect=mariadb\n[Connection]\nServer=db\n").provider),
              "MariaDB Unicode");
    EXPECT_EQ(utf8(readFile("[CONNECTIONTYPE]\nSqlDialect=MARIADB\n[Connection]\nProvider=Other\n").provider), "Other");
    EXPECT_EQ(utf8(readFile("[CONNECTIONTYPE]\nSqlDialect=SQLSERVER\n").provider), "FreeTDS");
}

TEST_F(ConnectionSettingsTest, RebuildIsAskedOnlyByYOrTrue) {
    struct Case {
        // "yes" and "1" do not count as consent, so an unexpected value leaves the database alone.
        const char* value;
        int rebuild;
    } cases[] = {{"TRUE", 1}, {"y", 1}, {"Y", 1}, {"yes", 0}, {"1", 0}, {"", 0}, {"N", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Settings s = readFile(std::string("[CONNECTIONTYPE]\nRebuildDatabase=") + c.value + "\n");
        EXPECT_EQ(s.rebuildDatabase, c.rebuild);
    }
}

TEST_F(ConnectionSettingsTest, MissingFileLeavesTextsAsPassed) {
    Settings s;
    // For a file that does not exist, a text passed in is kept, while both flags are still set,
    // from 7 to 0.
    s.databaseName = text("given");
    qelConnectionSettings::read(folder.path("none.ini"), s.databaseName, s.provider, s.server, s.port, s.userName,
                                s.password, s.windowsAuthentication, s.sqlDialect, s.rebuildDatabase);
    EXPECT_EQ(utf8(s.databaseName), "given");
    EXPECT_EQ(s.provider.length(), 0);
    EXPECT_EQ(s.windowsAuthentication, 0);
    EXPECT_EQ(s.rebuildDatabase, 0);
    // Saving the flag must not create a settings file where there was none.
    qelConnectionSettings::saveRebuildFlag(folder.path("none.ini"), 0);
    EXPECT_FALSE(folder.isPresent("none.ini"));
}

TEST_F(ConnectionSettingsTest, SavingTheRebuildFlagChangesOnlyThatKey) {
    // The connection string holds "=" and ";" in its value, so this also shows that a line is
    // split at its first "=" and the rest is kept. Order and unknown keys survive, but line ends
    // become CRLF on saving.
    folder.writeRaw("QoRental.ini",
                    "[CONNECTIONTYPE]\nSqlDb=Y\nRebuildDatabase=Y\nSqlDialect=SQLITE\n"
                    "[Connection]\nSQLITEConnectionString=x=1;y=2\nServerPort=1433\n");
    qelConnectionSettings::saveRebuildFlag(settingsPath(), 0);
    EXPECT_EQ(folder.readRaw("QoRental.ini"),
              "[CONNECTIONTYPE]\r\nSqlDb=Y\r\nRebuildDatabase=N\r\nSqlDialect=SQLITE\r\n"
              "[Connection]\r\nSQLITEConnectionString=x=1;y=2\r\nServerPort=1433\r\n");
    EXPECT_EQ(readAgain().rebuildDatabase, 0);
    qelConnectionSettings::saveRebuildFlag(settingsPath(), 1);
    EXPECT_EQ(readAgain().rebuildDatabase, 1);

    // When the section is missing, it is added at the end of the file, and the existing section
    // stays as it was.
    folder.writeRaw("QoRental.ini", "[Connection]\nServer=s\n");
    qelConnectionSettings::saveRebuildFlag(settingsPath(), 0);
    EXPECT_EQ(folder.readRaw("QoRental.ini"), "[Connection]\r\nServer=s\r\n[CONNECTIONTYPE]\r\nRebuildDatabase=N\r\n");
}

TEST_F(ConnectionSettingsTest, TypedPasswordWorksAndIsThenStoredProtected) {
    Settings s = readFile("[Connection]\nUserName=pos\nPassword=s3cr\xC3\xA9t=1\n");
    EXPECT_EQ(utf8(s.password), "s3cr\xC3\xA9t=1");
    // The first read already rewrote the file, so the typed text must be gone from it while the
    // caller still got the plain password.
    std::string stored = folder.readRaw("QoRental.ini");
    EXPECT_EQ(stored.find("s3cr"), std::string::npos);
    qelIniFile file;
    ASSERT_TRUE(file.load(settingsPath()));
    qelString value = file.getValue(text("Connection"), text("Password"));
    EXPECT_TRUE(qelConnectionSettings::isProtected(value));
    EXPECT_EQ(utf8(file.getValue(text("Connection"), text("UserName"))), "pos");
    EXPECT_EQ(utf8(readAgain().password), "s3cr\xC3\xA9t=1");
    // Sealing uses a fresh nonce, so a needless second rewrite would change these bytes. Equality
    // shows that an already sealed password is left as it is.
    EXPECT_EQ(folder.readRaw("QoRental.ini"), stored);
    EXPECT_EQ(log().find("s3cr"), std::string::npos);
}

TEST_F(ConnectionSettingsTest, EmptyOrUndecodablePasswordsAreEmpty) {
    EXPECT_EQ(utf8(readFile("[Connection]\nPassword=\n").password), "");
    // The line ends are still plain LF, which shows the file was not saved: an empty password has
    // nothing to seal.
    EXPECT_EQ(folder.readRaw("QoRental.ini"), "[Connection]\nPassword=\n");
    qelString sample = qelConnectionSettings::protectPassword(text("x"));
    qelString marker = sample.left(sample.length() - 24);  // one cipher block is 24 characters
    for (const char* tail : {"", "not base64!", "QUJD", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        SCOPED_TRACE(tail);
        EXPECT_EQ(utf8(qelConnectionSettings::unprotectPassword(marker + text(tail))), "");
    }
    // Text without the marker is taken as typed and comes back unchanged. This is what lets read()
    // accept a password entered by hand.
    EXPECT_EQ(utf8(qelConnectionSettings::unprotectPassword(text("typed"))), "typed");
    EXPECT_EQ(utf8(qelConnectionSettings::protectPassword(qelString())), "");
}

TEST_F(ConnectionSettingsTest, ProtectedFormRoundTripsThroughTheFile) {
    qelIniFile file;
    ASSERT_TRUE(file.setValue(text("Connection"), text("UserName"), text("pos")));
    // setPassword changes the ini data in memory, and nothing reaches the disk until the save
    // below.
    qelConnectionSettings::setPassword(file, text("p\xC3\xA4ss word"));
    ASSERT_TRUE(file.save(settingsPath(), true));
    qelString stored = file.getValue(text("Connection"), text("Password"));
    EXPECT_TRUE(qelConnectionSettings::isProtected(stored));
    EXPECT_EQ(utf8(readAgain().password), "p\xC3\xA4ss word");
}

namespace {

std::string keyFile() { return utf8(qelSettingsKey::filePath()); }

// Returns the nine permission bits, or -1 when the path cannot be examined, which matches no
// expected mode.
int modeOf(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// The older protected form, as earlier versions wrote it.
std::string olderForm(const std::string& password) {
    // The "qelpw:" prefix is encrypted together with the password, while the marker stays readable
    // in front of the cipher text. encryptText works in place under the current cipher key.
    qelString cipher = text("qelpw:" + password);
    encryptText(cipher);
    return "\xE2\x81\x82pw1:" + utf8(cipher);
}

}  // namespace

TEST_F(ConnectionSettingsTest, PasswordsAreSealedUnderARandomKeyOfThisInstallation) {
    EXPECT_FALSE(folder.isPresent("qelSettings.key"));
    Settings s = readFile("[Connection]\nPassword=typed one\n");
    EXPECT_EQ(utf8(s.password), "typed one");
    // The key is made at first need, private to its owner.
    ASSERT_TRUE(folder.isPresent("qelSettings.key"));
    EXPECT_EQ(modeOf(keyFile()), 0600);
    std::string key = folder.readRaw("qelSettings.key");
    // 64 characters and a line end, the same shape as the replacement key written at the end of
    // this test.
    EXPECT_EQ(key.size(), 65u);
    qelIniFile file;
    ASSERT_TRUE(file.load(settingsPath()));
    qelString stored = file.getValue(text("Connection"), text("Password"));
    EXPECT_TRUE(qelConnectionSettings::isCurrentForm(stored));
    EXPECT_EQ(utf8(readAgain().password), "typed one");
    // A fresh nonce every time; a changed character or another key opens nothing.
    EXPECT_NE(utf8(qelConnectionSettings::protectPassword(text("x"))),
              utf8(qelConnectionSettings::protectPassword(text("x"))));
    qelString changed = stored;
    // The replacement depends on the old character, because writing 'A' over an 'A' would change
    // nothing and the test would prove nothing.
    changed.setCharAt(changed.length() / 2, changed.charAt(changed.length() / 2) == u'A' ? u'B' : u'A');
    EXPECT_EQ(utf8(qelConnectionSettings::unprotectPassword(changed)), "");
    // This key is well formed, so the empty result comes from the wrong key and not from a
    // malformed file. It also shows that a key used earlier in the process does not stay in force
    // once the file changes.
    folder.writeRaw("qelSettings.key", std::string(64, '7') + "\n");
    EXPECT_EQ(utf8(qelConnectionSettings::unprotectPassword(stored)), "");
}

TEST_F(ConnectionSettingsTest, OlderProtectedFormIsReadAndRewrittenSealed) {
    Settings s = readFile("[Connection]\nUserName=pos\nPassword=" + olderForm("old s3cret") + "\n");
    EXPECT_EQ(utf8(s.password), "old s3cret");
    qelIniFile file;
    ASSERT_TRUE(file.load(settingsPath()));
    // Reading is enough to move an older entry to the current form; no separate conversion step is
    // called.
    EXPECT_TRUE(qelConnectionSettings::isCurrentForm(file.getValue(text("Connection"), text("Password"))));
    EXPECT_EQ(utf8(readAgain().password), "old s3cret");
    EXPECT_EQ(log().find("s3cret"), std::string::npos);
}

TEST_F(ConnectionSettingsTest, ApplicationPasswordIsProtectedLikeThePassword) {
    folder.writeRaw("QoRental.ini", "[Connection]\nApplicationLogin=shop\nApplicationPassword=app s3cret\n");
    qelIniFile file;
    ASSERT_TRUE(file.load(settingsPath()));
    // readSecret looks the entry up in the loaded file and gets the path as well, because a typed
    // secret is saved back there in sealed form.
    EXPECT_EQ(utf8(qelConnectionSettings::readSecret(file, text("ApplicationPassword"), settingsPath())),
              "app s3cret");
    EXPECT_EQ(folder.readRaw("QoRental.ini").find("s3cret"), std::string::npos);
    // Loads from disk into a new object, so the check sees what was saved and not what the first
    // object holds in memory.
    qelIniFile again;
    ASSERT_TRUE(again.load(settingsPath()));
    EXPECT_TRUE(qelConnectionSettings::isCurrentForm(again.getValue(text("Connection"), text("ApplicationPassword"))));
    EXPECT_EQ(utf8(qelConnectionSettings::readSecret(again, text("ApplicationPassword"), settingsPath())),
              "app s3cret");
}

TEST_F(ConnectionSettingsTest, BadKeyFilesStopTheStartAndAreNeverReplaced) {
    // Each of the two key files is tried once with malformed content and once unreadable.
    struct Case {
        const char* file;
        const char* content;  // null: a folder stands where the file should be
    } cases[] = {{"qelSettings.key", "not a key\n"},
                 {"qelSettings.key", nullptr},
                 {"qelCipher.key", "0123456789abcdef\n"},
                 {"qelCipher.key", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.content ? " malformed" : " unreadable"));
        if (c.content) {
            folder.writeRaw(c.file, c.content);
        } else {
            ASSERT_EQ(::mkdir(folder.native(c.file).c_str(), 0700), 0);
        }
        // setFolders checks the key files, and getStartProblem then holds a text that names the
        // bad file with its full path.
        getApplication().setFolders(folder.path(), folder.path("images"), settingsPath());
        std::string problem = utf8(getApplication().getStartProblem());
        EXPECT_NE(problem.find(folder.native(c.file)), std::string::npos) << problem;
        EXPECT_NE(log().find(c.file), std::string::npos);
        if (std::string(c.file) == "qelSettings.key") {
            // A typed password is not rewritten under some other key.
            Settings s = readFile("[Connection]\nPassword=typed\n");
            // The password is still usable for this run. Only the rewriting is skipped, as there
            // is no valid key to seal it with.
            EXPECT_EQ(utf8(s.password), "typed");
            EXPECT_EQ(folder.readRaw("QoRental.ini"), "[Connection]\nPassword=typed\n");
            // Only a malformed file has content to compare; in the other case a folder stands at
            // that path.
            if (c.content) {
                EXPECT_EQ(folder.readRaw(c.file), c.content);
            }
        }
        std::filesystem::remove_all(folder.native(c.file));
        // With the bad file gone, the same call must clear the problem, so an earlier failure does
        // not stick. The next case also starts from a clean state.
        getApplication().setFolders(folder.path(), folder.path("images"), settingsPath());
        EXPECT_EQ(utf8(getApplication().getStartProblem()), "");
    }
}

TEST_F(ConnectionSettingsTest, KeyFilesAndTheSettingsFileArePrivate) {
    folder.writeRaw("qelCipher.key", "00112233445566778899aabbccddeeff\n");
    // The mode is loosened on purpose, and setFolders is expected to bring it back to owner access
    // only.
    ASSERT_EQ(::chmod(folder.native("qelCipher.key").c_str(), 0644), 0);
    getApplication().setFolders(folder.path(), folder.path("images"), settingsPath());
    EXPECT_EQ(modeOf(folder.native("qelCipher.key")), 0600);
    // The cipher key outlives this test's folder, so the built-in one is put back.
    resetCipherKey();
    folder.writeRaw("QoRental.ini", "[Connection]\nPassword=typed\n");
    ASSERT_EQ(::chmod(folder.native("QoRental.ini").c_str(), 0644), 0);
    // The typed password makes this read save the file, which must end up private although it was
    // readable by others before. It also creates the settings key used below.
    readAgain();
    EXPECT_EQ(modeOf(folder.native("QoRental.ini")), 0600);
    ASSERT_EQ(::chmod(keyFile().c_str(), 0644), 0);
    // The stored password is sealed by now, so this read needs the key file, and its permissions
    // are tightened on the way.
    EXPECT_EQ(utf8(readAgain().password), "typed");
    EXPECT_EQ(modeOf(keyFile()), 0600);
}
