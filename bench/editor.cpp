// The editor on real style sheets, offscreen: opening a sheet up to its first
// painted screen, and typing one character (with its re-colouring and
// repaint) at the start, middle and end of a 10 MB sheet, and folding every
// rule of that sheet. Memory is reported as the growth of the process's
// resident size per byte of file.

#include "base/UserPrompt.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace skelmar;

namespace {

class SilentPrompt : public IUserPrompt
{
public:
    void ShowMessage(MessageKind, const QString &) override {}
    PromptAnswer Ask(MessageKind, const QString &, PromptButtons) override { return PromptAnswer::Cancel; }
};

QString Concat()
{
    return QStringLiteral(SKELMAR_CORPUS_DIR "/css/big/concat.css");
}

// A 10 MB sheet made of copies of the corpus concatenation.
QString BigSheet()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        QFile in(Concat());
        in.open(QIODevice::ReadOnly);
        const QByteArray one = in.readAll();
        QByteArray big;
        while (big.size() < 10 * 1024 * 1024)
            big += one;
        const QString out = dir.filePath(QStringLiteral("big.css"));
        QFile f(out);
        f.open(QIODevice::WriteOnly);
        f.write(big);
        return out;
    }();
    return path;
}

long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void OpenToFirstPaint(benchmark::State &state, const QString &path)
{
    SilentPrompt prompt;
    const qint64 size = QFileInfo(path).size();
    double growth = 0;
    for (auto _ : state) {
        const long before = ResidentKb();
        auto panes = std::make_unique<TqsEditorPanes>(&prompt);
        panes->resize(1000, 700);
        panes->show();
        panes->Pane(0)->OpenFile(path);
        benchmark::DoNotOptimize(panes->grab());
        growth = double(ResidentKb() - before) * 1024.0 / double(size);
        state.PauseTiming();
        panes.reset();
        state.ResumeTiming();
    }
    state.counters["rss_per_file_byte"] = growth;
}

void TypeCharacter(benchmark::State &state, double where)
{
    SilentPrompt prompt;
    TqsEditorPanes panes(&prompt);
    panes.resize(1000, 700);
    panes.show();
    panes.Pane(0)->OpenFile(BigSheet());
    TqsSyntaxMemoBase *memo = panes.Pane(0)->Editor();
    const int at = memo->OffsetOfLine(int((memo->lines() - 1) * where));
    memo->SetCaretOffset(at);
    memo->ensureCursorVisible();
    benchmark::DoNotOptimize(memo->grab());
    for (auto _ : state) {
        memo->InsertText(QStringLiteral("x"), true);
        benchmark::DoNotOptimize(memo->grab()); // re-colours and paints the visible lines
        state.PauseTiming();
        memo->Undo();
        benchmark::DoNotOptimize(memo->grab());
        state.ResumeTiming();
    }
}

// "Collapse all rules" on the 10 MB sheet, up to the repainted screen.
void CollapseAllRules(benchmark::State &state)
{
    SilentPrompt prompt;
    TqsEditorPanes panes(&prompt);
    panes.resize(1000, 700);
    panes.show();
    panes.Pane(0)->OpenFile(BigSheet());
    TqsStyleMemo *memo = panes.Pane(0)->StyleMemo();
    memo->SetAllowRuleCollapse(true);
    benchmark::DoNotOptimize(memo->grab());
    for (auto _ : state) {
        memo->CollapseAll();
        benchmark::DoNotOptimize(memo->grab());
        state.PauseTiming();
        memo->ExpandAll();
        benchmark::DoNotOptimize(memo->grab());
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(OpenToFirstPaint, concat, Concat())->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(OpenToFirstPaint, big10mb, BigSheet())->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(TypeCharacter, start, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeCharacter, middle, 0.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeCharacter, end, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(CollapseAllRules)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
