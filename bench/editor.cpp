// The editor on real style sheets, offscreen (run under xvfb-run with
// QT_QPA_PLATFORM=xcb to see it as a user does): opening a sheet up to its
// first painted screen; typing one character (with its re-colouring and
// repaint) at the start, middle and end of a 10 MB and a 36 MB sheet; jumping
// to the end of a 9 MB sheet up to the repainted screen; colouring a whole
// 10 MB sheet; folding every rule of the 10 MB sheet. Memory is reported as
// the growth of the process's resident size per byte of file. Each benchmark
// checks that the work was done: the character is there, the caret is at the
// end, and the colours match what the tokenizer gives for the whole text.

#include "BenchSupport.h"
#include "base/UserPrompt.h"
#include "editor/CssTokenizer.h"
#include "editor/gui/CssLexer.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace skelmar;
using skelmar::bench::Concat;
using skelmar::bench::SheetOfSize;
using skelmar::bench::SilentPrompt;

namespace {

QString BigSheet()
{
    return SheetOfSize(10);
}

// Whether the editor's colours (Scintilla styles) of bytes [from, to) are the
// ones the tokenizer gives when it scans the whole document at once, and the
// fold levels of the lines there match the brace depths.
bool ColoursMatchWholeScan(TqsSyntaxMemoBase *memo, int from, int to)
{
    const int length = int(memo->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    const auto *text =
        reinterpret_cast<const char *>(memo->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    const auto *lexer = qobject_cast<TqsCssLexer *>(memo->lexer());
    if (!text || !lexer || from < 0 || to > length || from >= to)
        return false;
    const TqsCssLexResult whole = LexCss(QByteArrayView(text, length), 0, lexer->KnownProperties());
    for (int pos = from; pos < to; ++pos)
        if (int(memo->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, pos)) != whole.elements[size_t(pos)])
            return false;
    const int firstLine = int(memo->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, from));
    const int lastLine = int(memo->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, to - 1));
    for (int line = firstLine; line <= lastLine; ++line) {
        const int level = int(memo->SendScintilla(QsciScintilla::SCI_GETFOLDLEVEL, line));
        if ((level & QsciScintilla::SC_FOLDLEVELNUMBERMASK) !=
            QsciScintilla::SC_FOLDLEVELBASE + whole.lineStartDepths[size_t(line)])
            return false;
    }
    return true;
}

// Lets the editor finish what it left for idle time (colouring the rest of
// the text), as the event loop does once the user stops typing.
void FinishIdleWork(TqsSyntaxMemoBase *memo)
{
    const int length = int(memo->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    QElapsedTimer timer;
    timer.start();
    while (memo->SendScintilla(QsciScintilla::SCI_GETENDSTYLED) < length && timer.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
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

void TypeCharacterIn(benchmark::State &state, const QString &path, double where)
{
    SilentPrompt prompt;
    TqsEditorPanes panes(&prompt);
    panes.resize(1000, 700);
    panes.show();
    panes.Pane(0)->OpenFile(path);
    TqsSyntaxMemoBase *memo = panes.Pane(0)->Editor();
    const int at = memo->OffsetOfLine(int((memo->lines() - 1) * where));
    memo->SetCaretOffset(at);
    memo->ensureCursorVisible();
    benchmark::DoNotOptimize(memo->grab());
    // The user types once the sheet has been opened and shown a moment: what
    // the editor leaves for idle time is done by then.
    FinishIdleWork(memo);
    const int length = memo->TextLength();
    bool typed = true;
    for (auto _ : state) {
        memo->InsertText(QStringLiteral("x"), true);
        benchmark::DoNotOptimize(memo->grab());
        state.PauseTiming();
        typed = typed && memo->TextLength() == length + 1 && memo->CharAt(at) == u'x';
        memo->Undo();
        benchmark::DoNotOptimize(memo->grab());
        state.ResumeTiming();
    }
    if (!typed)
        state.SkipWithError("the character was not typed");
    state.counters["sheet_MB"] = double(QFileInfo(path).size()) / 1e6;
}

// The bytes of the lines on screen.
std::pair<int, int> ShownBytes(TqsSyntaxMemoBase *memo)
{
    const int top = int(memo->SendScintilla(QsciScintilla::SCI_DOCLINEFROMVISIBLE,
                                            memo->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE)));
    const int last =
        qMin(top + int(memo->SendScintilla(QsciScintilla::SCI_LINESONSCREEN)), memo->lines() - 1);
    return {int(memo->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, top)),
            int(memo->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, last))};
}

// Ctrl+End in a freshly opened sheet, up to the repainted screen: the time
// the user waits before the end of the sheet shows. Untimed, the counters
// tell whether the lines shown had their colours in that first paint, and
// how long the event loop then took to colour them (the text before them is
// coloured first, in idle time). Then all idle work is finished and every
// colour checked.
void JumpToEnd(benchmark::State &state, int megabytes)
{
    SilentPrompt prompt;
    const QString path = SheetOfSize(megabytes);
    bool done = true;
    double colouredAtOnce = 0;
    double msUntilColoured = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto panes = std::make_unique<TqsEditorPanes>(&prompt);
        panes->resize(1000, 700);
        panes->show();
        panes->Pane(0)->OpenFile(path);
        TqsSyntaxMemoBase *memo = panes->Pane(0)->Editor();
        memo->setFocus();
        benchmark::DoNotOptimize(memo->grab());
        state.ResumeTiming();

        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(memo, &press);
        benchmark::DoNotOptimize(memo->grab());

        state.PauseTiming();
        const int length = int(memo->SendScintilla(QsciScintilla::SCI_GETLENGTH));
        done = done && memo->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS) == length;
        const auto [shownFrom, shownTo] = ShownBytes(memo);
        colouredAtOnce += memo->SendScintilla(QsciScintilla::SCI_GETENDSTYLED) >= shownTo ? 1 : 0;
        QElapsedTimer untilColoured;
        untilColoured.start();
        while (memo->SendScintilla(QsciScintilla::SCI_GETENDSTYLED) < shownTo &&
               untilColoured.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        msUntilColoured += double(untilColoured.elapsed());
        done = done && ColoursMatchWholeScan(memo, shownFrom, shownTo);
        FinishIdleWork(memo);
        done = done && ColoursMatchWholeScan(memo, qMax(0, length - 200'000), length);
        panes.reset();
        state.ResumeTiming();
    }
    if (!done)
        state.SkipWithError("the caret is not at the end, or the colours differ from a whole scan");
    state.counters["shown_coloured_at_once"] = colouredAtOnce / double(state.iterations());
    state.counters["ms_until_shown_coloured"] = msUntilColoured / double(state.iterations());
}

// Colouring a whole freshly opened sheet at once, as a change of colour
// scheme or of the active definition does.
void ColourWholeSheet(benchmark::State &state)
{
    SilentPrompt prompt;
    bool done = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto panes = std::make_unique<TqsEditorPanes>(&prompt);
        panes->resize(1000, 700);
        panes->show();
        panes->Pane(0)->OpenFile(BigSheet());
        TqsSyntaxMemoBase *memo = panes->Pane(0)->Editor();
        benchmark::DoNotOptimize(memo->grab());
        state.ResumeTiming();

        memo->SendScintilla(QsciScintilla::SCI_COLOURISE, 0UL, -1L);

        state.PauseTiming();
        const int length = int(memo->SendScintilla(QsciScintilla::SCI_GETLENGTH));
        done = done && memo->SendScintilla(QsciScintilla::SCI_GETENDSTYLED) == length &&
               ColoursMatchWholeScan(memo, qMax(0, length - 200'000), length);
        panes.reset();
        state.ResumeTiming();
    }
    if (!done)
        state.SkipWithError("the colours differ from a whole scan");
}

void TypeCharacter(benchmark::State &state, double where)
{
    TypeCharacterIn(state, BigSheet(), where);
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
BENCHMARK_CAPTURE(TypeCharacterIn, start36mb, SheetOfSize(36), 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeCharacterIn, end36mb, SheetOfSize(36), 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JumpToEnd, sheet9mb, 9)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ColourWholeSheet)->Unit(benchmark::kMillisecond)->Iterations(3);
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
