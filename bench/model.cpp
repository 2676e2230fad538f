// Throughput of the whole-sheet scans of the style sheet model on the large
// concatenated style sheet of the shared corpus.
#include "model/CssFilters.h"
#include "model/TextFile.h"
#include "model/u_CssColorExtract.h"
#include "model/u_CssSelectors.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Loads and decodes the corpus sheet once, on first use, and every benchmark below shares that
// same text.
const QString &BigSheet()
{
    static const QString text = [] {
        QFile file(QStringLiteral(SKELMAR_CORPUS_DIR "/css/big/concat.css"));
        // A missing or unreadable file yields an empty string, which RunOnBigSheet treats as the
        // sheet being absent from the corpus.
        return file.open(QIODevice::ReadOnly) ? skelmar::DecodeText(file.readAll()).text : QString();
    }();
    return text;
}

template <typename Scan> void RunOnBigSheet(benchmark::State &state, Scan scan)
{
    const QString &text = BigSheet();
    // Skipping here keeps an absent corpus from reporting timings of a scan over nothing.
    if (text.isEmpty()) {
        state.SkipWithError("css/big/concat.css is not in the corpus");
        return;
    }
    for (auto _ : state)
        scan(text);
    // Bytes count as UTF-16 code units times two, so a 1,000,000-character sheet scanned 10 times
    // reports 20,000,000 bytes.
    state.SetBytesProcessed(state.iterations() * text.size() * qint64(sizeof(QChar)));
}

void BM_ExtractSelectors(benchmark::State &state)
{
    RunOnBigSheet(state, [](const QString &text) {
        // A fresh list each iteration, so every timed scan starts from the same empty state.
        QStringList list;
        skelmar::ExtractSelectors(text, list);
        // Using the result keeps the compiler from discarding the scan.
        benchmark::DoNotOptimize(list);
    });
}

void BM_ExtractSelectorPositions(benchmark::State &state)
{
    RunOnBigSheet(state, [](const QString &text) {
        benchmark::DoNotOptimize(skelmar::ExtractSelectorPositions(text));
    });
}

void BM_ExtractColors(benchmark::State &state)
{
    RunOnBigSheet(state, [](const QString &text) {
        skelmar::TqsExtractColorRecArray colors;
        skelmar::TqsExtractColorSummaryRecArray summary;
        skelmar::ExtractColors(text, colors, summary);
        benchmark::DoNotOptimize(summary);
    });
}

void BM_StripBlocks(benchmark::State &state)
{
    RunOnBigSheet(state, [](const QString &text) {
        // StripBlocks receives a copy, so the shared sheet stays intact for later iterations and
        // benchmarks.
        QString copy = text;
        skelmar::StripBlocks(copy, true);
        benchmark::DoNotOptimize(copy);
    });
}

BENCHMARK(BM_ExtractSelectors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractSelectorPositions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractColors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripBlocks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
