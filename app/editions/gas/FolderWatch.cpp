#include "app/editions/gas/FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

FolderWatch::~FolderWatch() { stop(); }

bool FolderWatch::watch(const std::string& folder) {
    stop();
    fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return false;
    if (inotify_add_watch(fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_MODIFY | IN_ONLYDIR) < 0) {
        stop();
        return false;
    }
    return true;
}

void FolderWatch::stop() {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool FolderWatch::changed() {
    if (fd < 0) return false;
    bool any = false, gone = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            any = true;
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                gone = gone || (e->mask & IN_IGNORED);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The folder was removed: nothing is watched any more.
        if (gone) stop();
        return any;
    }
}
