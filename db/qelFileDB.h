#pragma once
// A small append-only store of text records in temporary files, used by the
// report viewer for the lines of a report. Every entry has a header file of
// 16-byte index records (offset and byte length, little-endian) and a detail
// file of the UTF-16LE texts back to back; both live as long as the store.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "foundation/qelString.h"

struct FileDBEntry {
    qelString name;
    qelString headerPath;
    qelString detailPath;
    int64_t recordCount = 0;
    int64_t detailSize = 0;
    FILE* headerFile = nullptr;
    FILE* detailFile = nullptr;
};

class qelFileDB {
public:
    // Neither file may grow beyond this many bytes.
    static const int64_t MaxFileSize = 2147483647;

    qelFileDB() = default;
    virtual ~qelFileDB();
    qelFileDB(const qelFileDB&) = delete;
    qelFileDB& operator=(const qelFileDB&) = delete;

    bool AddEntry(const qelString& name);
    // Starts the entry over: its files are emptied.
    bool ResetEntry(const qelString& name);
    bool AppendRecord(const qelString& name, const qelString& text);
    int64_t GetRecordCount(const qelString& name) const;
    bool ReadRecord(const qelString& name, int64_t index, qelString& text);

private:
    FileDBEntry* find(const qelString& name);
    const FileDBEntry* find(const qelString& name) const;

    std::vector<FileDBEntry> entries;
};

// The text between tag + ">" and the closing tag in one line; the tag may be
// the end of a longer tag name. Case is ignored; empty when not found.
qelString getTagValue(const qelString& line, const qelString& tag);
