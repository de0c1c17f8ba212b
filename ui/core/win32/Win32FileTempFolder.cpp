/*
 * Makes a private folder for one run and deletes it at the end. The constructor first clears away
 * folders of dead runs, then makes its own and locks a file in it. That lock is how other runs
 * tell a living folder from a dead one.
 */
#include "ui/core/win32/Win32FileTempFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

const char* const prefix = "qopos-";
const char* const lockName = "/.owner";
// A folder without a lock file is kept for a day, which also covers a run that has made its folder
// but not yet the lock file.
constexpr time_t oldWithoutLockSeconds = 24 * 60 * 60;

std::string defaultBase() {
    const char* base = std::getenv("TMPDIR");
    return (base != nullptr && base[0] == '/') ? base : "/tmp";
}

// A folder of this user's runs whose run is gone.
bool isLeftover(const std::string& folder) {
    struct stat info;
    // lstat does not follow links, so a link with a matching name is not taken for a folder.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    const int fd = ::open((folder + lockName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT && std::time(nullptr) - info.st_mtime > oldWithoutLockSeconds;
    const bool unheld = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return unheld;
}

}  // namespace

Win32FileTempFolder::Win32FileTempFolder(const std::string& base) {
    const std::string where = base.empty() ? defaultBase() : base;
    removeLeftovers(where);
    std::string pattern = where + "/" + prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp overwrites the six X in place, hence the writable copy. On failure path stays empty
    // and the destructor has nothing to remove.
    if (::mkdtemp(name.data()) == nullptr) return;
    path = name.data();
    // Held until this run ends, however it ends.
    lockFile = ::open((path + lockName).c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFile >= 0 && ::flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFile);
        lockFile = -1;
    }
}

Win32FileTempFolder::~Win32FileTempFolder() {
    if (lockFile >= 0) ::close(lockFile);
    if (path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void Win32FileTempFolder::removeLeftovers(const std::string& base) {
    DIR* dir = ::opendir(base.c_str());
    if (dir == nullptr) return;
    // Names are collected first and removed after closedir, so the folder does not change while
    // readdir walks it.
    std::vector<std::string> gone;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.rfind(prefix, 0) != 0 || name.size() != std::string(prefix).size() + 6) continue;
        if (isLeftover(base + "/" + name)) gone.push_back(base + "/" + name);
    }
    ::closedir(dir);
    for (const std::string& folder : gone) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}
