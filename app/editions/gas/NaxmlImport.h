#pragma once
// The polling pass of the forecourt folder, made when it is missing: every
// settled regular ".xml" file of the input folder is read, its lines stored
// in one transaction, and the file moved to the success or the error folder. The monitor runs
// one pass per tick; tests run passes directly.

#include <cstdint>
#include <map>
#include <string>

#include "app/editions/gas/NaxmlJournal.h"
#include "records/GasStationPollingSettings.h"

struct NaxmlPassResult {
    // Files read and stored, files that failed, rows newly stored.
    int files = 0;
    int failed = 0;
    int records = 0;
    // Files still being written, left for a later pass.
    int waiting = 0;
    // The name and reason of the last file that failed.
    qelString lastFailure;
    // Why the input folder could not be read, when it could not.
    qelString folderProblem;
};

class NaxmlImport {
public:
    // Larger files fail without being read.
    static constexpr std::uintmax_t maxFileBytes = 64u << 20;

    explicit NaxmlImport(const GasStationPollingSettings& settings) : settings(settings) {}

    // Makes the input folder when it is missing; false with the reason.
    bool makeInputFolder(qelString& problem) const;
    NaxmlPassResult runPass();

    // Reads the journal file at path piece by piece and stores its lines in
    // one transaction on the records' database as each sale event closes:
    // its fuel lines (of the source the settings pick, grades translated to
    // fuel types), then its item, tender and tax lines. records gets the
    // rows newly stored; false with the reason, and nothing stored.
    bool importFile(const std::string& path, int& records, qelString& message);

    // "<now> - Processed 2 file(s), 1 failed, and imported 9 record(s)"
    static qelString statusText(const NaxmlPassResult& result);

    const GasStationPollingSettings& getSettings() const { return settings; }

private:
    struct Seen {
        std::uintmax_t size = 0;
        int64_t modified = 0;
        bool operator==(const Seen&) const = default;
    };

    // False while the file is still changing (or first seen this pass).
    bool settled(const std::string& name, const Seen& now);
    bool processFile(const std::string& path, NaxmlPassResult& result, qelString& message);
    void moveAfter(const qelString& name, const std::string& path, bool success, const qelString& reason);

    GasStationPollingSettings settings;
    // Size and time of each file on the previous pass.
    std::map<std::string, Seen> lastSeen;
    // Files already read while they are not moved away.
    std::map<std::string, Seen> processed;
};

// Moves the file: a rename, or a copy made durable and the source removed
// when the folders are on different file systems. An existing target is
// replaced by a rename, never written through.
bool moveFile(const std::string& from, const std::string& to, qelString& message);

// Tests: every move copies, as between two file systems.
extern bool naxmlMovesCopy;
