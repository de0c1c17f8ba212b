/*
 * Keeps each text as a list of one part in the map and cuts what it reads at the first separator.
 */
#include "foundation/qelDictionary.h"

bool qelDictionary::lookup(const qelString& key, qelString& value) const {
    if (key.length() == 0) return false;
    std::u16string_view stored;
    if (!map.find(key, stored)) return false;
    // Without a separator find gives npos, and substr then takes the whole text.
    value = qelString(stored.substr(0, stored.find(qelHashMap::separator)));
    return true;
}

qelString qelDictionary::get(const qelString& key) const {
    qelString value;
    lookup(key, value);
    return value;
}

void qelDictionary::put(const qelString& key, const qelString& value) {
    if (key.length() == 0) return;
    map.put(key, std::vector<qelString>{value});
}

bool qelDictionary::contains(const qelString& key) const { return key.length() > 0 && map.contains(key); }
