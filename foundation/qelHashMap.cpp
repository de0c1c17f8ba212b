/*
 * A hash map from text to lists of texts that ignores the case of A to Z in keys. Entries stand in
 * a vector in order of insertion, each as one joined string of key and values, while a separate
 * slot table finds them by open addressing. Both put and the lookups go through findSlot, so
 * hashing and comparing must fold letters alike.
 */
#include "foundation/qelHashMap.h"

namespace {
// Folds ASCII letters only; accented letters that differ in case remain different keys.
char16_t foldAtoZ(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

constexpr uint64_t tagMask = 0xFFFFFFFF00000000ull;
constexpr size_t minimumSlots = 16;

// A slot holds the upper half of the hash and the index plus 1, so 0 can mean a free slot. Index 4
// is stored as 5 in the low 32 bits.
uint64_t slotValue(uint64_t hash, size_t index) { return (hash & tagMask) | (static_cast<uint64_t>(index) + 1); }
size_t entryIndexOf(uint64_t slot) { return static_cast<size_t>((slot & ~tagMask) - 1); }
}  // namespace

uint64_t qelHashMap::hashOf(std::u16string_view key) {
    // FNV-1a over the folded code units, then a final mix for the low bits.
    uint64_t hash = 14695981039346656037ull;
    for (char16_t c : key) {
        hash ^= foldAtoZ(c);
        hash *= 1099511628211ull;
    }
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9ull;
    hash ^= hash >> 32;
    return hash;
}

bool qelHashMap::sameKey(std::u16string_view textA, std::u16string_view textB) {
    if (textA.size() != textB.size()) return false;
    for (size_t i = 0; i < textA.size(); ++i) {
        if (foldAtoZ(textA[i]) != foldAtoZ(textB[i])) return false;
    }
    return true;
}

long qelHashMap::findSlot(std::u16string_view key, uint64_t hash) const {
    if (slots.empty()) return -1;
    const size_t mask = slots.size() - 1;
    // The slot count is 16 doubled some number of times, so the mask replaces a modulo. The loop
    // ends because at least half the slots are free.
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint64_t value = slots[slot];
        if (value == 0) return -1;
        // Comparing the upper hash bits first spares most text comparisons.
        if ((value & tagMask) == (hash & tagMask) && sameKey(entries[entryIndexOf(value)].key(), key))
            return static_cast<long>(slot);
    }
}

void qelHashMap::placeInSlots(size_t index) {
    const size_t mask = slots.size() - 1;
    size_t slot = entries[index].hash & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = slotValue(entries[index].hash, index);
}

void qelHashMap::grow() {
    const size_t count = slots.empty() ? minimumSlots : slots.size() * 2;
    slots.assign(count, 0);
    // Slot positions depend on the table size, so entries are placed again, from their stored
    // hashes.
    for (size_t i = 0; i < entries.size(); ++i) placeInSlots(i);
}

// No separator follows the key; keyLength marks where the values begin.
std::u16string qelHashMap::joinEntry(std::u16string_view key, const std::vector<qelString>& values) {
    std::u16string text(key);
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text.push_back(separator);
        text.append(values[i].view());
    }
    return text;
}

void qelHashMap::put(const qelString& key, const std::vector<qelString>& values) {
    if (values.empty()) return;
    const uint64_t hash = hashOf(key.view());
    const long slot = findSlot(key.view(), hash);
    if (slot >= 0) {
        // The new entry replaces the old one, with the new key's spelling.
        Entry& entry = entries[entryIndexOf(slots[static_cast<size_t>(slot)])];
        entry.text = joinEntry(key.view(), values);
        // The stored hash stays valid, as both spellings fold to the same text.
        entry.keyLength = static_cast<size_t>(key.length());
        return;
    }
    // At most half the slots in use keeps the probe runs short.
    if ((entries.size() + 1) * 2 > slots.size()) grow();
    entries.push_back(Entry{joinEntry(key.view(), values), static_cast<size_t>(key.length()), hash});
    placeInSlots(entries.size() - 1);
}

// The view points into the stored entry, so it must not be used after a later put or clear.
bool qelHashMap::find(const qelString& key, std::u16string_view& value) const {
    const long slot = findSlot(key.view(), hashOf(key.view()));
    if (slot < 0) return false;
    value = entries[entryIndexOf(slots[static_cast<size_t>(slot)])].value();
    return true;
}

bool qelHashMap::get(const qelString& key, std::vector<qelString>& values) const {
    std::u16string_view text;
    if (!find(key, text)) return false;
    values.clear();
    size_t start = 0;
    // Running to i == size emits the last part too, so an empty text yields one empty value.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            values.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return true;
}

// Both must be emptied together, since slots hold indexes into entries.
void qelHashMap::clear() {
    entries.clear();
    slots.clear();
}
