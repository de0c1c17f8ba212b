#pragma once
// The private temporary folder of a run (mode 0700, "qopos-XXXXXX" in the
// temporary folder), removed with its content when the run ends. A run
// holds a lock on a file inside it for as long as it lives; a run that was
// killed leaves its folder behind unlocked, and the next start removes it,
// with the documents (quotes, purchase orders) it held.

#include <string>

class Win32FileTempFolder {
public:
    // In base; empty: $TMPDIR when it is an absolute path, else /tmp.
    explicit Win32FileTempFolder(const std::string& base = std::string());
    ~Win32FileTempFolder();
    Win32FileTempFolder(const Win32FileTempFolder&) = delete;
    Win32FileTempFolder& operator=(const Win32FileTempFolder&) = delete;
    // Empty when it could not be made.
    const std::string& get() const { return path; }

    // Removes the folders in base that runs of this user left behind:
    // those whose lock nobody holds, and those of runs from before the
    // lock that are a day old.
    static void removeLeftovers(const std::string& base);

private:
    std::string path;
    int lockFile = -1;
};
