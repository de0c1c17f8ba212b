// The shop's name and address as the administrator stored them, printed the
// same on every document: the receipt, a report, the purchase order and the
// gift certificate (the printouts read back with pdftotext).

#include "app/products/PurchaseOrderDocument.h"
#include "app/reports/ReportViewerDialog.h"
#include "app/sales/App_GiftCertificate.h"
#include "app/sales/App_SaleDialog.h"
#include "app/shell/CompanyHeader.h"
#include "records/PurchaseOrderHeader.h"
#include "tests/app/payments/PaymentsTestSupport.h"
#include "tests/app/reports/ReportTestSupport.h"
#include "tests/print/PrintTestSupport.h"

using namespace paymentstest;

namespace {

// Stores a company profile before every test, so that a document still printing the built-in one
// is caught.
class CompanyOnDocumentsTest : public PaymentsTest {
protected:
    // The base class comes first because the profile is written to the database it prepares. A
    // failed ASSERT in SetUp makes GoogleTest skip the test body.
    void SetUp() override {
        PaymentsTest::SetUp();
        CurrentUserRights::get().IsAdministrator = 1;
        // As the company profile screen stores it.
        CompanyHeader header;
        // Loading first keeps the fields not set here, such as telephone and e-mail, as they were;
        // saving then changes the name and the two address lines alone.
        loadCompanyHeader(database.db(), header);
        header.companyName = u"Corner Deli";
        header.address = u"12 High St";
        header.address2 = u"Oakdale, CA 95361";
        ASSERT_TRUE(saveCompanyHeader(database.db(), header));
    }
    // The rights are reached through a static accessor and would outlast the fixture, so the
    // administrator flag set in SetUp is dropped here.
    void TearDown() override {
        CurrentUserRights::forget();
        PaymentsTest::TearDown();
    }
    // The receipt of a sale of one mug, printed to the file; its text.
    std::string receiptText(const char* file) {
        // One mug at 12.50 is paid with 12.50 in cash, so the tender covers the order exactly.
        const qelString alice = reporttest::makeCustomer(u"Alice");
        const qelString mug = reporttest::makeProduct(u"MUG-1", 12.5, 5);
        const qelString order = reporttest::makeOrder(alice, {{mug, 1, 12.5, 0, 0, 0, 0, false, u"SALE"}},
                                                      {reporttest::tender(alice, u"Cash", 12.5)});
        const std::string receipt = folders.file(file);
        run([&] {
            // Queued before printReceipt, which opens the print dialog that this answers. The file
            // is read back after run has returned.
            answerPrintToFile(receipt);
            App_SaleDialog::printReceipt(&host, order);
        });
        return printTests::pdfText(receipt);
    }
    // Uses EXPECT so that one run reports every wrong line. The search is case-sensitive, which
    // keeps the stored "Corner Deli" apart from the placeholder "Corner deli".
    static void expectProfile(const std::string& text, const char* document) {
        for (const char* line : {"Corner Deli", "12 High St", "Oakdale, CA 95361"})
            EXPECT_NE(text.find(line), std::string::npos) << document << " lacks " << line << "\n" << text;
        // Nor the built-in profile's placeholders, kept in the profile saved
        // with the name and address alone.
        for (const char* other : {"Springfield", "Qo Software", "Corner deli", "www.example.com", "(999) 999-9999",
                                  "support@example.com"})
            EXPECT_EQ(text.find(other), std::string::npos) << document << " prints " << other << "\n" << text;
    }
};

// The order of the steps matters: receiptText creates MUG-1, which is then looked up by its SKU
// and used again for the purchase order.
TEST_F(CompanyOnDocumentsTest, EveryDocumentPrintsTheOneStoredProfile) {
    expectProfile(receiptText("receipt.pdf"), "the receipt");
    Product mugProduct;
    ASSERT_TRUE(mugProduct.loadBySku(u"MUG-1"));
    const qelString mug = mugProduct.getUid();

    const std::string report = folders.file("report.pdf");
    run([&] {
        ReportViewerDialog dialog;
        answer<ReportViewerDialog>([&](ReportViewerDialog& d) {
            d.reportList.setSelectedIndex(0);
            // The report is displayed before it is printed, and the print reply is queued between
            // the two clicks.
            clickOn(d, d.displayButton);
            answerPrintToFile(report);
            clickOn(d, d.printButton);
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    expectProfile(printTests::pdfText(report), "the report");

    // The order is not saved; its HTML is written straight from the object in memory. The profile
    // is searched in the markup itself, so each line has to stand there unbroken by tags.
    PurchaseOrderHeader purchase;
    purchase.OrderDate = u"20250105";
    ASSERT_GE(purchase.addLine(mug, u"MUG-1", u"M1", u"Mug", 4, 5), 0);
    qelString html;
    writePurchaseOrderHtml(html, purchase);
    expectProfile(html.toUtf8(), "the purchase order");

    const qelString certificate = addCertificate("GC-5555-1234", 25);
    const std::string gift = folders.file("gift.pdf");
    run([&] {
        answerPrintToFile(gift);
        printGiftCertificate(certificate);
    });
    // expectProfile is not used here: of the profile, just the name is required on a certificate,
    // with a shorter list of placeholders that must be absent. The amount of 25 is expected as
    // "$25.00".
    const std::string giftText = printTests::pdfText(gift);
    EXPECT_NE(giftText.find("Corner Deli"), std::string::npos) << giftText;
    for (const char* other : {"Qo Software", "(999) 999-9999", "support@example.com"})
        EXPECT_EQ(giftText.find(other), std::string::npos) << other << "\n" << giftText;
    EXPECT_NE(giftText.find("Walk-in Customer"), std::string::npos) << "the buyer by name\n" << giftText;
    EXPECT_EQ(giftText.find("99999999"), std::string::npos) << "not by key\n" << giftText;
    EXPECT_NE(giftText.find("$25.00"), std::string::npos) << giftText;
}

// Starts from the profile SetUp stored, in which the web address is still empty, and saves the
// contacts before the receipt is printed.
TEST_F(CompanyOnDocumentsTest, TheReceiptPrintsTheShopsContactsAndNothingForAnEmptyOne) {
    CompanyHeader header;
    loadCompanyHeader(database.db(), header);
    EXPECT_TRUE(header.webSite.isEmpty()) << "no web address until the shop gives one";
    header.telephone = u"(555) 010-2030";
    header.email = u"";
    header.webSite = u"www.cornerdeli.example";
    ASSERT_TRUE(saveCompanyHeader(database.db(), header));
    const std::string text = receiptText("contacts.pdf");
    for (const char* line : {"(555) 010-2030", "www.cornerdeli.example"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // Looking for "@" alone catches any e-mail address, the placeholder included; it relies on
    // nothing else on this receipt containing that sign.
    EXPECT_EQ(text.find("@"), std::string::npos) << "an empty e-mail prints nothing\n" << text;
}

}  // namespace
