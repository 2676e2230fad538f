// Loading a style definition and validating real-world declarations with it.
//
// The definitions come from the shipped folder (or SKELMAR_DEFS_DIR); the
// declarations are every property: value pair of the corpus's big sheet.

#include "base/AppPaths.h"
#include "definitions/u_StyleDefinition.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

using namespace skelmar;

namespace {

QString DefinitionPath(const QString &name)
{
    QString dir = qEnvironmentVariable("SKELMAR_DEFS_DIR");
    if (dir.isEmpty())
        dir = AppPaths::DataFolder() + QStringLiteral("cssdefs");
    return WithTrailingSeparator(dir) + name + QStringLiteral(".def");
}

// A plain split of the sheet into declarations: comments dropped, the text
// of each innermost brace block cut at ";" and each piece at its first ":".
std::vector<std::pair<QString, QString>> CorpusDeclarations()
{
    QFile file(QStringLiteral(SKELMAR_CORPUS_DIR "/css/big/concat.css"));
    std::vector<std::pair<QString, QString>> declarations;
    if (!file.open(QIODevice::ReadOnly))
        return declarations;
    QString text = QString::fromUtf8(file.readAll());
    text.remove(
        QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    const QRegularExpression block(QStringLiteral("\\{([^{}]*)\\}"));
    for (auto it = block.globalMatch(text); it.hasNext();) {
        for (const QString &piece : it.next().captured(1).split(QLatin1Char(';'))) {
            const qsizetype colon = piece.indexOf(QLatin1Char(':'));
            if (colon <= 0)
                continue;
            const QString property = piece.left(colon).trimmed();
            if (!property.isEmpty())
                declarations.emplace_back(property, piece.mid(colon + 1).trimmed());
        }
    }
    return declarations;
}

void BM_LoadDefinition(benchmark::State &state)
{
    const QString path = DefinitionPath(QStringLiteral("CSS Level 2"));
    for (auto _ : state) {
        TqsStyleDefinition def;
        if (!def.LoadFromFile(path)) {
            state.SkipWithError("CSS Level 2 cannot be loaded (set SKELMAR_DEFS_DIR)");
            return;
        }
        benchmark::DoNotOptimize(def.PropertyCount());
    }
}
BENCHMARK(BM_LoadDefinition)->Unit(benchmark::kMillisecond);

// Every declaration of the sheet against one definition, as the checker
// does; the definition is loaded once, so repeat values hit its answer cache.
void BM_ValidateCorpus(benchmark::State &state)
{
    TqsStyleDefinition def;
    if (!def.LoadFromFile(DefinitionPath(QStringLiteral("CSS Level 2")))) {
        state.SkipWithError("CSS Level 2 cannot be loaded (set SKELMAR_DEFS_DIR)");
        return;
    }
    const auto declarations = CorpusDeclarations();
    if (declarations.empty()) {
        state.SkipWithError("corpus sheet not found");
        return;
    }
    QString message;
    for (auto _ : state)
        for (const auto &[property, value] : declarations)
            benchmark::DoNotOptimize(def.ValidateValue(property, value, message));
    state.SetItemsProcessed(state.iterations() * int64_t(declarations.size()));
}
BENCHMARK(BM_ValidateCorpus)->Unit(benchmark::kMillisecond);

// The first sight of each declaration: a fresh definition per pass, so
// patterns are matched rather than answered from the cache.
void BM_ValidateCorpusUncached(benchmark::State &state)
{
    const auto declarations = CorpusDeclarations();
    const QString path = DefinitionPath(QStringLiteral("CSS Level 2"));
    QString message;
    for (auto _ : state) {
        state.PauseTiming();
        auto def = std::make_unique<TqsStyleDefinition>();
        const bool loaded = def->LoadFromFile(path);
        state.ResumeTiming();
        if (!loaded || declarations.empty()) {
            state.SkipWithError("CSS Level 2 or the corpus sheet cannot be read");
            return;
        }
        for (const auto &[property, value] : declarations)
            benchmark::DoNotOptimize(def->ValidateValue(property, value, message));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(declarations.size()));
}
BENCHMARK(BM_ValidateCorpusUncached)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InitApplicationIdentity();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
