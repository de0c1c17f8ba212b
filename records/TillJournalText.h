#pragma once
// The text of the till's journal: the line "QoPOS till journal 1", one line
// an entry (its kind, then its fields, separated by tabs; a tab, line feed,
// carriage return or backslash inside a field written \t \n \r \\) and the
// line "end" with the number of entries, so that a journal cut short or
// changed by hand is told from one written whole.

#include <string>
#include <vector>

#include "foundation/qelString.h"

struct TillJournalEntry {
    qelString kind;
    // The first is the entry's key within its kind.
    std::vector<qelString> fields;
};

std::string journalText(const std::vector<TillJournalEntry>& list);
// False, with list empty, when the text is not a journal written whole.
bool readJournalText(const std::string& text, std::vector<TillJournalEntry>& list);
