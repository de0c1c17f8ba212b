/*
 * Does file work through Linux system calls: locked opens, whole-file reads and writes, listings,
 * folders and replacement by rename. Incoming paths may use either separator and pass through
 * toNativePath before they reach the system. An object owns at most one descriptor in handle, set
 * by openHandle or createReplacement; read, write and seek share its file position until close or
 * commitReplacement gives it up. A replacement needs the order createReplacement, write,
 * commitReplacement, because a close before the commit throws the new content away. Failures come
 * back as return values, and those of openHandle and createReplacement are logged too.
 */
#include "ui/core/win32/Win32File.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <mntent.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "foundation/qelApplication.h"
#include "ui/core/win32/Win32FileTempFolder.h"

namespace {

bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    // Takes ownership of fd; a negative value means there is nothing to close.
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Two owners would close the same number twice, and the second close could hit a file that has
    // since been given that number.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Closes now and reports whether the close succeeded.
    bool closeNow() {
        // A close can report a write error that was delayed until then, so functions that write
        // call this and check the answer instead of leaving it to the destructor.
        int result = ::close(fd);
        // Keeps the destructor from closing the number a second time.
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

// One write call may take just part of the data, so the loop goes on from what was taken: of 100
// bytes with 60 accepted, the next call offers the 40 from offset 60. A count of 0 succeeds
// without a call.
bool writeAll(int fd, const void* buffer, std::size_t count) {
    const char* bytes = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd, bytes + done, count - done);
        // A signal that arrived before anything was written is no failure; the same piece is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 also ends the loop, since repeating a call that makes no progress could go
        // on forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads until count bytes, the end of the file or an error; returns the count read.
std::size_t readUpTo(int fd, void* buffer, std::size_t count) {
    char* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// Opens a regular file for reading without waiting on pipes or devices.
int openForReading(const std::string& nativePath) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang the program here.
    int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat info;
    // The kind is checked on the open descriptor, so it holds for the very file that will be read.
    // The check is needed because a folder can also be opened with O_RDONLY.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Set after the close, which may itself change errno. Pipes and devices get this same code
        // as folders.
        errno = EISDIR;
        return -1;
    }
    return fd;
}

std::string systemErrorText(int error) {
    // EWOULDBLOCK is what flock with LOCK_NB gives when another opener holds a conflicting lock;
    // the system's own text for it would not tell the user that.
    if (error == EWOULDBLOCK) return "The file is in use by another program.";
    char buffer[256];
    // Relies on the GNU form of strerror_r, which returns the text and may leave buffer unused.
    // The return value is therefore what must be taken, not buffer.
    return strerror_r(error, buffer, sizeof buffer);
}

void logOpenFailure(const qelString& path, int error) {
    // Failures for a path with this ending are not logged.
    if (path.endsWith(u"Emulate.ini", false)) return;
    getApplication().appendLog(path + qelString(u": ") + utf8ToString(systemErrorText(error)));
}

qelString withTrailingSeparator(const qelString& folder) {
    // An empty folder stays empty: adding a separator would turn it into the root. A trailing
    // backslash counts as a separator too, so it gets no second one.
    if (folder.length() == 0 || isSeparator(folder.charAt(folder.length() - 1))) return folder;
    return folder + qelString(u"/");
}

// "%02d/%02d/%04d  %02d:%02d:%02d:%03d" and the 17-digit key of a local time.
void setModified(qelFileEntry& entry, const struct timespec& when) {
    // When the time can't be converted, the entry's modified fields keep the values they had.
    struct tm local;
    time_t seconds = when.tv_sec;
    if (localtime_r(&seconds, &local) == nullptr) return;
    int ms = static_cast<int>(when.tv_nsec / 1000000);
    // struct tm counts years from 1900 and months from 0.
    int year = local.tm_year + 1900, month = local.tm_mon + 1;
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d  %02d:%02d:%02d:%03d", month, local.tm_mday, year,
                  local.tm_hour, local.tm_min, local.tm_sec, ms);
    entry.modifiedText = utf8ToString(text);
    // Fixed widths with the year first make the keys sort by time when compared as plain numbers.
    // Seventeen digits fit in 64 bits.
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%03d", year, month, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec, ms);
    entry.modifiedKey = std::strtoll(text, nullptr, 10);
}

qelFileEntry driveEntry(const std::string& root) {
    qelFileEntry entry;
    entry.isFolder = 1;
    entry.name = utf8ToString(root);
    entry.fullPath = entry.name;
    return entry;
}

// Accepts folders below the usual mount places but not those places themselves: "/mnt/usb" passes,
// while "/mnt" and "/mnt/" do not.
bool isMediaMount(const std::string& dir) {
    for (const char* prefix : {"/media/", "/mnt/", "/run/media/"}) {
        if (dir.rfind(prefix, 0) == 0 && dir.size() > std::strlen(prefix)) return true;
    }
    return false;
}

}  // namespace

// Changes separators and nothing else. A drive letter gets no special meaning: "C:\a" becomes
// "C:/a", which the system takes as a relative path.
std::string Win32File::toNativePath(const qelString& path) {
    std::string native = stringToUtf8(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

Win32File::~Win32File() { close(); }

// The shared path of create, open and openExclusive. What the object held before is closed first,
// even if the new open then fails. The lock is advisory and lasts until the descriptor is closed:
// ordinary openers share it, while an exclusive one is refused as long as anyone else holds the
// file.
bool Win32File::openHandle(const qelString& path, int createFlags, bool truncate, bool exclusive) {
    close();
    std::string native = toNativePath(path);
    // The file is opened for both reading and writing, so both rights are needed. privateMode
    // takes effect when this call creates the file; an existing file keeps its mode.
    int fd = ::open(native.c_str(), O_RDWR | O_CLOEXEC | createFlags, privateMode);
    // Saved at once, because the close calls below may overwrite errno before it is logged.
    int error = errno;
    // LOCK_NB makes a held file fail at once instead of blocking the caller until the other opener
    // lets go.
    if (fd >= 0 && ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        error = errno;
        ::close(fd);
        fd = -1;
    }
    // Emptying waits until the lock is held. O_TRUNC in the open call would wipe a file that
    // another opener holds exclusively, before the lock could refuse it.
    if (fd >= 0 && truncate && ::ftruncate(fd, 0) != 0) {
        error = errno;
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        logOpenFailure(path, error);
        return false;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    handle = fd;
    return true;
}

bool Win32File::create(const qelString& path, bool failIfExists) {
    // With failIfExists the file is sure to be new and so already empty, which is why truncation
    // is asked for only in the other case.
    return openHandle(path, failIfExists ? (O_CREAT | O_EXCL) : O_CREAT, !failIfExists, false);
}

bool Win32File::open(const qelString& path, bool createIfMissing) {
    return openHandle(path, createIfMissing ? O_CREAT : 0, false, false);
}

bool Win32File::openExclusive(const qelString& path, bool createIfMissing) {
    return openHandle(path, createIfMissing ? O_CREAT : 0, false, true);
}

// Answers false when nothing was open as well as when the system's close fails. For a replacement
// not yet committed it also deletes the temporary file and leaves the target untouched.
bool Win32File::close() {
    if (handle < 0) return false;
    int result = ::close(handle);
    handle = -1;
    // A replacement closed before its commit is dropped.
    if (!replacementName.empty()) ::unlink(replacementName.c_str());
    replacementName.clear();
    replacementTarget.clear();
    return result == 0;
}

int64_t Win32File::getSize() const {
    struct stat info;
    // -1 stands for "not open" or a failed query, so an empty file's 0 stays distinct.
    if (handle < 0 || ::fstat(handle, &info) != 0) return -1;
    return static_cast<int64_t>(info.st_size);
}

// Offsets count from the start of the file. A position past the end is accepted; a later write
// there leaves a gap that reads as zeros.
bool Win32File::seek(int64_t offset) {
    if (handle < 0 || offset < 0) return false;
    return ::lseek(handle, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

bool Win32File::rewind() { return seek(0); }

// Succeeds only when the full count was read. With 60 bytes left and 100 asked for, the buffer
// gets those 60 followed by 40 zeros, the answer is false and the position has moved by 60.
bool Win32File::read(void* buffer, int64_t count) {
    if (count < 0 || (count > 0 && buffer == nullptr)) return false;
    std::size_t size = static_cast<std::size_t>(count);
    // Cleared even before the open check, so a caller that ignores the answer sees zeros rather
    // than old memory.
    if (size > 0) std::memset(buffer, 0, size);
    if (handle < 0) return false;
    return readUpTo(handle, buffer, size) == size;
}

bool Win32File::write(const void* buffer, int64_t count) {
    if (handle < 0 || count < 0 || (count > 0 && buffer == nullptr)) return false;
    return writeAll(handle, buffer, static_cast<std::size_t>(count));
}

// True for a regular file that can be opened for reading and isn't held exclusively; a folder
// answers false. The lock belongs to this separate open, so a file that this program itself holds
// through openExclusive answers false too. The trial lock goes away with the descriptor.
bool Win32File::exists(const qelString& path) {
    int fd = openForReading(toNativePath(path));
    if (fd < 0) return false;
    Descriptor file(fd);
    // A file held by an exclusive opener answers false, as a locked file does.
    return ::flock(fd, LOCK_SH | LOCK_NB) == 0;
}

// The outcome is not reported. A link is removed itself, not what it points to, and folders are
// left alone.
void Win32File::remove(const qelString& path) { ::unlink(toNativePath(path).c_str()); }

bool Win32File::copy(const qelString& source, const qelString& target, bool failIfExists) {
    std::string from = toNativePath(source), to = toNativePath(target);
    int in = openForReading(from);
    if (in < 0) return false;
    Descriptor input(in);
    struct stat sourceInfo, targetInfo;
    if (::fstat(in, &sourceInfo) != 0) return false;
    // Device and inode together identify a file, so this also catches another spelling of the
    // path, a hard link or a symbolic link to the source.
    if (::stat(to.c_str(), &targetInfo) == 0 && targetInfo.st_dev == sourceInfo.st_dev &&
        targetInfo.st_ino == sourceInfo.st_ino)
        return false;  // a file copied onto itself would be emptied
    int flags = O_WRONLY | O_CLOEXEC | O_CREAT | (failIfExists ? O_EXCL : O_TRUNC);
    // The source's permission bits are used when the target is created, less those the umask takes
    // away; an existing target keeps its own.
    int out = ::open(to.c_str(), flags, sourceInfo.st_mode & 0777);
    if (out < 0) return false;
    Descriptor output(out);
    char chunk[65536];
    for (;;) {
        std::size_t n = readUpTo(in, chunk, sizeof chunk);
        if (n == 0) break;
        if (!writeAll(out, chunk, n)) return false;
    }
    // Times are set after the last write, which would otherwise move the modification time again.
    // A failure to set them doesn't fail the copy.
    struct timespec times[2] = {sourceInfo.st_atim, sourceInfo.st_mtim};
    ::futimens(out, times);
    return output.closeNow();
}

// Reads the first count bytes; a longer file is fine, a shorter one answers false with the rest of
// the buffer zeroed. Because it goes through open, it also fails while another opener holds the
// file exclusively.
bool Win32File::readWholeFile(const qelString& path, void* buffer, int64_t count) {
    Win32File file;
    if (!file.open(path, false)) return false;
    return file.rewind() && file.read(buffer, count);
}

bool Win32File::writeWholeFile(const qelString& path, const void* buffer, int64_t count) {
    Win32File file;
    if (!file.create(path, false)) return false;
    // A file written whole is the program's own: private, also when it was there before.
    ::fchmod(file.handle, privateMode);
    bool written = file.rewind() && file.write(buffer, count);
    // close stands first so that it runs and is checked even when the write failed.
    return file.close() && written;
}

// Reads at most maxChars UTF-16 units of UTF-8 text, with CR LF folded to LF, and answers the
// length. A missing file, an empty one and a maxChars below 1 all give 0 and an empty text.
int Win32File::readTextFile(const qelString& path, qelString& text, int maxChars) {
    text = qelString();
    if (maxChars < 1) return 0;
    int fd = openForReading(toNativePath(path));
    if (fd < 0) return 0;
    Descriptor file(fd);
    // A character takes at most three bytes per code unit; one more byte
    // catches the LF of a CR LF at the cut.
    std::string bytes;
    // For maxChars 10 this reads up to 34 bytes, however large the file is.
    std::size_t wanted = static_cast<std::size_t>(maxChars) * 3 + 4;
    char chunk[65536];
    while (bytes.size() < wanted) {
        std::size_t n = readUpTo(fd, chunk, std::min(sizeof chunk, wanted - bytes.size()));
        if (n == 0) break;
        bytes.append(chunk, n);
    }
    std::string folded;
    folded.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Drops a CR only when an LF follows; a lone CR stays in the text.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        folded += bytes[i];
    }
    qelString all = utf8ToString(folded);
    int count = std::min(all.length(), maxChars);
    // Never end on the first half of a surrogate pair.
    if (count > 0 && count < all.length() && all.charAt(count - 1) >= 0xD800 && all.charAt(count - 1) <= 0xDBFF)
        --count;
    text = all.left(count);
    return text.length();
}

// The counterpart of readTextFile: each LF goes out as CR LF, so the text should hold bare LF
// breaks. "a", LF, "b" is written as four bytes. Answers 1 on success, 0 otherwise.
int Win32File::writeTextFile(const qelString& path, const qelString& text) {
    std::string bytes, body = stringToUtf8(text);
    // Room for one added CR per 16 bytes; text with more breaks merely makes the string grow.
    bytes.reserve(body.size() + body.size() / 16);
    for (char c : body) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    int fd = ::open(toNativePath(path).c_str(), O_WRONLY | O_CLOEXEC | O_CREAT | O_TRUNC, privateMode);
    if (fd < 0) return 0;
    Descriptor file(fd);
    ::fchmod(fd, privateMode);
    bool written = writeAll(fd, bytes.data(), bytes.size());
    return file.closeNow() && written ? 1 : 0;
}

// Collects the folders from the outermost inwards, since mkdir makes one level at a time. For
// "C:\data\logs\a.txt" it makes "C:/data" and "C:/data/logs"; "a.txt" has a dot and is taken for a
// file. For "/var/x" it makes "/var" and then "/var/x".
int Win32File::createDirectory(const qelString& path) {
    // Every part before the last separator is a folder; the last part is one
    // too unless it holds a "." (then it names a file).
    std::vector<std::string> folders;
    qelString prefix;
    int lastSeparator = -1;
    for (int i = 0; i < path.length(); ++i) {
        char16_t c = path.charAt(i);
        if (isSeparator(c)) {
            // Skips what names no folder of its own: the empty part before a leading separator, a
            // bare drive such as "C:", and the repeat in a doubled separator.
            if (prefix.length() > 0 && prefix.charAt(prefix.length() - 1) != u':' &&
                !isSeparator(prefix.charAt(prefix.length() - 1)))
                folders.push_back(toNativePath(prefix));
            lastSeparator = i;
        }
        prefix += c;
    }
    qelString last = path.mid(lastSeparator + 1, -1);
    if (last.length() > 0 && last.indexOfCStr(u".", 0, true) < 0 && last.charAt(last.length() - 1) != u':')
        folders.push_back(toNativePath(path));
    bool allThere = true;
    for (const std::string& folder : folders) {
        if (::mkdir(folder.c_str(), 0777) == 0) continue;
        struct stat info;
        // mkdir also fails when the folder already exists, which counts as success; a file of that
        // name does not. After a failure the remaining folders are still tried.
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) allThere = false;
    }
    return allThere ? 1 : 0;
}

// Answers the user's home folder with a trailing separator: HOME if it is set and not empty, else
// the entry in the user database, else an empty string.
qelString Win32File::getProgramFilesFolder() {
    const char* home = std::getenv("HOME");
    std::string folder = home != nullptr ? home : "";
    if (folder.empty()) {
        struct passwd entry, *found = nullptr;
        // getpwuid_r puts the strings of entry in here, so the path is copied to folder before
        // this block ends.
        char buffer[4096];
        if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr)
            folder = found->pw_dir != nullptr ? found->pw_dir : "";
    }
    if (folder.empty()) return qelString();
    return withTrailingSeparator(utf8ToString(folder));
}

// "c:\x\y" gives "c:\", "/home/x" gives "/", and a relative path gives an empty string.
qelString Win32File::getDriveRoot(const qelString& path) {
    char16_t first = path.charAt(0);
    bool letter = (first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z');
    if (letter && path.charAt(1) == u':') return path.left(2) + qelString(u"\\");
    if (isSeparator(first)) return qelString(u"/");
    return qelString();
}

qelString Win32File::getSystemDrive() { return getProgramFilesFolder(); }

qelString Win32File::getTempFolder() {
    // Made at the first call and shared by all later ones until the program ends.
    static Win32FileTempFolder folder;
    if (folder.get().empty()) return qelString();
    return utf8ToString(folder.get() + "/");
}

// Creates an empty file and answers its full path, or an empty string on failure. The extension
// must bring its own dot: prefix "rep" with ".txt" gives "rep-", six characters chosen by the
// system, then ".txt". The file stays on disk, which keeps the name taken.
qelString Win32File::createScratchFile(const qelString& prefix, const qelString& extension) {
    const qelString folder = getTempFolder();
    if (folder.isEmpty()) return qelString();
    const std::string suffix = extension.toUtf8();
    std::string pattern = folder.toUtf8() + prefix.toUtf8() + "-XXXXXX" + suffix;
    // mkstemps writes the chosen characters into pattern itself and needs the suffix length, 4 for
    // ".txt", to find the six X's before it.
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0) return qelString();
    ::close(fd);
    return utf8ToString(pattern);
}

void Win32File::getLogicalDrives(std::vector<qelFileEntry>& entries) {
    entries.clear();
    // The root is listed first and stays the sole entry when the mount table can't be read.
    entries.push_back(driveEntry("/"));
    FILE* table = ::setmntent("/proc/self/mounts", "r");
    if (table == nullptr) return;
    std::vector<std::string> seen;
    struct mntent entry;
    char buffer[4096];
    while (::getmntent_r(table, &entry, buffer, sizeof buffer) != nullptr) {
        std::string dir = entry.mnt_dir != nullptr ? entry.mnt_dir : "";
        if (!isMediaMount(dir)) continue;
        dir += "/";
        // The table can name one folder several times when mounts are stacked on it; it is listed
        // once.
        if (std::find(seen.begin(), seen.end(), dir) != seen.end()) continue;
        seen.push_back(dir);
        entries.push_back(driveEntry(dir));
    }
    ::endmntent(table);
}

// The extension comes without its dot, and an empty one matches all names, hidden ones included.
// The pattern applies to folders as well as files, so "txt" leaves out a folder named "old".
// Answers false, with entries empty, when the folder can't be opened.
bool Win32File::listDirectory(std::vector<qelFileEntry>& entries, const qelString& folder,
                              const qelString& extension, bool details) {
    entries.clear();
    qelString base = withTrailingSeparator(folder);
    std::string pattern = extension.length() == 0 ? std::string("*") : "*." + stringToUtf8(extension);
    DIR* dir = ::opendir(toNativePath(base).c_str());
    if (dir == nullptr) return false;
    std::vector<std::pair<std::string, qelFileEntry>> found;
    while (struct dirent* item = ::readdir(dir)) {
        std::string name = item->d_name;
        if (name == "." || name == "..") continue;
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        qelFileEntry entry;
        // The kind from the listing itself where it is plain; links and
        // unknown kinds (and every entry with details) are looked up.
        const bool plainKind = item->d_type == DT_DIR || item->d_type == DT_REG;
        if (details || !plainKind) {
            struct stat info;
            // The first lookup follows links, so a link to a folder counts as a folder. A link
            // whose target is gone fails there and is described by itself in the second; an entry
            // that has vanished meanwhile fails both and is skipped.
            if (::fstatat(::dirfd(dir), name.c_str(), &info, 0) != 0 &&
                ::fstatat(::dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            entry.isFolder = S_ISDIR(info.st_mode) ? 1 : 0;
            if (details) {
                setModified(entry, info.st_mtim);
                entry.size = entry.isFolder ? 0 : static_cast<uint32_t>(static_cast<uint64_t>(info.st_size));
            }
        } else {
            entry.isFolder = item->d_type == DT_DIR ? 1 : 0;
        }
        entry.name = utf8ToString(name);
        entry.fullPath = base + entry.name;
        // The key is lowered byte by byte and used for ordering alone; the entry keeps the name as
        // it is on disk.
        std::string sortKey = name;
        std::transform(sortKey.begin(), sortKey.end(), sortKey.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        found.emplace_back(sortKey, std::move(entry));
    }
    ::closedir(dir);
    // Listed by name ignoring case, as users of such listings expect.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& item : found) entries.push_back(std::move(item.second));
    return true;
}

// Loads the whole file if it has at most maxBytes bytes; exactly maxBytes is still accepted. On
// failure the caller's bytes stay as they were, because the content is swapped in at the very end.
bool Win32File::loadBytes(const qelString& path, std::string& bytes, std::size_t maxBytes) {
    int fd = openForReading(toNativePath(path));
    if (fd < 0) return false;
    Descriptor file(fd);
    struct stat info;
    if (::fstat(fd, &info) != 0 || static_cast<uint64_t>(info.st_size) > maxBytes) return false;
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        std::size_t n = readUpTo(fd, chunk, sizeof chunk);
        if (n == 0) break;
        // Checked again while reading, since the file may have grown after fstat or may report a
        // size smaller than what it delivers.
        if (content.size() + n > maxBytes) return false;
        content.append(chunk, n);
    }
    bytes.swap(content);
    return true;
}

// chmod follows links, so the mode changes on the file a link points to.
bool Win32File::makePrivate(const qelString& path) {
    std::string native = toNativePath(path);
    return !native.empty() && ::chmod(native.c_str(), privateMode) == 0;
}

namespace {

// A new file of mode 0600 under a free temporary name in the target's folder
// (made exclusively, so never through a link); -1 when none can be made.
int makeTemporaryBeside(const std::string& target, std::string& made) {
    std::string::size_type slash = target.rfind('/');
    // The same folder as the target keeps the later rename within one file system, where it can
    // replace the target in a single step. "/a/b.dat" gives "/a/.b.dat." plus six characters, and
    // a bare "b.dat" goes under "./".
    std::string folder = slash == std::string::npos ? std::string("./") : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = folder + "." + base + ".XXXXXX";
    // mkostemp writes the chosen name into its argument, so it gets a writable copy with a closing
    // zero.
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) made = name.data();
    return fd;
}

}  // namespace

// Writes the bytes to a temporary file and renames that over the target, so other programs see
// either the old content or the new, never a half-written file. A mode of 0 or more is applied as
// given; a negative one keeps the mode of the existing file, and a new file then stays at 0600.
bool Win32File::replaceContent(const qelString& path, const std::string& bytes, bool overwrite, int mode) {
    std::string target = toNativePath(path);
    if (target.empty()) return false;
    if (!overwrite && exists(path)) return false;
    // Write through a link to where it points.
    char resolved[PATH_MAX];
    struct stat linkInfo;
    // A rename onto a link would replace the link itself, so the name of the file behind it is
    // used. When the link leads nowhere, realpath fails and the link is what gets replaced.
    if (::lstat(target.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode) &&
        ::realpath(target.c_str(), resolved) != nullptr)
        target = resolved;
    std::string name;
    int fd = makeTemporaryBeside(target, name);
    if (fd < 0) return false;
    Descriptor file(fd);
    struct stat oldInfo;
    if (mode >= 0) {
        ::fchmod(fd, mode_t(mode));
    } else if (::stat(target.c_str(), &oldInfo) == 0) {
        ::fchmod(fd, oldInfo.st_mode & 07777);
    }
    // The data is forced to disk before the rename; otherwise a power loss could leave the
    // target's name on a file whose content never arrived.
    bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // closeNow stands first so that it runs even after a failed write.
    written = file.closeNow() && written;
    if (!written || ::rename(name.c_str(), target.c_str()) != 0) {
        ::unlink(name.c_str());
        return false;
    }
    return true;
}

// Starts a new file that will take the place of path. Write, seek and read then work on the
// temporary file, and the target is unchanged until commitReplacement. Unlike openHandle, it takes
// no lock.
bool Win32File::createReplacement(const qelString& path) {
    close();
    const std::string target = toNativePath(path);
    if (target.empty()) return false;
    std::string name;
    const int fd = makeTemporaryBeside(target, name);
    if (fd < 0) {
        logOpenFailure(path, errno);
        return false;
    }
    handle = fd;
    // A name here marks the object as holding a replacement: close deletes that file, and
    // commitReplacement refuses to run without it.
    replacementName = name;
    replacementTarget = target;
    return true;
}

// Answers false without doing anything for a file opened in the ordinary way. After a commit,
// successful or not, the object is no longer open, and a new attempt starts again at
// createReplacement. The new file keeps the mode of its temporary, not that of the file it
// replaces.
bool Win32File::commitReplacement() {
    if (handle < 0 || replacementName.empty()) return false;
    const bool written = ::fsync(handle) == 0 && ::close(handle) == 0;
    handle = -1;
    // The rename puts the file in the place of whatever stands there, a link
    // included, and never writes through it.
    const bool done = written && ::rename(replacementName.c_str(), replacementTarget.c_str()) == 0;
    // After a failure the old target still stands, and just the temporary file is removed.
    if (!done) ::unlink(replacementName.c_str());
    replacementName.clear();
    replacementTarget.clear();
    return done;
}

bool Win32File::isSameFile(const qelString& a, const qelString& b) {
    const std::string x = toNativePath(a), y = toNativePath(b);
    if (x.empty() || y.empty()) return false;
    struct stat first, second;
    const bool firstThere = ::stat(x.c_str(), &first) == 0, secondThere = ::stat(y.c_str(), &second) == 0;
    // Device and inode match for hard links and for links to one file, however differently the
    // paths are spelled.
    if (firstThere && secondThere) return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    // One path leads to a file and the other to nothing, so they can't be the same.
    if (firstThere != secondThere) return false;
    std::error_code ignored;
    // With neither file there, the paths are compared after links in their existing part and any
    // "." or ".." are resolved, so "/a/./x" equals "/a/x".
    return std::filesystem::weakly_canonical(x, ignored) == std::filesystem::weakly_canonical(y, ignored);
}
