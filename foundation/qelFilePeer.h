#pragma once
// One open file as the operating system keeps it: what a qelFile (and an
// output file) asks of the platform's file layer. Made by the installed
// qelFileSystem; see qelFile for what each member does.

#include <cstdint>

#include "foundation/qelString.h"

class qelFilePeer {
public:
    qelFilePeer() = default;
    virtual ~qelFilePeer() = default;
    qelFilePeer(const qelFilePeer&) = delete;
    qelFilePeer& operator=(const qelFilePeer&) = delete;

    virtual bool create(const qelString& path, bool failIfExists) = 0;
    virtual bool open(const qelString& path, bool createIfMissing) = 0;
    virtual bool openExclusive(const qelString& path, bool createIfMissing) = 0;
    virtual bool close() = 0;
    virtual int64_t getSize() const = 0;
    virtual bool seek(int64_t offset) = 0;
    virtual bool rewind() = 0;
    virtual bool read(void* buffer, int64_t count) = 0;
    virtual bool write(const void* buffer, int64_t count) = 0;
    virtual bool createReplacement(const qelString& path) = 0;
    virtual bool commitReplacement() = 0;
};
