#pragma once
// Platform peer of qelFile: the one class that calls the operating system for
// files, folders and drives. Paths given with "\" are turned into "/" here. A
// failed open or create is written to the log. Foundation reaches it through
// qelFilePeer and Win32FileSystem.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/qelFile.h"
#include "foundation/qelFilePeer.h"
#include "foundation/qelString.h"

class Win32File : public qelFilePeer {
public:
    Win32File() = default;
    ~Win32File() override;
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;

    bool create(const qelString& path, bool failIfExists) override;
    bool open(const qelString& path, bool createIfMissing) override;
    bool openExclusive(const qelString& path, bool createIfMissing) override;
    bool close() override;
    int64_t getSize() const override;
    bool seek(int64_t offset) override;
    bool rewind() override;
    bool read(void* buffer, int64_t count) override;
    bool write(const void* buffer, int64_t count) override;

    static bool exists(const qelString& path);
    static void remove(const qelString& path);
    static bool copy(const qelString& source, const qelString& target, bool failIfExists);
    static bool readWholeFile(const qelString& path, void* buffer, int64_t count);
    static bool writeWholeFile(const qelString& path, const void* buffer, int64_t count);
    static int readTextFile(const qelString& path, qelString& text, int maxChars);
    static int writeTextFile(const qelString& path, const qelString& text);
    static int createDirectory(const qelString& path);

    // The home folder with a trailing "/" (stands for the drive root that
    // holds the application folders); empty when unknown.
    static qelString getProgramFilesFolder();
    // "X:\" for a path with a drive letter, "/" for an absolute path, else empty.
    static qelString getDriveRoot(const qelString& path);
    static qelString getSystemDrive();
    static qelString getTempFolder();
    static qelString createScratchFile(const qelString& prefix, const qelString& extension);
    // "/" and the mount points of removable media (/media, /mnt, /run/media).
    static void getLogicalDrives(std::vector<qelFileEntry>& entries);
    static bool listDirectory(std::vector<qelFileEntry>& entries, const qelString& folder,
                              const qelString& extension, bool details = true);

    // Whole regular file into bytes; false when it cannot be read or is
    // larger than maxBytes. Not logged (readers report their own failures).
    static bool loadBytes(const qelString& path, std::string& bytes, std::size_t maxBytes);
    // The mode of files that hold data or secrets.
    static constexpr int privateMode = 0600;
    // Replaces the file's content through a new file renamed over the old
    // one, so a failed write leaves the old content. With overwrite false an
    // existing file makes it fail. The new file takes mode (or, when mode is
    // -1, the mode of the file it replaces; 0600 for a new one). True only
    // when everything was written.
    static bool replaceContent(const qelString& path, const std::string& bytes, bool overwrite, int mode = -1);
    // Sets mode 0600 on an existing file; false when it is absent or the
    // mode cannot be changed.
    static bool makePrivate(const qelString& path);
    // Whether two paths name one file: the same file when both exist (a link
    // or a second name included), else the same place.
    static bool isSameFile(const qelString& a, const qelString& b);

    // A new file that will replace path: made under a temporary name in the
    // same folder (mode 0600, never through a link), written with write and
    // renamed over path by commitReplacement. Closing it uncommitted removes it.
    bool createReplacement(const qelString& path) override;
    // False (the temporary file removed, path untouched) when the content
    // could not be written out or the rename failed.
    bool commitReplacement() override;

    // The path as this platform takes it: UTF-8 with "\" turned into "/".
    static std::string toNativePath(const qelString& path);

private:
    bool openHandle(const qelString& path, int createFlags, bool truncate, bool exclusive);

    int handle = -1;  // -1 when no file is open
    // While a replacement is being written: its temporary name and its target.
    std::string replacementName, replacementTarget;
};
