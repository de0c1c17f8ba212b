// The kitchen ticket of an order: the units the kitchen has not had yet,
// with their add-ons, read back from the PDF; the order's lines marked as
// sent afterwards, and nothing marked when the ticket could not be printed.

#include "app/sales/KitchenTicket.h"
#include "tests/app/sales/OrderScreensTestSupport.h"

using namespace ordertest;

namespace {

constexpr int kitchenPrinter = 12;

std::vector<int> printedCounts(const OrderHeader& order) {
    std::vector<int> counts;
    for (const OrderDetail& line : order.lines) counts.push_back(line.OrderQuantityPrintedToKitchen);
    return counts;
}

// A line for the kitchen, or, with forKitchen false, one marked to print no
// kitchen ticket.
int addLine(OrderHeader& order, double quantity, const std::string& name, bool forKitchen = true) {
    const int i = order.addLine(qelString(), qelString(), qelString(), qelString(), q(name), quantity, 4, qelString(),
                                0, 0, 0, 0, false, q("1"), false, false, qelString(), q("SALE"), qelString());
    order.lines[static_cast<size_t>(i)].unstored.noKitchenTicket = forKitchen ? 0 : 1;
    return i;
}

// The lines of a one-page text, blanks folded, empty lines kept between
// the first and the last that hold anything.
std::vector<std::string> bodyLines(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : linesOf(text)) {
        std::string folded;
        for (char ch : line)
            if (ch != '\f' && (ch != ' ' || (!folded.empty() && folded.back() != ' '))) folded += ch;
        while (!folded.empty() && folded.back() == ' ') folded.pop_back();
        if (!folded.empty() || !out.empty()) out.push_back(folded);
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

// The item lines: those after the heading's date and time.
std::vector<std::string> itemLines(const std::vector<std::string>& lines) {
    size_t at = 0;
    while (at < lines.size() && lines[at].find('-') == std::string::npos) ++at;
    ++at;
    while (at < lines.size() && lines[at].empty()) ++at;
    return std::vector<std::string>(lines.begin() + static_cast<long>(std::min(at, lines.size())), lines.end());
}

class KitchenTicketTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        setPrinter(kitchenPrinter, "", 0);
    }
    // Prints the order's kitchen ticket through the print dialog into a PDF;
    // printed gets the result.
    std::string printTicket(OrderHeader& order, const std::string& name, bool& printed) {
        const std::string path = outputPath(name);
        run([&] {
            answerPrintToFile(path);
            printed = printKitchenTicket(order, q("12"), q("Pat O'Brien"));
        });
        return path;
    }
};

TEST_F(KitchenTicketTest, PrintsTheUnitsNotYetSentWithTheirAddOnsAndThenMarksEveryLine) {
    OrderHeader order;
    order.NativeID = q("1042");
    const int soup = addLine(order, 3, "Soup");
    order.setLineKitchenPrintedQuantity(soup, 1);
    const int card = addLine(order, 1, "Gift card", false);
    order.addAddOn(card, q("Gift wrap"), 1.00);
    const int burger = addLine(order, 1, "Burger");
    order.addAddOn(burger, q("Cheese"), 1.00);
    order.addAddOn(burger, q("Bacon"), 1.50);
    addLine(order, 2, "Fries");

    bool printed = false;
    const std::string pdf = printTicket(order, "kitchen.pdf", printed);
    savePdfPages(pdf, "sales-kitchen-ticket");
    EXPECT_TRUE(printed);
    const std::vector<std::string> lines = bodyLines(pdfText(pdf));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Table: 12") << "the table's number, not its key";
    EXPECT_EQ(lines[1], "Order Number: 1042");
    EXPECT_EQ(lines[2], "Customer: Pat O'Brien");
    int month = 0, day = 0, year = 0, hour = -1, minute = -1, second = -1;
    EXPECT_EQ(std::sscanf(lines[3].c_str(), "%2d/%2d/%4d-%2d:%2d:%2d", &month, &day, &year, &hour, &minute, &second),
              6)
        << lines[3];
    // The burger's add-ons follow it; their own turns leave two empty lines.
    EXPECT_EQ(itemLines(lines), (std::vector<std::string>{"2 Soup", "1 Burger", "> Cheese", "> Bacon", "", "",
                                                          "2 Fries"}))
        << "the gift card and its add-on are not for the kitchen";
    EXPECT_EQ(printedCounts(order), (std::vector<int>{3, 1, 1, 2})) << "every line, sent or not";

    // Nothing new: nothing printed and no printer asked for.
    const int dialogsBefore = dialogsShown;
    EXPECT_TRUE(printKitchenTicket(order, q("12"), q("Pat O'Brien")));
    EXPECT_EQ(dialogsShown, dialogsBefore);

    // One more burger: only that unit, with all its add-ons again.
    order.lines[static_cast<size_t>(burger)].OrderQuantity = 2;
    const std::vector<std::string> again = bodyLines(pdfText(printTicket(order, "again.pdf", printed)));
    EXPECT_TRUE(printed);
    EXPECT_EQ(itemLines(again), (std::vector<std::string>{"1 Burger", "> Cheese", "> Bacon"}));
}

TEST_F(KitchenTicketTest, AnOrderOfLinesForNoKitchenTicketAsksForNoPrinterAndIsMarkedSent) {
    OrderHeader order;
    addLine(order, 2, "Gift card", false);
    EXPECT_TRUE(printKitchenTicket(order, q("12"), q("Pat O'Brien")));
    EXPECT_EQ(dialogsShown, 0) << "no printer asked for";
    EXPECT_EQ(printedCounts(order), (std::vector<int>{2}));
}

TEST_F(KitchenTicketTest, ALongTicketGoesOnToNewPagesUnderItsHeadingAgain) {
    OrderHeader order;
    for (int i = 1; i <= 80; ++i) addLine(order, 1, "Dish" + std::to_string(i));
    bool printed = false;
    const std::string pdf = printTicket(order, "long-kitchen.pdf", printed);
    EXPECT_TRUE(printed);
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 2);
    int next = 1;
    for (int page = 1; page <= pages; ++page) {
        const std::vector<std::string> lines = bodyLines(pdfPageText(pdf, page));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "Table: 12") << "page " << page;
        for (const std::string& line : itemLines(lines)) {
            int n = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), "1 Dish%d", &n), 1) << line;
            EXPECT_EQ(n, next++);
        }
    }
    EXPECT_EQ(next, 81) << "every dish printed once";
}

TEST_F(KitchenTicketTest, ATicketThatCannotBePrintedMarksNothing) {
    OrderHeader order;
    const int soup = addLine(order, 3, "Soup");
    order.setLineKitchenPrintedQuantity(soup, 1);
    addLine(order, 1, "Tea");
    bool printed = true;
    run([&] {
        answerPrintCancel();
        printed = printKitchenTicket(order, q("12"), q("Pat O'Brien"));
    });
    EXPECT_FALSE(printed);
    EXPECT_EQ(printedCounts(order), (std::vector<int>{1, 0}));

    // The units are still waiting and go out with the next ticket.
    const std::string text = pdfText(printTicket(order, "later.pdf", printed));
    EXPECT_TRUE(printed);
    EXPECT_NE(text.find("2 Soup"), std::string::npos) << text;
    EXPECT_NE(text.find("1 Tea"), std::string::npos) << text;
    EXPECT_EQ(printedCounts(order), (std::vector<int>{3, 1}));
}

}  // namespace
