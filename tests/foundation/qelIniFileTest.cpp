/*
 * Checks how settings files are read, changed in memory and written back. Most tests load raw text
 * through the fixture, query or set values, then compare the rewritten file byte for byte. A
 * rewrite goes to the path of the last successful load, so a load comes before it wherever it is
 * expected to succeed. Lines that are not key-value pairs have to survive that round trip in their
 * place.
 */
#include "foundation/qelIniFile.h"

#include <gtest/gtest.h>

#include <string>

#include "fileTestFolder.h"

using fileTests::FileTestFolder;
using fileTests::text;
using fileTests::utf8;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Loads the given file content into ini.
    void loadContent(const std::string& content) {
        folder.writeRaw("s.ini", content);
        // A failed ASSERT here leaves only this helper; the calling test goes on with whatever ini
        // held before.
        ASSERT_TRUE(ini.load(folder.path("s.ini")));
    }
    std::string value(const char* section, const char* key) const {
        return utf8(ini.getValue(text(section), text(key)));
    }
    // Returns the raw bytes from disk, so line ends and spacing are checked as well. It uses
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string rewritten() {
        EXPECT_TRUE(ini.rewrite());
        return folder.readRaw("s.ini");
    }

    FileTestFolder folder;
    qelIniFile ini;
};

}  // namespace

TEST_F(IniFileTest, ReadsTrimmedNamesAndValuesIgnoringCase) {
    // Mixes both kinds of line end and leaves the last line without one; the rewrite ends each
    // line with CR LF.
    loadContent(
        "stray=before\r\n"
        "[  Connection  ]\r\n"
        "  Server  =  db host  \r\n"
        "Flag\n"
        "Conn = a=b;c=d\n"
        "\n"
        "= orphan\n"
        ";note\n"
        "Tabbed=\tx\t\n"
        "[Open\n"
        "k=v");
    EXPECT_EQ(value("connection", "SERVER"), "db host");
    // The names asked for are trimmed too, not only those in the file.
    EXPECT_EQ(value(" Connection ", " server "), "db host");
    EXPECT_EQ(value("Connection", "Flag"), "");
    // Only the first '=' separates key and value; later ones belong to the value.
    EXPECT_EQ(value("Connection", "Conn"), "a=b;c=d");
    // Trimming removes spaces but keeps tabs.
    EXPECT_EQ(value("Connection", "Tabbed"), "\tx\t");
    // A section line without its closing bracket still opens the section, and the bracket is added
    // on rewriting.
    EXPECT_EQ(value("Open", "k"), "v");
    EXPECT_EQ(value("Connection", "stray"), "");
    EXPECT_EQ(value("Missing", "Server"), "");
    EXPECT_EQ(value("Connection", ";note"), "");
    // Lines that are no pair stay as they were.
    EXPECT_EQ(rewritten(),
              "stray=before\r\n"
              "[Connection]\r\n"
              "Server=db host\r\n"
              "Flag\r\n"
              "Conn=a=b;c=d\r\n"
              "\r\n"
              "= orphan\r\n"
              ";note\r\n"
              "Tabbed=\tx\t\r\n"
              "[Open]\r\n"
              "k=v\r\n");
}

TEST_F(IniFileTest, KeepsLongLinesWholeAndSkipsAByteOrderMark) {
    std::string longValue(2000, 'x');
    // Unless the mark is skipped, the first line would not begin with '[' and its section would be
    // lost.
    loadContent("\xEF\xBB\xBF[Connection]\nConnectionString=" + longValue + "\nNext=1\n");
    EXPECT_EQ(value("Connection", "ConnectionString"), longValue);
    EXPECT_EQ(value("Connection", "Next"), "1");
    // Two marks: both are skipped, so the rewritten file reads back the same.
    loadContent("\xEF\xBB\xBF\xEF\xBB\xBF[Connection]\nServer=db\n");
    EXPECT_EQ(value("Connection", "Server"), "db");
    EXPECT_EQ(rewritten(), "[Connection]\r\nServer=db\r\n");
}

TEST_F(IniFileTest, DuplicateSectionsAnswerTheFirstMatch) {
    // A lookup passes over a section of the right name that lacks the key: x comes from the first
    // section, y from the third.
    loadContent("[A]\nx=1\n[B]\n[a]\nx=2\ny=3\n");
    EXPECT_EQ(value("A", "x"), "1");
    EXPECT_EQ(value("A", "y"), "3");
    // An existing key is changed where it stands, here in the second [a]. A new key goes into the
    // first section of that name, and an unknown section is added at the end.
    ASSERT_TRUE(ini.setValue(text("a"), text("Y"), text("30")));
    ASSERT_TRUE(ini.setValue(text("A"), text("z"), text("new")));
    ASSERT_TRUE(ini.setValue(text("Extra"), text("k"), text("v")));
    EXPECT_EQ(rewritten(), "[A]\r\nx=1\r\nz=new\r\n[B]\r\n[a]\r\nx=2\r\ny=30\r\n[Extra]\r\nk=v\r\n");
}

TEST_F(IniFileTest, NonAsciiValuesSurviveSaveAndLoad) {
    qelString price = text("Caf\xC3\xA9 \xE2\x82\xAC 3 \xF0\x9F\x98\x80");
    ASSERT_TRUE(ini.setValue(text("Theme"), text("Name"), price));
    ASSERT_TRUE(ini.save(folder.path("s.ini"), false));
    qelIniFile other;
    ASSERT_TRUE(other.load(folder.path("s.ini")));
    EXPECT_EQ(utf8(other.getValue(text("theme"), text("name"))), utf8(price));
}

TEST_F(IniFileTest, SaveRefusesToOverwriteAndNeedsContent) {
    // Nothing has been loaded or set, so even a save that may overwrite is refused, and rewrite
    // fails as well.
    EXPECT_FALSE(ini.save(folder.path("s.ini"), true));
    EXPECT_FALSE(ini.rewrite());
    folder.writeRaw("s.ini", "[Keep]\nk=v\n");
    ASSERT_TRUE(ini.setValue(text("S"), text("k"), text("v")));
    EXPECT_FALSE(ini.save(folder.path("s.ini"), false));
    EXPECT_EQ(folder.readRaw("s.ini"), "[Keep]\nk=v\n");
    EXPECT_FALSE(ini.save(qelString(), true));
    EXPECT_FALSE(ini.save(folder.path("no/such/folder/s.ini"), true));
    EXPECT_TRUE(ini.save(folder.path("s.ini"), true));
    EXPECT_EQ(folder.readRaw("s.ini"), "[S]\r\nk=v\r\n");
}

TEST_F(IniFileTest, FailedLoadLeavesTheContentAndPath) {
    loadContent("[A]\nx=1\n");
    EXPECT_FALSE(ini.load(folder.path("missing.ini")));
    EXPECT_FALSE(ini.load(folder.path()));
    // The section line adds 4 bytes to maxFileBytes, so the file is just over the limit.
    folder.writeRaw("huge.ini", "[A]\n" + std::string(qelIniFile::maxFileBytes, 'x'));
    EXPECT_FALSE(ini.load(folder.path("huge.ini")));
    EXPECT_EQ(value("A", "x"), "1");
    ASSERT_TRUE(ini.setValue(text("A"), text("x"), text("2")));
    // The write still goes to s.ini with its content, although three loads of other paths were
    // tried in between.
    EXPECT_EQ(rewritten(), "[A]\r\nx=2\r\n");
}

TEST_F(IniFileTest, NamesAndValuesCannotInjectOtherLines) {
    loadContent("[CONNECTIONTYPE]\nRebuildDatabase=N\n[Connection]\nUserName=pos\n");
    // Each case would read back as something else than was set. A line break starts a new line, a
    // lone CR included; '=' in a key moves the split; a key beginning with ';' or '#', even after
    // a space, becomes a comment; ']' ends a section name early.
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } refused[] = {
        {"Connection", "UserName", "x\r\nRebuildDatabase=Y"},
        {"Connection", "UserName", "x\n[CONNECTIONTYPE]"},
        {"Connection", "UserName", "x\rRebuildDatabase=Y"},
        {"Connection", "RebuildDatabase=Y\r\nUser", "x"},
        {"Connection", "A=B", "x"},
        {"Connection", ";Password", "x"},
        {"Connection", " #Password", "x"},
        {"Connection", "", "x"},
        {"Connection]\r\n[CONNECTIONTYPE", "k", "x"},
        {"Conn]ection", "k", "x"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key + " / " + c.value);
        EXPECT_FALSE(ini.setValue(text(c.section), text(c.key), text(c.value)));
    }
    ASSERT_TRUE(ini.setValue(text("Connection"), text("Password"), text("a=b=[c]")));
    // A key that begins with '[' is allowed. It is written with a space in front, so that loading
    // does not take the line for a section, and the space is trimmed off again on reading.
    ASSERT_TRUE(ini.setValue(text("Connection"), text("[CONNECTIONTYPE]"), text("Y")));
    ASSERT_TRUE(ini.rewrite());
    // A fresh object shows what the file says, independent of what ini holds in memory.
    qelIniFile reloaded;
    ASSERT_TRUE(reloaded.load(folder.path("s.ini")));
    EXPECT_EQ(utf8(reloaded.getValue(text("CONNECTIONTYPE"), text("RebuildDatabase"))), "N");
    EXPECT_EQ(utf8(reloaded.getValue(text("Connection"), text("UserName"))), "pos");
    EXPECT_EQ(utf8(reloaded.getValue(text("Connection"), text("Password"))), "a=b=[c]");
    EXPECT_EQ(utf8(reloaded.getValue(text("Connection"), text("[CONNECTIONTYPE]"))), "Y");
    EXPECT_EQ(folder.readRaw("s.ini"),
              "[CONNECTIONTYPE]\r\nRebuildDatabase=N\r\n[Connection]\r\nUserName=pos\r\nPassword=a=b=[c]\r\n"
              " [CONNECTIONTYPE]=Y\r\n");
}

TEST_F(IniFileTest, RewriteKeepsCommentsAndLeadingLinesInTheirPlace) {
    loadContent(
        "; written by the installer\n"
        "# version 2\n"
        "\n"
        "[Connection]\n"
        "; the server of the back office\n"
        "Server=old\n"
        "  # Password=not a key\n"
        "[Settings]\n"
        ";OnScreenKeyboard=Y\n");
    EXPECT_EQ(value("Settings", "OnScreenKeyboard"), "");
    EXPECT_EQ(value("Connection", "# Password"), "");
    ASSERT_TRUE(ini.setValue(text("Connection"), text("Server"), text("new")));
    // The commented-out line does not count as the key, so it stays and a new line is added after
    // it at the end of the section.
    ASSERT_TRUE(ini.setValue(text("Settings"), text("OnScreenKeyboard"), text("N")));
    EXPECT_EQ(rewritten(),
              "; written by the installer\r\n"
              "# version 2\r\n"
              "\r\n"
              "[Connection]\r\n"
              "; the server of the back office\r\n"
              "Server=new\r\n"
              "  # Password=not a key\r\n"
              "[Settings]\r\n"
              ";OnScreenKeyboard=Y\r\n"
              "OnScreenKeyboard=N\r\n");
}

TEST_F(IniFileTest, RewriteMakesTheFilePrivateAndFollowsLinks) {
    // A settings file may hold secrets: a wider mode it had before is narrowed.
    loadContent("[A]\nx=1\n");
    ASSERT_EQ(::chmod(folder.native("s.ini").c_str(), 0644), 0);
    ASSERT_EQ(::symlink(folder.native("s.ini").c_str(), folder.native("link.ini").c_str()), 0);
    // Loading through the link makes the link's path the one to rewrite. The new content must
    // reach s.ini while the link stays a link.
    qelIniFile viaLink;
    ASSERT_TRUE(viaLink.load(folder.path("link.ini")));
    ASSERT_TRUE(viaLink.setValue(text("A"), text("x"), text("9")));
    ASSERT_TRUE(viaLink.rewrite());
    EXPECT_EQ(folder.readRaw("s.ini"), "[A]\r\nx=9\r\n");
    struct stat info;
    // lstat looks at the link itself, whereas stat below follows it to the file.
    ASSERT_EQ(::lstat(folder.native("link.ini").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::stat(folder.native("s.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}
