#pragma once
// The operating system's files and folders as foundation reaches them: the
// one narrow way down from foundation to the platform. Foundation declares
// it; the platform's file layer implements it and a program installs that
// before it touches a file. See qelFile for what each member does.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/qelFilePeer.h"
#include "foundation/qelString.h"

struct qelFileEntry;

class qelFileSystem {
public:
    qelFileSystem() = default;
    virtual ~qelFileSystem() = default;
    qelFileSystem(const qelFileSystem&) = delete;
    qelFileSystem& operator=(const qelFileSystem&) = delete;

    // A peer for one file, none open yet.
    virtual std::unique_ptr<qelFilePeer> newFile() = 0;

    virtual bool exists(const qelString& path) = 0;
    virtual void remove(const qelString& path) = 0;
    virtual bool copy(const qelString& source, const qelString& target, bool failIfExists) = 0;
    virtual bool readWholeFile(const qelString& path, void* buffer, int64_t count) = 0;
    virtual bool writeWholeFile(const qelString& path, const void* buffer, int64_t count) = 0;
    virtual int readTextFile(const qelString& path, qelString& text, int maxChars) = 0;
    virtual int writeTextFile(const qelString& path, const qelString& text) = 0;
    virtual int createDirectory(const qelString& path) = 0;
    virtual qelString getTempFolder() = 0;
    virtual qelString createScratchFile(const qelString& prefix, const qelString& extension) = 0;
    virtual qelString getSystemDrive() = 0;
    virtual void getLogicalDrives(std::vector<qelFileEntry>& entries) = 0;
    virtual bool listDirectory(std::vector<qelFileEntry>& entries, const qelString& folder,
                               const qelString& extension, bool details) = 0;
    virtual bool loadBytes(const qelString& path, std::string& bytes, std::size_t maxBytes) = 0;
    virtual bool replaceContent(const qelString& path, const std::string& bytes, bool overwrite, int mode) = 0;
    virtual bool makePrivate(const qelString& path) = 0;
    virtual bool isSameFile(const qelString& a, const qelString& b) = 0;
    virtual std::string toNativePath(const qelString& path) = 0;

    // The platform's file layer, installed once at start-up (it lives as long
    // as the program).
    static void install(qelFileSystem* system);
    // The installed file layer; a program that touches a file before it
    // installed one stops here with a message.
    static qelFileSystem& get();
};
