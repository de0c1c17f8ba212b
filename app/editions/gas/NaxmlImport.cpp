/*
 * Makes one polling pass over the input folder: it lists the XML files, waits until a file looks
 * the same on two passes, stores its lines in one transaction and then moves it away. runPass
 * drives this; processFile checks the size and adds up the counts, and importFile hands a
 * JournalStore to the parser, so rows are saved while the file is still being read. lastSeen and
 * processed carry what is known of each file from pass to pass, so the same NaxmlImport has to be
 * kept between passes. A file that fails is noted in the result and the pass goes on with the next
 * one.
 */
#include "app/editions/gas/NaxmlImport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <exception>
#include <filesystem>
#include <set>
#include <vector>

#include "db/IDatabase.h"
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

// Backslashes become slashes, so a setting typed as "in\naxml" is opened as "in/naxml". A setting
// of blanks alone comes out empty, which runPass takes as no input folder.
std::string folderOf(const qelString& setting) {
    qelString text = setting;
    text.trim();
    text.replaceAll(u"\\", u"/");
    return text.toUtf8();
}

// A text of the file cut to the width of the column it is stored in.
template <class Record>
qelString cut(const qelString& text, const char16_t* column) {
    // The width comes from the record's own schema. A column that is not found, or has no positive
    // width, leaves the text whole; with a width of 20, a text of 25 characters keeps its first
    // 20.
    const qelColumnSpec* spec = Record::schema().find(qelString(column));
    if (!spec || spec->width <= 0 || text.length() <= spec->width) return text;
    return text.left(spec->width);
}

// Both dates are the event's own, so a file imported days later still files its rows under the day
// of the sale.
template <class Record>
void fillEvent(Record& r, const NaxmlEvent& e, const qelString& lineSequence) {
    r.EntryDate = e.eventDate;
    r.EventDate = e.eventDate;
    r.EventTime = e.eventTime;
    r.TransactionID = cut<Record>(e.transactionId, u"TransactionID");
    r.LineSequence = lineSequence;
}

// Apart from fillEvent because storeFuel sets no cashier or register on its rows.
template <class Record>
void fillCashier(Record& r, const NaxmlEvent& e) {
    r.CashierID = cut<Record>(e.cashierId, u"CashierID");
    r.RegisterID = cut<Record>(e.registerId, u"RegisterID");
}

// The imported rows belong to the forecourt's location while it lives.
class LocationScope {
public:
    // Without a database or a location db stays null, the current location remains in force and
    // the destructor has nothing to put back.
    explicit LocationScope(const qelString& location) {
        db = qelRecordStore::database();
        if (!db || location.isEmpty()) {
            db = nullptr;
            return;
        }
        previous = db->GetLocationId();
        db->setLocationId(location);
    }
    // Runs on every way out of importFile, early returns and exceptions included, so the location
    // never stays switched after a file.
    ~LocationScope() {
        if (db) db->setLocationId(previous);
    }
    // A copy would put the previous location back a second time, perhaps in the middle of another
    // scope.
    LocationScope(const LocationScope&) = delete;
    LocationScope& operator=(const LocationScope&) = delete;

private:
    IDatabase* db = nullptr;
    qelString previous;
};

// Change handed back comes off the tender it was given by.
double takenAmount(const NaxmlTenderLine& line) {
    // The sign written in the file does not matter for change: 5.00 and -5.00 both give -5.00.
    // With a tender of 20.00 the event's tenders then add up to 15.00.
    return line.change ? -std::fabs(line.tenderAmount) : line.tenderAmount;
}

bool isXmlName(const std::string& name) {
    // At least one character must stand before the ending, so ".xml" alone is refused; the check
    // also keeps the subtraction below from wrapping around.
    if (name.size() < 5) return false;
    std::string ext = name.substr(name.size() - 4);
    // The cast to unsigned char matters, since tolower is undefined for the negative values a
    // plain char can hold in a UTF-8 name.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".xml";
}

// A new private file beside target, filled by fill, made durable and renamed
// into target's place. The new file is never a link nor an existing file,
// and a rename replaces whatever name stood at target without writing into
// it, so a link planted there is never followed.
template <class Fill>
bool placeNewFile(const std::string& target, Fill fill) {
    fs::path at(target);
    // The new file lies in target's own folder, because a rename works only within one file
    // system. For "/ok/a.xml" and process 812 the first name is "/ok/.a.xml.812-1.part", which
    // isXmlName does not take for a journal.
    std::string stem = (at.parent_path() / ("." + at.filename().string() + ".")).string();
    static std::atomic<unsigned> counter = 0;
    // Only a name already taken leads to another try, up to 16 times; the shared atomic counter
    // gives each try a number of its own, across threads too.
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string fresh = stem + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".part";
        int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return false;
        // The data must be on disk before the rename; otherwise a crash could leave target's name
        // on an incomplete file.
        bool written = fill(fd) && ::fsync(fd) == 0;
        // close stands on the left so that it runs even when filling failed, and its own error
        // counts as a failed write.
        written = ::close(fd) == 0 && written;
        if (written && ::rename(fresh.c_str(), target.c_str()) == 0) return true;
        ::unlink(fresh.c_str());
        return false;
    }
    return false;
}

// write may take fewer bytes than it is given, so the loop goes on from where it stopped. A result
// of 0 counts as failure, or the loop might never end.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Copies in pieces of up to 65536 bytes until read returns 0: a file of 150000 bytes can go as
// 65536, 65536 and 18928.
bool copyInto(int from, int to) {
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!writeAll(to, buffer, size_t(n))) return false;
    }
}

// The copy of a move between file systems; the source is not followed
// either when it has become a link.
bool copyToNewFile(const std::string& from, const std::string& to) {
    int source = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (source < 0) return false;
    bool copied = placeNewFile(to, [&](int fd) { return copyInto(source, fd); });
    ::close(source);
    return copied;
}

}  // namespace

bool naxmlMovesCopy = false;

// A rename is tried first. Only the error for two different file systems leads on to the copy; any
// other, such as a missing permission, ends the move with its message.
bool moveFile(const std::string& from, const std::string& to, qelString& message) {
    std::error_code ec;
    if (!naxmlMovesCopy) {
        fs::rename(from, to, ec);
        if (!ec) return true;
        if (ec != std::errc::cross_device_link) {
            message = qelString(u"The file could not be moved: ") + qelString::fromUtf8(ec.message());
            return false;
        }
    }
    // The source is removed only after the copy is synced and in place, so a failure here leaves
    // the input file as it was.
    if (!copyToNewFile(from, to)) {
        message = u"The file could not be copied to its folder.";
        return false;
    }
    // On this failure the file exists in both folders. moveAfter then keeps its processed entry,
    // which stops runPass from importing it again while it is unchanged.
    if (!fs::remove(from, ec)) {
        message = u"The file was copied but could not be removed from the input folder.";
        return false;
    }
    return true;
}

// Each call records the present state, whatever the answer. A file first seen with 10 KB, then
// with 14 KB, and then unchanged at 14 KB is settled on the third pass.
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
    if (input.empty() || !makeInputFolder(result.folderProblem)) return result;
    std::vector<std::string> names;
    std::map<std::string, Seen> found;
    // The iterator's constructor sets ec anew, so a failure to make the folders above does not
    // keep the listing from starting.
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
    // A directory lists its names in no fixed order; sorted, "sale-01.xml" is imported before
    // "sale-02.xml", and lastFailure is the last failure by name.
    std::sort(names.begin(), names.end());
    // Files gone from the folder are forgotten.
    std::erase_if(lastSeen, [&](const auto& e) { return !found.count(e.first); });
    std::erase_if(processed, [&](const auto& e) { return !found.count(e.first); });
    for (const std::string& name : names) {
        const Seen& now = found[name];
        auto done = processed.find(name);
        // Matters for files that stay in the input folder, because moving is off or failed. Once
        // size or time differs, the file has to settle and is read again.
        if (done != processed.end() && done->second == now) continue;
        if (!settled(name, now)) {
            ++result.waiting;
            continue;
        }
        qelString fileName = qelString::fromUtf8(name), message;
        std::string path = (fs::path(input) / name).string();
        bool ok = false;
        // An exception from one file becomes that file's failure, so the remaining names still get
        // their turn.
        try {
            ok = processFile(path, result, message);
        } catch (const std::exception&) {
            message = u"The file could not be read.";
        }
        if (!ok) {
            ++result.failed;
            result.lastFailure = fileName + u": " + message;
        }
        // Set for failed files too, so a bad file that stays is not tried on every pass. It comes
        // before moveAfter, which erases the entry again when the move succeeds.
        processed[name] = now;
        if (settings.MoveFilesAfterProcessing) moveAfter(fileName, path, ok, message);
    }
    return result;
}

bool NaxmlImport::makeInputFolder(qelString& problem) const {
    std::string input = folderOf(settings.InputFolderPath);
    std::error_code ec;
    if (fs::is_directory(input, ec)) return true;
    fs::create_directories(input, ec);
    // The folder itself is looked at again, since create_directories also returns false without an
    // error when the folder already exists, as when something else made it just before.
    if (!ec && fs::is_directory(input, ec)) return true;
    problem = qelString(u"The input folder ") + qelString::fromUtf8(input) + u" does not exist and cannot be made" +
              (ec ? qelString(u": ") + qelString::fromUtf8(ec.message()) : qelString());
    return false;
}

bool NaxmlImport::processFile(const std::string& path, NaxmlPassResult& result, qelString& message) {
    std::error_code ec;
    // The limit itself is allowed: a file of exactly 67108864 bytes is still read.
    if (fs::file_size(path, ec) > maxFileBytes || ec) {
        message = u"The file is larger than 64 MiB.";
        return false;
    }
    int records = 0;
    if (!importFile(path, records, message)) return false;
    // The counts grow only after importFile has committed, so a failed file adds no rows to the
    // total.
    ++result.files;
    result.records += records;
    return true;
}

void NaxmlImport::moveAfter(const qelString& name, const std::string& path, bool success, const qelString& reason) {
    fs::path target;
    qelString message;
    bool placed = success ? settings.successFilePath(name, target, message)
                          : settings.errorFilePath(name, target, message);
    // When no target can be named or the move fails, both map entries stay and the file is left
    // alone until it changes.
    if (!placed || !moveFile(path, target.string(), message)) return;
    // With both entries gone, a new file that arrives under the same name starts as first seen and
    // has to settle like any other.
    processed.erase(name.toUtf8());
    lastSeen.erase(name.toUtf8());
    if (success) return;
    // Why it failed, beside the file.
    std::string text = reason.toUtf8() + "\n";
    // For "a.xml" the note is "a.xml.error.txt". Its result is not looked at, because the file has
    // already been moved.
    placeNewFile(target.string() + ".error.txt", [&](int fd) { return writeAll(fd, text.data(), text.size()); });
}

namespace {

// Stores each sale event as the reading hands it on: its fuel lines (of
// the source the settings pick, grades translated to fuel types), then its
// item, tender and tax lines. After an unmapped grade nothing more is
// stored, but the file is read to its end to name every unmapped grade.
class JournalStore : public NaxmlLineSink {
public:
    // The flag picks one of two fuel sources, sale events or movement reports. A file may hold
    // both, and storing both would count the same fuel twice.
    explicit JournalStore(bool movementTotals) : movementTotals(movementTotals) {}

    bool loadGrades(qelString& message) {
        std::vector<FuelType> types;
        if (!FuelType::loadList(types)) {
            message = u"The fuel types could not be read.";
            return false;
        }
        for (const FuelType& t : types) {
            // Trimmed here as in storeFuel, so that both sides compare alike. Fuel types without a
            // grade are left out, and when two name the same grade emplace keeps the first.
            qelString grade = t.MappedFuelGradeID;
            grade.trim();
            if (!grade.isEmpty()) byGrade.emplace(grade.toUtf8(), t.qeluid);
        }
        return true;
    }

    bool saleEvent(NaxmlSaleEvent& event, qelString& message) override {
        const NaxmlEvent& e = event.head;
        if (!movementTotals && !storeFuel(e, event.fuelLines, message)) return false;
        // Returns true so that the parser reads on and the later grades are checked too;
        // importFile turns the collected grades into the failure.
        if (!unmapped.empty()) return true;
        for (const NaxmlItemLine& l : event.itemLines) {
            GasStationStoreSale r;
            fillEvent(r, e, l.lineSequence);
            fillCashier(r, e);
            r.POSCode = cut<GasStationStoreSale>(l.posCode, u"POSCode");
            r.POSCodeFormat = cut<GasStationStoreSale>(l.posCodeFormat, u"POSCodeFormat");
            r.Description = cut<GasStationStoreSale>(l.description, u"Description");
            r.RegularPrice = l.regularSellPrice;
            r.SalePrice = l.actualSalesPrice;
            r.Quantity = l.sellingUnits;
            r.Amount = l.salesAmount;
            r.AdjustmentAmount = l.adjustmentAmount;
            if (!saveLine(r, message)) return false;
        }
        for (const NaxmlTenderLine& l : event.tenderLines) {
            TenderInfo r;
            fillEvent(r, e, l.lineSequence);
            fillCashier(r, e);
            r.TenderName = cut<TenderInfo>(l.tenderCode, u"TenderName");
            r.Amount = takenAmount(l);
            if (!saveLine(r, message)) return false;
        }
        for (const NaxmlTaxLine& l : event.taxLines) {
            CollectedTax r;
            fillEvent(r, e, l.lineSequence);
            fillCashier(r, e);
            r.TaxID = cut<CollectedTax>(l.taxLevelId, u"TaxID");
            r.TaxableAmount = l.taxableSalesAmount;
            r.CollectedTaxAmount = l.taxCollectedAmount;
            if (!saveLine(r, message)) return false;
        }
        return true;
    }

    bool movement(NaxmlMovement& movement, qelString& message) override {
        return !movementTotals || storeFuel(movement.head, movement.fuelLines, message);
    }

    // "The following Fuel Grade ID(s) ...", or false when every grade was
    // mapped.
    bool unmappedGrades(qelString& message) const {
        // The set lists each grade once and in order; an empty one sorts first, so an empty grade
        // and "5" give "(none), 5".
        if (unmapped.empty()) return false;
        message = u"The following Fuel Grade ID(s) have not been mapped to fuel types:";
        bool first = true;
        for (const std::string& g : unmapped) {
            message.append(first ? qelString(u" ") : qelString(u", "));
            message.append(qelString::fromUtf8(g.empty() ? std::string("(none)") : g));
            first = false;
        }
        return true;
    }

    int records = 0;

private:
    bool storeFuel(const NaxmlEvent& e, const std::vector<NaxmlFuelLine>& lines, qelString& message) {
        for (const NaxmlFuelLine& l : lines) {
            qelString grade = l.fuelGradeId;
            grade.trim();
            auto it = byGrade.find(grade.toUtf8());
            if (it == byGrade.end()) unmapped.insert(grade.toUtf8());
            // This also guards it->second below: a grade that was not found has just made unmapped
            // non-empty, so the iterator is valid past this line.
            if (!unmapped.empty()) continue;
            FuelSale r;
            fillEvent(r, e, l.lineSequence);
            r.PositionID = cut<FuelSale>(l.fuelPositionId, u"PositionID");
            r.FuelTypeID = it->second;
            r.Amount = l.amount;
            r.Gallons = l.volume;
            if (!saveLine(r, message)) return false;
        }
        return true;
    }

    // Saves one record of a line; counts it when it was new.
    template <class Record>
    bool saveLine(Record& record, qelString& message) {
        int existing = 0;
        if (!record.save(message, existing)) return false;
        // A file imported a second time can therefore report 0 records although each of its lines
        // was saved.
        if (!existing) ++records;
        return true;
    }

    bool movementTotals;
    std::map<std::string, qelString> byGrade;
    std::set<std::string> unmapped;
};

}  // namespace

bool NaxmlImport::importFile(const std::string& path, int& records, qelString& message) {
    records = 0;
    JournalStore store(settings.usesMovementTotals());
    if (!store.loadGrades(message)) return false;
    // Declared before the transaction and so destroyed after it: the forecourt's location is still
    // set when an uncommitted transaction ends.
    LocationScope location(settings.ForecourtLocationID);
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    NaxmlReadSummary summary;
    if (!parseNaxmlJournal(qelString::fromUtf8(path), store, summary, message)) return false;
    // Checked after the whole file is read and before the commit, so that rows saved ahead of the
    // first unmapped grade are not kept.
    if (store.unmappedGrades(message)) return false;
    if (!transaction.commit(message)) return false;
    // Set only after the commit; on every failure the caller sees the 0 from the start.
    records = store.records;
    return true;
}

// A folder problem takes the place of the counts. Otherwise 2 files, 9 records and 1 failure read
// "Processed 2 file(s) and imported 9 record(s), 1 file(s) failed", followed by the last failure
// in brackets; waiting files are not mentioned.
qelString NaxmlImport::statusText(const NaxmlPassResult& result) {
    qelString now;
    getNowDisplayDateTime(now);
    if (!result.folderProblem.isEmpty()) return now + u" - " + result.folderProblem;
    qelString text = now + u" - Processed " + qelString::fromInt(result.files) + u" file(s) and imported " +
                     qelString::fromInt(result.records) + u" record(s), " + qelString::fromInt(result.failed) +
                     u" file(s) failed";
    if (!result.lastFailure.isEmpty()) text.append(qelString(u" (") + result.lastFailure + u")");
    return text;
}
