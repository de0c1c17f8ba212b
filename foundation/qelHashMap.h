#pragma once
// Text map whose keys ignore the case of A-Z. A value stands for a list of
// texts joined with "~". An open-addressing hash table over a dense entry
// list, so that a look-up touches few cache lines at any size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/qelString.h"

class qelHashMap {
public:
    qelHashMap() = default;
    virtual ~qelHashMap() = default;

    // An empty list stores nothing; else the values joined with "~" replace
    // the key's entry.
    void put(const qelString& key, const std::vector<qelString>& values);
    // The key's text split at every "~"; false (values untouched) when absent.
    bool get(const qelString& key, std::vector<qelString>& values) const;
    bool contains(const qelString& key) const { return findSlot(key.view(), hashOf(key.view())) >= 0; }
    int size() const { return static_cast<int>(entries.size()); }
    void clear();

    // The stored text of the key; false when absent. The view lasts until
    // the next change of the map.
    bool find(const qelString& key, std::u16string_view& value) const;

    // The value separator.
    static constexpr char16_t separator = u'~';

    // Hash and equality of keys with A-Z folded to upper case.
    static uint64_t hashOf(std::u16string_view key);
    static bool sameKey(std::u16string_view a, std::u16string_view b);

private:
    // Key and value in one buffer, so that a look-up reads one block.
    struct Entry {
        std::u16string text;
        size_t keyLength = 0;
        uint64_t hash = 0;
        std::u16string_view key() const { return std::u16string_view(text).substr(0, keyLength); }
        std::u16string_view value() const { return std::u16string_view(text).substr(keyLength); }
    };

    // Slot index holding the key, or -1.
    long findSlot(std::u16string_view key, uint64_t hash) const;
    static std::u16string joinEntry(std::u16string_view key, const std::vector<qelString>& values);
    void placeInSlots(size_t index);
    void grow();

    std::vector<Entry> entries;
    // 0 when empty, else the hash's upper 32 bits and the entry index + 1.
    std::vector<uint64_t> slots;
};
