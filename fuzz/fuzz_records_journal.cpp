// The till's journal: reading any text never fails badly, and what it read
// is written to a text that reads back to the same entries.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/TillJournalText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<TillJournalEntry> entries;
    if (!readJournalText(text, entries)) {
        if (!entries.empty()) std::abort();
        return 0;
    }
    std::vector<TillJournalEntry> again;
    if (!readJournalText(journalText(entries), again) || again.size() != entries.size()) std::abort();
    for (size_t i = 0; i < entries.size(); ++i)
        if (!(again[i].kind == entries[i].kind) || again[i].fields != entries[i].fields) std::abort();
    return 0;
}
