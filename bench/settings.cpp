// Reading and writing numbered settings: a cached read is what every caller
// pays on every use, so it must stay far below a microsecond; an uncached read
// walks the key tree; a write replaces the store file.
#include "base/AppPaths.h"
#include "settings/RegistryStore.h"
#include "settings/u_SKSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace skelmar;

namespace {

// A store with a realistic number of changed settings, in a temporary folder.
void FillStore()
{
    for (int n = 0; n < setting::kSettingCount; ++n) {
        const auto kind = GetSettingKind(n);
        if (!kind || n == setting::ProxyUserPwd || n == setting::HTTPPassword || n % 3 != 0)
            continue;
        if (*kind == SettingKind::Bool)
            SetSetting(n, !GetSettingBool(n));
        else if (*kind == SettingKind::Int)
            SetSetting(n, GetSettingInt(n) + 1);
        else
            SetSetting(n, GetSettingString(n) + QStringLiteral("x"));
    }
    ResetSettingsCache();
}

void BM_CachedGetSettingBool(benchmark::State &state)
{
    GetSettingBool(setting::RestoreFiles);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetSettingBool(setting::RestoreFiles));
}
BENCHMARK(BM_CachedGetSettingBool);

void BM_CachedGetSettingInt(benchmark::State &state)
{
    GetSettingInt(setting::TabWidth);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetSettingInt(setting::TabWidth));
}
BENCHMARK(BM_CachedGetSettingInt);

void BM_CachedGetSettingString(benchmark::State &state)
{
    GetSettingString(setting::ColonStr);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetSettingString(setting::ColonStr));
}
BENCHMARK(BM_CachedGetSettingString);

void BM_UncachedGetSettingStored(benchmark::State &state)
{
    // InsightDelay (150) was changed by FillStore: the read finds its text
    // in the Editor key and converts it.
    for (auto _ : state) {
        ResetSettingsCache(setting::InsightDelay);
        benchmark::DoNotOptimize(GetSettingInt(setting::InsightDelay));
    }
}
BENCHMARK(BM_UncachedGetSettingStored);

void BM_UncachedGetSettingDefault(benchmark::State &state)
{
    // TabWidth (172) was left alone: the read scans the Editor key's values
    // without finding it and falls back to the default.
    for (auto _ : state) {
        ResetSettingsCache(setting::TabWidth);
        benchmark::DoNotOptimize(GetSettingInt(setting::TabWidth));
    }
}
BENCHMARK(BM_UncachedGetSettingDefault);

void BM_SetSettingUnchanged(benchmark::State &state)
{
    SetSetting(setting::InsightDelay, 999);
    for (auto _ : state)
        benchmark::DoNotOptimize(SetSetting(setting::InsightDelay, 999));
}
BENCHMARK(BM_SetSettingUnchanged);

void BM_SetSettingWritesTheFile(benchmark::State &state)
{
    int value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SetSetting(setting::InsightDelay, 2000 + (value++ % 2)));
}
BENCHMARK(BM_SetSettingWritesTheFile);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InitApplicationIdentity();
    QTemporaryDir dir;
    AppPaths::SetConfigFolder(dir.path() + QStringLiteral("/config"));
    AppPaths::SetUserFolder(dir.path() + QStringLiteral("/user"));
    RegistryStore::Instance().SetFolder(dir.path() + QStringLiteral("/config"));
    FillStore();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
