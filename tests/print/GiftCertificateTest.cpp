// The gift certificate on screen (gallery picture, panel geometry) and its
// document on the report printer (the top third of the page, its texts).

#include "PrintTestSupport.h"
#include "print/GiftCertificateDocument.h"
#include "print/qelGiftCertificate.h"

using namespace printTests;

namespace {

const std::string logo = std::string(QEL_SOURCE_DIR) + "/resources/images/logoicon.gif";

// Covers the two forms of the certificate: the component on screen, which takes its amount as
// text, and the document for the printer, which takes it as a number. Both are filled with the
// same names and dates.
class GiftCertificateTest : public PrintHostTest {
protected:
    // The dates are passed as eight digits, year first: "20271231" is the last day of 2027.
    void fill(const char16_t* amount, const char16_t* issuedTo = u"Jane Doe") {
        certificate.setDetails(qelString::fromUtf8(logo), qelString(u"Corner Shop & Café"), qelString(u"GC-000123"),
                               qelString(issuedTo), qelString(u"John Doe"), qelString(u"Mary Major"),
                               qelString(u"20271231"), qelString(u"20261226"), qelString(amount));
    }
    // The document as a stored certificate makes it.
    static GiftCertificateDocument document(double amount) {
        GiftCertificateDocument d;
        d.logoPath = qelString::fromUtf8(logo);
        d.businessName = qelString(u"Corner Shop & Café");
        d.certificateNumber = qelString(u"GC-000123");
        d.customerName = qelString(u"John Doe");
        d.issuedByName = qelString(u"Mary Major");
        d.expirationDate = qelString(u"20271231");
        d.issuedDate = qelString(u"20261226");
        d.amount = amount;
        return d;
    }
    // The test framework builds a new fixture for each test, so no details or symbol carry over
    // from one test to another.
    qelGiftCertificate certificate;
};

TEST_F(GiftCertificateTest, ScreenShowsThePanels) {
    host.setSize(640, 320);
    addRow(certificate, 280, 600);
    run([&] {
        fill(u"25");
        certificate.repaint();
        saveScreenshot("gift-certificate");
        // The pixels are read at window positions, so the component's own place is added. In a row
        // 600 wide, 298 and 300 lie on either side of the middle; at a height of 280, 200 is above
        // the green foot and 260 inside it.
        const int x = certificate.getX(), y = certificate.getY();
        // The left half is dark blue, the right half white, the foot green.
        EXPECT_EQ(basicWidgets::rgb(pixel(x + 298, y + 200)), "0,64,96");
        EXPECT_EQ(basicWidgets::rgb(pixel(x + 300, y + 200)), "255,255,255");
        EXPECT_EQ(basicWidgets::rgb(pixel(x + 300, y + 260)), "145,188,14");
    });
    EXPECT_EQ(certificate.getAmountText(), u"$25.00");
}

TEST_F(GiftCertificateTest, AmountUsesTheCurrencySymbol) {
    // An empty symbol falls back to the dollar sign and an empty amount counts as zero. 7.005 has
    // to give 7.01 although the nearest double lies slightly below 7.005, so simply cutting or
    // formatting that double would give 7.00.
    const struct {
        const char16_t* amount;
        const char16_t* symbol;
        const char16_t* shown;
    } cases[] = {{u"25", u"", u"$25.00"}, {u"12.5", u"", u"$12.50"}, {u"7.005", u"€", u"€7.01"}, {u"", u"£", u"£0.00"}};
    for (const auto& c : cases) {
        fill(c.amount);
        certificate.setCurrencySymbol(qelString(c.symbol));
        EXPECT_EQ(certificate.getAmountText(), c.shown);
    }
}

TEST_F(GiftCertificateTest, PrintFillsTheTopThirdOfThePage) {
    const std::string path = outputPath("certificate.pdf");
    run([&] {
        answerPrintToFile(path);
        // print() shows the dialog itself, which is why its answer is set first.
        document(25).print();
    });
    EXPECT_EQ(pdfPages(path), 1);
    const std::string text = pdfText(path);
    EXPECT_EQ(countOf(text, "$25.00"), 2);
    EXPECT_EQ(countOf(text, "Corner Shop & Café"), 1);
    EXPECT_EQ(countOf(text, "PURCHASED FOR:"), 1);
    EXPECT_EQ(countOf(text, "GC-000123"), 1);
    // The expiration date lies in 2027, so "2026" could come only from the issued date.
    EXPECT_EQ(countOf(text, "2026"), 0) << "the issued date is not printed";
    // Page rectangle 330 + 5940 dots high at 5 percent margins; its top third
    // is 1980 dots, the green strip its last fifth.
    const auto approved = wordBoxes(path, "Approved");
    ASSERT_EQ(approved.size(), 1u);
    const double middle = (approved[0].yMin + approved[0].yMax) / 2;
    // The last fifth runs from 0.8 to 1.0 of the height, so its middle is at 0.9: 330 + 1782 =
    // 2112 dots, or 253.44 points.
    EXPECT_NEAR(middle, (330 + 1980 * 0.9) * 72.0 / 600, 3.0);
    const auto gift = wordBoxes(path, "Gift");
    ASSERT_EQ(gift.size(), 1u);
    // The middle of the page is at 255 + 2295 = 2550 dots, or 306 points; the word has to start in
    // the right half.
    EXPECT_GT(gift[0].xMin, (255 + 4590 / 2) * 72.0 / 600);
}

TEST_F(GiftCertificateTest, CancelledPrintDoesNothing) {
    run([&] {
        answerPrintCancel();
        document(10).print();
    });
    EXPECT_EQ(dialogsShown, 1);
    // A cancelled print leaves no scratch file behind.
    EXPECT_EQ(scratchFilesStartingWith("print-"), 0);
}

}  // namespace
