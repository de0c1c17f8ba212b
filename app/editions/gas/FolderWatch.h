#pragma once
// A watch on one folder (inotify): tells whether a file was written, moved
// in or created there since the last look. Asking never blocks.

#include <string>

class FolderWatch {
public:
    FolderWatch() = default;
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // False when the folder cannot be watched (then nothing is reported).
    bool watch(const std::string& folder);
    void stop();
    bool isWatching() const { return fd >= 0; }
    // Whether something arrived since the last call; drains the events. A
    // removed folder counts as a change and ends the watch.
    bool changed();

private:
    int fd = -1;
};
