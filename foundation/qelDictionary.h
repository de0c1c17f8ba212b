#pragma once
// Dictionary of one text per key on a qelHashMap.

#include "foundation/qelHashMap.h"

class qelDictionary {
public:
    qelDictionary() = default;
    virtual ~qelDictionary() = default;

    // The first part (before any "~") of the key's text; empty when absent.
    qelString get(const qelString& key) const;
    // An empty key is ignored.
    void put(const qelString& key, const qelString& value);
    bool contains(const qelString& key) const;
    int size() const { return map.size(); }
    void clear() { map.clear(); }

protected:
    // The first part of the key's text into value; false when absent.
    bool lookup(const qelString& key, qelString& value) const;

private:
    qelHashMap map;
};
