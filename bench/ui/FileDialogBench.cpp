// Opening the Browse dialog on a folder of 10,000 files, up to its first
// painted page (target under 50 ms). Each round also times the plain listing
// of the same folder (opendir, readdir with the kind each entry carries, and
// a sort by name ignoring case: the work beneath the browser), interleaved
// with the dialog; the
// counters give both and their ratio, in processor time of this thread.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/ui/ThreadClock.h"
#include "ui/core/qelDialog.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/widgets/qelFileDialog.h"

namespace {

using Clock = ThreadClock;

constexpr int kFiles = 10000;

// A private folder of kFiles empty files, removed at the end.
class FileFolder : public BenchFolder {
public:
    FileFolder() : BenchFolder("qelbench") {
        for (int i = 0; i < kFiles; ++i) std::ofstream(path + "/receipt_" + std::to_string(100000 + i) + ".txt");
    }
};

// The folder's names with their kind, sorted ignoring case: the listing beneath the browser.
std::size_t listPlainly(const std::string& folder) {
    std::vector<std::pair<std::string, int>> found;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return 0;
    while (dirent* item = readdir(dir)) {
        std::string name = item->d_name;
        if (name == "." || name == "..") continue;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        found.emplace_back(std::move(name), item->d_type == DT_DIR ? 1 : 0);
    }
    closedir(dir);
    std::sort(found.begin(), found.end());
    return found.size();
}

class Owner : public qelDialog {};

class ClosingFileDialog : public qelFileDialog {
public:
    void windowOpened(WindowEvent*) override {
        Win32Dispatcher::get().postCall([this] { closeWindow(); });
    }
};

void fileDialogOpensOnTenThousandFiles(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Win32Dispatcher& d = Win32Dispatcher::get();
    d.reset();
    Win32Window::setScreenSizeForTests(1280, 1024);
    FileFolder folder;
    const qelString path = qelString::fromUtf8(folder.path);
    qelFileBrowser::setLastBrowsedFolder(path);
    Owner owner;
    double dialog = 0, plain = 0;
    int entries = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        {
            ClosingFileDialog browse;
            browse.showModal(&owner);
            entries = browse.fileBrowser.getEntryCount();
        }
        const Clock::time_point t1 = Clock::now();
        benchmark::DoNotOptimize(listPlainly(folder.path));
        const Clock::time_point t2 = Clock::now();
        dialog += std::chrono::duration<double, std::milli>(t1 - t0).count();
        plain += std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    if (entries != kFiles + 1) state.SkipWithError("the folder was not listed");
    const double n = static_cast<double>(state.iterations());
    state.counters["dialog_ms"] = dialog / n;
    state.counters["plain_listing_ms"] = plain / n;
    state.counters["ratio"] = plain > 0 ? dialog / plain : 0;
    qelFileBrowser::setLastBrowsedFolder(qelString());
    d.reset();
}

}  // namespace

BENCHMARK(fileDialogOpensOnTenThousandFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3);
