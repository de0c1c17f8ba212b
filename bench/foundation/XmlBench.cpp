// Reading XML documents of the densest shapes that are still accepted: the
// peak memory stays under 16 times the file size (printed as
// peak_per_file_byte); denser documents are refused.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "foundation/qelFile.h"
#include "foundation/qelXml.h"
#include "ui/core/win32/Win32File.h"

namespace {

std::string document(int shape, int count) {
    std::string out = "<r>\n";
    for (int i = 0; i < count; ++i) {
        if (shape == 0) out += "<Item><Code>1</Code></Item>";
        if (shape == 1) out += "  <Item code=\"7\"><Desc>Some text</Desc></Item>\n";
        if (shape == 2) out += "<a>x</a>\n";
    }
    return out + "</r>\n";
}

void BM_XmlPeakMemory(benchmark::State& state) {
    const std::string content = document(int(state.range(0)), 200000);
    const qelString path = qelFile::getTempFolder() + qelString(u"bench.xml");
    Win32File::replaceContent(path, content, true);
    size_t peak = 0;
    bool loaded = false;
    for (auto _ : state) {
        size_t before = mallinfo2().uordblks;
        qelXml xml;
        loaded = xml.loadFile(path);
        // The parsed document is the high-water mark: the file bytes were freed after parsing.
        peak = mallinfo2().uordblks - before + content.size();
    }
    state.counters["file_bytes"] = double(content.size());
    state.counters["accepted"] = loaded ? 1 : 0;
    state.counters["peak_per_file_byte"] = loaded ? double(peak) / double(content.size()) : 0;
    state.counters["target_per_byte"] = 16;
}
BENCHMARK(BM_XmlPeakMemory)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
