#pragma once
// The writers of one SQLite file on this machine queue at a gate before they
// take the file's write lock: a lock on a small file beside the database,
// with a counter in it that every process maps. A waiter is woken as soon as
// the writer before it leaves (a futex on the counter), instead of polling
// the file's lock in steps; a writer that dies inside lets go with its
// process. Each connection has a gate of its own, and any of its threads may
// leave it.

#include <cstdint>
#include <string>

class qelWriterGate {
public:
    qelWriterGate() = default;
    ~qelWriterGate();
    qelWriterGate(const qelWriterGate&) = delete;
    qelWriterGate& operator=(const qelWriterGate&) = delete;

    // Maps the gate of the database file (made when missing); false when
    // it cannot, and the writers then queue on the file's lock alone.
    bool open(const std::string& databasePath);
    void close();
    bool isOpen() const { return shared != nullptr; }
    // Waits up to timeoutMs for the gate; false when it stayed taken (true
    // at once without a gate). Only the file's lock makes a writer safe: the
    // gate only spares it the polling.
    bool enter(int timeoutMs);
    void leave();
    bool isInside() const { return inside; }
    // Whether another writer has left the gate since this one last did (or
    // since the gate was opened): inside the gate, whether another till
    // wrote since this connection's last transaction.
    bool othersLeftSinceMe() const;
    // Whether another writer waits at the gate now.
    bool othersWaiting() const;
    // The writer inside holds the file for long, all of it in one go (an
    // import): until it leaves, the others wait for it past their time
    // rather than give up.
    void holdLong();

    // What the gate's file holds.
    struct Shared;

private:
    bool tryLockFile(short type, off_t byte = 0);
    // Whether a writer inside holds the file for long.
    bool heldLong();

    Shared* shared = nullptr;
    int lockFile = -1;
    bool inside = false;
    // Whether this writer took the gate's second byte (holdLong).
    bool holdingLong = false;
    // The gate's count of writers that left, as this one last left it.
    uint32_t turnAfterMine = 0;
};
