#pragma once
// The program's one way to files and folders: one open file for random access
// by bytes, plus static helpers for paths, folders, whole files, small text
// files, listings and the file-open dialog. Paths may use "/" or "\".

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/qelString.h"

class qelComponent;
class qelFilePeer;

// One entry of a folder or drive listing.
struct qelFileEntry {
    int32_t isFolder = 0;      // 1 for a folder or a drive
    qelString name;            // own name; for a drive its root
    qelString fullPath;        // folder + separator + name; for a drive its root
    qelString modifiedText;    // "MM/DD/YYYY  hh:mm:ss:mmm" local time; empty for drives
    int64_t modifiedKey = 0;   // YYYYMMDDhhmmssmmm as one number; 0 for drives
    uint32_t size = 0;         // low 32 bits of the size; 0 for folders and drives
};

// The file-open dialog, drawn by the widgets layer. Arguments: parent (null
// for the main window), out paths, mustExist, title, initialName,
// defaultExtension, initialFolder. Answers 1 and adds the chosen path, or 0.
using qelOpenDialogFunction =
    std::function<int(qelComponent*, std::vector<qelString>&, bool, const qelString&, const qelString&,
                      const qelString&, const qelString&)>;

class qelFile {
public:
    qelFile();
    virtual ~qelFile();
    qelFile(const qelFile&) = delete;
    qelFile& operator=(const qelFile&) = delete;

    // Read and write, shared with other openers; failures are logged.
    bool create(const qelString& path, bool failIfExists);
    bool open(const qelString& path, bool createIfMissing);
    // As open, but no other opener gets in while it is open.
    bool openExclusive(const qelString& path, bool createIfMissing);
    bool close();
    // -1 when no file is open.
    int64_t getSize() const;
    bool seek(int64_t offset);
    bool rewind();
    // Zero-fills the buffer, then reads; true only when all count bytes came.
    bool read(void* buffer, int64_t count);
    bool write(const void* buffer, int64_t count);
    // A new file that will replace path: made under a temporary name in the
    // same folder (mode 0600, never through a link), written with write and
    // renamed over path by commitReplacement. Closing it uncommitted removes it.
    bool createReplacement(const qelString& path);
    // False (the temporary file removed, path untouched) when the content
    // could not be written out or the rename failed.
    bool commitReplacement();

    static bool exists(const qelString& path);
    static void remove(const qelString& path);
    static bool copy(const qelString& source, const qelString& target, bool failIfExists);
    static bool readBytes(const qelString& path, void* buffer, int64_t count);
    static bool writeBytes(const qelString& path, const void* buffer, int64_t count);
    // UTF-8 text; CR LF becomes LF. Returns the number of characters read.
    static int readTextFile(const qelString& path, qelString& text, int maxChars);
    // UTF-8 text; LF becomes CR LF. 1 on success, else 0.
    static int writeTextFile(const qelString& path, const qelString& text);

    static qelString getFileName(const qelString& path);
    static qelString getExtension(const qelString& path);
    static qelString getDirectory(const qelString& path);
    // Creates the folders along the path; a last part holding a "." is taken
    // as a file name. 1 when the folders exist afterwards, else 0.
    static int createDirectory(const qelString& path);

    // The program's private temporary folder (mode 0700, removed at exit),
    // with a trailing separator.
    static qelString getTempFolder();
    // A new empty file of this run in that folder (mode 0600), named
    // prefix-XXXXXX plus the extension (".html"), never a name used before;
    // empty when it cannot be made.
    static qelString createScratchFile(const qelString& prefix, const qelString& extension);
    // The folder that holds the per-user application folders (the home
    // folder), with a trailing separator; empty when unknown.
    static qelString getSystemDrive();
    static void getLogicalDrives(std::vector<qelFileEntry>& entries);
    // False (and no entries) when the folder cannot be read. Without details
    // only the kind, name and path of each entry are filled (faster).
    static bool listDirectory(std::vector<qelFileEntry>& entries, const qelString& folder,
                              const qelString& extension, bool details = true);

    // 1 and the chosen path added to paths, 0 when nothing was chosen (also
    // when no dialog is installed).
    static int showOpenDialog(qelComponent* parent, std::vector<qelString>& paths, bool mustExist,
                              const qelString& title, const qelString& initialName,
                              const qelString& defaultExtension, const qelString& initialFolder);
    // Installed by the widgets layer; an empty function removes it.
    static void setOpenDialog(qelOpenDialogFunction dialog);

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
    // The path as the operating system takes it.
    static std::string toNativePath(const qelString& path);

private:
    std::unique_ptr<qelFilePeer> peer;
};
