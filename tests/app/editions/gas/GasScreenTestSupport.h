/*
 * Provides the fixture that gas station screen tests derive from: a host window for dialogs, a
 * forecourt folder and a scratch database for the backend given as the test parameter. SetUp
 * connects the record classes and the application to objects owned by the fixture, and TearDown
 * disconnects them before those objects are destroyed. Its helpers read single values from the
 * database or a grid and store dated sales, readings and deliveries.
 */
#pragma once
// The gas station screens driven headless over a scratch database of each
// backend and a forecourt folder; timers run on the dispatcher's manual
// clock, armed through a main window that is never shown.

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "tests/app/editions/gas/GasTestSupport.h"
#include "tests/app/payments/PaymentsTestSupport.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"
#include "ui/core/qelFrame.h"

namespace gastest {

using namespace dialogTests;
using paymentstest::clickRow;

class GasScreenTest : public DialogHostTest, public ::testing::WithParamInterface<Backend>, public Forecourt {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        OPEN_SCRATCH(scratch);
        // Records are saved without naming a database, so the store must be pointed at the scratch
        // one before prepare or any fixture record is used.
        qelRecordStore::useDatabase(&scratch.db);
        std::string error;
        ASSERT_TRUE(prepare(scratch.db, error)) << error;
        getApplication().setMainWindow(&frame);
    }
    // The application and the record store hold plain pointers to members of this fixture, so both
    // are cleared here, before those members go. GoogleTest also calls this when SetUp failed, and
    // clearing a pointer that was never set does no harm.
    void TearDown() override {
        getApplication().setMainWindow(nullptr);
        qelRecordStore::useDatabase(nullptr);
        DialogHostTest::TearDown();
    }
    std::string one(const std::string& sql, const qelSqlParams& params = {}) { return scalar(scratch.db, sql, params); }
    std::string rows(const char* table) { return one(std::string("SELECT COUNT(*) FROM ") + table); }
    static void advance(int ms) { Win32Dispatcher::get().advanceClock(ms); }
    static std::string cell(qelGrid& g, int64_t row, const char* column) {
        qelString text;
        g.getCellValue(row, q(column), text);
        return ascii(text);
    }
    static std::string today() {
        qelString day;
        getTodayDate(day);
        return ascii(day);
    }
    // Today as the forecourt writes it: "2024-03-05".
    static std::string todayInFile() {
        std::string d = today();
        // Cuts the eight digits by position: "20240305" gives "2024", "03" and "05".
        return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2);
    }

    // The day's figures of the fixtures: a sale, a stick reading, a
    // delivery.
    static void addSale(const qelString& fuelType, const char* date, const char* pump, double gallons, double amount) {
        FuelSale s;
        s.FuelTypeID = fuelType;
        s.EntryDate = q(date);
        s.EventDate = q(date);
        s.PositionID = q(pump);
        s.Gallons = gallons;
        s.Amount = amount;
        qelString message;
        int existing = 0;
        // A failed save is reported with its message but does not stop the test, so later checks
        // may fail as a consequence.
        EXPECT_TRUE(s.save(message, existing)) << ascii(message);
    }
    static void addReading(const qelString& fuelType, const char* date, double gallons) {
        FuelStickReading r;
        r.FuelTypeID = fuelType;
        r.EntryDate = q(date);
        r.Gallons = gallons;
        qelString message;
        int existing = 0;
        EXPECT_TRUE(r.save(message, existing)) << ascii(message);
    }
    static qelString addPurchase(const qelString& fuelType, const char* date, const char* invoice, double volume,
                                 double totalCostPerGallon) {
        FuelPurchase p;
        p.SupplierID = u"S1";
        p.InvoiceNo = q(invoice);
        p.InvoiceDate = q(date);
        p.FuelTypeID = fuelType;
        // Gross and net volume are the same, so a test's expected figure does not depend on which
        // one is read.
        p.GrossVolume = volume;
        p.Volume = volume;
        p.TotalCostPerGallon = totalCostPerGallon;
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        return p.qeluid;
    }

    // Declared before the frame and the edition, so it is destroyed after them.
    dbtest::Scratch scratch{GetParam()};
    qelFrame frame;
    dashtest::ScopedEdition gasEdition{u"QoGasStation"};
};

// TEST_P bodies run only for suites that are instantiated, so a test file ends by naming its suite
// here.
#define GAS_SCREEN_BACKENDS(suite) RECORDS_TEST_BACKENDS(suite)

}  // namespace gastest
