#include "db/RowIndexRecord.h"

#include <cstring>

#include "foundation/qelLittleEndian.h"

namespace {

const int kKeyOffset = 24;

}  // namespace

RowIndexRecord RowIndexRecord::forKey(const qelString& key) {
    RowIndexRecord r;
    r.key = key.left(MaxKeyLength);
    qelString blank = key;
    r.newRow = blank.trim().length() == 0 ? 1 : 0;
    return r;
}

void RowIndexRecord::encode(uint8_t out[Size]) const {
    std::memset(out, 0, Size);
    out[0] = changed ? 1 : 0;
    out[1] = newRow ? 1 : 0;
    uint64_t id = static_cast<uint64_t>(rowId);
    qelLittleEndian::put32(out + 8, static_cast<uint32_t>(id));
    qelLittleEndian::put32(out + 12, static_cast<uint32_t>(id >> 32));
    qelLittleEndian::put32(out + 16, 0xffffffffu);
    qelLittleEndian::put32(out + 20, 0xffffffffu);
    int n = key.length() < MaxKeyLength ? key.length() : MaxKeyLength;
    for (int i = 0; i < n; ++i) qelLittleEndian::put16(out + kKeyOffset + 2 * i, key.charAt(i));
}

RowIndexRecord RowIndexRecord::decode(const uint8_t in[Size]) {
    RowIndexRecord r;
    r.changed = in[0] ? 1 : 0;
    r.newRow = in[1] ? 1 : 0;
    r.rowId = static_cast<int64_t>(uint64_t(qelLittleEndian::get32(in + 8)) |
                                   (uint64_t(qelLittleEndian::get32(in + 12)) << 32));
    std::u16string units;
    for (int i = 0; i < MaxKeyLength; ++i) {
        char16_t c = qelLittleEndian::get16(in + kKeyOffset + 2 * i);
        if (c == 0) break;
        units.push_back(c);
    }
    r.key = qelString(std::u16string_view(units));
    return r;
}
