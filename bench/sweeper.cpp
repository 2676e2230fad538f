// The Style Sweeper on the big real-world sheet of the corpus.
//  - BM_SweepDefault: the shipped "Skelmar Default" on the sheet in memory,
//    once and repeated 4 and 16 times.
//  - BM_SweepAllSwitches: what `skelmar-cli sweep` does with every switch of
//    a sweeper on: read the file, sweep, write the result atomically. Inputs
//    of 1x, 4x and 16x the sheet are written to a temporary folder once; time
//    should grow linearly.
//  - BM_SortWithLeadingComments: the logical selector order of a sheet that
//    begins with 1,000 comments, which all go to its header.
// Each benchmark checks that the sweep did its work: rules and braces are
// all still there and the text changed.
#include "sweeper/Sweeper.h"
#include "base/AppPaths.h"
#include "model/TextFile.h"
#include "settings/SettingDefaults.h"
#include "sweeper/SweeperLayout.h"
#include "sweeper/SweeperLexer.h"
#include "sweeper/SweeperOrder.h"
#include "sweeper/SweeperTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace skelmar;

namespace {

QByteArray CorpusSheetBytes()
{
    QFile file(QStringLiteral(SKELMAR_CORPUS_DIR "/css/big/concat.css"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

const QString &BigSheet()
{
    static const QString sheet = QString::fromUtf8(CorpusSheetBytes());
    return sheet;
}

TqsSweeperSettings DefaultSweeper()
{
    TqsSweeperSettings settings;
    LoadSweeper(SweeperFolders::Default(), setting_default::ActiveSweeper.toString(), settings);
    return settings;
}

// Every switch that changes the text, each in a mode that rewrites it.
TqsSweeperSettings AllSwitches()
{
    TqsSweeperSettings s;
    s.PropertyCase = 2;
    s.PropertyOrder = 1;
    s.RuleFormat = 2;
    s.ConditionalLineLen = 60;
    s.RemoveExtraSpaces = true;
    s.RemoveOptSemiColons = true;
    s.SelectorOrder = 1;
    s.SelectorCase = 2;
    s.ColorFormat = 1;
    s.GroupFontProps = true;
    s.GroupMarginProps = true;
    s.GroupBackgroundProps = true;
    s.GroupPaddingProps = true;
    return s;
}

// A sweep keeps every brace: the ones of rules, and the ones inside comments
// and strings, which come through byte for byte.
bool SameBraces(QStringView before, QStringView after)
{
    return before.count(u'{') == after.count(u'{') && before.count(u'}') == after.count(u'}');
}

void BM_SweepDefault(benchmark::State &state)
{
    const QString text = BigSheet().repeated(state.range(0));
    if (text.isEmpty()) {
        state.SkipWithError("css/big/concat.css is not in the corpus");
        return;
    }
    const TqsSweeperSettings settings = DefaultSweeper();
    SweepOptions options;
    options.warnMedia = false;
    SweepResult result;
    for (auto _ : state) {
        result = SweepStyleSheet(settings, text, options);
        benchmark::DoNotOptimize(result.text);
    }
    if (result.outcome != SweepOutcome::Changed || !SameBraces(text, result.text))
        state.SkipWithError("the sweep did not reformat the sheet");
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(BM_SweepDefault)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sheet repeated `copies` times, as a file in a temporary folder.
QString RepeatedSheetFile(int copies)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("concat-x%1.css").arg(copies));
    if (!QFile::exists(path)) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(CorpusSheetBytes().repeated(copies)) < 0)
            return {};
    }
    return path;
}

void BM_SweepAllSwitches(benchmark::State &state)
{
    const QString input = RepeatedSheetFile(int(state.range(0)));
    if (BigSheet().isEmpty() || input.isEmpty()) {
        state.SkipWithError("css/big/concat.css is not in the corpus");
        return;
    }
    const QString output = input + QStringLiteral(".swept");
    const TqsSweeperSettings settings = AllSwitches();
    SweepOptions options;
    options.warnMedia = false;
    qint64 inputBytes = 0;
    bool done = true;
    for (auto _ : state) {
        DecodedText decoded;
        QString error;
        ReadTextFile(input, &decoded, &error);
        options.lineBreak = LineBreakText(decoded.format.lineBreak);
        const SweepResult result = SweepStyleSheet(settings, decoded.text, options);
        WriteTextAtomically(output, result.text, decoded.format, &error);
        state.PauseTiming();
        done = done && result.outcome == SweepOutcome::Changed && result.selectorWarning.isEmpty() &&
               SameBraces(decoded.text, result.text) && QFileInfo(output).size() > 0;
        inputBytes = QFileInfo(input).size();
        state.ResumeTiming();
    }
    if (!done)
        state.SkipWithError("the sweep did not reformat and sort the sheet");
    state.SetBytesProcessed(int64_t(state.iterations()) * inputBytes);
}
BENCHMARK(BM_SweepAllSwitches)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 comments, then the sheet: sorting takes every comment into the header.
void BM_SortWithLeadingComments(benchmark::State &state)
{
    constexpr int kComments = 1000;
    QString text;
    for (int i = 0; i < kComments; ++i)
        text += QStringLiteral("/* leading comment %1 */\n").arg(i);
    text += BigSheet();
    const SweepSource source(text);
    const QString prepared = sweeper::NormaliseBreaks(source.Protected());
    QString sorted;
    bool ok = false;
    for (auto _ : state) {
        sorted = prepared;
        QString problem;
        ok = sweeper::SortSelectorsLogically(sorted, source, &problem);
        benchmark::DoNotOptimize(sorted);
    }
    // The header is the comments, one placeholder each, an empty line apart.
    const qsizetype headerLength = kComments * (kPlaceholderLength + 2);
    bool header = ok && sorted.size() > headerLength;
    for (qsizetype i = 0; header && i < headerLength; i += kPlaceholderLength + 2)
        header =
            IsCommentPlaceholder(sorted, i) && sorted.mid(i + kPlaceholderLength, 2) == QLatin1String("\n\n");
    if (!header)
        state.SkipWithError("the leading comments did not become the header");
    state.counters["comments"] = kComments;
}
BENCHMARK(BM_SortWithLeadingComments)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InitApplicationIdentity();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
