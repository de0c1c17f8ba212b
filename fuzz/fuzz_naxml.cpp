// NAXML journal files of the forecourt: any input is read into a journal
// or refused with a reason, without harm.

#include <cstdint>
#include <string>

#include "app/editions/gas/NaxmlJournal.h"
#include "foundation/qelFile.h"
#include "ui/core/win32/Win32File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qelString path = qelFile::getTempFolder() + qelString(u"journal.xml");
    if (!Win32File::replaceContent(path, std::string(reinterpret_cast<const char*>(data), size), true)) return 0;
    NaxmlJournal journal;
    qelString message;
    // A refusal always says why.
    if (!parseNaxmlJournal(path, journal, message) && message.isEmpty()) __builtin_trap();
    return 0;
}
