/*
 * Exercises the file class against real files in scratch folders: path splitting, open files, and
 * the static helpers for whole files, folders, copies and dialogs. Tests that depend on logging
 * use a fixture which redirects the application's log to a second folder and reads it back.
 * Expected results are checked through the raw file content, stat or the log, so that an error
 * shared by the class's own reading and writing would show.
 */
#include "foundation/qelFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "fileTestLog.h"
#include "ui/core/win32/Win32File.h"

using fileTests::FileTestFolder;
using fileTests::text;
using fileTests::utf8;

namespace {

// The application member is built from logFolder, so logFolder has to be declared before it:
// members are constructed in declaration order and destroyed in reverse. The log has its own
// folder, apart from the files under test.
class LoggedFileTest : public ::testing::Test {
protected:
    std::string log() const { return application.log(); }

    FileTestFolder folder;
    FileTestFolder logFolder;
    fileTests::ScratchApplicationFolder application{logFolder};
};

// Sets access and modification time alike, from a local calendar time. The ASSERT inside leaves
// only this helper, so a test that calls it carries on after a failure here.
void setLocalModified(const std::string& path, int year, int month, int day, int hour, int minute, int second,
                      long nanoseconds) {
    struct tm local = {};
    // struct tm counts years from 1900 and months from 0, so March 2024 becomes year 124, month 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = std::mktime(&local);
    times[0].tv_nsec = times[1].tv_nsec = nanoseconds;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Compares names exactly, case included, and returns nullptr when none matches. The pointer leads
// into the vector, so it must not be used after the vector is filled again.
const qelFileEntry* findEntry(const std::vector<qelFileEntry>& entries, const std::string& name) {
    for (const qelFileEntry& entry : entries) {
        if (utf8(entry.name) == name) return &entry;
    }
    return nullptr;
}

}  // namespace

TEST(qelFilePaths, NamePartsOfPaths) {
    // Both kinds of slash separate parts, and the directory keeps its trailing separator. Only a
    // dot after the last separator starts an extension: "/home/john.doe/readme" has none, and
    // "archive.tar.gz" has "gz".
    struct Case {
        const char* path;
        const char* fileName;
        const char* extension;
        const char* directory;
    } cases[] = {
        {"C:\\a\\b.txt", "b.txt", "txt", "C:\\a\\"},
        {"C:\\a\\", "", "", "C:\\a\\"},
        {"b.txt", "b.txt", "txt", ""},
        {"archive.tar.gz", "archive.tar.gz", "gz", ""},
        {"name.", "name.", "", ""},
        {"C:/x/y.txt", "y.txt", "txt", "C:/x/"},
        {"/home/john.doe/readme", "readme", "", "/home/john.doe/"},
        {"C:\\v1.2\\readme", "readme", "", "C:\\v1.2\\"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(utf8(qelFile::getFileName(text(c.path))), c.fileName);
        EXPECT_EQ(utf8(qelFile::getExtension(text(c.path))), c.extension);
        EXPECT_EQ(utf8(qelFile::getDirectory(text(c.path))), c.directory);
    }
}

TEST_F(LoggedFileTest, ReadsWritesSeeksAndReportsShortReads) {
    qelFile file;
    // A file that is not open has size -1, which sets it apart from an empty one.
    EXPECT_EQ(file.getSize(), -1);
    ASSERT_TRUE(file.create(folder.path("data.bin"), true));
    std::vector<unsigned char> sixty(60, 0xAB);
    EXPECT_TRUE(file.write(sixty.data(), 60));
    EXPECT_EQ(file.getSize(), 60);
    // The three bytes replace those at positions 10 to 12 and leave the size at 60.
    ASSERT_TRUE(file.seek(10));
    EXPECT_TRUE(file.write("xyz", 3));
    ASSERT_TRUE(file.rewind());
    unsigned char buffer[100];
    // The filler differs from 0, so the zeros expected from position 60 on can only come from the
    // read itself.
    std::memset(buffer, 0x55, sizeof buffer);
    // A short read returns false but still delivers the 60 bytes there are and clears the other
    // 40.
    EXPECT_FALSE(file.read(buffer, 100));
    EXPECT_EQ(buffer[0], 0xAB);
    EXPECT_EQ(std::memcmp(buffer + 10, "xyz", 3), 0);
    EXPECT_EQ(buffer[59], 0xAB);
    for (int i = 60; i < 100; ++i) ASSERT_EQ(buffer[i], 0) << i;
    EXPECT_FALSE(file.seek(-1));
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.close());
    EXPECT_EQ(file.getSize(), -1);
    EXPECT_FALSE(file.read(buffer, 1));
    // None of the refused calls above, neither the short read nor the second close, writes to the
    // log.
    EXPECT_EQ(log(), "");
}

TEST_F(LoggedFileTest, CreateFailsOnExistingWhenAskedAndEmptiesOtherwise) {
    qelString path = folder.path("keep.txt");
    folder.writeRaw("keep.txt", "content");
    qelFile file;
    // The second argument asks for failure when the file exists. With false the same call succeeds
    // and cuts the file to length 0.
    EXPECT_FALSE(file.create(path, true));
    EXPECT_NE(log().find(utf8(path) + ": File exists"), std::string::npos);
    ASSERT_TRUE(file.create(path, false));
    EXPECT_EQ(file.getSize(), 0);
}

TEST_F(LoggedFileTest, FailedOpenIsLoggedExceptForEmulateSettings) {
    qelFile file;
    qelString missing = folder.path("missing.dat");
    EXPECT_FALSE(file.open(missing, false));
    // Kept for the comparison below, where two more failed opens must add nothing to the log.
    std::string lines = log();
    EXPECT_NE(lines.find(": " + utf8(missing) + ": No such file or directory\n"), std::string::npos) << lines;

    // The exception goes by file name, whatever its case and folder: one path here is upper case
    // inside CASH, the other lower case without a subfolder.
    EXPECT_FALSE(file.open(folder.path("CASH\\EMULATE.INI"), false));
    EXPECT_FALSE(file.openExclusive(folder.path("emulate.ini"), false));
    EXPECT_EQ(log(), lines);

    // With true as the second argument, a missing file is created instead of being reported.
    EXPECT_TRUE(file.open(missing, true));
    EXPECT_TRUE(folder.isPresent("missing.dat"));
}

TEST_F(LoggedFileTest, ExclusiveOpenKeepsOtherOpenersOut) {
    qelString path = folder.path("printers.dat");
    qelFile owner, other;
    ASSERT_TRUE(owner.openExclusive(path, true));
    EXPECT_FALSE(other.open(path, false));
    EXPECT_FALSE(other.openExclusive(path, false));
    // While the exclusive opener holds the file, exists answers false although the file is on
    // disk. Callers cannot take false to mean that the name is free.
    EXPECT_FALSE(qelFile::exists(path));
    EXPECT_NE(log().find("in use"), std::string::npos);
    owner.close();
    EXPECT_TRUE(qelFile::exists(path));
    ASSERT_TRUE(other.open(path, false));
    // Shared openers share; an exclusive one waits for them to close.
    qelFile second;
    EXPECT_TRUE(second.open(path, false));
    // owner was closed above, so this is a new attempt. It fails because other and second still
    // have the file open.
    EXPECT_FALSE(owner.openExclusive(path, false));
}

TEST_F(LoggedFileTest, BackslashPathsReachTheSameFiles) {
    ASSERT_EQ(qelFile::createDirectory(folder.path("sub")), 1);
    // The native folder path is joined with backslashes, so one path mixes both separators.
    qelString windowsStyle = folder.path() + text("\\sub\\note.txt");
    ASSERT_TRUE(qelFile::writeBytes(windowsStyle, "hello", 5));
    EXPECT_EQ(folder.readRaw("sub/note.txt"), "hello");
    EXPECT_TRUE(qelFile::exists(windowsStyle));
    char buffer[6];
    EXPECT_TRUE(qelFile::readBytes(windowsStyle, buffer, 5));
    EXPECT_EQ(std::string(buffer, 5), "hello");
    // The file holds 5 bytes. Asking for 6 is a short read and therefore false; the buffer has
    // room for all 6.
    EXPECT_FALSE(qelFile::readBytes(windowsStyle, buffer, 6));
    qelFile::remove(windowsStyle);
    EXPECT_FALSE(folder.isPresent("sub/note.txt"));
}

TEST(qelFileStatic, ExistsAnswersOnlyForReadableFiles) {
    FileTestFolder folder;
    folder.writeRaw("a.txt", "");
    EXPECT_TRUE(qelFile::exists(folder.path("a.txt")));
    EXPECT_FALSE(qelFile::exists(folder.path()));
    EXPECT_FALSE(qelFile::exists(folder.path("b.txt")));
    EXPECT_FALSE(qelFile::exists(qelString()));
    // An ordinary blocking open of a FIFO for reading waits for a writer. There is none here, so
    // exists must also answer without waiting.
    ASSERT_EQ(::mkfifo(folder.native("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(qelFile::exists(folder.path("pipe")));
}

TEST(qelFileStatic, TextFilesUseCrLfOnDiskAndUtf8) {
    FileTestFolder folder;
    qelString path = folder.path("t.txt");
    // Text in memory ends its lines with LF alone; the CR is added on writing and dropped on
    // reading. The two non-ASCII characters take 2 and 3 bytes in the file.
    qelString written = text("Zeile 1 \xC3\xA4\xE2\x82\xAC\nline 2\n");
    EXPECT_EQ(qelFile::writeTextFile(path, written), 1);
    EXPECT_EQ(folder.readRaw("t.txt"), "Zeile 1 \xC3\xA4\xE2\x82\xAC\r\nline 2\r\n");
    qelString read;
    EXPECT_EQ(qelFile::readTextFile(path, read, 1000), written.length());
    EXPECT_EQ(utf8(read), utf8(written));
    // The limit counts characters, not bytes: 8 for "Zeile 1 " plus 2 more make 10, although they
    // fill 13 bytes on disk.
    EXPECT_EQ(qelFile::readTextFile(path, read, 10), 10);
    EXPECT_EQ(utf8(read), "Zeile 1 \xC3\xA4\xE2\x82\xAC");
    // CR LF counts as one character.
    EXPECT_EQ(qelFile::readTextFile(path, read, 11), 11);
    EXPECT_EQ(read.charAt(10), u'\n');

    ::chmod(folder.native("t.txt").c_str(), 0444);
    // The file is now read-only, so reading must not ask for write access.
    EXPECT_EQ(qelFile::readTextFile(path, read, 1000), written.length());
    // read still holds the text from the call above, so the length check shows that a failed read
    // empties it.
    EXPECT_EQ(qelFile::readTextFile(folder.path("none.txt"), read, 1000), 0);
    EXPECT_EQ(read.length(), 0);
    EXPECT_EQ(qelFile::writeTextFile(folder.path("no/such/folder.txt"), written), 0);
}

TEST(qelFileStatic, FilesTheProgramWritesArePrivate) {
    FileTestFolder folder;
    // Returns the permission bits, or -1 when stat fails, so a missing file cannot pass for a
    // private one.
    auto mode = [&](const char* name) {
        struct stat info {};
        return ::stat(folder.native(name).c_str(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    ASSERT_EQ(qelFile::writeTextFile(folder.path("AppTheme.ini"), text("[Theme]\n")), 1);
    ASSERT_TRUE(qelFile::writeBytes(folder.path("defaultuser.dat"), "A\0", 2));
    EXPECT_EQ(mode("AppTheme.ini"), 0600);
    EXPECT_EQ(mode("defaultuser.dat"), 0600);
    // One left readable by others from before is made private when it is written again.
    ::chmod(folder.native("AppTheme.ini").c_str(), 0644);
    ::chmod(folder.native("defaultuser.dat").c_str(), 0644);
    ASSERT_EQ(qelFile::writeTextFile(folder.path("AppTheme.ini"), text("silver")), 1);
    ASSERT_TRUE(qelFile::writeBytes(folder.path("defaultuser.dat"), "B\0", 2));
    EXPECT_EQ(mode("AppTheme.ini"), 0600);
    EXPECT_EQ(mode("defaultuser.dat"), 0600);
}

TEST(qelFileStatic, CreateDirectoryMakesEveryFolderButATrailingFileName) {
    FileTestFolder folder;
    // The last part, "2024", has no dot and becomes a folder. In the next call "out.txt" is taken
    // for a file name and left out, while the dot in "john.doe" does not stop that folder from
    // being made.
    EXPECT_EQ(qelFile::createDirectory(folder.path("data\\reports\\2024")), 1);
    EXPECT_TRUE(folder.isFolder("data/reports/2024"));
    EXPECT_EQ(qelFile::createDirectory(folder.path("john.doe/out.txt")), 1);
    EXPECT_TRUE(folder.isFolder("john.doe"));
    EXPECT_FALSE(folder.isPresent("john.doe/out.txt"));
    // Folders that already exist count as success.
    EXPECT_EQ(qelFile::createDirectory(folder.path("data/reports/")), 1);
    folder.writeRaw("plain", "x");
    // A plain file stands where the parent folder would have to be, so nothing can be made below
    // it.
    EXPECT_EQ(qelFile::createDirectory(folder.path("plain/below")), 0);
}

TEST(qelFileStatic, ListsEntriesWithTimesAndSizes) {
    FileTestFolder folder;
    folder.writeRaw("data.v2/a.xls", std::string(1234, 'x'));
    folder.writeRaw("data.v2/B.XLS", "");
    folder.writeRaw("data.v2/c.txt", "");
    folder.writeRaw("data.v2/.hidden.xls", "");
    ASSERT_EQ(qelFile::createDirectory(folder.path("data.v2/sub")), 1);
    // 7000000 nanoseconds are 7 milliseconds, which appear as "007" at the end of both the text
    // and the key.
    setLocalModified(folder.native("data.v2/a.xls"), 2024, 3, 3, 14, 5, 9, 7000000);

    // The three blank entries must be replaced by the listing. If it appended to them, the size
    // would be 6.
    std::vector<qelFileEntry> entries(3);
    // The extension filter ignores case and keeps dot files, so B.XLS and .hidden.xls both match.
    // c.txt and the folder sub do not.
    qelFile::listDirectory(entries, folder.path("data.v2"), text("xls"));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(utf8(entries[0].name), ".hidden.xls");
    const qelFileEntry* a = findEntry(entries, "a.xls");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->isFolder, 0);
    EXPECT_EQ(a->size, 1234u);
    EXPECT_EQ(utf8(a->fullPath), folder.native("data.v2/a.xls"));
    EXPECT_EQ(utf8(a->modifiedText), "03/03/2024  14:05:09:007");
    // The key is the local time as digits from year down to milliseconds, so comparing two keys as
    // numbers compares their times.
    EXPECT_EQ(a->modifiedKey, 20240303140509007LL);
    EXPECT_NE(findEntry(entries, "B.XLS"), nullptr);

    // An empty extension lists everything: four files and sub make 5, which leaves no room for "."
    // and "..". From this call on, the pointer a is stale.
    qelFile::listDirectory(entries, folder.path("data.v2/"), qelString());
    ASSERT_EQ(entries.size(), 5u);
    const qelFileEntry* sub = findEntry(entries, "sub");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->isFolder, 1);
    EXPECT_EQ(sub->size, 0u);
    EXPECT_EQ(findEntry(entries, "."), nullptr);

    // A folder that cannot be listed leaves an empty vector, not the previous listing.
    qelFile::listDirectory(entries, folder.path("missing"), qelString());
    EXPECT_TRUE(entries.empty());
}

TEST(qelFileStatic, CopyKeepsContentAndTimeAndRefusesItself) {
    FileTestFolder folder;
    folder.writeRaw("src.txt", "source");
    folder.writeRaw("dst.txt", "old");
    setLocalModified(folder.native("src.txt"), 2023, 1, 2, 3, 4, 5, 0);
    // With true as the last argument an existing target is refused and keeps its content; with
    // false it is replaced.
    EXPECT_FALSE(qelFile::copy(folder.path("src.txt"), folder.path("dst.txt"), true));
    EXPECT_EQ(folder.readRaw("dst.txt"), "old");
    EXPECT_TRUE(qelFile::copy(folder.path("src.txt"), folder.path("dst.txt"), false));
    EXPECT_EQ(folder.readRaw("dst.txt"), "source");
    struct stat a, b;
    ASSERT_EQ(::stat(folder.native("src.txt").c_str(), &a), 0);
    ASSERT_EQ(::stat(folder.native("dst.txt").c_str(), &b), 0);
    EXPECT_EQ(a.st_mtim.tv_sec, b.st_mtim.tv_sec);

    // The same file under another spelling, so comparing the path texts would not be enough.
    // Emptying the target before copying would destroy the source.
    EXPECT_FALSE(qelFile::copy(folder.path("src.txt"), folder.path("./src.txt"), false));
    EXPECT_EQ(folder.readRaw("src.txt"), "source");
    EXPECT_FALSE(qelFile::copy(folder.path("none"), folder.path("x"), false));
}

TEST(qelFileStatic, TemporaryFolderIsPrivate) {
    qelString temp = qelFile::getTempFolder();
    std::string native = utf8(temp);
    ASSERT_FALSE(native.empty());
    EXPECT_EQ(native.back(), '/');
    struct stat info;
    ASSERT_EQ(::stat(native.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    // A second call returns the same folder instead of making another.
    EXPECT_EQ(utf8(qelFile::getTempFolder()), native);
}

TEST(qelFileStatic, SystemDriveIsTheHomeFolder) {
    const char* saved = std::getenv("HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    std::string old = saved != nullptr ? saved : "";
    ::setenv("HOME", "/srv/pos", 1);
    // The answer ends in a slash although HOME does not.
    EXPECT_EQ(utf8(qelFile::getSystemDrive()), "/srv/pos/");
    ::setenv("HOME", old.c_str(), 1);
}

TEST(qelFileStatic, DriveRootsOfPaths) {
    EXPECT_EQ(utf8(Win32File::getDriveRoot(text("D:\\Program Files\\"))), "D:\\");
    EXPECT_EQ(utf8(Win32File::getDriveRoot(text("/home/pos/"))), "/");
    // The colon is not right behind a leading drive letter, so it names no drive. A relative path
    // has no root.
    EXPECT_EQ(utf8(Win32File::getDriveRoot(text("relative/a:b"))), "");
}

TEST(qelFileStatic, DrivesStartWithTheRoot) {
    // Starts with two blank entries, whose empty names would fail the check for "/" if they were
    // left in front.
    std::vector<qelFileEntry> drives(2);
    qelFile::getLogicalDrives(drives);
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(utf8(drives[0].name), "/");
    EXPECT_EQ(utf8(drives[0].fullPath), "/");
    for (const qelFileEntry& drive : drives) {
        EXPECT_EQ(drive.isFolder, 1);
        EXPECT_EQ(drive.modifiedKey, 0);
        EXPECT_EQ(drive.modifiedText.length(), 0);
    }
}

TEST(qelFileStatic, OpenDialogGoesThroughTheInstalledDialog) {
    std::vector<qelString> paths;
    // The dialog is held statically and outlives a test, so it is cleared first to show that a
    // call without one returns 0.
    qelFile::setOpenDialog(nullptr);
    EXPECT_EQ(qelFile::showOpenDialog(nullptr, paths, true, qelString(), qelString(), qelString(), qelString()),
              0);
    std::string seenTitle;
    bool seenMustExist = false;
    // The lambda captures locals of this test by reference. It has to be uninstalled before the
    // test returns, which the last line does.
    qelFile::setOpenDialog([&](qelComponent*, std::vector<qelString>& out, bool mustExist, const qelString& title,
                               const qelString& initialName, const qelString&, const qelString&) {
        seenTitle = utf8(title);
        seenMustExist = mustExist;
        out.push_back(text("/chosen/") + initialName);
        return 1;
    });
    EXPECT_EQ(qelFile::showOpenDialog(nullptr, paths, true, qelString(), text("logo.gif"), text("gif"), qelString()),
              1);
    // The caller passed an empty title. The default text is filled in before the dialog is called,
    // so the dialog itself sees no empty title.
    EXPECT_EQ(seenTitle, "Please select or enter a file name");
    EXPECT_TRUE(seenMustExist);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(utf8(paths[0]), "/chosen/logo.gif");
    qelFile::showOpenDialog(nullptr, paths, false, text("Pick"), qelString(), qelString(), qelString());
    EXPECT_EQ(seenTitle, "Pick");
    qelFile::setOpenDialog(nullptr);
}
