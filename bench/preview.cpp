// The preview: building the sample page of a big real-world sheet, and what a
// keystroke costs the editor with the preview following it (the refresh runs
// after the debounce, off the keystroke).
#include "BenchSupport.h"
#include "base/TempFiles.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsSyntaxMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "model/TextFile.h"
#include "preview/PreviewPages.h"
#include "preview/gui/PreviewController.h"
#include "preview/gui/qsCssWebBrowser.h"
#include "preview/gui/qsPreviewPanel.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

using namespace skelmar;
using namespace skelmar::bench;

namespace {

QString ReadSheet(const QString &path)
{
    DecodedText decoded;
    QString error;
    ReadTextFile(path, &decoded, &error);
    return decoded.text;
}

// The sample page of the concatenated corpus sheet, as the preview builds it.
void SamplePageConcat(benchmark::State &state)
{
    const QString sheet = ReadSheet(Concat());
    TqsSamplePageOptions options;
    options.ImageUrl = QStringLiteral("file:///data/preview/IMG.svg");
    qsizetype size = 0;
    for (auto _ : state) {
        const QString page = BuildSamplePage(sheet, QStringLiteral("/work"), options);
        size = page.size();
        benchmark::DoNotOptimize(page.constData());
    }
    const QString page = BuildSamplePage(sheet, QString(), options);
    if (size == 0 || !page.contains(QStringLiteral("Element")) || !page.contains(QStringLiteral("<body>")))
        state.SkipWithError("no sample page was built");
    state.counters["sample_lines"] = double(page.count(QStringLiteral("<br>")));
    state.counters["sheet_MB"] = double(sheet.size()) / 1e6;
}

// A character typed in a 10 MB sheet; with_preview: the preview follows the
// editor as the main window wires it (a revision count per change, a
// debounced refresh request per change). Untimed after each keystroke, the
// refresh runs and is counted.
void TypeCharacter10Mb(benchmark::State &state, bool withPreview)
{
    SilentPrompt prompt;
    Settings settings = Settings::InMemory();
    TqsEditorPanes panes(&prompt);
    panes.resize(1000, 500);
    panes.show();
    panes.Pane(0)->OpenFile(SheetOfSize(10));
    TqsSyntaxMemoBase *memo = panes.Pane(0)->Editor();
    memo->SetCaretOffset(memo->OffsetOfLine(memo->lines() / 2));
    std::unique_ptr<TqsPreviewPanel> panel;
    std::unique_ptr<TqsPreviewController> preview;
    quint64 revision = 0;
    bool loaded = false;
    if (withPreview) {
        panel = std::make_unique<TqsPreviewPanel>();
        panel->resize(800, 300);
        panel->show();
        preview = std::make_unique<TqsPreviewController>(settings, prompt, nullptr, panel.get(),
                                                         TqsTempFiles::Instance());
        preview->Host.SheetText = [memo] { return memo->Text(); };
        preview->Host.Revision = [&revision] { return revision; };
        QObject::connect(panel->Primary(), &TqsWebBrowser::OnDocumentComplete, preview.get(),
                         [&loaded] { loaded = true; });
        QObject::connect(panes.Pane(0), &TqsSyntaxMemoTabBase::OnEditorTextChanged, preview.get(), [&] {
            ++revision;
            preview->RequestUpdate();
        });
    }
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const int length = memo->TextLength();
    bool typed = true;
    for (auto _ : state) {
        memo->InsertText(QStringLiteral("x"), true);
        benchmark::DoNotOptimize(memo->grab());
        state.PauseTiming();
        typed = typed && memo->TextLength() == length + 1;
        memo->Undo();
        // The debounced refresh, off the keystroke; the engine has finished
        // the page before the next keystroke, as while a user pauses.
        const int before = preview ? preview->RefreshCount() : 0;
        loaded = false;
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < TqsPreviewController::kDebounceMs + 50 ||
               (preview && (preview->RefreshCount() == before || !loaded) && wait.elapsed() < 20'000))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        state.ResumeTiming();
    }
    if (!typed)
        state.SkipWithError("the character was not typed");
    if (preview) {
        state.counters["refreshes"] = double(preview->RefreshCount());
        if (preview->RefreshCount() == 0)
            state.SkipWithError("the preview never refreshed");
    }
    preview.reset();
    panel.reset();
    TqsTempFiles::Instance().DeleteTempFiles();
}

} // namespace

BENCHMARK(SamplePageConcat)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeCharacter10Mb, without_preview, false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(TypeCharacter10Mb, with_preview, true)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The browser engine runs without its sandbox (root on build machines).
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
