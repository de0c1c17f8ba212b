// Delimited import files: any input is read to its end without harm, or
// refused with a message, with the delimiter taken from the first byte.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/qelDataImport.h"
#include "foundation/qelFile.h"
#include "ui/core/win32/Win32File.h"

namespace {

class CountingListener : public qelDataImportListener {
public:
    int rowRead(std::vector<qelString> fields) override {
        for (const qelString& field : fields) total += size_t(field.length());
        return ++rows < 100000;
    }
    size_t total = 0;
    int rows = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    char16_t delimiter = char16_t(data[0]);
    int fieldCount = 1 + data[1] % 8;
    qelString path = qelFile::getTempFolder() + qelString(u"input.txt");
    if (!Win32File::replaceContent(path, std::string(reinterpret_cast<const char*>(data + 2), size - 2), true))
        return 0;
    qelDataImport import;
    std::vector<qelString> names;
    qelString message;
    if (!import.readTextHeader(path, delimiter, names, message) && message.isEmpty()) __builtin_trap();
    CountingListener listener;
    message = qelString();
    if (import.importText(path, delimiter, fieldCount, (data[1] & 0x80) != 0, &listener, message) != 1 &&
        message.isEmpty())
        __builtin_trap();
    return 0;
}
