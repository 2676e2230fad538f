// Find all and replace all of "color" in the corpus concatenation, end to
// end through the find dialog on a real editor tab offscreen: the search, the
// rows added to a shown results list and painted, and for replace-all the
// edit of the editor as one undo step. Each run checks the match count
// against a plain count of the text, so it did the work; replace-all also
// checks that one undo restores the sheet.

#include "BenchSupport.h"
#include "base/UserPrompt.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "search/gui/f_FindReplace.h"
#include "search/gui/qsFindResults.h"
#include "settings/Settings.h"
#include "widgets/gui/qsRegCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <benchmark/benchmark.h>

using namespace skelmar;
using skelmar::bench::Concat;
using skelmar::bench::SilentPrompt;

namespace {

struct Fixture
{
    Fixture()
    {
        tab.SetPrompt(&prompt);
        tab.Initialize();
        tab.resize(900, 600);
        tab.show();
        results.resize(900, 300);
        results.show();
        opened = tab.OpenFile(Concat());
        dialog.SetEditorTab(&tab);
        results.SetEditorTab(&tab);
        dialog.FindCombo()->setEditText(QStringLiteral("color"));
        dialog.ReplaceCombo()->setEditText(QStringLiteral("colour"));
        dialog.PromptBox()->setChecked(false);
        expected = int(tab.DocumentText(0).count(QStringLiteral("color"), Qt::CaseInsensitive));
        QCoreApplication::processEvents();
    }

    SilentPrompt prompt;
    Settings settings = Settings::InMemory();
    TqsStyleMemoTab tab;
    TqsFindResults results;
    TfFindReplaceDlg dialog{settings, prompt, results, nullptr};
    bool opened = false;
    int expected = 0;
};

int RowsOf(const TqsFindResults &results)
{
    int rows = 0;
    for (int i = 0; i < results.Count(); ++i)
        rows += results.Row(i)->IsMatch ? 1 : 0;
    return rows;
}

void FindAll(benchmark::State &state)
{
    Fixture f;
    if (!f.opened || f.expected == 0) {
        state.SkipWithError("the corpus sheet did not open");
        return;
    }
    f.dialog.ShowFindMode();
    for (auto _ : state) {
        f.dialog.FindAll();
        f.results.repaint();
        if (RowsOf(f.results) != f.expected) {
            state.SkipWithError("wrong number of matches");
            return;
        }
    }
    state.counters["matches"] = f.expected;
}

void ReplaceAll(benchmark::State &state)
{
    Fixture f;
    if (!f.opened || f.expected == 0) {
        state.SkipWithError("the corpus sheet did not open");
        return;
    }
    const QString original = f.tab.DocumentText(0);
    f.dialog.ShowReplaceMode();
    for (auto _ : state) {
        f.dialog.FindAll();
        f.results.repaint();
        f.tab.Editor()->repaint();
        state.PauseTiming();
        const bool counted = RowsOf(f.results) == f.expected;
        f.tab.Editor()->Undo();
        const bool restored = f.tab.DocumentText(0) == original;
        state.ResumeTiming();
        if (!counted || !restored) {
            state.SkipWithError(counted ? "one undo did not restore the sheet"
                                        : "wrong number of replacements");
            return;
        }
    }
    state.counters["matches"] = f.expected;
}

} // namespace

BENCHMARK(FindAll)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(ReplaceAll)->Unit(benchmark::kMillisecond)->Iterations(5);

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
