#pragma once
// Login passwords as Argon2id hashes of their letter-case-folded text, so
// that a password is accepted in any letter case and never stored
// reversibly. The cost comes from qelSecuritySettings.

#include <cstddef>

#include "foundation/qelString.h"

// What a hash costs to make or check: Argon2id's operations and memory in
// bytes.
struct qelHashCost {
    unsigned long long ops = 0;
    std::size_t mem = 0;
    bool operator==(const qelHashCost&) const = default;
};

class qelPasswordHash {
public:
    using Cost = qelHashCost;
    // The cost of the security settings.
    static Cost currentCost();
    // The cost an encoded hash was made at; false for a malformed hash.
    static bool costOf(const qelString& hash, Cost& cost);

    // The text with every letter in one case.
    static qelString fold(const qelString& password);
    // The encoded hash of the folded password; false when hashing failed
    // (out of memory).
    static bool make(const qelString& password, qelString& hash);
    // Whether the password matches the encoded hash; false for an empty or
    // malformed hash.
    static bool verify(const qelString& hash, const qelString& password);
    // Whether a hash was made at another cost than the current one (a
    // malformed hash counts as one): a login that matched it stores it anew.
    static bool needsRehash(const qelString& hash);
    // Costs what a verify of a real hash made at cost costs (at the current
    // cost when none is given) and matches nothing: a missing user takes as
    // long as a wrong password for a user whose hash has that cost.
    static void verifyNothing(const qelString& password, Cost cost = Cost());
    // The cost of the hash that verifyNothing checked against last.
    static Cost decoyCost();
    // Constant-time comparison of two texts ignoring letter case (old
    // stored passwords).
    static bool sameFolded(const qelString& a, const qelString& b);
    // Whether typed is the old reversibly stored password (the program's
    // cipher text), at the cost of a hash check; an empty one matches nothing.
    static bool matchesOldForm(const qelString& cipherText, const qelString& typed);
    // Wide enough for the encoded hash at any cost.
    static const int columnWidth = 255;
};
