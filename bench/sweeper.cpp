// The Style Sweeper with the shipped "Skelmar Default" on the big real-world
// sheet, once and repeated 4 and 16 times: time should grow linearly.
#include "sweeper/Sweeper.h"
#include "base/AppPaths.h"
#include "sweeper/SweeperTexts.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace skelmar;

namespace {

const QString &BigSheet()
{
    static const QString sheet = [] {
        QFile file(QStringLiteral(SKELMAR_CORPUS_DIR "/css/big/concat.css"));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }();
    return sheet;
}

TqsSweeperSettings DefaultSweeper()
{
    TqsSweeperSettings settings;
    LoadSweeper(SweeperFolders::Default(), sweepertexts::sDefaultSweeperName.toString(), settings);
    return settings;
}

void BM_SweepDefault(benchmark::State &state)
{
    const QString text = BigSheet().repeated(state.range(0));
    const TqsSweeperSettings settings = DefaultSweeper();
    SweepOptions options;
    options.warnMedia = false;
    for (auto _ : state) {
        SweepResult result = SweepStyleSheet(settings, text, options);
        benchmark::DoNotOptimize(result.text);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(BM_SweepDefault)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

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
