#pragma once
// The till's own journal, a file of the data folder: what the till knows of
// card money and could not write to the database yet (the database busy),
// and the give-backs it has under way. Each change is written whole to a
// new file, flushed and put in place of the old one before the caller goes
// on, so that a killed till keeps it; the next start writes what it holds.
// Tills that share the folder take turns on it, each waiting a few
// seconds at most for the other. A journal that cannot be
// read whole is kept aside under another name, never dropped, and said.

#include <vector>

#include "records/TillJournalText.h"

class TillJournal {
public:
    // Adds the entry, in place of the one of its kind and key.
    static bool put(const TillJournalEntry& entry, qelString& message);
    // Takes out the entry of that kind and key, when there is one.
    static bool take(const qelString& kind, const qelString& key, qelString& message);
    // The entries of that kind, oldest first.
    static std::vector<TillJournalEntry> entries(const qelString& kind);
    // Journals that could not be read whole since the last call, each with
    // the name it was kept under; empty when none.
    static qelString takeProblems();
    // The journal file of the data folder.
    static qelString path();
    // How long a change waits for another till that holds the journal.
    static constexpr int lockWaitMilliseconds = 3000;
    // What a change that failed for want of room says.
    static constexpr const char16_t* diskFull = u"the disk is full";
};
