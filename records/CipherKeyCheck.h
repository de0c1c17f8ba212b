#pragma once
// The database's record of its cipher key: the key's check value (never the
// key) and the form of its lookup hashes. Every terminal's key must give the
// same check value. One row for the whole database, whatever the location.

#include "records/qelRecord.h"

class CipherKeyCheck : public qelRecord<CipherKeyCheck> {
public:
    CipherKeyCheck() { clear(); }
    static const qelRecordTable<CipherKeyCheck>& table();

    // The database's row; false (the record cleared) when it has none.
    bool load();
    bool save(qelString& message) { return write(message, true); }
    bool layeredHashes() const { return HashForm.equalsNoCaseCStr(layeredForm); }

    qelString KeyCheck, HashForm;
    static const char16_t* const layeredForm;
    static const char16_t* const directForm;
};
