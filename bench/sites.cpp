// Sites over the corpus site dijit-tests (315 pages): creating the site, a
// rebuild with nothing changed, and each report; creation also over the same
// pages copied 10 times, which should take at most about 11 times as long.
#include "base/AppPaths.h"
#include "sites/qsSkelmarSite.h"
#include "sites/u_SiteReports.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace skelmar;

namespace {

const QString kCorpusSite = QStringLiteral(SKELMAR_CORPUS_DIR "/sites/dijit-tests");

QTemporaryDir &Scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The corpus site copied `copies` times side by side below one root (made
// once per count).
QString RootWithCopies(int copies)
{
    if (copies == 1)
        return kCorpusSite;
    const QString root = Scratch().path() + QStringLiteral("/copies%1").arg(copies);
    if (QFileInfo::exists(root))
        return root;
    for (int n = 0; n < copies; ++n) {
        QDirIterator it(kCorpusSite, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target =
                root + QStringLiteral("/copy%1/").arg(n) + QDir(kCorpusSite).relativeFilePath(source);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(source, target);
        }
    }
    return root;
}

QString SitesFolder()
{
    return Scratch().path() + QStringLiteral("/sites/");
}

void BM_CreateSite(benchmark::State &state)
{
    const QString root = RootWithCopies(int(state.range(0)));
    for (auto _ : state) {
        TqsSkelmarSite site(SitesFolder());
        site.SetGetLinkOptions(gloIncludeImports);
        if (!site.CreateSite(QStringLiteral("bench"), root, true))
            state.SkipWithError("the site could not be created");
    }
}
BENCHMARK(BM_CreateSite)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// One created site, opened once, for the rebuild and the reports.
TqsSkelmarSite &OpenBenchSite()
{
    static std::unique_ptr<TqsSkelmarSite> site = [] {
        auto created = std::make_unique<TqsSkelmarSite>(SitesFolder());
        created->SetGetLinkOptions(gloIncludeImports);
        created->CreateSite(QStringLiteral("reports"), kCorpusSite, true);
        created->OpenSite(QStringLiteral("reports"));
        return created;
    }();
    return *site;
}

void BM_RebuildUnchanged(benchmark::State &state)
{
    TqsSkelmarSite &site = OpenBenchSite();
    for (auto _ : state) {
        TqsRebuildResults results;
        benchmark::DoNotOptimize(site.RebuildSite(results, true));
    }
}
BENCHMARK(BM_RebuildUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Report(benchmark::State &state)
{
    TqsSkelmarSite &site = OpenBenchSite();
    const auto report = TqsSiteReport(state.range(0));
    for (auto _ : state) {
        // A fresh open drops the caches a report builds, as a changed site would.
        state.PauseTiming();
        site.OpenSite(QStringLiteral("reports"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(BuildSiteReport(site, report));
    }
}
BENCHMARK(BM_Report)->ArgName("report")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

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
