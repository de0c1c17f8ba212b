// Report page files whose bytes were changed on disk: reads give the text of
// a record or a refusal, never harm. The first input byte says how many
// records are appended before the header and detail files are overwritten
// with the rest of the input (split at the second byte).

#include <cstdint>
#include <cstdio>
#include <string>

#include "db/qelFileDB.h"
#include "foundation/qelFile.h"

namespace {

void overwrite(const qelString& path, const uint8_t* data, size_t size) {
    std::string native;
    path.toUtf8(native);
    FILE* f = std::fopen(native.c_str(), "r+b");
    if (!f) return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    qelString name = qelFile::getTempFolder() + qelString(u"page");
    qelFileDB db;
    db.AddEntry(name);
    int records = data[0] % 16;
    for (int i = 0; i < records; ++i) db.AppendRecord(name, qelString(u"<ROW><AMOUNT>12.50</AMOUNT></ROW>"));
    size_t split = 2 + (size - 2) * data[1] / 255;
    overwrite(name + u"_hdr2001.drn", data + 2, split - 2);
    overwrite(name + u"_dtl2001.drn", data + split, size - split);
    for (int64_t i = -1; i <= db.GetRecordCount(name); ++i) {
        qelString text;
        if (db.ReadRecord(name, i, text) && text.length() > 34 * records) __builtin_trap();
    }
    // The same bytes as a report line.
    std::u16string line;
    for (size_t i = 2; i + 1 < size; i += 2) line.push_back(char16_t(data[i] | (data[i + 1] << 8)));
    getTagValue(qelString(std::u16string_view(line)), qelString(u"AMOUNT"));
    getTagValue(qelString(std::u16string_view(line)), qelString(std::u16string_view(line).substr(0, data[1] % 8)));
    return 0;
}
