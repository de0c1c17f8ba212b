#pragma once
// The row file of a cache recordset: fixed 128-byte records, record n at
// byte n x 128, no header. It is made new in the private temporary folder
// and deleted when closed.

#include <cstdint>
#include <cstdio>

#include "db/RowIndexRecord.h"
#include "foundation/qelString.h"

class qelCacheRowFile {
public:
    qelCacheRowFile() = default;
    ~qelCacheRowFile() { close(); }
    qelCacheRowFile(const qelCacheRowFile&) = delete;
    qelCacheRowFile& operator=(const qelCacheRowFile&) = delete;

    // A new file with a unique name starting "qel" in the folder.
    bool create(const qelString& folder);
    bool isOpen() const { return file != nullptr; }
    const qelString& getPath() const { return path; }
    bool read(int64_t index, RowIndexRecord& record);
    bool write(int64_t index, const RowIndexRecord& record);
    // Closes and deletes the file.
    void close();

private:
    FILE* file = nullptr;
    qelString path;
};
