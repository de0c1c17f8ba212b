#pragma once
// The platform's file layer as foundation's qelFileSystem: every member is
// the Win32File call of the same name. A program installs it at start-up.

#include "foundation/qelFileSystem.h"

class Win32FileSystem : public qelFileSystem {
public:
    // Installs the one file layer of the program (again: no change).
    static void install();

    std::unique_ptr<qelFilePeer> newFile() override;
    bool exists(const qelString& path) override;
    void remove(const qelString& path) override;
    bool copy(const qelString& source, const qelString& target, bool failIfExists) override;
    bool readWholeFile(const qelString& path, void* buffer, int64_t count) override;
    bool writeWholeFile(const qelString& path, const void* buffer, int64_t count) override;
    int readTextFile(const qelString& path, qelString& text, int maxChars) override;
    int writeTextFile(const qelString& path, const qelString& text) override;
    int createDirectory(const qelString& path) override;
    qelString getTempFolder() override;
    qelString createScratchFile(const qelString& prefix, const qelString& extension) override;
    qelString getSystemDrive() override;
    void getLogicalDrives(std::vector<qelFileEntry>& entries) override;
    bool listDirectory(std::vector<qelFileEntry>& entries, const qelString& folder, const qelString& extension,
                       bool details) override;
    bool loadBytes(const qelString& path, std::string& bytes, std::size_t maxBytes) override;
    bool replaceContent(const qelString& path, const std::string& bytes, bool overwrite, int mode) override;
    bool makePrivate(const qelString& path) override;
    bool isSameFile(const qelString& a, const qelString& b) override;
    std::string toNativePath(const qelString& path) override;
};
