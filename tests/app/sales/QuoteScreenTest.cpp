// Quotes: three lines found in the catalogue, one with a fractional
// quantity, a discount and a surcharge; saved, reloaded unchanged, printed
// as an HTML document read back with python3's html.parser for the escaped
// names and the totals, opened by xdg-open with the path as its own
// argument, and converted into an order taxed as the products are; a
// modified quote is never lost without a question.

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/sales/App_QuoteDialog.h"
#include "app/sales/QuoteDocument.h"
#include "foundation/qelFile.h"
#include "records/QuoteHeader.h"
#include "tests/app/sales/OrderScreensTestSupport.h"
#include "tests/app/sales/SalesSetUpTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/widgets/qelGetNumberDialog.h"
#include "ui/widgets/qelGetStringDialog.h"

using namespace setuptest;

namespace {

// What python3's html.parser finds in a document: "tag <name>" for each
// start tag, "text <data>" for each text, and whether every element was
// closed in order.
const char* const kReadHtml = R"(
import sys
from html.parser import HTMLParser
VOID = {"br", "hr", "img", "meta"}
class Reader(HTMLParser):
    def __init__(self):
        super().__init__()
        self.open = []
        self.ok = True
    def handle_starttag(self, tag, attrs):
        print("tag", tag, " ".join(n for n, v in attrs))
        if tag not in VOID:
            self.open.append(tag)
    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.open or self.open.pop() != tag:
            self.ok = False
    def handle_data(self, data):
        if data.strip():
            print("text", data.strip())
r = Reader()
r.feed(open(sys.argv[1], encoding="utf-8").read())
r.close()
print("balanced" if r.ok and not r.open else "unbalanced")
)";

// The fixture stores three products and one customer, and its helpers work the quote screen
// through clicks and keys. Commands and grid cells are found by the place where they were last
// painted, so the helpers repaint before they click. Answers to dialogs are set up before the
// command that opens them.
class QuoteScreenTest : public SalesSetUpTest {
protected:
    void SetUp() override {
        SalesSetUpTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The name holds <, >, & and quotation marks, so the printed document shows whether each
        // is escaped.
        addProduct(u"WID-1", u"Widget <Deluxe> & \"Co\"", 10.00);
        addProduct(u"GAD-2", u"Gadget", 4.50);
        addProduct(u"BOLT-3", u"Bolt", 0.40);
        ann = addCustomer(u"Ann", u"O'Hara & Sons");
    }

    // The commands are items of one button grid, so the click goes to the middle of the item's
    // painted rectangle. The key is matched without regard to case, and an unknown key records a
    // failure but lets the test go on.
    static void pressCommand(App_QuoteDialog& d, const char16_t* key) {
        d.repaint();
        for (const qelButtonGridItem& item : d.panel.commandGrid.items)
            if (item.key.equalsNoCaseCStr(key)) {
                const qelRect r = item.screenRect;
                clickIn(d, r.x + r.width / 2, r.y + r.height / 2);
                return;
            }
        ADD_FAILURE() << "no command " << ascii(qelString(key));
    }
    static void clickCell(App_QuoteDialog& d, qelGrid& grid, int64_t row, const char16_t* column) {
        d.repaint();
        const qelPoint at = ordertest::centreOf(ordertest::cellOf(grid, row, column));
        clickIn(d, at.x, at.y);
    }
    // Ann is the only customer stored, so the picker has to list exactly one row.
    void chooseAnn(App_QuoteDialog& d) {
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& picker) {
            ASSERT_EQ(picker.grid.getRowCount(), 1);
            picker.grid.setSelectedRow(0);
            clickOn(picker, picker.selectButton);
        });
        pressCommand(d, u"SelectCustomer");
    }
    // The text may be just the start of a SKU, as "WID" is for WID-1, but it must narrow the
    // search to one row, because row 0 is the one added.
    void addBySku(App_QuoteDialog& d, const std::u16string& sku) {
        retype(d, d.panel.skuField, sku);
        ASSERT_EQ(d.panel.searchGrid.getRowCount(), 1) << ascii(qelString(sku.c_str()));
        clickCell(d, d.panel.searchGrid, 0, u"AddToQuote");
    }
    void answerNumber(const std::u16string& value) {
        // The value is captured by copy: the steps run after answerNumber has returned, when the
        // caller's temporary string is already gone.
        answer<qelGetNumberDialog>([value](qelGetNumberDialog& n) {
            retype(n, n.field, value);
            keyIn(n, win32::VK_RETURN);
        });
    }
    void typeQuantity(App_QuoteDialog& d, int64_t row, const std::u16string& text) {
        clickCell(d, d.panel.quoteGrid, row, u"Quantity");
        // End and six backspaces empty the cell before typing. A quantity longer than six
        // characters would keep its first ones.
        keyIn(d, win32::VK_END);
        for (int i = 0; i < 6; ++i) keyIn(d, win32::VK_BACK);
        typeIn(d, text);
    }
    // The three-line quote of the tests, saved.
    void enterQuote(App_QuoteDialog& d) {
        chooseAnn(d);
        addBySku(d, u"WID");
        addBySku(d, u"GAD");
        addBySku(d, u"BOLT");
        // Row 2 is the Bolt, the third line added. The lines come to 1 x 10.00, 1 x 4.50 and 2.5 x
        // 0.40 = 1.00, a subtotal of 15.50.
        typeQuantity(d, 2, u"2.5");
        // Each number is set up just before the command that asks for it: 10 is the discount in
        // percent, 5 the surcharge as an amount.
        answerNumber(u"10");
        pressCommand(d, u"SetDiscount");
        answerNumber(u"5");
        pressCommand(d, u"SetSurcharge");
        answerBox();
        pressCommand(d, u"Save");
    }
    static std::u16string label(const qelLabel& l) { return str(l.getText()); }
    static std::u16string cellText(qelGrid& grid, int64_t row, const char16_t* column) {
        qelString text;
        grid.getCellValue(row, column, text);
        return str(text);
    }

    qelString ann;
};

// Puts a program of the test's own named xdg-open first on PATH; it writes
// the arguments it was started with, one a line, to a file.
class FakeOpener {
public:
    // The script writes to a .part file and renames it when done, so a reader waiting for
    // opened.txt never finds it half written. With one argument to a line, a path split at a blank
    // would show as two lines.
    FakeOpener() {
        const std::string script = folder.file("xdg-open");
        shelltest::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + folder.file("opened.txt") + ".part\"\n"
                                     "mv \"" + folder.file("opened.txt") + ".part\" \"" + folder.file("opened.txt") +
                                     "\"\n");
        ::chmod(script.c_str(), 0700);
        // PATH is copied into oldPath before it is changed, since the pointer from getenv may not
        // outlive the setenv.
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        ::setenv("PATH", (folder.path + ":" + oldPath).c_str(), 1);
    }
    // The environment belongs to the whole process, so PATH is put back for the tests that follow.
    ~FakeOpener() { ::setenv("PATH", oldPath.c_str(), 1); }
    // What the program was started with (waits for it a few seconds).
    std::string arguments() {
        // The opener runs as a process of its own and may finish after the print command returns,
        // so this polls up to 100 times at 50 ms, about five seconds.
        for (int i = 0; i < 100 && !std::filesystem::exists(folder.file("opened.txt")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return shelltest::readFile(folder.file("opened.txt"));
    }

private:
    dbtest::TempFolder folder;
    std::string oldPath;
};

TEST_F(QuoteScreenTest, ThreeLinesSavedPrintedAsEscapedHtmlAndConvertedToATaxedOrder) {
    // The opener has to be on PATH before Print is pressed, and its folder has to last until its
    // arguments are read below.
    FakeOpener opener;
    // The figures are copied out while the quote is on the screen, because the conversion empties
    // it.
    std::u16string caption, reloadedQuantity, subtotal, discount, total, printedPath;
    App_QuoteDialog screen;
    runScreen<App_QuoteDialog>(screen, [&](App_QuoteDialog& d) {
        enterQuote(d);
        caption = label(d.panel.captionLabel);
        reloadedQuantity = cellText(d.panel.quoteGrid, 2, u"Quantity");
        subtotal = label(d.panel.subtotalValue);
        discount = label(d.panel.discountTotalValue);
        total = label(d.panel.totalValue);
        EXPECT_EQ(label(d.panel.discountValue), u"10.0%");
        EXPECT_EQ(cellText(d.panel.quoteGrid, 2, u"ItemTotal"), u"1.00");
        retype(d, d.panel.skuField, u"G");
        d.repaint();
        saveScreenshotOf(d, "sales-quote");
        pressCommand(d, u"Print");
        printedPath = str(d.panel.getLastDocumentPath());

        // Converting first asks a question and then opens the sale screen, so both answers are set
        // up before the command. Saving the sale is what completes the conversion.
        answerBox(yesButton);
        answer<App_SaleDialog>([&](App_SaleDialog& sale) {
            EXPECT_EQ(lineCount(sale), 3);
            press(sale, App_SaleDialog::SaveCommand);
        });
        pressCommand(d, u"ConvertToOrder");
        EXPECT_EQ(d.panel.quoteGrid.getRowCount(), 0) << "the screen is emptied once the order is saved";
        EXPECT_EQ(label(d.panel.captionLabel), u"New Quote");
    });
    // A match of rfind at position 0 means that the caption starts with this text.
    EXPECT_EQ(caption.rfind(u"Quote ", 0), 0u);
    EXPECT_EQ(reloadedQuantity, u"2.5") << "a fractional quantity reloads as it was";
    EXPECT_EQ(subtotal, u"15.50");
    EXPECT_EQ(discount, u"1.55");
    EXPECT_EQ(total, u"18.95") << "15.50 - 1.55 + 5.00";

    ASSERT_FALSE(printedPath.empty());
    const std::string path = ascii(qelString(printedPath.c_str()));
    EXPECT_EQ(opener.arguments(), path + "\n") << "the path is xdg-open's one argument";
    EXPECT_EQ(path.rfind(ascii(qelFile::getTempFolder()), 0), 0u) << "in the program's private folder";
    EXPECT_EQ(qelFile::getFileName(qelString::fromUtf8(path)).left(6), qelString(u"QUOTE-"));
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The parser turns character references back into characters, so an escaped name comes back as
    // one text line. An unescaped <Deluxe> would be reported as a start tag, in lower case, which
    // is what the "tag deluxe" check looks for.
    const std::string parsed = printTests::runAndRead({"python3", "-c", kReadHtml, path});
    EXPECT_NE(parsed.find("text Widget <Deluxe> & \"Co\"\n"), std::string::npos) << parsed;
    EXPECT_EQ(parsed.find("tag deluxe"), std::string::npos) << "a name never becomes a tag";
    EXPECT_NE(parsed.find("text Ann O'Hara & Sons\n"), std::string::npos) << parsed;
    EXPECT_NE(parsed.find("tag font face size color"), std::string::npos);
    // Joining the texts with "|" lets one search prove that cells follow each other. The Bolt row
    // prints 0.90, its 1.00 less the 10 % discount, while the screen's grid shows 1.00.
    std::string texts;
    for (const std::string& line : printTests::linesOf(parsed))
        if (line.rfind("text ", 0) == 0) texts += line.substr(5) + "|";
    for (const char* piece : {"|Bolt|2.5|0.40|0.90|", "|Subtotal:|15.50|Discount Amount:|1.55|Surcharge Amount:|5.00|"
                                                      "Total:|18.95|"})
        EXPECT_NE(texts.find(piece), std::string::npos) << piece << "\n" << texts;
    // "unbalanced" contains "balanced", so this check passes for both words and needs the next one
    // beside it.
    EXPECT_NE(parsed.find("balanced\n"), std::string::npos);
    EXPECT_EQ(parsed.find("unbalanced"), std::string::npos);

    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QuoteHeader"), "0") << "a converted quote goes once its order is saved";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QuoteDetail"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderDetail WHERE Tax1Rate = 8"), "3") << "taxed as the products are";
    EXPECT_EQ(scalar("SELECT CustomerID FROM OrderHeader"), ascii(ann));
}

TEST_F(QuoteScreenTest, AModifiedQuoteAsksBeforeItIsClosedAndVoidNoKeepsTheStoredQuote) {
    App_QuoteDialog screen;
    run([&] {
        answer<App_QuoteDialog>([&](App_QuoteDialog& d) {
            enterQuote(d);
            EXPECT_EQ(d.panel.isModified(), 0) << "saved";
            // No to the void question clears the screen but leaves the stored quote, which the
            // lookup by number 1 then brings back with its three lines.
            answerBox(noButton);
            pressCommand(d, u"Void");
            EXPECT_EQ(d.panel.quoteGrid.getRowCount(), 0);
            answer<qelGetStringDialog>([](qelGetStringDialog& s) {
                retype(s, s.field, u"1");
                keyIn(s, win32::VK_RETURN);
            });
            pressCommand(d, u"LookupQuoteByNumber");
            ASSERT_EQ(d.panel.quoteGrid.getRowCount(), 3) << "No keeps the stored quote";
            typeQuantity(d, 0, u"4");
            EXPECT_EQ(d.panel.isModified(), 1);
            // The two Escapes meet the same question: Cancel leaves the screen open with the
            // change still pending, then No closes it and drops the change.
            answerBox(cancelButton);
            keyIn(d, win32::VK_ESCAPE);
            EXPECT_TRUE(isOpen(d)) << "Cancel keeps the screen";
            answerBox(noButton);
            keyIn(d, win32::VK_ESCAPE);
        });
        screen.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, u"Quote saved!");
    EXPECT_EQ(boxes[1].text, u"Are you sure you want to void this quote?");
    EXPECT_EQ(boxes[2].text, u"Save changes to the current quote?");
    EXPECT_EQ(boxes[2].title, u"Confirm Save?");
    // The Widget was saved with quantity 1; the 4 typed after the lookup must not have reached the
    // table.
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT QuoteQuantity FROM QuoteDetail WHERE Sku = 'WID-1'")), 1.0)
        << "the unsaved change was dropped";
}

TEST_F(QuoteScreenTest, TheSurchargeRowShowsOnlyAboveOneCent) {
    // The limit itself is left out: 0.01 shows no row and 0.02 does. The quotes are built in
    // memory and never saved, since the document is made from the object alone.
    for (const auto& [surcharge, shown] : {std::pair{0.0, false}, std::pair{0.01, false}, std::pair{0.02, true}}) {
        QuoteHeader quote;
        quote.CustomerID = ann;
        quote.SurchargeAmount = surcharge;
        quote.addLine(u"p", u"s", u"c", u"Thing", 1, 2.00, u"0");
        EXPECT_EQ(str(buildQuoteHtml(quote)).find(u"Surcharge Amount:") != std::u16string::npos, shown) << surcharge;
    }
    EXPECT_TRUE(buildQuoteHtml(QuoteHeader()).isEmpty()) << "no lines, no document";
}

}  // namespace
