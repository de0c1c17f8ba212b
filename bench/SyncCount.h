/*
 * Registers itself as SQLite's default VFS while it lives and forwards file work to the previous
 * default. Each open file is a small header with the real file's own structure right behind it;
 * the header's method table finds that structure and calls its method, and xSync also raises the
 * count of the owning SyncCount. Connections opened under it must be closed before it is
 * destroyed, since their files point back to it.
 */
#pragma once
// The disk flushes of every SQLite file opened while a SyncCount lives: it
// puts a file system of its own before the default one, which hands every
// call on to it and counts each file's xSync.

#include <sqlite3.h>

#include <cstddef>

class SyncCount {
public:
    SyncCount() {
        base = sqlite3_vfs_find(nullptr);
        // Copying takes over the limits and the remaining functions of the default; only the
        // fields set below differ.
        vfs = *base;
        vfs.zName = "qelsynccount";
        // SQLite allocates this many bytes for each file, so the real structure has its room
        // behind the header.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
        vfs.pAppData = this;
        vfs.xOpen = &SyncCount::open;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~SyncCount() {
        sqlite3_vfs_unregister(&vfs);
        // Makes the former default the default again, rather than leaving the choice to SQLite.
        sqlite3_vfs_register(base, 1);
    }
    // SQLite holds the address of vfs, and pAppData holds that of this object, so neither may
    // move.
    SyncCount(const SyncCount&) = delete;
    SyncCount& operator=(const SyncCount&) = delete;

    long flushes() const { return count; }
    void reset() { count = 0; }

private:
    struct File {
        // Must stay first: SQLite passes a sqlite3_file pointer, which is cast back to File.
        sqlite3_file head;
        SyncCount* owner;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }

    static int open(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<SyncCount*>(v->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        // SQLite calls xClose after a failed open only if the methods are set, so they start as
        // null and are set below whenever the real file has its own, whatever the result code.
        file->head.pMethods = nullptr;
        file->owner = self;
        // Gets base and not v, so that the real open sees its own pAppData.
        const int rc = self->base->xOpen(self->base, name, file->real(), flags, outFlags);
        if (file->real()->pMethods) file->head.pMethods = &methods();
        return rc;
    }

    static const sqlite3_io_methods& methods() {
        // One table serves all files, as what differs between them lies in File. It declares
        // version 3, with shared memory and memory mapping, and calls the real methods without
        // testing for them, so the default's files must have them too.
        static const sqlite3_io_methods m = {
            3,
            [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
            [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); },
            [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                return real(f)->pMethods->xWrite(real(f), b, n, o);
            },
            [](sqlite3_file* f, sqlite3_int64 s) { return real(f)->pMethods->xTruncate(real(f), s); },
            [](sqlite3_file* f, int flags) {
                // Counted before the call, so a flush that fails counts as well.
                ++reinterpret_cast<File*>(f)->owner->count;
                return real(f)->pMethods->xSync(real(f), flags);
            },
            [](sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); },
            [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); },
            [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); },
            [](sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); },
            [](sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); },
            [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
            [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
            [](sqlite3_file* f, int r, int s, int e, void volatile** p) {
                return real(f)->pMethods->xShmMap(real(f), r, s, e, p);
            },
            [](sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); },
            [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
            [](sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); },
            [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); },
            [](sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); },
        };
        return m;
    }

    sqlite3_vfs* base = nullptr;
    sqlite3_vfs vfs{};
    long count = 0;
};
