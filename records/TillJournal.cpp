/*
 * Keeps entries in one file that is read, changed and replaced as a whole. put, take and entries
 * each hand a small function to withJournal, which takes the lock, parses the file, runs the
 * function on the list and, if it returns true, stores the list through writeWhole. No list is
 * kept between calls, so the state that lasts is the file and the texts in problems(), which
 * takeProblems hands out and empties.
 */
#include "records/TillJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"

namespace {

qelString& problems() {
    static qelString text;
    return text;
}

bool readAll(const std::string& file, std::string& out) {
    out.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    // Zero is the end of the file and -1 a failed read; on failure out may hold only a part.
    return n == 0;
}

bool writeWhole(const std::string& file, const std::string& content) {
    // Made new: whatever stands at the name (a link to another file, say)
    // is taken away first, never written through.
    const std::string part = file + ".new";
    if (::unlink(part.c_str()) != 0 && errno != ENOENT) return false;
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    ssize_t n = 0;
    // write may take fewer bytes than asked, so the loop goes on from done: if 4096 of 5000 went,
    // the next turn offers 904.
    while (done < content.size() && (n = ::write(fd, content.data() + done, content.size() - done)) > 0)
        done += static_cast<size_t>(n);
    // The content is flushed before the rename; otherwise a power cut could leave the journal's
    // name on a file with missing content.
    const bool written = done == content.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || std::rename(part.c_str(), file.c_str()) != 0) {
        // unlink may set errno anew, and withJournal reads it to tell a full disk from other
        // failures.
        const int failure = errno;
        ::unlink(part.c_str());
        errno = failure;
        return false;
    }
    // The new name itself reaches the disk.
    const std::string folder = file.substr(0, file.find_last_of('/') + 1);
    // A name without a slash gives an empty folder, as npos + 1 is 0. A false from here on comes
    // after the rename, with the new journal already in place.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    return synced;
}

// The journal's lock, waited for lockWaitMilliseconds at most: a till
// frozen while it holds it stops no other. -1 when it was not had; message
// says why.
int takeLock(const std::string& file, qelString& message) {
    // The lock has a file of its own because each write puts a new file at the journal's name: a
    // lock on the replaced file would not hold off a till that opens the new one.
    const int lock = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0) {
        message = u"the till's journal could not be opened";
        return -1;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(TillJournal::lockWaitMilliseconds);
    while (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // A lock held elsewhere or a signal is tried again after 20 ms until the time is up;
        // another error ends the wait at once.
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until) {
            ::close(lock);
            message = errno == EWOULDBLOCK || errno == EINTR
                          ? qelString(u"another till on this data folder holds the till's journal and has not let "
                                      u"it go")
                          : qelString(u"the till's journal could not be opened");
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return lock;
}

// Runs change on the journal's entries with the journal to itself; writes
// them back when change says they changed.
bool withJournal(const std::function<bool(std::vector<TillJournalEntry>&)>& change, qelString& message,
                 bool adds = false) {
    if (getApplication().getDataFolder().isEmpty()) {
        message = u"the till has no data folder for its journal";
        return false;
    }
    const std::string file = TillJournal::path().toUtf8();
    // Without a journal there is nothing to read or take out.
    if (!adds && ::access(file.c_str(), F_OK) != 0) return true;
    const int lock = takeLock(file, message);
    if (lock < 0) return false;
    std::vector<TillJournalEntry> list;
    std::string whole;
    if (readAll(file, whole) && !readJournalText(whole, list)) {
        qelString stamp;
        getNowStamp(stamp);
        const std::string kept = file + ".unreadable-" + stamp.toUtf8();
        list.clear();
        // Moved aside before anything is written, since writeWhole would replace the only copy. If
        // the move fails, the change is given up.
        if (std::rename(file.c_str(), kept.c_str()) != 0) {
            ::close(lock);
            message = u"the till's journal cannot be read, and could not be kept aside";
            return false;
        }
        problems() += u"The till's journal could not be read whole; it was kept as " + qelString().assignUtf8(kept) +
                      u". Look at what it holds before anything else.\n";
        getApplication().appendLog(u"The till's journal could not be read whole; kept as " +
                                   qelString().assignUtf8(kept));
    }
    bool done = true;
    // When change returns false nothing is written and done stays true, so a take that finds no
    // entry succeeds.
    if (change(list)) {
        // An empty list removes the file, so the next take or entries can return before asking for
        // the lock.
        done = list.empty() ? std::remove(file.c_str()) == 0 || !readAll(file, whole)
                            : writeWhole(file, journalText(list));
        if (!done)
            message = errno == ENOSPC || errno == EDQUOT ? qelString(TillJournal::diskFull)
                                                         : qelString(u"the till's journal could not be written");
    }
    ::close(lock);
    return done;
}

}  // namespace

qelString TillJournal::path() {
    qelString folder = getApplication().getDataFolder();
    if (!folder.isEmpty() && folder.charAt(folder.length() - 1) != u'/') folder += u"/";
    return folder + u"TillJournal.txt";
}

// The entry needs at least one field, as the first is read as its key. A replaced entry keeps its
// place in the list, so the order is that of first adding.
bool TillJournal::put(const TillJournalEntry& entry, qelString& message) {
    return withJournal(
        [&entry](std::vector<TillJournalEntry>& list) {
            for (TillJournalEntry& e : list)
                if (e.kind == entry.kind && e.fields.front() == entry.fields.front()) {
                    e = entry;
                    return true;
                }
            list.push_back(entry);
            return true;
        },
        message, true);
}

bool TillJournal::take(const qelString& kind, const qelString& key, qelString& message) {
    return withJournal(
        [&kind, &key](std::vector<TillJournalEntry>& list) {
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->kind == kind && it->fields.front() == key) {
                    list.erase(it);
                    return true;
                }
            return false;
        },
        message);
}

// The function returns false, so looking never rewrites the file. The message is dropped: an empty
// result can also mean the lock was not had.
std::vector<TillJournalEntry> TillJournal::entries(const qelString& kind) {
    std::vector<TillJournalEntry> found;
    qelString message;
    withJournal(
        [&kind, &found](std::vector<TillJournalEntry>& list) {
            for (const TillJournalEntry& e : list)
                if (e.kind == kind) found.push_back(e);
            return false;
        },
        message);
    return found;
}

qelString TillJournal::takeProblems() {
    // A look at the journal finds one that cannot be read.
    entries(qelString());
    qelString text = problems();
    problems() = qelString();
    return text;
}
