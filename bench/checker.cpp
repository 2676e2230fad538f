// Speed of the style checker on real-world sheets: the concatenated corpus
// (about 2.8 MB) checked against "CSS Level 2", "Internet Explorer 6" and
// "Netscape 6.1", once and repeated 4 and 16 times, to show that the time
// grows in step with the input.
#include "base/AppPaths.h"
#include "checker/u_StyleChecker.h"
#include "checker/u_StyleCheckerResults.h"
#include "definitions/StyleDefCatalogue.h"
#include "model/TextFile.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace skelmar;

namespace {

QString CorpusText()
{
    static const QString text = [] {
        DecodedText decoded;
        QString error;
        ReadTextFile(QStringLiteral(SKELMAR_CORPUS_DIR "/css/big/concat.css"), &decoded, &error);
        return decoded.text;
    }();
    return text;
}

void CheckRepeated(benchmark::State &state)
{
    const QString once = CorpusText();
    QString text;
    for (int i = 0; i < state.range(0); ++i)
        text += once;
    TqsStyleDefCatalogue catalogue(AppPaths::DataFolder() + QStringLiteral("cssdefs/"));
    QStringList paths;
    for (const char *name : {"CSS Level 2", "Internet Explorer 6", "Netscape 6.1"})
        paths << catalogue.DefinitionFileName(QString::fromLatin1(name));
    // Load the definitions outside the timed loop, as the editor has them loaded.
    for (const QString &path : paths)
        catalogue.GetDefinition(path);

    std::size_t findings = 0;
    for (auto _ : state) {
        TqsStyleCheckerResults results;
        TqsStyleChecker checker;
        checker.Options.CheckLocalURLs = false;
        checker.SetResults(&results);
        checker.SetCatalogue(&catalogue);
        checker.SetDefinitions(paths);
        checker.CheckDocument(text, QStringLiteral("concat.css"));
        findings = std::size_t(results.TotalErrors() + results.TotalWarnings());
        benchmark::DoNotOptimize(findings);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size() * 2);
    state.counters["errors+warnings"] = double(findings);
}

} // namespace

BENCHMARK(CheckRepeated)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InitApplicationIdentity();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
