// The cart as the on-screen ticket, driven through its window: what a paint
// lays out and shows, the "+", "-", "X" and check buttons, double clicks,
// the scroll arrows, the keys and the wheel.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/sales/qelRestaurantSalesReceipt.h"
#include "CartTestSupport.h"
#include "ui/core/qelDrawnTexts.h"
#include "tests/print/PrintTestSupport.h"
#include "tests/ui/tables/TableTestSupport.h"

using namespace dialogTests;
using tableTests::ChangeRecorder;
using tableTests::MouseRecorder;

namespace {

class CartTicketTest : public printTests::PrintHostTest {
protected:
    explicit CartTicketTest(int width = 460, int height = 420) {
        host.setSize(width + 40, height + 40);
        cart.setDataChangeHandler(&changes);
        cart.setMouseHandler(&mice);
        addRow(cart, height, width);
    }
    int add(const char16_t* name, int quantity, double price, const char16_t* type = u"SALE") {
        return cart.addLine(cartLine(qelString(type), quantity, qelString(name), price));
    }
    // The screen's change of the row's line.
    void change(int i, const std::function<void(OrderDetail&)>& f) {
        cart.changeLine(i, [&](OrderDetail& line, OrderDetailAddOn*) {
            f(line);
            return true;
        });
    }
    const qelCartRow& line(int i) const { return cart.getLines()[static_cast<size_t>(i)]; }
    int quantity(int i) const { return line(i).quantity(); }
    void clickIn(const qelRect& r) { clickInRect(r); }
    void wheel(int delta) {
        qelPoint p(centerX(cart), centerY(cart));
        host.clientToScreen(&p);
        deliver(Win32Message::wheel(p.x, p.y, delta));
    }

    qelRestaurantSalesReceipt cart;
    ChangeRecorder changes;
    MouseRecorder mice;
};

TEST_F(CartTicketTest, APaintShowsTheOrderItsLinesAndTotals) {
    cart.setOrderNumber(qelString(u"1042"));
    cart.setOrderStatusText(qelString(u"New"));
    cart.setOrderType(qelString(u"DineIn"));
    cart.setCustomerName(qelString(u"Ann Lee"));
    cart.addHeaderTextLine(qelString(u"Table 4"), 4);
    cart.addFooterTextLine(qelString(u"Thank you"), 4);
    int burger = add(u"Burger", 2, 10);
    change(burger, [](OrderDetail& l) { l.Tax1Rate = 8; });
    change(burger, [](OrderDetail& l) { l.setEmployee(qelString(u"E2"), qelString(u"Bo")); });
    cart.addAddOnLine(qelString(u"Cheese"), qelString(u"1.50"), cart.getLineId(burger));
    int camera = add(u"Camera", 1, 100);
    change(camera, [](OrderDetail& l) { l.SerialNumber = qelString(u"SN-7"); });
    int card = add(u"Gift card", 1, 25);
    cart.setLineQuantityAdjustable(card, 0);
    add(u"Mug", 1, 5, u"RETURN");
    cart.setTip(12.5, 1, qelString(u"E2"));
    qelString message;
    ASSERT_TRUE(cart.setSurcharge(2, message));
    run([&] {
        saveScreenshot("sales-cart-ticket");
        EXPECT_GT(cart.getPageRows(), 5);
        EXPECT_EQ(cart.getLastVisibleRow(), 4);
        EXPECT_EQ(cart.getScrollUpRect().width, 0) << "all lines fit: no arrows";
        // The button column is a sixth of the width, at most 20.
        EXPECT_EQ(line(0).plusRect.width, 20);
        EXPECT_EQ(line(0).deleteRect.x, line(0).rowRect.getRight() - 68) << "left of the 50 pixels of the amount";
        // No quantity buttons on a serialized line; the quantity cell stays.
        EXPECT_LE(line(2).minusRect.width, 0);
        EXPECT_LE(line(2).plusRect.width, 0);
        EXPECT_GT(line(2).quantityRect.width, 0);
        // An add-on line draws only its delete button, and only that reacts.
        EXPECT_LE(line(1).minusRect.width, 0);
        EXPECT_LE(line(1).plusRect.width, 0);
        EXPECT_LE(line(1).checkRect.width, 0);
        EXPECT_GT(line(1).deleteRect.width, 0);
        // The rows stand one under the other from the first line down.
        for (int i = 1; i < 5; ++i) EXPECT_EQ(line(i).rowRect.y, line(i - 1).rowRect.getBottom() + 1);
        // The selected line is filled with the selection colour.
        const qelRect sel = line(0).rowRect;
        EXPECT_EQ(rgb(pixel(sel.x + 3, sel.y + sel.height / 2)), rgb(defaultSelectionBackgroundColor()));
    });
}

// A line names the employee it was credited to, or nobody: a stored line of
// no employee ("0") or of one no longer there shows no key in its place.
TEST_F(CartTicketTest, ALineNamesItsEmployeeOrNobody) {
    const struct {
        const char16_t* id;
        const char16_t* name;
    } employees[] = {{u"E2", u"Bo Ray"}, {u"0", u""}, {u"7f3e9c2a-gone", u""}};
    for (const auto& e : employees)
        change(add(u"Haircut", 1, 20, u"SERVICE"), [&](OrderDetail& l) { l.setEmployee(e.id, e.name); });
    std::vector<std::string> named;
    run([&] {
        watchDrawnTexts([&](const qelDrawnText& t) {
            const std::string shown = t.shown.toUtf8();
            if (shown.find("Haircut") != std::string::npos) named.push_back(shown);
        });
        cart.repaint();
        watchDrawnTexts({});
    });
    ASSERT_EQ(named.size(), 3u);
    EXPECT_NE(named[0].find("[Employee: Bo Ray]"), std::string::npos) << named[0];
    for (int i = 1; i < 3; ++i) EXPECT_EQ(named[i].find("Employee"), std::string::npos) << named[i];
}

// The ticket drawn on a page and read back: its TOTAL row holds the tip and
// the surcharge with the lines' amounts and tax; a name shows its "&".
TEST_F(CartTicketTest, TheTotalRowHoldsTheTipAndTheSurcharge) {
    const int drill = add(u"Drill & Bits", 1, 100);
    change(drill, [](OrderDetail& l) { l.Tax1Rate = 8; });
    cart.setTip(15, 1, qelString(u"E2"));
    qelString message;
    ASSERT_TRUE(cart.setSurcharge(2, message));
    const std::string pdf = outputPath("ticket.pdf");
    run([&] {
        qelPrinter page;
        ASSERT_TRUE(startOnFile(page, pdf));
        qelRect area;
        ASSERT_TRUE(page.getPageRect(area, 10, 10, 10, 10));
        cart.paint(&page, area);
        page.endPage();
        page.endDocument();
    });
    std::vector<std::string> rows;
    for (const std::string& line : printTests::linesOf(printTests::pdfText(pdf))) {
        std::string words;
        for (char ch : line)
            if (ch != ' ' || (!words.empty() && words.back() != ' ')) words += ch;
        for (const char* label : {"SUBTOTAL:", "TAX:", "TIP AMOUNT", "SURCHARGE:", "TOTAL:"})
            if (words.rfind(label, 0) == 0) rows.push_back(words);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"SUBTOTAL: 100.00", "TAX: 8.00", "SURCHARGE: 2.00",
                                              "TIP AMOUNT (15%): 16.20", "TOTAL: 126.20"}));
    EXPECT_NE(printTests::pdfText(pdf).find("Drill & Bits"), std::string::npos);
}

// An add-on is priced a unit of its item, as the order stores it: its row
// shows that price for every unit, so the rows add up to the subtotal, and a
// step of the item's quantity draws its add-on rows anew.
TEST_F(CartTicketTest, AnAddOnRowShowsItsPriceForEveryUnitOfItsItem) {
    const int burger = add(u"Burger", 2, 9.5);
    cart.addAddOnLine(qelString(u"Cheese"), qelString(u"1.25"), cart.getLineId(burger));
    cart.addAddOnLine(qelString(u"Bacon"), qelString(u"1.75"), cart.getLineId(burger));
    add(u"Soda", 1, 2);
    // What the step draws of its own: from the item's new amount on, up to
    // the next whole paint of the ticket (which starts with its header).
    std::vector<std::string> drawn;
    run([&] {
        watchDrawnTexts([&](const qelDrawnText& t) { drawn.push_back(t.shown.toUtf8()); });
        clickIn(line(burger).plusRect);
        watchDrawnTexts({});
    });
    ASSERT_EQ(quantity(burger), 3);
    auto from = std::find(drawn.begin(), drawn.end(), "28.50");
    auto to = std::find_if(from, drawn.end(), [](const std::string& t) { return t.find("ORDER NUMBER") != t.npos; });
    for (const char* amount : {"3.75", "5.25", "39.50"})
        EXPECT_NE(std::find(from, to, amount), to) << amount << " not drawn with the step";
    // What each row shows in the amount column, the 50 pixels at its right.
    std::vector<std::string> amounts(cart.getLines().size());
    run([&] {
        watchDrawnTexts([&](const qelDrawnText& t) {
            for (size_t i = 0; i < amounts.size(); ++i) {
                const qelRect& row = line(static_cast<int>(i)).rowRect;
                if (t.box.y >= row.y && t.box.y < row.y + row.height && t.box.x > row.getRight() - 50)
                    amounts[i] = t.shown.toUtf8();
            }
        });
        cart.repaint();
        watchDrawnTexts({});
    });
    EXPECT_EQ(amounts, (std::vector<std::string>{"28.50", "3.75", "5.25", "2.00"}));
    double subtotal, tax, discount, tip, surcharge, total;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    EXPECT_EQ(subtotal, 39.50) << "the sum of the rows";
}

TEST_F(CartTicketTest, PlusMinusAndDeleteStepAndRemoveAndTellTheScreen) {
    int tea = add(u"Tea", 1, 2);
    cart.addAddOnLine(qelString(u"Milk"), qelString(u"0.50"), cart.getLineId(tea));
    int card = add(u"Gift card", 1, 25);
    cart.setLineQuantityAdjustable(card, 0);
    run([&] {
        clickIn(line(tea).plusRect);
        clickIn(line(tea).plusRect);
        EXPECT_EQ(quantity(tea), 3);
        clickIn(line(tea).minusRect);
        EXPECT_EQ(quantity(tea), 2);
        ASSERT_EQ(changes.events.size(), 3u);
        EXPECT_EQ(changes.events[0].sourceId, cart.getId());
        EXPECT_EQ(changes.events[0].commandId, cart.getId());
        clickIn(line(tea).minusRect);
        clickIn(line(tea).minusRect);
        EXPECT_EQ(quantity(tea), 1);
        EXPECT_EQ(changes.events.size(), 5u) << "a step that cannot be taken still tells the screen";
        // Not adjustable: neither button reacts.
        clickIn(line(2).plusRect);
        EXPECT_EQ(quantity(2), 1);
        EXPECT_EQ(changes.events.size(), 5u);
        // Delete asks first; No keeps the line.
        answerBox(1);
        clickIn(line(tea).deleteRect);
        EXPECT_EQ(cart.getLines().size(), 3u);
        EXPECT_EQ(changes.events.size(), 5u);
        answerBox(0);
        clickIn(line(tea).deleteRect);
        ASSERT_EQ(cart.getLines().size(), 1u) << "the tea goes with its milk";
        EXPECT_EQ(line(0).name(), qelString(u"Gift card"));
        EXPECT_EQ(changes.events.size(), 6u);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Are you sure you want to delete the item \"Tea\"?");
    EXPECT_EQ(boxes[0].title, u"Confirm Deletion");
}

TEST_F(CartTicketTest, TheCheckCellCyclesAndADoubleClickAsksForAPrice) {
    int soup = add(u"Soup", 1, 4);
    change(soup, [](OrderDetail& l) { l.SeatOrCheckNo = qelString(u"8"); });
    run([&] {
        std::vector<std::u16string> seats;
        for (int i = 0; i < 3; ++i) {
            clickIn(line(soup).checkRect);
            seats.push_back(line(soup).line().SeatOrCheckNo.cStr());
        }
        EXPECT_EQ(seats, (std::vector<std::u16string>{u"9", u"1", u"2"}));
        EXPECT_TRUE(changes.events.empty());
        const qelRect row = line(soup).rowRect;
        click(row.x + 40, row.y + row.height / 2);
        EXPECT_TRUE(mice.events.empty()) << "a single click only selects";
        doubleClick(row.x + 40, row.y + row.height / 2);
        ASSERT_EQ(mice.events.size(), 1u);
        EXPECT_EQ(mice.events[0].button, 2);
        EXPECT_EQ(mice.events[0].sourceId, cart.getId());
        // Without the check column the cell is gone.
        cart.setShowCheckColumn(0);
        EXPECT_EQ(line(soup).checkRect.width, 0);
    });
    EXPECT_EQ(cart.isModified(), 1) << "set by adding the line, not by the check cell";
}

TEST_F(CartTicketTest, ArrowsKeysAndTheWheelMoveTheSelectionAndScroll) {
    run([&] {
        const int rows = cart.getPageRows();
        ASSERT_GT(rows, 3);
        for (int i = 0; i <= rows; ++i) add(u"Item", 1, 1);
        const int n = rows + 1;
        EXPECT_EQ(cart.getSelectedIndex(), n - 1) << "the new line is selected and shown";
        EXPECT_EQ(cart.getFirstVisibleRow(), 1);
        EXPECT_GT(cart.getScrollUpRect().width, 0);
        EXPECT_GT(cart.getScrollDownRect().width, 0);
        EXPECT_EQ(cart.getScrollUpRect().getRight() + 1, cart.getScrollDownRect().x);
        saveScreenshot("sales-cart-ticket-scrolled");
        struct Step {
            const char* what;
            std::function<void()> act;
            int selected, first;
        };
        const std::vector<Step> steps = {
            {"up arrow", [&] { clickIn(cart.getScrollUpRect()); }, n - 2, 1},
            {"home", [&] { key(win32::VK_HOME); }, 0, 0},
            {"up at the top", [&] { key(win32::VK_UP); }, 0, 0},
            {"down arrow", [&] { clickIn(cart.getScrollDownRect()); }, 1, 0},
            {"page down", [&] { key(win32::VK_NEXT); }, n - 1, 1},
            {"up", [&] { key(win32::VK_UP); }, n - 2, 1},
            {"page up", [&] { key(win32::VK_PRIOR); }, 0, 0},
            {"end", [&] { key(win32::VK_END); }, n - 1, 1},
            {"down at the end", [&] { key(win32::VK_DOWN); }, n - 1, 1},
            {"wheel half a notch", [&] { wheel(60); }, n - 1, 1},
            {"wheel, the rest of two notches up", [&] { wheel(180); }, n - 3, 1},
            {"wheel a notch down", [&] { wheel(-120); }, n - 2, 1},
            {"wheel far up", [&] { wheel(120 * 50); }, 0, 0},
        };
        for (const Step& s : steps) {
            s.act();
            EXPECT_EQ(cart.getSelectedIndex(), s.selected) << s.what;
            EXPECT_EQ(cart.getFirstVisibleRow(), s.first) << s.what;
        }
        EXPECT_TRUE(changes.events.empty()) << "moving tells the screen nothing";
        cart.clearLines();
        wheel(-120);
        EXPECT_EQ(cart.getSelectedIndex(), -1);
        EXPECT_EQ(cart.getScrollUpRect().width, 0);
    });
}

class NarrowCartTicketTest : public CartTicketTest {
protected:
    NarrowCartTicketTest() : CartTicketTest(114, 300) {}
};

TEST_F(NarrowCartTicketTest, ANarrowCartHasNarrowerButtons) {
    add(u"Tea", 1, 2);
    run([&] {
        EXPECT_EQ(line(0).plusRect.width, 114 / 6);
        EXPECT_EQ(line(0).minusRect.width, 114 / 6);
    });
}

}  // namespace
