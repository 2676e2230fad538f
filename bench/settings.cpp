// Reading and writing numbered settings: a cached read is what every caller
// pays on every use, so it must stay far below a microsecond; an uncached read
// walks the key tree; a write replaces the store file.
#include "base/AppPaths.h"
#include "settings/RegistryStore.h"
#include "settings/RegistryTree.h"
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
    FillStore();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
