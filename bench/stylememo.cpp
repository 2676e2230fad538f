// Finding the rule under the caret in a 10 MB style sheet made by repeating
// the large concatenated sheet of the shared corpus. The lookup scans from
// the caret to the braces around it, so its cost should not depend on where
// in the sheet the caret is. Folding all rules needs the editor widget and is
// measured with the GUI, not here.
#include "editor/RuleLocator.h"
#include "editor/RuleSelectionState.h"
#include "model/TextFile.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

const QString &TenMegabyteSheet()
{
    static const QString text = [] {
        QFile file(QStringLiteral(SKELMAR_CORPUS_DIR "/css/big/concat.css"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QString one = skelmar::DecodeText(file.readAll()).text;
        if (one.isEmpty())
            return QString();
        QString all;
        all.reserve(10'500'000);
        while (all.size() < 10'000'000)
            all += one + QLatin1String("\r\n");
        return all;
    }();
    return text;
}

// A caret a few characters inside the first declaration block found after
// the given fraction of the sheet.
int CaretAt(const QString &text, double fraction)
{
    const skelmar::TqsStringRuleText source(text);
    qsizetype from = qsizetype(double(text.size()) * fraction);
    for (;;) {
        const qsizetype open = text.indexOf(u'{', from);
        if (open < 0)
            return 0;
        const int caret = int(open) + 3;
        if (skelmar::FindRuleSpan(source, caret))
            return caret;
        from = open + 1;
    }
}

void BM_RuleUnderCaret(benchmark::State &state)
{
    const QString &text = TenMegabyteSheet();
    if (text.isEmpty()) {
        state.SkipWithError("css/big/concat.css is not in the corpus");
        return;
    }
    const int caret = CaretAt(text, double(state.range(0)) / 100.0);
    const skelmar::TqsStringRuleText source(text);
    for (auto _ : state) {
        const auto span = skelmar::RuleAtCaret(source, {caret, caret, caret});
        QString declarations = span ? skelmar::RuleDeclarationText(source, *span) : QString();
        benchmark::DoNotOptimize(declarations);
    }
    state.counters["sheet_MB"] = double(text.size()) / 1e6;
}
BENCHMARK(BM_RuleUnderCaret)->Arg(0)->Arg(25)->Arg(50)->Arg(75)->Arg(99)->Unit(benchmark::kMicrosecond);

// The caret moving to and fro inside the rule the editor already knows: the
// state answers without reading the text.
void BM_CaretMoveInsideRule(benchmark::State &state)
{
    const QString &text = TenMegabyteSheet();
    if (text.isEmpty()) {
        state.SkipWithError("css/big/concat.css is not in the corpus");
        return;
    }
    const int caret = CaretAt(text, 0.5);
    const skelmar::TqsStringRuleText source(text);
    skelmar::TqsRuleSelectionState tracker;
    skelmar::TqsRuleEvents events;
    tracker.CaretMoved(source, {caret, caret, caret}, events);
    int step = 0;
    for (auto _ : state) {
        const int at = caret + (step++ & 1);
        tracker.CaretMoved(source, {at, at, at}, events);
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_CaretMoveInsideRule);

// Walking the caret across every rule boundary of the first megabyte, as
// holding an arrow key down would: one enter or exit per boundary.
void BM_CaretWalk(benchmark::State &state)
{
    const QString &text = TenMegabyteSheet();
    if (text.isEmpty()) {
        state.SkipWithError("css/big/concat.css is not in the corpus");
        return;
    }
    const skelmar::TqsStringRuleText source(text);
    constexpr int kLength = 1'000'000;
    for (auto _ : state) {
        skelmar::TqsRuleSelectionState tracker;
        skelmar::TqsRuleEvents events;
        for (int caret = 0; caret < kLength; ++caret)
            tracker.CaretMoved(source, {caret, caret, caret}, events);
        benchmark::DoNotOptimize(events);
    }
    state.SetItemsProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_CaretWalk)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
