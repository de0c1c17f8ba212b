#pragma once
// One column of a record's table as its record class declares it, and one
// index.

#include "foundation/qelString.h"

struct qelColumnSpec {
    enum Kind { Text, Flag, Amount, Whole, Colour };
    enum Flags {
        // Stored through encryptText, read back through decryptText.
        Protected = 1,
        // Written when the row is inserted only; afterwards it moves by
        // relative updates (running totals) or is fixed (who reported it).
        InsertOnly = 2,
        // Neither read into the record nor written by save: the class's own
        // operations reach it (password hashes).
        Detached = 4,
        // Read into the record, never written by save.
        ReadOnly = 8,
    };

    qelString name;
    Kind kind = Text;
    // Characters of a text column; 0 for the decimal kinds.
    int width = 0;
    // The stored form of the member's default; empty when the column has
    // none. It becomes the column's DEFAULT when an upgrade adds it.
    qelString defaultText;
    int flags = 0;
    // Decimals an amount is written with.
    int decimals = 2;

    bool isDecimal() const { return kind == Amount || kind == Whole; }
    bool has(int flag) const { return (flags & flag) != 0; }
};

struct qelIndexSpec {
    // One column or a comma list.
    qelString columns;
    // A unique index compares texts ignoring letter case, as the lookups do.
    int unique = 0;
};
