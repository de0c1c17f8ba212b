/*
 * Builds NAXML journal text from small string pieces and prepares the database and folder that the
 * import and monitor tests run against. The line builders return one TransactionLine each;
 * saleEvent wraps their concatenation, and naxml wraps the events and an optional movement total
 * into a document for writeFile. Values go into the markup as given, without escaping, so a test
 * can plant a malformed number or an entity reference. Forecourt holds the folder and the settings
 * record, and its path helpers give usable paths only after prepare has set the input folder.
 * GasTest calls prepare in SetUp, once the base fixture's own SetUp has run.
 */
#pragma once
// The gas station tests: a scratch database of each backend with the fuel
// and journal tables, a forecourt folder in a private folder, and a writer
// of NAXML files.

#include <filesystem>
#include <fstream>
#include <string>

#include "records/CollectedTax.h"
#include "records/FuelPump.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/FuelStickReading.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/GasStationPollingSettings.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/TenderInfo.h"
#include "tests/records/RecordTestSupport.h"

namespace gastest {

using namespace rectest;

// One sale event of a journal: its transaction lines as written.
inline std::string saleEvent(const std::string& transaction, const std::string& lines,
                             const std::string& date = "2024-03-05", const std::string& time = "9:5:0") {
    // The default time has no leading zeros. The importer stores 9:5:0 as 090500, so a test that
    // keeps the default also covers the padding.
    return "<SaleEvent><CashierID>7</CashierID><RegisterID>1</RegisterID><TransactionID>" + transaction +
           "</TransactionID><EventStartDate>" + date + "</EventStartDate><EventStartTime>" + time +
           "</EventStartTime><TransactionDetailGroup>" + lines + "</TransactionDetailGroup></SaleEvent>";
}

// Prices and units pass through std::to_string, which writes six decimals: 2.5 becomes 2.500000.
// The regular price beside the actual one gives the stored adjustment: four units at 3.00 regular
// and 2.50 actual come out as -2.00.
inline std::string itemLine(const std::string& code, double regular, double actual, double units, double amount,
                            const std::string& status = "normal") {
    return "<TransactionLine status=\"" + status + "\"><ItemLine><ItemCode><POSCode>" + code +
           "</POSCode><POSCodeFormat>upcA</POSCodeFormat></ItemCode><Description>Soda</Description>"
           "<RegularSellPrice>" + std::to_string(regular) + "</RegularSellPrice><ActualSalesPrice>" +
           std::to_string(actual) + "</ActualSalesPrice><SellingUnits>" + std::to_string(units) +
           "</SellingUnits><SalesAmount>" + std::to_string(amount) + "</SalesAmount></ItemLine></TransactionLine>";
}

// Amounts are text here, unlike in itemLine, so the document holds exactly the digits given, such
// as 0.70.
inline std::string taxLine(const std::string& level, const std::string& taxable, const std::string& collected) {
    return "<TransactionLine status=\"normal\"><TransactionTax><TaxLevelID>" + level +
           "</TaxLevelID><TaxableSalesAmount>" + taxable + "</TaxableSalesAmount><TaxCollectedAmount>" + collected +
           "</TaxCollectedAmount></TransactionTax></TransactionLine>";
}

// The amount is text so that nan, 1e999 or 0x1p3 can reach the importer's number check unchanged.
inline std::string tenderLine(const std::string& code, const std::string& amount,
                              const std::string& status = "normal") {
    return "<TransactionLine status=\"" + status + "\"><TenderInfo><Tender><TenderCode>" + code +
           "</TenderCode></Tender><TenderAmount>" + amount + "</TenderAmount></TenderInfo></TransactionLine>";
}

// A tender line whose TenderInfo also holds flag, such as the change mark
// <ChangeFlag value="yes"/>.
inline std::string flaggedTenderLine(const std::string& code, const std::string& amount, const std::string& flag) {
    return "<TransactionLine status=\"normal\"><TenderInfo><Tender><TenderCode>" + code +
           "</TenderCode></Tender><TenderAmount>" + amount + "</TenderAmount>" + flag +
           "</TenderInfo></TransactionLine>";
}

// Volume as text keeps thousandths such as 9.999 as written. The grade has to match the
// MappedFuelGradeID of a saved FuelType, or the import fails the whole file.
inline std::string fuelLine(const std::string& grade, const std::string& position, const std::string& volume,
                            const std::string& amount) {
    return "<TransactionLine status=\"normal\"><FuelLine><FuelGradeID>" + grade + "</FuelGradeID><FuelPositionID>" +
           position + "</FuelPositionID><SalesQuantity>" + volume + "</SalesQuantity><SalesAmount>" + amount +
           "</SalesAmount></FuelLine></TransactionLine>";
}

// A movement total stands outside the sale events, as naxml's second argument, and begins at
// 00:00:00. Its row can be told from a journal fuel line by the event time 000000.
inline std::string movement(const std::string& grade, const std::string& position, const std::string& volume,
                            const std::string& amount, const std::string& date = "2024-03-05") {
    return "<FuelGradeMovement><MovementHeader><BeginDate>" + date +
           "</BeginDate><BeginTime>00:00:00</BeginTime></MovementHeader><FGMDetail><FuelGradeID>" + grade +
           "</FuelGradeID><FGMPositionSummary><FuelPositionID>" + position +
           "</FuelPositionID><FGMSalesTotals><FuelGradeSalesVolume>" + volume +
           "</FuelGradeSalesVolume><FuelGradeSalesAmount>" + amount +
           "</FuelGradeSalesAmount></FGMSalesTotals></FGMPositionSummary></FGMDetail></FuelGradeMovement>";
}

inline std::string naxml(const std::string& events, const std::string& movementPart = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnyRoot><JournalReport>" + events + "</JournalReport>" +
           movementPart + "</AnyRoot>\n";
}

// Two sales of 102.65: fuel of 35.42 paid with 40.00 cash and 4.58 change,
// and fuel of 67.23 by card, with a cancelled cash line before it.
inline std::string changeFile(const std::string& changeFlag = "<ChangeFlag value=\"yes\"/>") {
    // Cash nets to 40.00 - 4.58 = 35.42 when the flag marks the second tender as change, and adds
    // up to 44.58 when it does not. The cancelled 67.23 counts in neither sum.
    return naxml(saleEvent("2001", fuelLine("001", "1", "10.125", "35.42") + tenderLine("CASH", "40.00") +
                                       flaggedTenderLine("CASH", "4.58", changeFlag)) +
                 saleEvent("2002", fuelLine("001", "2", "19.217", "67.23") + tenderLine("CASH", "67.23", "cancel") +
                                       tenderLine("CREDIT", "67.23"),
                           "2024-03-05", "9:30:0"));
}

// The file of the notes' example: an item, a tax, a tender and a fuel line
// of one sale event, and one movement total.
inline std::string sampleFile() {
    // The fuel line is position 2 with 10.5 gallons and the movement total is position 1 with
    // 100.25, so a stored row shows which of the two sources was used.
    return naxml(saleEvent("1001", itemLine("0001234", 3.0, 2.5, 4, 10.0) + taxLine("101", "10.00", "0.70") +
                                       tenderLine("cash", "10.70") + fuelLine("001", "2", "10.5", "36.75")),
                 movement("001", "1", "100.25", "350.88"));
}

inline void writeFile(const std::string& path, const std::string& text, bool append = false) {
    // The stream closes on return, so the file has its full size before the next pass looks at it.
    // Appending lets a test grow a file in steps.
    std::ofstream out(path, append ? std::ios::app : std::ios::trunc);
    out << text;
}

// The fuel, journal and settings tables, and the forecourt's folder "in"
// below the folder with its settings row.
class Forecourt {
public:
    // On false, error holds the reason: either the tables could not be built or the settings row
    // could not be saved. The success and error folders are not made here; that is left to the
    // import.
    bool prepare(qelDatabase& db, std::string& error) {
        qelString report;
        if (!qelTableSchema::buildAll(&db,
                                      {&FuelType::schema(), &FuelTank::schema(), &FuelPump::schema(),
                                       &FuelSale::schema(), &FuelStickReading::schema(), &FuelPurchase::schema(),
                                       &GasStationStoreSale::schema(), &GasStationStorePurchase::schema(),
                                       &TenderInfo::schema(), &CollectedTax::schema(),
                                       &GasStationPollingSettings::schema()},
                                      report)) {
            error = ascii(report);
            return false;
        }
        input = folder.path + "/in";
        std::filesystem::create_directories(input);
        settings.InputFolderPath = q(input.c_str());
        settings.UseFileMonitor = 0;
        settings.PollingIntervalInSeconds = 5;
        qelString message;
        if (settings.save(message)) return true;
        error = ascii(message);
        return false;
    }

    // A fuel type whose forecourt grade is grade; its key.
    static qelString addFuelType(const char* name, const char* grade, double initial = 0) {
        FuelType t;
        t.Name = q(name);
        t.MappedFuelGradeID = q(grade);
        t.InitialInventory = initial;
        qelString message;
        // EXPECT rather than ASSERT, since a fatal assertion returns void and cannot stand in a
        // function that returns a key.
        EXPECT_TRUE(t.save(message)) << ascii(message);
        return t.qeluid;
    }

    std::string inFile(const std::string& name) const { return input + "/" + name; }
    std::string successFile(const std::string& name) const { return input + "/Success/" + name; }
    std::string errorFile(const std::string& name) const { return input + "/Error/" + name; }
    // Looks at the entry itself and does not follow links, so a symbolic link counts as present
    // even when its target is gone.
    static bool exists(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

    dbtest::TempFolder folder;
    std::string input;
    GasStationPollingSettings settings;
};

class GasTest : public RecordsTest, public Forecourt {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function. Without this
        // check prepare would go on to use a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        std::string error;
        ASSERT_TRUE(prepare(db(), error)) << error;
    }
    // The count comes back as text, so adding several calls joins digits: one row in each of four
    // tables reads "1111", not 4.
    std::string rows(const char* table) { return one(std::string("SELECT COUNT(*) FROM ") + table); }
};

}  // namespace gastest
