// Reading and writing settings: a cached read is what every caller pays on
// every use, so it must stay far below a microsecond; an uncached read walks
// the key tree; a write replaces the store file.
#include "settings/Settings.h"
#include "base/AppPaths.h"
#include "settings/RegistryStore.h"
#include "settings/RegistryTree.h"
#include "settings/u_SKSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <optional>

using namespace skelmar;

namespace {

// The settings over the benchmark's store; made once the store has its folder.
std::optional<Settings> g_settings;

Settings &S()
{
    return *g_settings;
}

// A store with a realistic number of changed settings, in a temporary folder.
void FillStore()
{
    for (int n = 0; n < setting::kSettingCount; ++n) {
        const auto kind = Settings::KindOf(n);
        if (!kind || n == setting::ProxyUserPwd || n == setting::HTTPPassword || n % 3 != 0)
            continue;
        if (*kind == SettingKind::Bool)
            S().SetValue(n, !S().Bool(n));
        else if (*kind == SettingKind::Int)
            S().SetValue(n, S().Int(n) + 1);
        else
            S().SetValue(n, S().Str(n) + QStringLiteral("x"));
    }
    S().Forget();
}

void BM_CachedReadBool(benchmark::State &state)
{
    S().RestoreFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(S().RestoreFiles());
}
BENCHMARK(BM_CachedReadBool);

void BM_CachedReadInt(benchmark::State &state)
{
    S().TabWidth();
    for (auto _ : state)
        benchmark::DoNotOptimize(S().TabWidth());
}
BENCHMARK(BM_CachedReadInt);

void BM_CachedReadString(benchmark::State &state)
{
    S().ColonStr();
    for (auto _ : state)
        benchmark::DoNotOptimize(S().ColonStr());
}
BENCHMARK(BM_CachedReadString);

void BM_UncachedReadStored(benchmark::State &state)
{
    // InsightDelay (150) was changed by FillStore: the read finds its text
    // in the Editor key and converts it.
    for (auto _ : state) {
        S().Forget(setting::InsightDelay);
        benchmark::DoNotOptimize(S().InsightDelay());
    }
}
BENCHMARK(BM_UncachedReadStored);

void BM_UncachedReadDefault(benchmark::State &state)
{
    // TabWidth (172) was left alone: the read scans the Editor key's values
    // without finding it and falls back to the default.
    for (auto _ : state) {
        S().Forget(setting::TabWidth);
        benchmark::DoNotOptimize(S().TabWidth());
    }
}
BENCHMARK(BM_UncachedReadDefault);

void BM_WriteUnchanged(benchmark::State &state)
{
    S().SetInsightDelay(999);
    for (auto _ : state)
        benchmark::DoNotOptimize(S().SetInsightDelay(999));
}
BENCHMARK(BM_WriteUnchanged);

void BM_WriteReplacesTheFile(benchmark::State &state)
{
    int value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(S().SetInsightDelay(2000 + (value++ % 2)));
}
BENCHMARK(BM_WriteReplacesTheFile);

// Store files of three shapes, each 40,000 entries large: values in one key,
// keys under one parent, and one key path 40,000 keys deep. Parsing and
// writing must grow linearly with the file.
QByteArray StoreFileOfShape(int shape, int count)
{
    QByteArray file = "SKELMAR-STORE 1\n";
    if (shape == 0) {
        file += "[Wide]\n";
        for (int i = 0; i < count; ++i)
            file += "Value" + QByteArray::number(i) + "=i:" + QByteArray::number(i) + '\n';
    } else if (shape == 1) {
        for (int i = 0; i < count; ++i)
            file += "[Wide\\Key" + QByteArray::number(i) + "]\nv=i:" + QByteArray::number(i) + '\n';
    } else {
        file += "[" + QByteArray("d\\").repeated(count - 1) + "d]\nv=i:1\n";
    }
    return file + "END\n";
}

void BM_ParseAndWriteStore(benchmark::State &state)
{
    const QByteArray file = StoreFileOfShape(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        auto tree = ParseRegistryTree(file);
        benchmark::DoNotOptimize(SerializeRegistryTree(**tree).size());
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_ParseAndWriteStore)
    ->ArgsProduct({{0, 1, 2}, {10000, 40000}})
    ->ArgNames({"shape", "entries"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InitApplicationIdentity();
    QTemporaryDir dir;
    AppPaths::SetConfigFolder(dir.path() + QStringLiteral("/config"));
    AppPaths::SetUserFolder(dir.path() + QStringLiteral("/user"));
    RegistryStore::Instance().SetFolder(dir.path() + QStringLiteral("/config"));
    g_settings.emplace(Settings::OverStore());
    FillStore();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_settings.reset();
    return 0;
}
