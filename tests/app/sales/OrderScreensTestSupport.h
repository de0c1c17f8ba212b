#pragma once
// The order screens' tests: the application's folders and a scratch SQLite
// database with the program's schema, orders stored through the order model,
// and the cells of a painted grid for clicks.

#include <string>

#include "app/shell/SchemaBuild.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "print/qelPrintServices.h"
#include "print/qelPrinterRecordManager.h"
#include "records/OrderHeader.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "ui/tables/qelGrid.h"

namespace ordertest {

using namespace printTests;
using shelltest::ascii;
using shelltest::q;

// The cell of a grid row and column as the last paint laid it out.
inline qelRect cellOf(qelGrid& grid, int64_t row, const char16_t* column) {
    const int index = grid.findColumn(column);
    for (const GridCellRegion& r : grid.getCellRegions())
        if (r.row == row && r.column == index) return r.rect;
    ADD_FAILURE() << "row " << row << " is not shown";
    return qelRect();
}

// The grid's point in its window's coordinates: a cell's centre.
inline qelPoint centreOf(const qelRect& cell) { return qelPoint(cell.x + cell.width / 2, cell.y + cell.height / 2); }

// The application folder in a private folder, with the program's pictures
// so that the screens show those of their buttons.
class AppFolders {
public:
    AppFolders() {
        getApplication().setFolders(q(folder.path), componentTests::programPicturesFolder(),
                                    q(folder.file("QoRental.ini")));
    }
    ~AppFolders() { getApplication().setFolders(qelString(), qelString(), qelString()); }
    std::string file(const std::string& name) const { return folder.file(name); }

    dbtest::TempFolder folder;
};

// The application folder of its own, and the printers the test stores.
class PrintingTest : public PrintHostTest {
protected:
    void TearDown() override {
        printerServices() = qelPrinterServices();
        PrintHostTest::TearDown();
    }
    // The stored printer of the kind (11 receipts, 12 kitchen); an empty name
    // leaves the choice to the print dialog.
    void setPrinter(int kind, const char* name, int isReceiptPrinter, double fontSize = 10) {
        installPrintServices();
        PrinterRecord record;
        record.printerType = kind;
        record.printerName = q(name);
        record.isReceiptPrinter = isReceiptPrinter;
        record.fontSize = fontSize;
        printers.push_back(record);
        ASSERT_TRUE(qelPrinterRecordManager().savePrinters(printers));
    }

    AppFolders folders;
    std::vector<PrinterRecord> printers;
};

// With a scratch database of the program's schema as the records' one.
class OrderScreensTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        std::string skip;
        ASSERT_TRUE(database.openBuilt(skip)) << database.lastError();
        qelRecordStore::useDatabase(&database.db());
        getApplication().setCurrentUser(q("7"), q("clerk"), qelString());
    }
    void TearDown() override {
        qelRecordStore::useDatabase(nullptr);
        PrintingTest::TearDown();
    }

    qelString addProduct(const char* sku, const char* name) {
        Product p;
        p.Sku = q(sku);
        p.Name = q(name);
        p.CategoryID = q("general");
        p.Price = 10;
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        return p.getUid();
    }

    // A saved order with one line per (product, quantity, shipped).
    struct Line {
        qelString productId;
        const char* name;
        double quantity;
        double shipped;
        const char* serial;
    };
    OrderHeader saveOrder(const qelString& customerId, const std::vector<Line>& lines, const char* status = "New",
                          const char* shipTo = "") {
        OrderHeader order;
        order.CustomerID = customerId;
        order.OrderStatus = q(status);
        order.ShipToName = q(shipTo);
        for (const Line& l : lines) {
            const int i = order.addLine(l.productId, qelString(), q(l.serial), qelString(), q(l.name), l.quantity, 10,
                                        qelString(), 0, 0, 0, 0, false, qelString(), false, false, qelString(),
                                        q("SALE"), qelString());
            order.lines[static_cast<size_t>(i)].ShippedQuantity = l.shipped;
        }
        qelString message;
        EXPECT_TRUE(order.save(std::vector<OrderPayment>(), false, message)) << ascii(message);
        return order;
    }

    std::string one(const std::string& sql, const qelSqlParams& params = {}) {
        return dbtest::scalar(database.db(), sql, params);
    }

    shelltest::AppDatabase database{dbtest::Backend::SQLite};
};

}  // namespace ordertest
