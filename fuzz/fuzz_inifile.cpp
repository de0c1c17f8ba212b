// Settings files: loading never fails badly, and saving what was loaded (plus
// one value set from the input) reads back to exactly the same file.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/qelFile.h"
#include "foundation/qelIniFile.h"
#include "ui/core/win32/Win32File.h"

namespace {

// The file as saved; empty when nothing could be saved.
std::string saved(const qelIniFile& ini, const qelString& path) {
    std::string bytes;
    if (!ini.save(path, true) || !Win32File::loadBytes(path, bytes, qelIniFile::maxFileBytes * 2)) return {};
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    qelString section = utf8ToString(input.ConsumeRandomLengthString(40));
    qelString key = utf8ToString(input.ConsumeRandomLengthString(40));
    qelString value = utf8ToString(input.ConsumeRandomLengthString(80));
    value.trim();
    std::string content = input.ConsumeRemainingBytesAsString();

    qelString folder = qelFile::getTempFolder();
    qelString original = folder + qelString(u"input.ini"), first = folder + qelString(u"first.ini"),
              second = folder + qelString(u"second.ini");
    if (!Win32File::replaceContent(original, content, true)) return 0;
    qelIniFile ini;
    if (!ini.load(original)) return 0;
    bool set = ini.setValue(section, key, value);
    if (set && ini.getValue(section, key).compare(value) != 0) std::abort();

    std::string once = saved(ini, first);
    if (once.empty()) return 0;  // nothing to write: no sections
    qelIniFile reloaded;
    if (!reloaded.load(first)) std::abort();
    if (saved(reloaded, second) != once) std::abort();
    if (set && reloaded.getValue(section, key).compare(value) != 0) std::abort();
    return 0;
}
