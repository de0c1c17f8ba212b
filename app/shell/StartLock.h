#pragma once
// One running copy of an edition per application folder. A start takes the
// edition's lock file there and holds it until the process has ended (the
// system lets go of it then), so a second start, also one made while the
// first is still ending, waits for the first before it touches the log, the
// settings or the database.

#include "foundation/qelString.h"

class StartLock {
public:
    enum Result {
        Taken,   // this process holds the lock now
        Busy,    // another process held it for the whole wait
        Missing  // no lock file can be made there (the start says why further on)
    };
    // Takes the lock at that path, waiting up to waitMs for another holder to let go.
    static Result take(const qelString& path, int waitMs);
};
