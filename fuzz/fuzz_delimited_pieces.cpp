// The delimited reader fed piece by piece: whatever the text and wherever
// its pieces end, it gives the records it gives for the whole text.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/qelDelimitedReader.h"

namespace {

std::vector<std::vector<qelString>> readAll(qelDelimitedReader& reader) {
    std::vector<std::vector<qelString>> records;
    std::vector<qelString> fields;
    while (reader.next(fields)) records.push_back(fields);
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const char16_t delimiter = char16_t(data[0]);
    const size_t pieceLength = 1 + data[1] % 16;
    const int maxRecord = 8 + data[2];
    std::u16string text;
    for (size_t i = 3; i < size; ++i) text.push_back(char16_t(data[i]));

    qelDelimitedReader whole(text.data(), int(text.size()), delimiter);
    whole.setMaxRecordLength(maxRecord);
    size_t at = 0;
    qelDelimitedReader pieces(
        [&](std::u16string& piece) {
            if (at >= text.size()) return false;
            piece += text.substr(at, pieceLength);
            at += pieceLength;
            return true;
        },
        delimiter);
    pieces.setMaxRecordLength(maxRecord);
    if (readAll(whole) != readAll(pieces) || whole.isTooLong() != pieces.isTooLong()) __builtin_trap();
    return 0;
}
