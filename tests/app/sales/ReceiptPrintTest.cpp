// The customer receipt of an order as printed: its text and layout read
// back from the PDF with pdftotext (the full-page and the receipt-printer
// layout, the balance or change, a receipt that runs over its page), the
// copies asked for a named printer, and a real job through the test's CUPS
// server.

#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/sales/SaleReceipt.h"
#include "print/win32/Win32Printer.h"
#include "tests/app/sales/OrderScreensTestSupport.h"
#include "ui/widgets/qelGetNumberDialog.h"

using namespace ordertest;

namespace {

constexpr int receiptPrinter = 11;

// A stored order as the receipt reads it, with the people it names.
struct Sale {
    OrderHeader order;
    ReceiptParties parties;

    int addLine(const char* kind, double quantity, const std::string& name, double price, double taxRate = 0,
                const char* employee = "", double discountPercent = 0) {
        return order.addLine(qelString(), qelString(), qelString(), qelString(), q(name), quantity, price,
                             q(employee), taxRate, 0, 0, discountPercent, false, q("1"), false, false, qelString(),
                             q(kind), qelString());
    }
    void pay(double amount) {
        OrderPayment payment;
        payment.PaymentType = q("Cash");
        payment.PaymentAmount = amount;
        order.payments.push_back(payment);
    }
    void print() const { saleReceiptOf(order, parties).print(); }
};

void setCompany(Sale& sale, const char* name, const char* address, const char* address2, const char* telephone,
                const char* email, const char* webSite) {
    CompanyHeader& company = sale.parties.company;
    company.companyName = q(name);
    company.address = q(address);
    company.address2 = q(address2);
    company.telephone = q(telephone);
    company.email = q(email);
    company.webSite = q(webSite);
}

// An order for pickup as the sale screen stores it.
void fillSale(Sale& sale, int extraLines = 0) {
    setCompany(sale, "Corner Deli", "12 High St", "Springfield, IL 62701", "555-0123", "orders@corner.example",
               "corner.example");
    sale.parties.customerName = q("Pat O'Brien");
    sale.parties.cashierName = q("Sam Lee");
    sale.order.NativeID = q("1042");
    sale.order.OrderDateTime = q("20240315143000");
    sale.order.OrderType = q("Pickup");
    sale.order.DeliveryDateTime = q("20240315150000");
    // 2 x 10.00 at 8 % with cheese at 1.50 each: 23.00 and tax 1.84.
    const int burger = sale.addLine("SALE", 2, "Burger", 10, 8, "14");
    sale.parties.lineEmployees[q("14")] = q("Kim");
    sale.order.addAddOn(burger, q("Cheese"), 1.50);
    sale.addLine("RETURN", 1, "Soda", 2);
    for (int i = 1; i <= extraLines; ++i) sale.addLine("SALE", 1, "Item" + std::to_string(i), 1);
    sale.parties.invoiceNote = q("Thank you for your visit");
}

double pageHeight(const std::string& pdf) {
    double w = 0, h = 0;
    std::sscanf(pdfInfo(pdf, "Page size").c_str(), "%lf x %lf", &w, &h);
    return h;
}
double pageWidth(const std::string& pdf) {
    double w = 0, h = 0;
    std::sscanf(pdfInfo(pdf, "Page size").c_str(), "%lf x %lf", &w, &h);
    return w;
}
constexpr double kRollWidth = 80 / 25.4 * 72;  // 80 mm in points

// The line of the text that holds the part.
std::string lineWith(const std::string& text, const std::string& part) {
    for (const std::string& line : linesOf(text))
        if (line.find(part) != std::string::npos) return line;
    return std::string();
}

// The words of a line, blanks folded.
std::string words(const std::string& line) {
    std::string out;
    bool blank = false;
    for (char ch : line) {
        if (ch == ' ') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        out += ch;
        blank = false;
    }
    return out;
}

class ReceiptPrintTest : public PrintingTest {
protected:
    OwnPrintQueues queues;

    // Prints the receipt through the print dialog into a PDF.
    std::string printToFile(const Sale& sale, const std::string& name) {
        const std::string path = outputPath(name);
        run([&] {
            answerPrintToFile(path);
            sale.print();
        });
        return path;
    }
};

TEST_F(ReceiptPrintTest, AFullPagePrinterPrintsTheBlocksSideBySideAndTheOrdersOwnTime) {
    setPrinter(receiptPrinter, "", 0);
    Sale sale;
    fillSale(sale);
    sale.order.GratuityPercent = 10.9;
    sale.order.SurchargeAmount = 1.5;
    sale.pay(30.00);
    const std::string pdf = printToFile(sale, "full-page.pdf");
    savePdfPages(pdf, "sales-receipt-full-page");
    ASSERT_EQ(pdfPages(pdf), 1);
    const std::string text = pdfText(pdf);

    // Subtotal 23.00 - 2.00, tax 1.84, the tip 10.9 % of 22.84: 2.48956.
    const char* const rows[][2] = {
        {"Corner Deli", "Customer: Pat O'Brien"},
        {"12 High St", "Employee: Sam Lee"},
        {"Springfield, IL 62701", "Invoice#: 1042"},
        {"555-0123", "Date: 03/15/2024"},
        {"corner.example", "Time: 14:30"},
    };
    for (const auto& row : rows) {
        const std::string line = words(lineWith(text, row[1]));
        EXPECT_EQ(line, std::string(row[0]) + " " + row[1]) << "the two blocks side by side\n" << text;
    }
    EXPECT_EQ(words(lineWith(text, "orders@corner")), "orders@corner.example") << "the web site comes before e-mail";
    EXPECT_EQ(words(lineWith(text, "Pickup")), "[Pickup Date/Time: 03/15/2024-15:00:00]");
    EXPECT_EQ(words(lineWith(text, "ITEM")), "ITEM QTY AMOUNT");
    EXPECT_EQ(words(lineWith(text, "Burger")), "Burger (Kim) 2 20.00");
    EXPECT_EQ(words(lineWith(text, "Cheese")), "> Cheese 3.00") << "the add-on for both burgers";
    EXPECT_EQ(words(lineWith(text, "Soda")), "Soda (RETURN) 1 -2.00") << "a return with its mark and sign";
    EXPECT_EQ(words(lineWith(text, "Subtotal:")), "Corner Deli Subtotal: 21.00");
    EXPECT_EQ(words(lineWith(text, "Tax:")), "12 High St Tax: 1.84");
    EXPECT_EQ(words(lineWith(text, "Discount:")), "Springfield, IL 62701 Discount: 0.00");
    EXPECT_EQ(words(lineWith(text, "Tip Amount")), "Tip Amount (10%): 2.49");
    EXPECT_EQ(words(lineWith(text, "Surcharge")), "Surcharge: 1.50");
    EXPECT_EQ(words(lineWith(text, "Total:")), "Total: 26.83");
    EXPECT_EQ(words(lineWith(text, "Cash:")), "Cash: 30.00");
    EXPECT_EQ(words(lineWith(text, "Change:")), "Change: 3.17");
    EXPECT_EQ(words(lineWith(text, "Thank")), "Thank you for your visit");
    EXPECT_EQ(countOf(text, "Corner Deli"), 2) << "no company block at the bottom of a full page";

    // The blocks in 12-point bold, the order block in the right half.
    const std::vector<WordBox> invoice = wordBoxes(pdf, "Invoice#:");
    const std::vector<WordBox> city = wordBoxes(pdf, "Springfield,");
    ASSERT_EQ(invoice.size(), 1u);
    ASSERT_FALSE(city.empty());
    EXPECT_GT(invoice[0].xMin, 612 / 2.0);
    EXPECT_LT(city[0].xMax, 612 / 2.0);
    EXPECT_NEAR(invoice[0].yMin, city[0].yMin, 1.0);
    const std::vector<WordBox> burger = wordBoxes(pdf, "Burger");
    ASSERT_EQ(burger.size(), 1u);
    EXPECT_GT(invoice[0].yMax - invoice[0].yMin, burger[0].yMax - burger[0].yMin) << "larger than the 10-point body";
}

TEST_F(ReceiptPrintTest, AReceiptPrinterCentresOneColumnAndRepeatsTheCompanyAtTheBottom) {
    setPrinter(receiptPrinter, "", 1);
    Sale sale;
    fillSale(sale);
    setCompany(sale, "", "12 High St", "", "555-0123", "", "");
    sale.pay(22.84);
    const std::string pdf = printToFile(sale, "receipt-printer.pdf");
    savePdfPages(pdf, "sales-receipt-printer");
    const std::string text = pdfText(pdf);
    const std::vector<std::string> lines = linesOf(text);
    std::vector<std::string> top;
    for (const std::string& line : lines)
        if (!words(line).empty() && top.size() < 7) top.push_back(words(line));
    EXPECT_EQ(top, (std::vector<std::string>{"12 High St", "555-0123", "Customer: Pat O'Brien", "Employee: Sam Lee",
                                             "Invoice#: 1042", "Date: 03/15/2024", "Time: 14:30"}))
        << "an empty company name leaves no line\n" << text;
    EXPECT_EQ(words(lineWith(text, "Subtotal:")), "Subtotal: 21.00");
    EXPECT_EQ(words(lineWith(text, "Balance:")), "Balance: 0.00");
    // On the narrow roll too the headings stand apart and every line whole.
    EXPECT_EQ(words(lineWith(text, "ITEM")), "ITEM QTY AMOUNT");
    expectFiguresWholeOnOneBaseline(pdf);
    EXPECT_EQ(countOf(text, "12 High St"), 2) << "the address again at the bottom";
    EXPECT_GT(text.rfind("12 High St"), text.find("Thank you")) << text;

    const std::vector<WordBox> customer = wordBoxes(pdf, "Customer:");
    const std::vector<WordBox> phone = wordBoxes(pdf, "555-0123");
    ASSERT_EQ(customer.size(), 1u);
    ASSERT_EQ(phone.size(), 1u);
    EXPECT_GT(customer[0].yMin, phone[0].yMax) << "the order block under the company block";
    const double middle = (phone[0].xMin + phone[0].xMax) / 2;
    EXPECT_NEAR(middle, kRollWidth / 2, 10) << "centred across the page";
}

TEST_F(ReceiptPrintTest, TheBalanceTurnsIntoChangeFromOneCentOverpaidAndAReturnsIntoARefund) {
    setPrinter(receiptPrinter, "", 1);
    // A return (a negative total) hands its money back as a refund.
    // A 15 % tip on 10.10 is 1.515: the total prints as 11.62, and the change
    // is what 12.00 leaves of that.
    const struct {
        const char* type;
        double price, tipPercent;
        const char* paid;
        const char* row;
    } cases[] = {{"SALE", 10, 0, "20.00", "Change: 10.00"},
                 {"SALE", 10, 0, "10.01", "Change: 0.01"},
                 {"SALE", 10, 0, "10.00", "Balance: 0.00"},
                 {"SALE", 10, 0, "10.02", "Change: 0.02"},
                 {"SALE", 10, 0, "4.00", "Balance: 6.00"},
                 {"RETURN", 10, 0, "0.00", "Refund: 10.00"},
                 {"SALE", 10.10, 15, "12.00", "Change: 0.38"}};
    for (const auto& c : cases) {
        Sale sale;
        sale.addLine(c.type, 1, "Lunch", c.price);
        sale.order.GratuityPercent = c.tipPercent;
        if (std::stod(c.paid) > 0) sale.pay(std::stod(c.paid));
        const std::string text = pdfText(printToFile(sale, std::string("paid-") + c.paid + ".pdf"));
        const std::string label = std::string(c.row).substr(0, std::string(c.row).find(':') + 1);
        EXPECT_EQ(words(lineWith(text, label)), c.row) << "paid " << c.paid;
    }
}

// A discounted order with a tip and a surcharge: the printed total takes the
// discount off what the other rows add up to.
TEST_F(ReceiptPrintTest, TheTotalOfADiscountedOrderIsItsRowsLessTheDiscount) {
    setPrinter(receiptPrinter, "", 1);
    Sale sale;
    ASSERT_GE(sale.addLine("SALE", 1, "Lunch", 40, 8, "", 10), 0);
    sale.order.GratuityAmount = 5;
    sale.order.SurchargeAmount = 2.5;
    const std::string text = pdfText(printToFile(sale, "discounted.pdf"));
    std::vector<std::string> rows;
    for (const char* label : {"Subtotal:", "Tax:", "Discount:", "Tip Amount:", "Surcharge:", "Total:"})
        rows.push_back(words(lineWith(text, label)));
    EXPECT_EQ(rows, (std::vector<std::string>{"Subtotal: 40.00", "Tax: 3.20", "Discount: 4.00", "Tip Amount: 5.00",
                                              "Surcharge: 2.50", "Total: 46.70"}))
        << text;
}

TEST_F(ReceiptPrintTest, AnAmpersandInANamePrintsAsItself) {
    setPrinter(receiptPrinter, "", 1);
    Sale sale;
    sale.addLine("SALE", 1, "Nuts & Bolts", 10);
    const std::string text = pdfText(printToFile(sale, "ampersand.pdf"));
    EXPECT_EQ(words(lineWith(text, "Nuts")), "Nuts & Bolts 1 10.00");
}

TEST_F(ReceiptPrintTest, ALongReceiptGoesOnToNewPagesUnderTheHeaderAgain) {
    setPrinter(receiptPrinter, "", 0);
    Sale sale;
    fillSale(sale, 90);
    const std::string pdf = printToFile(sale, "long.pdf");
    savePdfPages(pdf, "sales-receipt-long");
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 2);
    int next = 1;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = pdfPageText(pdf, page);
        EXPECT_EQ(words(lineWith(text, "Invoice#:")), "Springfield, IL 62701 Invoice#: 1042") << "page " << page;
        EXPECT_EQ(words(lineWith(text, "ITEM")), "ITEM QTY AMOUNT") << "page " << page;
        EXPECT_EQ(countOf(text, "Pickup Date/Time"), 1) << "page " << page;
        for (const std::string& line : linesOf(text)) {
            int n = 0;
            if (std::sscanf(words(line).c_str(), "Item%d 1 1.00", &n) == 1) {
                EXPECT_EQ(n, next) << "page " << page;
                next = n + 1;
            }
        }
        // The totals stand together on the last page.
        EXPECT_EQ(countOf(text, "Subtotal:") + countOf(text, "Total:"), page == pages ? 2 : 0) << "page " << page;
    }
    EXPECT_EQ(next, 91) << "every line printed once";

    // Nothing runs past the bottom margin (5 % of the page), and the first
    // line of a continued page stands below its column titles.
    const double bottom = pageHeight(pdf) * 0.95;
    const std::string boxes = runAndRead({"pdftotext", "-bbox", pdf, "-"});
    for (size_t at = boxes.find("yMax=\""); at != std::string::npos; at = boxes.find("yMax=\"", at + 1))
        EXPECT_LE(std::stod(boxes.substr(at + 6)), bottom + 0.5);
    const std::string second = pdfPageText(pdf, 2);
    EXPECT_LT(second.find("AMOUNT"), second.find("Item")) << second;
}

// A roll is cut as long as its receipt: a short receipt and one of sixty
// more lines each come on one page whose last line stands just above the
// bottom margin (5 % of the page), never on a 297 mm page with a blank tail
// nor over two.
TEST_F(ReceiptPrintTest, AReceiptOnARollIsAsLongAsWhatItPrints) {
    setPrinter(receiptPrinter, "", 1);
    double shortLength = 0;
    for (const int extra : {0, 60}) {
        SCOPED_TRACE(extra);
        Sale sale;
        fillSale(sale, extra);
        sale.pay(22.84);
        const std::string pdf = printToFile(sale, "roll-" + std::to_string(extra) + ".pdf");
        if (extra == 0) savePdfPages(pdf, "sales-receipt-roll");
        ASSERT_EQ(pdfPages(pdf), 1);
        const double length = pageHeight(pdf);
        EXPECT_NEAR(pageWidth(pdf), kRollWidth, 0.5);
        double last = 0;
        const std::string boxes = runAndRead({"pdftotext", "-bbox", pdf, "-"});
        for (size_t at = boxes.find("yMax=\""); at != std::string::npos; at = boxes.find("yMax=\"", at + 1))
            last = std::max(last, std::stod(boxes.substr(at + 6)));
        EXPECT_LE(last, length * 0.95 + 0.5) << "nothing in the bottom margin";
        EXPECT_GE(last, length * 0.95 - 14) << "no blank tail: the page is " << length << " points";
        const std::string text = pdfText(pdf);
        EXPECT_EQ(countOf(text, "Item"), extra);
        EXPECT_EQ(countOf(text, "Springfield, IL 62701"), 2) << "the address again at the bottom";
        if (extra == 0) shortLength = length;
        else EXPECT_GT(length, shortLength);
    }
    EXPECT_LT(shortLength, 842 * 0.6) << "a short receipt takes a short piece of the roll, not 297 mm";
}

TEST_F(ReceiptPrintTest, ANamedPrinterAsksForCopiesAndCancelPrintsNothing) {
    // Not a destination of the print server: the dialog chooses the file.
    setPrinter(receiptPrinter, "Front Counter", 1);
    Sale sale;
    fillSale(sale);
    const std::string copies = outputPath("copies.pdf");
    const std::string cancelled = outputPath("cancelled.pdf");
    std::u16string prompt;
    run([&] {
        answerPrintToFile(copies);
        answer<qelGetNumberDialog>([&](qelGetNumberDialog& d) {
            prompt = str(d.prompt) + u"|" + str(d.getTitle()) + u"|" + str(d.field.getText());
            retype(d, d.field, u"3");
            clickOn(d, d.okButton);
        });
        sale.print();
        answerPrintToFile(cancelled);
        answer<qelGetNumberDialog>([&](qelGetNumberDialog& d) { clickOn(d, d.cancelButton); });
        sale.print();
    });
    EXPECT_EQ(prompt, u"Number of Copies|Copies to Print|1");
    ASSERT_EQ(pdfPages(copies), 3);
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(countOf(pdfPageText(copies, page), "Invoice#: 1042"), 1) << "copy " << page;
    EXPECT_FALSE(std::filesystem::exists(cancelled));
    EXPECT_EQ(dialogsShown, 2);
}

TEST_F(ReceiptPrintTest, AReceiptPrinterPrintsOnItsQueuesPaperElseOnAnEightyMillimetreRoll) {
    setPrinter(receiptPrinter, "", 1);
    Sale toFile;
    fillSale(toFile);
    EXPECT_NEAR(pageWidth(printToFile(toFile, "roll.pdf")), kRollWidth, 0.5) << "a file is a roll's page";

    printers.clear();
    setPrinter(receiptPrinter, "", 0);
    Sale fullPage;
    fillSale(fullPage);
    EXPECT_NEAR(pageWidth(printToFile(fullPage, "sheet.pdf")), 612, 0.5) << "a full-page printer keeps its sheet";

    if (!OwnPrintQueues::serverRuns()) GTEST_SKIP() << "the test print server is not running (cupsd not installed?)";
    // Two queues of the test's own on the test's print server: one whose
    // default paper is A6 (297 points wide in its driver), and a raw one
    // that reports no paper.
    const std::string a6 = queues.own("qel-roll-a6"), raw = queues.own("qel-roll-raw");
    const std::string job = OwnPrintQueues::jobOf(a6);
    OwnPrintQueues::addPdf(a6, {"-o", "media-default=iso_a6_105x148mm"});
    runAndRead({"lpadmin", "-p", raw, "-E", "-v", "file:///dev/null", "-m", "raw"});

    printers.clear();
    setPrinter(receiptPrinter, a6.c_str(), 1);
    Sale sale;
    fillSale(sale);
    run([&] {
        answer<qelGetNumberDialog>([&](qelGetNumberDialog& d) { clickOn(d, d.okButton); });
        sale.print();
    });
    for (int i = 0; i < 300 && pdfPages(job) < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NEAR(pageWidth(job), 297, 1) << "the queue's own paper; no job in " << job;

    // The page the receipt is drawn on for each queue, in dots.
    const auto dots = [](double millimetres) { return millimetres / 25.4 * Win32Printer::dotsPerInch; };
    const std::unique_ptr<Win32Printer> onA6 =
        Win32Printer::openNamed(qelString::fromUtf8(a6), qelPaperSize::receiptRoll());
    const std::unique_ptr<Win32Printer> onRaw =
        Win32Printer::openNamed(qelString::fromUtf8(raw), qelPaperSize::receiptRoll());
    ASSERT_TRUE(onA6 && onRaw);
    EXPECT_NEAR(onA6->getPhysicalWidth(), dots(104.78), 2) << "what the server reports";
    EXPECT_NEAR(onRaw->getPhysicalWidth(), dots(80), 2) << "nothing reported: the roll";
    EXPECT_EQ(dialogsShown, 2) << "the two files only";
}

// The receipt printer is a queue of the print server the test run starts
// (one of the test's own); the job the server wrote is read back.
TEST_F(ReceiptPrintTest, AReceiptGoesThroughThePrintServerToItsQueue) {
    if (!OwnPrintQueues::serverRuns()) GTEST_SKIP() << "the test print server is not running (cupsd not installed?)";
    const std::string queue = queues.own("qel-receipts");
    const std::string job = OwnPrintQueues::jobOf(queue);
    OwnPrintQueues::addPdf(queue);

    setPrinter(receiptPrinter, queue.c_str(), 1);
    Sale sale;
    fillSale(sale);
    sale.pay(22.84);
    run([&] {
        answer<qelGetNumberDialog>([&](qelGetNumberDialog& d) {
            retype(d, d.field, u"2");
            clickOn(d, d.okButton);
        });
        sale.print();
    });
    EXPECT_EQ(dialogsShown, 0) << "a known printer needs no print dialog";
    // The server writes the job once its filter has run.
    for (int i = 0; i < 300 && pdfPages(job) != 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(pdfPages(job), 2) << "no job in " << job;
    savePdfPages(job, "sales-receipt-cups");
    for (int page = 1; page <= 2; ++page) {
        const std::string text = pdfPageText(job, page);
        EXPECT_EQ(words(lineWith(text, "Invoice#:")), "Invoice#: 1042") << text;
        EXPECT_EQ(words(lineWith(text, "Burger")), "Burger (Kim) 2 20.00");
        EXPECT_EQ(words(lineWith(text, "Balance:")), "Balance: 0.00");
        // The server's sheet is kept whole: a receipt cut shorter than the
        // sheet is wide would come out on its side, its last lines cut off.
        EXPECT_EQ(countOf(text, "Springfield, IL 62701"), 2) << text;
    }
}

}  // namespace
