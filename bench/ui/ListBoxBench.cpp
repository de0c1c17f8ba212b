// A list box of 100,000 items: painting one page (target under 2 ms) and
// answering one type-ahead key through the window's entry point, repaint
// included (target under 1 ms). Each round also times the plain way to do
// the same work on the same back buffer (the rows drawn straight with the
// drawable; the texts scanned straight from a vector), interleaved with the
// list box; the counters give both and their ratio, in processor time of
// this thread.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

#include "foundation/qelUtilities.h"
#include "bench/ui/BenchDialog.h"
#include "bench/ui/ThreadClock.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/widgets/qelListBox.h"

namespace {

using Clock = ThreadClock;

constexpr int kItems = 100000;

// Item i starts with one of 25 letters; only the last item starts with "Z",
// so a "Z" scans the whole list.
qelString itemText(int i) {
    qelString text;
    text += static_cast<char16_t>(i == kItems - 1 ? u'Z' : u'A' + i % 25);
    text += u"rticle ";
    text += qelString::fromInt(i);
    return text;
}

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The rows of one page drawn straight: what a list box paint amounts to.
void paintPagePlainly(qelDrawable* g, const qelRect& area, const std::vector<qelString>& texts, int first) {
    g->fillRectWithColor(area, qelColor(255, 255, 255));
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int h = g->getLineHeight(qelString(u"AA"));
    g->setTextColor(qelColor(0, 0, 0));
    for (int k = 0; k < area.height / h && first + k < static_cast<int>(texts.size()); ++k) {
        const qelRect row(area.x + 1, area.y + k * h, area.width - 2, h);
        if (k == 0) g->fillRectWithColor(row, defaultSelectionBackgroundColor());
        g->drawTextInRect(u" " + texts[static_cast<std::size_t>(first + k)], row, 0, 1, 1);
    }
    g->drawGreyBorder(area);
}

// The first text from position on whose first letter is the key, or -1.
int scanPlainly(const std::vector<qelString>& texts, int from, char16_t key) {
    for (int i = from; i < static_cast<int>(texts.size()); ++i) {
        const qelString& t = texts[static_cast<std::size_t>(i)];
        if (!t.isEmpty() && toUpperChar(t.charAt(0)) == key) return i;
    }
    return -1;
}

// Runs body inside a shown dialog that holds the filled, focused list box.
void withListBox(const std::function<void(BenchDialog&, qelListBox&, std::vector<qelString>&)>& body) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Win32Dispatcher& d = Win32Dispatcher::get();
    d.reset();
    Win32Window::setScreenSizeForTests(1024, 768);
    std::vector<qelString> texts;
    texts.reserve(kItems);
    qelListBox list;
    for (int i = 0; i < kItems; ++i) {
        texts.push_back(itemText(i));
        list.addItem(texts.back(), qelString(), 0);
    }
    BenchDialog owner, host;
    host.setSize(460, 660);
    host.getContentPane()->addColumn(420);
    host.getContentPane()->addRow(600);
    host.getContentPane()->add(&list, 0, 0);
    host.script = [&] {
        host.setFocus(&list);
        body(host, list, texts);
        host.closeWindow();
    };
    host.showModal(&owner);
    d.reset();
}

void listBoxPaintsAPage(benchmark::State& state) {
    withListBox([&](BenchDialog& host, qelListBox& list, std::vector<qelString>& texts) {
        qelDrawable* g = host.getGraphics(&list);
        const qelRect area = list.getBounds();
        double widget = 0, plain = 0;
        int first = 0;
        for (auto _ : state) {
            first = (first + 997) % (kItems - 40);
            list.setFirstVisibleItem(first);  // moves the view: the measured paint follows
            const Clock::time_point t0 = Clock::now();
            list.repaint();
            const Clock::time_point t1 = Clock::now();
            paintPagePlainly(g, area, texts, first);
            const Clock::time_point t2 = Clock::now();
            widget += microseconds(t1 - t0);
            plain += microseconds(t2 - t1);
            state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["listbox_us"] = widget / n;
        state.counters["plain_us"] = plain / n;
        state.counters["ratio"] = plain > 0 ? widget / plain : 0;
        state.counters["rows"] = list.getVisibleRowCount();
    });
}

void listBoxAnswersATypeAheadKey(benchmark::State& state) {
    withListBox([&](BenchDialog& host, qelListBox& list, std::vector<qelString>& texts) {
        Win32Dispatcher& d = Win32Dispatcher::get();
        qelDrawable* g = host.getGraphics(&list);
        const qelRect area = list.getBounds();
        double widget = 0, plain = 0;
        int found = 0;
        for (auto _ : state) {
            // "Z" scans from the current row to the last item; Home goes back (not timed).
            state.PauseTiming();
            d.deliver(host.getPeer(), Win32Message::keyDown(win32::VK_HOME));
            state.ResumeTiming();
            const Clock::time_point t0 = Clock::now();
            d.deliver(host.getPeer(), Win32Message::character(u'z'));
            const Clock::time_point t1 = Clock::now();
            found = scanPlainly(texts, 1, u'Z');
            paintPagePlainly(g, area, texts, std::max(0, found - list.getVisibleRowCount() + 1));
            const Clock::time_point t2 = Clock::now();
            widget += microseconds(t1 - t0);
            plain += microseconds(t2 - t1);
            state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        }
        if (list.getSelectedIndex() != kItems - 1 || found != kItems - 1) state.SkipWithError("type-ahead missed");
        const double n = static_cast<double>(state.iterations());
        state.counters["listbox_us"] = widget / n;
        state.counters["plain_us"] = plain / n;
        state.counters["ratio"] = plain > 0 ? widget / plain : 0;
    });
}

}  // namespace

BENCHMARK(listBoxPaintsAPage)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(listBoxAnswersATypeAheadKey)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);
