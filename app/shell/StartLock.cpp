#include "app/shell/StartLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// How often a waiting start looks again.
constexpr int kRetryMs = 50;

// The lock's descriptor, open for the rest of the process (not passed to
// the programs it starts).
int gLockFile = -1;

}  // namespace

StartLock::Result StartLock::take(const qelString& path, int waitMs) {
    if (gLockFile >= 0) return Taken;
    const int fd = ::open(path.toUtf8().c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Missing;
    for (int waited = 0;; waited += kRetryMs) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            gLockFile = fd;
            return Taken;
        }
        if (waited >= waitMs) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
    }
    ::close(fd);
    return Busy;
}
