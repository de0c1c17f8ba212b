// The cart of the sale screen: the 100th line added and the ticket brought
// up to date in its window's back buffer, the totals recomputed through the
// order model (target under 16 ms). The ticket is tall enough to show all
// 100 rows. An added line draws the rows it changed (itself and the line
// that lost the selection) and the totals; the plain side draws the same
// with the same drawable on the same back buffer (a fill and the name,
// price, quantity and amount of each of the two rows, the four totals with
// their labels). Each round then repaints the whole ticket and times the
// plainest drawing of all 100 rows beside it. Both pairs run interleaved;
// the counters give them in milliseconds of this thread's processor time
// and their ratios.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <utility>

#include "app/sales/qelRestaurantSalesReceipt.h"
#include "bench/ui/BenchDialog.h"
#include "bench/ui/ThreadClock.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"

namespace {

using Clock = ThreadClock;

constexpr int kLines = 100;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The i-th line as the sale screen hands it to the cart.
OrderDetail item(int i) {
    OrderDetail line;
    line.ItemType = u"SALE";
    line.OrderQuantity = 1 + i % 3;
    line.Name = qelString(u"Item ") + qelString::fromInt(i);
    line.UnitPrice = 1.25 + i;
    line.SeatOrCheckNo = u"1";
    line.unstored.noKitchenTicket = 0;
    return line;
}

int addItem(qelRestaurantSalesReceipt& cart, int i) { return cart.addLine(item(i)); }

// 99 lines as the sale screen rings them up: taxed items, an add-on line
// under every fifth.
void fillCart(qelRestaurantSalesReceipt& cart) {
    int count = 0;
    for (int i = 0; cart.getLineCount(count) < kLines - 1; ++i) {
        OrderDetail taxed = item(i);
        taxed.Tax1Rate = 8.25;
        taxed.Tax2Rate = 1;
        int index = cart.addLine(std::move(taxed));
        if (i % 5 == 0 && cart.getLineCount(count) < kLines - 1)
            cart.addAddOnLine(qelString(u"Extra"), qelString(u"0.75"), cart.getLineId(index));
    }
}

// The plainest drawing of one row.
void paintRowPlainly(qelDrawable* g, const qelRect& row, const qelCartRow& line) {
    g->fillRectWithColor(row, qelColor(255, 255, 255));
    g->drawTextInRect(line.name(), row, 0, 1, 1);
    g->drawTextInRect(qelString::fromDouble(line.unitPrice(), 2), qelRect(row.x, row.y, row.width - 140, row.height),
                      2, 1, 1);
    g->drawTextInRect(qelString::fromInt(static_cast<int>(line.quantity())),
                      qelRect(row.getRight() - 110, row.y, 40, row.height), 4, 1, 1);
    g->drawTextInRect(qelString::fromDouble(line.quantity() * line.unitPrice(), 2),
                      qelRect(row.getRight() - 50, row.y, 45, row.height), 2, 1, 1);
}

void plainFont(qelDrawable* g) {
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    g->setTextColor(qelColor(0, 0, 0));
}

// The plainest drawing of the rows: what a ticket of them amounts to.
void paintRowsPlainly(qelDrawable* g, const qelRect& area, const qelRestaurantSalesReceipt& cart) {
    g->fillRectWithColor(area, qelColor(255, 255, 255));
    plainFont(g);
    const int h = g->getLineHeight(qelString(u"M"));
    int y = area.y;
    for (const qelCartRow& line : cart.getLines()) {
        paintRowPlainly(g, qelRect(area.x, y, area.width, h), line);
        y += h;
    }
}

// The plainest drawing of what an added line changes: its row, the row
// above it, and the four totals with their labels.
void paintAddedLinePlainly(qelDrawable* g, const qelRect& area, qelRestaurantSalesReceipt& cart, int index) {
    plainFont(g);
    const int h = g->getLineHeight(qelString(u"M"));
    for (int i : {index - 1, index}) {
        const qelCartRow& line = cart.getLines()[static_cast<size_t>(i)];
        paintRowPlainly(g, line.rowRect, line);
    }
    double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
    cart.getTotals(subtotal, tax, discount, tip, surcharge, total);
    const qelRect block(area.x, area.getBottom() - 6 * h, area.width, 6 * h);
    g->fillRectWithColor(block, qelColor(255, 255, 255));
    int y = block.y;
    for (auto [label, value] : {std::pair{u"SUBTOTAL:", subtotal}, std::pair{u"DISCOUNT:", discount},
                                std::pair{u"TAX:", tax}, std::pair{u"TOTAL:", total}}) {
        g->drawTextInRect(qelString(label), qelRect(block.x, y, block.width - 120, h), 2, 1, 1);
        g->drawTextInRect(qelString::fromDouble(value, 2), qelRect(block.getRight() - 120, y, 115, h), 2, 1, 1);
        y += h;
    }
}

void cartAddsTheHundredthLine(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Win32Dispatcher& d = Win32Dispatcher::get();
    d.reset();
    Win32Window::setScreenSizeForTests(1280, 2400);
    qelRestaurantSalesReceipt cart;
    cart.setShowCheckColumn(0);
    BenchDialog owner, host;
    host.setSize(520, 2300);
    host.getContentPane()->addColumn(480);
    host.getContentPane()->addRow(2250);
    host.getContentPane()->add(&cart, 0, 0);
    host.script = [&] {
        fillCart(cart);
        qelDrawable* g = host.getGraphics(&cart);
        const qelRect area = cart.getBounds();
        double ours = 0, plain = 0, whole = 0, plainWhole = 0;
        int shown = 0;
        for (auto _ : state) {
            const Clock::time_point t0 = Clock::now();
            int index = addItem(cart, kLines);
            const Clock::time_point t1 = Clock::now();
            shown = cart.getLastVisibleRow() - cart.getFirstVisibleRow() + 1;
            paintAddedLinePlainly(g, area, cart, index);
            const Clock::time_point t2 = Clock::now();
            cart.repaint();
            const Clock::time_point t3 = Clock::now();
            paintRowsPlainly(g, area, cart);
            const Clock::time_point t4 = Clock::now();
            ours += milliseconds(t1 - t0);
            plain += milliseconds(t2 - t1);
            whole += milliseconds(t3 - t2);
            plainWhole += milliseconds(t4 - t3);
            state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
            cart.removeLine(index);
        }
        if (shown < kLines) state.SkipWithError("the ticket does not show every line");
        const double n = static_cast<double>(state.iterations());
        state.counters["cart_ms"] = ours / n;
        state.counters["plain_ms"] = plain / n;
        state.counters["ratio"] = plain > 0 ? ours / plain : 0;
        state.counters["target_ms"] = 16;
        state.counters["whole_ticket_ms"] = whole / n;
        state.counters["plain_whole_ms"] = plainWhole / n;
        state.counters["ratio_whole"] = plainWhole > 0 ? whole / plainWhole : 0;
        state.counters["rows"] = shown;
        host.closeWindow();
    };
    host.showModal(&owner);
    d.reset();
}

}  // namespace

BENCHMARK(cartAddsTheHundredthLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3);
