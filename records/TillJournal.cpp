#include "records/TillJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"

namespace {

// The first line of a journal, and the start of its last ("end" and the
// number of entries): a journal without both was not written whole.
const std::string header = "QoPOS till journal 1";
const std::string ending = "end ";

qelString& problems() {
    static qelString text;
    return text;
}

std::string escaped(const std::string& field) {
    std::string out;
    for (char c : field) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

bool unescaped(const std::string& field, std::string& out) {
    out.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size()) return false;
        const char c = field[i];
        if (c == '\\') out += '\\';
        else if (c == 't') out += '\t';
        else if (c == 'n') out += '\n';
        else if (c == 'r') out += '\r';
        else return false;
    }
    return true;
}

std::string text(const std::vector<TillJournalEntry>& list) {
    std::string out = header + "\n";
    for (const TillJournalEntry& e : list) {
        out += escaped(e.kind.toUtf8());
        for (const qelString& f : e.fields) out += "\t" + escaped(f.toUtf8());
        out += "\n";
    }
    return out + ending + std::to_string(list.size()) + "\n";
}

// False when the text is not a journal written whole.
bool parse(const std::string& whole, std::vector<TillJournalEntry>& list) {
    list.clear();
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < whole.size()) {
        const size_t end = whole.find('\n', start);
        if (end == std::string::npos) return false;
        lines.push_back(whole.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 2 || lines.front() != header || lines.back() != ending + std::to_string(lines.size() - 2))
        return false;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        TillJournalEntry entry;
        size_t from = 0;
        bool first = true;
        for (;;) {
            const size_t tab = lines[i].find('\t', from);
            std::string field;
            if (!unescaped(lines[i].substr(from, tab == std::string::npos ? std::string::npos : tab - from), field))
                return false;
            if (first) entry.kind.assignUtf8(field);
            else entry.fields.push_back(qelString().assignUtf8(field));
            first = false;
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        if (entry.kind.isEmpty() || entry.fields.empty()) return false;
        list.push_back(entry);
    }
    return true;
}

bool readAll(const std::string& file, std::string& out) {
    out.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return n == 0;
}

bool writeWhole(const std::string& file, const std::string& content) {
    const std::string part = file + ".new";
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
                         ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || std::rename(part.c_str(), file.c_str()) != 0) return false;
    // The new name itself reaches the disk.
    const std::string folder = file.substr(0, file.find_last_of('/') + 1);
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    return synced;
}

// Runs change on the journal's entries with the journal to itself; writes
// them back when change says they changed.
bool withJournal(const std::function<bool(std::vector<TillJournalEntry>&)>& change, qelString& message) {
    if (getApplication().getDataFolder().isEmpty()) {
        message = u"the till has no data folder for its journal";
        return false;
    }
    const std::string file = TillJournal::path().toUtf8();
    const int lock = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        if (lock >= 0) ::close(lock);
        message = u"the till's journal could not be opened";
        return false;
    }
    std::vector<TillJournalEntry> list;
    std::string whole;
    if (readAll(file, whole) && !parse(whole, list)) {
        qelString stamp;
        getNowStamp(stamp);
        const std::string kept = file + ".unreadable-" + stamp.toUtf8();
        list.clear();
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
    if (change(list)) {
        done = list.empty() ? std::remove(file.c_str()) == 0 || !readAll(file, whole) : writeWhole(file, text(list));
        if (!done) message = u"the till's journal could not be written";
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
        message);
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
