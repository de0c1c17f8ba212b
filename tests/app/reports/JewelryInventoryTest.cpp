// The jewelry store's inventory count, on both kinds of database: each piece
// with its karat and weight, in stock while more pieces came in (received,
// returned, adjusted) than settled sales took out, valued at its price for
// each piece in stock. Both stock reports show it; services, rental pieces
// and gift cards have no count.

#include <algorithm>
#include <map>

#include "app/reports/JewelryInventory.h"
#include "app/reports/ReportDispatch.h"
#include "print/qelReportViewer.h"
#include "records/InventoryAdjustment.h"
#include "records/Karat.h"
#include "records/ProductInventory.h"
#include "tests/app/reports/ReportTestSupport.h"
#include "tests/app/shell/DashboardTestSupport.h"

namespace {

using reporttest::ascii;

// Seeds one small stock of pieces per test and compares what the two stock reports list for it.
// SetUp saves the karats, then each piece followed by its receipts, adjustments and orders,
// because those rows refer to a piece by the id that saving it returned. The tests then read the
// stock through run(), which turns a report's viewer into rows of text, and bySku(), which makes
// those rows comparable without regard to their order. The karat ids are kept as members so that a
// test can filter by them.
class JewelryInventoryTest : public reporttest::ReportDatabaseTest {
protected:
    void SetUp() override {
        ReportDatabaseTest::SetUp();
        // A skip or fatal failure inside the base SetUp only leaves that function, so it has to be
        // checked here before any record is saved.
        if (IsSkipped() || HasFatalFailure()) return;
        edition = std::make_unique<dashtest::ScopedEdition>(u"QoJewelry");
        k14 = karat(u"14K", 1);
        k18 = karat(u"18K", 2);
        const qelString pat = customer(u"Pat");
        // Received 1, sold 1: gone.
        const qelString ring = piece(u"RING", k18, u"3.2", 450);
        receive(ring, 1);
        sell(pat, ring, 1, u"SALE", true);
        // Received 3, sold 1, one more on an open order that sold nothing yet.
        const qelString chain = piece(u"CHAIN", k14, u"5.0", 120);
        receive(chain, 3);
        sell(pat, chain, 1, u"SALE", true);
        // The unsettled order must not lower the count: 3 received - 1 settled = 2 chains, where
        // counting this order too would leave 1.
        sell(pat, chain, 1, u"SALE", false);
        // Received 1, sold 1, brought back.
        const qelString pendant = piece(u"PENDANT", k18, u"2.75", 300.5);
        receive(pendant, 1);
        sell(pat, pendant, 1, u"SALE", true);
        // The return counts as a piece coming in: 1 received + 1 returned - 1 sold leaves 1 in
        // stock.
        sell(pat, pendant, 1, u"RETURN", true);
        // Never received: nothing to count.
        piece(u"EARRINGS", qelString(), u"1.1", 80);
        // Received 2, one lost; of another category.
        const qelString brooch = piece(u"BROOCH", k14, u"4", 99.99, u"c2");
        receive(brooch, 2);
        // The adjustment is signed, so -1 takes a piece out: 2 - 1 = 1 brooch, worth 99.99.
        adjust(brooch, -1);
        // Neither counted nor listed.
        receive(piece(u"RENTAL-TIARA", k18, u"9", 900, u"c1", true), 1);
        // Both this piece and the rental one are received, so their absence from the report cannot
        // come from having no stock.
        receive(piece(u"giftcard", qelString(), u"", 0), 5);
        product(u"POLISH", 15, 0, true);
    }
    void TearDown() override {
        // Released before the base class tears down, the reverse of the order in SetUp. After an
        // early return from SetUp the pointer is still null and reset() does nothing.
        edition.reset();
        ReportDatabaseTest::TearDown();
    }

    qelString karat(const char16_t* name, int order) {
        Karat k;
        k.Name = name;
        k.SortOrder = order;
        qelString message;
        EXPECT_TRUE(k.save(message)) << ascii(message);
        return k.getUid();
    }
    qelString piece(const char16_t* sku, const qelString& karatId, const char16_t* weight, double price,
                    const char16_t* category = u"c1", bool rental = false) {
        Product p;
        p.Sku = sku;
        p.Name = qelString(u"Piece ") + sku;
        p.CategoryID = category;
        p.KaratID = karatId;
        p.Weight = weight;
        p.Price = price;
        // The cost is half the price, so a report that valued stock at cost would show 120.00
        // instead of 240.00 for the two chains.
        p.ProductCost = price / 2;
        p.IsRentalProduct = rental ? 1 : 0;
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        return p.getUid();
    }
    void receive(const qelString& productId, double quantity) {
        ProductInventory r;
        r.ProductID = productId;
        r.Quantity = quantity;
        qelString message;
        EXPECT_TRUE(r.save(message)) << ascii(message);
    }
    void adjust(const qelString& productId, double quantity) {
        InventoryAdjustment a;
        a.ProductID = productId;
        a.AdjustmentQuantity = quantity;
        a.AdjustmentReason = u"Lost";
        qelString message;
        EXPECT_TRUE(a.save(message)) << ascii(message);
    }
    // The type tells a sale from a return, so the quantity is passed as a positive number for
    // both; settle = false leaves the order open.
    void sell(const qelString& customerId, const qelString& productId, double quantity, const char16_t* type,
              bool settle) {
        order(customerId, productId, {{quantity, 100, 0, 0, false, type}}, settle);
    }

    // The report's lines in their order: Sku, then In Stock, Value, Karat, Weight.
    std::vector<std::vector<std::string>> run(const char16_t* name, const qelString& karatId = qelString(),
                                              const qelString& categoryId = qelString()) {
        qelReportViewer viewer;
        reporttest::runListedReport(name, ReportFilters{qelString(), qelString(), karatId, categoryId}, viewer);
        std::vector<std::vector<std::string>> lines;
        for (int64_t i = 0; i < viewer.getLineCount(); ++i) {
            std::vector<std::string> line;
            // Sku has to stay first, as bySku() takes the first text of a line as its key and the
            // rest as the value.
            for (const char16_t* column : {u"Sku", u"In Stock", u"Value", u"Karat", u"Weight"})
                line.push_back(ascii(viewer.getLineValue(i, column)));
            lines.push_back(line);
        }
        return lines;
    }
    // The lines by Sku.
    static std::map<std::string, std::vector<std::string>> bySku(const std::vector<std::vector<std::string>>& lines) {
        std::map<std::string, std::vector<std::string>> out;
        // A second line with the same Sku would replace the first unnoticed, so the map alone
        // cannot show that a piece is listed twice.
        for (const auto& l : lines) out[l[0]] = {l.begin() + 1, l.end()};
        return out;
    }

    // Held by pointer so that it can be created after the base SetUp and ended before the base
    // TearDown.
    std::unique_ptr<dashtest::ScopedEdition> edition;
    qelString k14, k18;
};

using Lines = std::map<std::string, std::vector<std::string>>;

TEST_P(JewelryInventoryTest, EachPieceIsInStockWhileMoreCameInThanWentOutAndIsValuedPerPiece) {
    const auto lines = run(u"Inventory Count Report");
    EXPECT_EQ(bySku(lines), (Lines{{"RING", {"N", "0.00", "18K", "3.2"}},
                                   {"CHAIN", {"Y", "240.00", "14K", "5.0"}},
                                   {"PENDANT", {"Y", "300.50", "18K", "2.75"}},
                                   {"EARRINGS", {"N", "0.00", "", "1.1"}},
                                   {"BROOCH", {"Y", "99.99", "14K", "4"}}}))
        << "3 in - 1 sold = 2 chains at 120.00; 1 in + 1 back - 1 sold; 2 in - 1 lost";
    std::vector<std::string> keys;
    for (const ProductStatistics& p : readJewelryInventory(qelString(), qelString())) keys.push_back(ascii(p.ProductID));
    // Counts the records themselves, which would reveal a duplicate that the map by Sku hides.
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << "the pieces in the order of their keys";
    // Compares the unsorted lines, so both reports must agree on the order of the pieces as well
    // as on their figures.
    EXPECT_EQ(run(u"Inventory Value Report"), lines) << "the value report is the same count";
}

TEST_P(JewelryInventoryTest, TheKaratAndTheCategoryNarrowThePieces) {
    // The ring stays listed although it is sold out: the filter goes by karat, not by stock. The
    // rental piece is 18K too and still does not appear.
    EXPECT_EQ(bySku(run(u"Inventory Count Report", k18)),
              (Lines{{"RING", {"N", "0.00", "18K", "3.2"}}, {"PENDANT", {"Y", "300.50", "18K", "2.75"}}}));
    // Both filters apply together: 14K alone would also match the brooch, which is in category c2.
    EXPECT_EQ(bySku(run(u"Inventory Value Report", k14, u"c1")), (Lines{{"CHAIN", {"Y", "240.00", "14K", "5.0"}}}));
}

// Needs no database, so it is a plain test that runs once rather than once per backend.
TEST(ProductStatisticsTest, ACopyKeepsItsOwnTextsAndANewRecordIsEmpty) {
    const ProductStatistics blank;
    EXPECT_TRUE(blank.Sku.isEmpty() && blank.ProductID.isEmpty() && blank.Name.isEmpty() && blank.Karat.isEmpty() &&
                blank.Weight.isEmpty() && blank.ProductCreatedDate.isEmpty());
    EXPECT_EQ(blank.Price, 0.0);
    EXPECT_EQ(blank.ProductCost, 0.0);
    EXPECT_EQ(blank.CountIn, 0);
    EXPECT_EQ(blank.CountOut, 0);
    EXPECT_FALSE(blank.isInStock()) << "nothing came in";

    // The source lives on the heap so that it can be destroyed while the copy is still in use.
    auto source = std::make_unique<ProductStatistics>();
    source->Sku = u"RING";
    source->Karat = u"18K";
    source->Price = 450;
    source->CountIn = 2;
    const ProductStatistics copy(*source);
    // Changing and then destroying the source would show up in the copy if the two shared their
    // text.
    source->Sku.append(qelString(u"-changed"));
    source.reset();
    EXPECT_EQ(ascii(copy.Sku), "RING");
    EXPECT_EQ(ascii(copy.Karat), "18K");
    // 2 in - 0 out = 2 pieces at 450 each.
    EXPECT_EQ(copy.stockValue(), 900.0);
}

INSTANTIATE_TEST_SUITE_P(Backends, JewelryInventoryTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
