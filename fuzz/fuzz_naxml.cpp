// NAXML journal files of the forecourt: any input is read piece by piece,
// its sale events and movement report handed on, or refused with a reason,
// without harm.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/editions/gas/NaxmlJournal.h"
#include "foundation/qelFile.h"
#include "ui/core/win32/Win32File.h"

namespace {

// Takes everything handed on; no number is ever other than finite.
class Taker : public NaxmlLineSink {
public:
    bool saleEvent(NaxmlSaleEvent& event, qelString&) override {
        for (const NaxmlItemLine& l : event.itemLines) check(l.salesAmount + l.adjustmentAmount);
        for (const NaxmlTenderLine& l : event.tenderLines) check(l.tenderAmount);
        for (const NaxmlTaxLine& l : event.taxLines) check(l.taxableSalesAmount + l.taxCollectedAmount);
        return fuel(event.fuelLines);
    }
    bool movement(NaxmlMovement& movement, qelString&) override { return fuel(movement.fuelLines); }

private:
    static void check(double v) {
        if (!std::isfinite(v)) __builtin_trap();
    }
    static bool fuel(const std::vector<NaxmlFuelLine>& lines) {
        for (const NaxmlFuelLine& l : lines) check(l.volume + l.amount);
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qelString path = qelFile::getTempFolder() + qelString(u"journal.xml");
    if (!Win32File::replaceContent(path, std::string(reinterpret_cast<const char*>(data), size), true)) return 0;
    Taker taker;
    NaxmlReadSummary summary;
    qelString message;
    // A refusal always says why.
    if (!parseNaxmlJournal(path, taker, summary, message) && message.isEmpty()) __builtin_trap();
    return 0;
}
