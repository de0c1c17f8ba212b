#include "app/editions/gas/NaxmlImport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "db/qelDatabase.h"
#include "foundation/qelDateTime.h"
#include "records/CollectedTax.h"
#include "records/FuelSale.h"
#include "records/FuelType.h"
#include "records/GasStationStoreSale.h"
#include "records/RecordTransaction.h"
#include "records/TenderInfo.h"
#include "records/qelRecordStore.h"

namespace fs = std::filesystem;

namespace {

std::string folderOf(const qelString& setting) {
    qelString text = setting;
    text.trim();
    text.replaceAll(u"\\", u"/");
    return text.toUtf8();
}

// A text of the file cut to the width of the column it is stored in.
template <class Record>
qelString cut(const qelString& text, const char16_t* column) {
    const qelColumnSpec* spec = Record::schema().find(qelString(column));
    if (!spec || spec->width <= 0 || text.length() <= spec->width) return text;
    return text.left(spec->width);
}

template <class Record>
void fillEvent(Record& r, const NaxmlEvent& e) {
    r.EntryDate = e.eventDate;
    r.EventDate = e.eventDate;
    r.EventTime = e.eventTime;
    r.TransactionID = cut<Record>(e.transactionId, u"TransactionID");
    r.LineSequence = e.lineSequence;
}

template <class Record>
void fillCashier(Record& r, const NaxmlEvent& e) {
    r.CashierID = cut<Record>(e.cashierId, u"CashierID");
    r.RegisterID = cut<Record>(e.registerId, u"RegisterID");
}

// Saves one record of a line; counts it when it was new.
template <class Record, class Line>
bool saveLine(Record& record, Line& line, int& records, qelString& message) {
    int existing = 0;
    if (!record.save(message, existing)) return false;
    line.alreadyStored = existing;
    if (!existing) ++records;
    return true;
}

// The imported rows belong to the forecourt's location while it lives.
class LocationScope {
public:
    explicit LocationScope(const qelString& location) {
        db = qelRecordStore::sqlDatabase();
        if (!db || location.isEmpty()) {
            db = nullptr;
            return;
        }
        previous = db->GetLocationId();
        db->setLocationId(location);
    }
    ~LocationScope() {
        if (db) db->setLocationId(previous);
    }
    LocationScope(const LocationScope&) = delete;
    LocationScope& operator=(const LocationScope&) = delete;

private:
    qelDatabase* db = nullptr;
    qelString previous;
};

bool isXmlName(const std::string& name) {
    if (name.size() < 5) return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".xml";
}

bool syncFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool moveFile(const std::string& from, const std::string& to, qelString& message) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    if (ec != std::errc::cross_device_link) {
        message = qelString(u"The file could not be moved: ") + qelString::fromUtf8(ec.message());
        return false;
    }
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec || !syncFile(to)) {
        fs::remove(to, ec);
        message = u"The file could not be copied to its folder.";
        return false;
    }
    if (!fs::remove(from, ec)) {
        message = u"The file was copied but could not be removed from the input folder.";
        return false;
    }
    return true;
}

bool NaxmlImport::settled(const std::string& name, const Seen& now) {
    auto it = lastSeen.find(name);
    bool same = it != lastSeen.end() && it->second == now;
    lastSeen[name] = now;
    return same;
}

NaxmlPassResult NaxmlImport::runPass() {
    NaxmlPassResult result;
    std::error_code ec;
    for (const qelString* folder : {&settings.SuccessFolderPath, &settings.ErrorFolderPath})
        if (!folder->isEmpty()) fs::create_directories(folderOf(*folder), ec);
    std::string input = folderOf(settings.InputFolderPath);
    if (input.empty()) return result;
    std::vector<std::string> names;
    std::map<std::string, Seen> found;
    for (fs::directory_iterator it(input, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Regular files only: a link or a folder named "x.xml" is not read.
        std::error_code statError;
        if (!isXmlName(name) || !fs::is_regular_file(it->symlink_status(statError))) continue;
        Seen now{fs::file_size(it->path(), statError), 0};
        auto modified = fs::last_write_time(it->path(), statError);
        if (statError) continue;
        now.modified = modified.time_since_epoch().count();
        found[name] = now;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    // Files gone from the folder are forgotten.
    std::erase_if(lastSeen, [&](const auto& e) { return !found.count(e.first); });
    std::erase_if(processed, [&](const auto& e) { return !found.count(e.first); });
    for (const std::string& name : names) {
        const Seen& now = found[name];
        auto done = processed.find(name);
        if (done != processed.end() && done->second == now) continue;
        if (!settled(name, now)) {
            ++result.waiting;
            continue;
        }
        qelString fileName = qelString::fromUtf8(name), message;
        std::string path = (fs::path(input) / name).string();
        bool ok = false;
        try {
            ok = processFile(path, result, message);
        } catch (const std::exception&) {
            message = u"The file could not be read.";
        }
        if (!ok) {
            ++result.failed;
            result.lastFailure = fileName + u": " + message;
        }
        processed[name] = now;
        if (settings.MoveFilesAfterProcessing) moveAfter(fileName, path, ok, message);
    }
    return result;
}

bool NaxmlImport::processFile(const std::string& path, NaxmlPassResult& result, qelString& message) {
    std::error_code ec;
    if (fs::file_size(path, ec) > maxFileBytes || ec) {
        message = u"The file is larger than 64 MiB.";
        return false;
    }
    NaxmlJournal journal;
    if (!parseNaxmlJournal(qelString::fromUtf8(path), journal, message)) return false;
    int records = 0;
    if (!storeJournal(journal, records, message)) return false;
    ++result.files;
    result.records += records;
    return true;
}

void NaxmlImport::moveAfter(const qelString& name, const std::string& path, bool success, const qelString& reason) {
    fs::path target;
    qelString message;
    bool placed = success ? settings.successFilePath(name, target, message)
                          : settings.errorFilePath(name, target, message);
    if (!placed || !moveFile(path, target.string(), message)) return;
    processed.erase(name.toUtf8());
    lastSeen.erase(name.toUtf8());
    if (success) return;
    // Why it failed, beside the file.
    std::ofstream why(target.string() + ".error.txt", std::ios::trunc);
    why << reason.toUtf8() << '\n';
}

bool NaxmlImport::mapGrades(NaxmlJournal& journal, qelString& message) {
    bool movement = settings.usesMovementTotals();
    std::erase_if(journal.fuelLines, [movement](const NaxmlFuelLine& l) { return (l.fromMovement != 0) != movement; });
    if (journal.fuelLines.empty()) return true;
    std::vector<FuelType> types;
    if (!FuelType::loadList(types)) {
        message = u"The fuel types could not be read.";
        return false;
    }
    std::map<std::string, qelString> byGrade;
    for (const FuelType& t : types) {
        qelString grade = t.MappedFuelGradeID;
        grade.trim();
        if (!grade.isEmpty()) byGrade.emplace(grade.toUtf8(), t.qeluid);
    }
    std::set<std::string> unmapped;
    for (NaxmlFuelLine& l : journal.fuelLines) {
        qelString grade = l.fuelGradeId;
        grade.trim();
        auto it = byGrade.find(grade.toUtf8());
        if (it == byGrade.end()) unmapped.insert(grade.toUtf8());
        else l.fuelGradeId = it->second;
    }
    if (unmapped.empty()) return true;
    message = u"The following Fuel Grade ID(s) have not been mapped to fuel types:";
    bool first = true;
    for (const std::string& g : unmapped) {
        message.append(first ? qelString(u" ") : qelString(u", "));
        message.append(qelString::fromUtf8(g.empty() ? std::string("(none)") : g));
        first = false;
    }
    return false;
}

bool NaxmlImport::storeJournal(NaxmlJournal& journal, int& records, qelString& message) {
    records = 0;
    if (!mapGrades(journal, message)) return false;
    LocationScope location(settings.ForecourtLocationID);
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    for (NaxmlFuelLine& l : journal.fuelLines) {
        FuelSale r;
        fillEvent(r, l);
        r.PositionID = cut<FuelSale>(l.fuelPositionId, u"PositionID");
        r.FuelTypeID = l.fuelGradeId;
        r.Amount = l.amount;
        r.Gallons = l.volume;
        if (!saveLine(r, l, records, message)) return false;
    }
    for (NaxmlItemLine& l : journal.itemLines) {
        GasStationStoreSale r;
        fillEvent(r, l);
        fillCashier(r, l);
        r.POSCode = cut<GasStationStoreSale>(l.posCode, u"POSCode");
        r.POSCodeFormat = cut<GasStationStoreSale>(l.posCodeFormat, u"POSCodeFormat");
        r.Description = cut<GasStationStoreSale>(l.description, u"Description");
        r.RegularPrice = l.regularSellPrice;
        r.SalePrice = l.actualSalesPrice;
        r.Quantity = l.sellingUnits;
        r.Amount = l.salesAmount;
        r.AdjustmentAmount = l.adjustmentAmount;
        if (!saveLine(r, l, records, message)) return false;
    }
    for (NaxmlTenderLine& l : journal.tenderLines) {
        TenderInfo r;
        fillEvent(r, l);
        fillCashier(r, l);
        r.TenderName = cut<TenderInfo>(l.tenderCode, u"TenderName");
        r.Amount = l.tenderAmount;
        if (!saveLine(r, l, records, message)) return false;
    }
    for (NaxmlTaxLine& l : journal.taxLines) {
        CollectedTax r;
        fillEvent(r, l);
        fillCashier(r, l);
        r.TaxID = cut<CollectedTax>(l.taxLevelId, u"TaxID");
        r.TaxableAmount = l.taxableSalesAmount;
        r.CollectedTaxAmount = l.taxCollectedAmount;
        if (!saveLine(r, l, records, message)) return false;
    }
    return transaction.commit(message);
}

qelString NaxmlImport::statusText(const NaxmlPassResult& result) {
    qelString now;
    getNowDisplayDateTime(now);
    qelString text = now + u" - Processed " + qelString::fromInt(result.files) + u" file(s) and imported " +
                     qelString::fromInt(result.records) + u" record(s), " + qelString::fromInt(result.failed) +
                     u" file(s) failed";
    if (!result.lastFailure.isEmpty()) text.append(qelString(u" (") + result.lastFailure + u")");
    return text;
}
