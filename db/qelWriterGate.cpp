#include "db/qelWriterGate.h"

#include "db/qelDatabaseWait.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

struct qelWriterGate::Shared {
    // Set last by the maker, so that a reader knows the gate is ready.
    uint64_t magic;
    // Counts the writers that left, and how many wait for the next.
    std::atomic<uint32_t> turns;
    std::atomic<uint32_t> waiting;
};
static_assert(std::atomic<uint32_t>::is_always_lock_free, "the gate's words are shared between processes");

namespace {

constexpr uint64_t gateMagic = 0x71656c6761746531ull;

qelWriterGate::Shared* mapGate(int fd) {
    void* at = mmap(nullptr, sizeof(qelWriterGate::Shared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return at == MAP_FAILED ? nullptr : static_cast<qelWriterGate::Shared*>(at);
}

// A new gate is made whole in a file of its own and then linked under the
// gate's name, so that no process sees a half-made one.
bool makeGate(const std::string& path) {
    std::string pattern = path + ".XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    fchmod(fd, 0600);
    bool made = false;
    if (ftruncate(fd, sizeof(qelWriterGate::Shared)) == 0) {
        if (qelWriterGate::Shared* gate = mapGate(fd)) {
            // The file starts zeroed: nobody inside, nobody waiting.
            gate->magic = gateMagic;
            munmap(gate, sizeof(qelWriterGate::Shared));
            made = true;
        }
    }
    ::close(fd);
    // Another process may have linked its gate first: that one is used.
    if (made && link(pattern.c_str(), path.c_str()) != 0 && errno != EEXIST) made = false;
    unlink(pattern.c_str());
    return made || access(path.c_str(), F_OK) == 0;
}

}  // namespace

qelWriterGate::~qelWriterGate() { close(); }

bool qelWriterGate::open(const std::string& databasePath) {
    close();
    if (databasePath.empty() || databasePath == ":memory:" || databasePath.rfind("file:", 0) == 0) return false;
    const std::string path = databasePath + "-writer";
    int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && makeGate(path)) fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    Shared* gate = nullptr;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= static_cast<off_t>(sizeof(Shared)))
        gate = mapGate(fd);
    if (gate && gate->magic != gateMagic) {
        munmap(gate, sizeof(Shared));
        gate = nullptr;
    }
    if (!gate) {
        ::close(fd);
        return false;
    }
    shared = gate;
    lockFile = fd;
    turnAfterMine = shared->turns.load();
    return true;
}

void qelWriterGate::close() {
    if (!shared) return;
    leave();
    munmap(shared, sizeof(Shared));
    shared = nullptr;
    ::close(lockFile);
    lockFile = -1;
}

// The writer inside holds a lock on the gate's file, which the system lets go
// when its process ends in whatever way; each connection's lock is its own
// (an open file description's), whatever thread takes or leaves it.
// The gate's first byte is the writer's; its second, taken by a writer that
// holds the file for long, says so.
bool qelWriterGate::tryLockFile(short type, off_t byte) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = byte;
    range.l_len = 1;
    return fcntl(lockFile, F_OFD_SETLK, &range) == 0;
}

void qelWriterGate::holdLong() {
    if (shared && inside && tryLockFile(F_WRLCK, 1)) holdingLong = true;
}

bool qelWriterGate::heldLong() {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 1;
    range.l_len = 1;
    return fcntl(lockFile, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

bool qelWriterGate::enter(int timeoutMs) {
    // Without a gate the writers queue on the file's lock alone.
    if (!shared) return true;
    if (inside) return true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    qelDatabaseWait wait;
    for (;;) {
        const uint32_t turn = shared->turns.load();
        if (tryLockFile(F_WRLCK)) {
            inside = true;
            return true;
        }
        const auto left = until - std::chrono::steady_clock::now();
        const bool overdue = left <= std::chrono::steady_clock::duration::zero();
        if ((overdue && !heldLong()) || !wait.goOn()) return false;
        // Woken when the writer inside leaves; now and then also to see
        // whether it died inside.
        const auto slice = overdue ? std::chrono::milliseconds(100)
                                   : std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(100));
        const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(slice).count();
        timespec pause{static_cast<time_t>(nanos / 1000000000), static_cast<long>(nanos % 1000000000)};
        shared->waiting.fetch_add(1);
        syscall(SYS_futex, reinterpret_cast<uint32_t*>(&shared->turns), FUTEX_WAIT, turn, &pause, nullptr, 0);
        shared->waiting.fetch_sub(1);
    }
}

void qelWriterGate::leave() {
    if (!shared || !inside) return;
    inside = false;
    if (holdingLong) tryLockFile(F_UNLCK, 1);
    holdingLong = false;
    tryLockFile(F_UNLCK);
    turnAfterMine = shared->turns.fetch_add(1) + 1;
    // One waiter is woken, the next in the system's queue: only one can go
    // in, and waking them all would have every one of them try the file's
    // lock. A woken waiter that finds the gate taken again waits for the
    // writer that took it, whose leave wakes the next.
    if (shared->waiting.load() > 0)
        syscall(SYS_futex, reinterpret_cast<uint32_t*>(&shared->turns), FUTEX_WAKE, 1, nullptr, nullptr, 0);
}

bool qelWriterGate::othersLeftSinceMe() const { return shared && shared->turns.load() != turnAfterMine; }

bool qelWriterGate::othersWaiting() const { return shared && shared->waiting.load() > 0; }
