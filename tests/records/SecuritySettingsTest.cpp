// The login settings read from the settings file.

#include <fstream>
#include <sstream>

#include "foundation/qelApplication.h"
#include "foundation/qelIniFile.h"
#include "records/qelPasswordHash.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

// Writes small settings files, loads them through qelIniFile into qelSecuritySettings and checks
// what the settings then hold. The settings are shared by the whole process, so each test resets
// them before it starts and again at its end. Loading can also write: passwords found in plain
// text are replaced in the file, which is why load is given the path as well as the parsed file.
TEST(SecuritySettings, ReadFromTheSettingsFileWithTheShippedValuesAsDefaults) {
    qelSecuritySettings::reset();
    EXPECT_EQ(ascii(qelSecuritySettings::defaultAdministratorPassword()), "TORVE");
    EXPECT_EQ(ascii(qelSecuritySettings::defaultEmployeePassword()), "quimbrel");
    dbtest::TempFolder folder;
    std::string path = folder.file("settings.ini");
    getApplication().setFolders(q(folder.path), q(folder.file("images")), q(path));
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // it is loaded.
    std::ofstream(path) << "[Security]\r\nDefaultAdministratorPassword=Changed1\r\nPasswordHashOpsLimit=1\r\n"
                           "PasswordHashMemLimit=65536\r\nDefaultEmployeePassword=Staff9\r\n";
    qelIniFile ini;
    ASSERT_TRUE(ini.load(q(path)));
    qelSecuritySettings::load(ini, q(path));
    EXPECT_EQ(ascii(qelSecuritySettings::defaultAdministratorPassword()), "Changed1");
    EXPECT_EQ(ascii(qelSecuritySettings::defaultEmployeePassword()), "Staff9");
    // Both passwords typed in plain text are sealed into the file, and read back.
    std::stringstream written;
    written << std::ifstream(path).rdbuf();
    EXPECT_EQ(written.str().find("Changed1"), std::string::npos) << written.str();
    EXPECT_EQ(written.str().find("Staff9"), std::string::npos) << written.str();
    // Back to the defaults first, so that the changed passwords can only come from the sealed
    // file.
    qelSecuritySettings::reset();
    qelIniFile sealed;
    ASSERT_TRUE(sealed.load(q(path)));
    qelSecuritySettings::load(sealed, q(path));
    EXPECT_EQ(ascii(qelSecuritySettings::defaultAdministratorPassword()), "Changed1");
    EXPECT_EQ(ascii(qelSecuritySettings::defaultEmployeePassword()), "Staff9");
    EXPECT_EQ(qelSecuritySettings::hashOpsLimit(), 1u);
    EXPECT_EQ(qelSecuritySettings::hashMemLimit(), 65536u);
    // A cost the hash cannot take is refused and the last one kept.
    EXPECT_FALSE(qelSecuritySettings::setHashCost(0, 65536));
    // The refused call also leaves the cost of 1 from the file in place.
    EXPECT_EQ(qelSecuritySettings::hashOpsLimit(), 1u);
    qelString hash;
    ASSERT_TRUE(qelPasswordHash::make(u"Straße Pw", hash));
    // Letter case does not count in a password: every letter but the ß has its case swapped here,
    // and it still matches.
    EXPECT_TRUE(qelPasswordHash::verify(hash, u"STRAßE pW"));
    EXPECT_FALSE(qelPasswordHash::verify(hash, u"other"));
    // A stored text that is not a hash matches no password.
    EXPECT_FALSE(qelPasswordHash::verify(u"not a hash", u"Straße Pw"));
    qelSecuritySettings::reset();
    getApplication().setFolders(qelString(), qelString(), qelString());
}

// A cost written with anything after its digits is no cost: the hash keeps
// the one it has, and the log says which key was refused.
TEST(SecuritySettings, ACostThatIsNotAWholeNumberIsRefused) {
    qelSecuritySettings::reset();
    // Taken after the reset, so the test does not depend on what the default costs are.
    const unsigned long long ops = qelSecuritySettings::hashOpsLimit();
    const std::size_t mem = qelSecuritySettings::hashMemLimit();
    dbtest::TempFolder folder;
    std::string path = folder.file("settings.ini");
    getApplication().setFolders(q(folder.path), q(folder.file("images")), q(path));
    // The two costs stand or fall together: in the first two cases one line is a good number, yet
    // both values must stay as they were. The third case has no memory line at all.
    for (const char* lines : {"PasswordHashOpsLimit=3x\r\nPasswordHashMemLimit=65536\r\n",
                              "PasswordHashOpsLimit=3\r\nPasswordHashMemLimit=64k\r\n",
                              "PasswordHashOpsLimit=3.5\r\n"}) {
        std::ofstream(path) << "[Security]\r\n" << lines;
        qelIniFile ini;
        ASSERT_TRUE(ini.load(q(path)));
        qelSecuritySettings::load(ini, q(path));
        EXPECT_EQ(qelSecuritySettings::hashOpsLimit(), ops) << lines;
        EXPECT_EQ(qelSecuritySettings::hashMemLimit(), mem) << lines;
    }
    std::stringstream log;
    log << std::ifstream(getApplication().getLogFilePath().toUtf8()).rdbuf();
    // The log names the section, the key and the text as it was typed.
    EXPECT_NE(log.str().find("[Security] PasswordHashOpsLimit: \"3x\" is not a whole number"), std::string::npos)
        << log.str();
    EXPECT_NE(log.str().find("[Security] PasswordHashMemLimit: \"64k\" is not a whole number"), std::string::npos);
    qelSecuritySettings::reset();
    getApplication().setFolders(qelString(), qelString(), qelString());
}
