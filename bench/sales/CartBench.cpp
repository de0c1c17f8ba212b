// The cart of the sale screen: the 100th line added and the ticket repainted
// into its window's back buffer, the totals recomputed through the order
// model (target under 16 ms). The ticket is tall enough to show all 100
// rows. Each round also times the plainest drawing of the same 100 rows with
// the same drawable on the same back buffer (a fill and the name, price,
// quantity and amount of each row), interleaved with the cart; the counters
// give both in milliseconds of this thread's processor time and their ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>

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

int addItem(qelRestaurantSalesReceipt& cart, int i) {
    return cart.addLine(qelString(u"SALE"), 1 + i % 3, qelString(u"Item ") + qelString::fromInt(i), 1.25 + i, 0);
}

// 99 lines as the sale screen rings them up: taxed items, an add-on line
// under every fifth.
void fillCart(qelRestaurantSalesReceipt& cart) {
    int count = 0;
    for (int i = 0; cart.getLineCount(count) < kLines - 1; ++i) {
        int index = addItem(cart, i);
        cart.setLineTaxInfo(index, 0, 0, 0, 8.25, 1, 0);
        if (i % 5 == 0 && cart.getLineCount(count) < kLines - 1)
            cart.addAddOnLine(qelString(u"Extra"), qelString(u"0.75"), cart.getLineId(index));
    }
}

// The plainest drawing of the rows: what a ticket of them amounts to.
void paintRowsPlainly(qelDrawable* g, const qelRect& area, const qelRestaurantSalesReceipt& cart) {
    g->fillRectWithColor(area, qelColor(255, 255, 255));
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    g->setTextColor(qelColor(0, 0, 0));
    const int h = g->getLineHeight(qelString(u"M"));
    int y = area.y;
    for (const qelReceiptLine& line : cart.getLines()) {
        const qelRect row(area.x, y, area.width, h);
        g->drawTextInRect(line.name, row, 0, 1, 1);
        g->drawTextInRect(qelString::fromDouble(line.unitPrice, 2), qelRect(row.x, y, row.width - 140, h), 2, 1, 1);
        g->drawTextInRect(qelString::fromInt(line.quantity), qelRect(row.getRight() - 110, y, 40, h), 4, 1, 1);
        g->drawTextInRect(qelString::fromDouble(line.quantity * line.unitPrice, 2),
                          qelRect(row.getRight() - 50, y, 45, h), 2, 1, 1);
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
        double ours = 0, plain = 0;
        int shown = 0;
        for (auto _ : state) {
            const Clock::time_point t0 = Clock::now();
            int index = addItem(cart, kLines);
            const Clock::time_point t1 = Clock::now();
            shown = cart.getLastVisibleRow() - cart.getFirstVisibleRow() + 1;
            paintRowsPlainly(g, area, cart);
            const Clock::time_point t2 = Clock::now();
            ours += milliseconds(t1 - t0);
            plain += milliseconds(t2 - t1);
            state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
            cart.removeLine(index);
        }
        if (shown < kLines) state.SkipWithError("the ticket does not show every line");
        const double n = static_cast<double>(state.iterations());
        state.counters["cart_ms"] = ours / n;
        state.counters["plain_ms"] = plain / n;
        state.counters["ratio"] = plain > 0 ? ours / plain : 0;
        state.counters["rows"] = shown;
        host.closeWindow();
    };
    host.showModal(&owner);
    d.reset();
}

}  // namespace

BENCHMARK(cartAddsTheHundredthLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3);
