// Look-up of user-interface texts in a language dictionary of 20,000 entries
// (target: under 1 microsecond per look-up).

#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/qelLanguageDictionary.h"

namespace {

constexpr int entryCount = 20000;

qelString englishText(int i) {
    qelString text;
    text.format(u"Label number %d of screen %d:", i, i % 97);
    return text;
}

struct Fixture {
    Fixture() {
        for (int i = 0; i < entryCount; ++i) {
            qelString translation;
            translation.format(u"Traduction %d", i);
            dictionary.setTranslation(englishText(i), translation);
            // Looked up as drawn: other spacing, case and no colon.
            qelString drawn;
            drawn.format(u"  LABEL   number %d of  screen %d ", i, i % 97);
            texts.push_back(drawn);
        }
    }
    qelLanguageDictionary dictionary;
    std::vector<qelString> texts;
};

Fixture& fixture() {
    static Fixture* shared = new Fixture();
    return *shared;
}

// stride 1: the texts in the order a screen draws them; a large prime
// stride: scattered over the whole dictionary (cold caches).
void BM_TranslateNormalisedText(benchmark::State& state) {
    Fixture& f = fixture();
    const size_t stride = static_cast<size_t>(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.dictionary.translate(f.texts[i]));
        i = (i + stride) % f.texts.size();
    }
    state.counters["entries"] = f.dictionary.size();
    state.counters["per_lookup"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TranslateNormalisedText)->Arg(1)->Arg(7919);

void BM_TranslateMissingText(benchmark::State& state) {
    Fixture& f = fixture();
    const qelString missing(u"A text that has no translation:");
    for (auto _ : state) benchmark::DoNotOptimize(f.dictionary.translate(missing));
}
BENCHMARK(BM_TranslateMissingText);

}  // namespace
