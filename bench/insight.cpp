// Style Insight in a real style memo, offscreen (run under xvfb-run with
// QT_QPA_PLATFORM=xcb to see it as a user does): one typed character while
// the property list of a 300-property definition is showing (the list
// narrows its selection and follows the caret, the editor inserts and
// repaints), and the time from the trigger key to the shown list with the
// shortest delay. Each run checks that the selection followed the typing.

#include "definitions/u_StyleDefinition.h"
#include "editor/gui/qsStyleMemo.h"
#include "insight/gui/InsightListWindow.h"
#include "insight/gui/StyleInsightPopup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace skelmar;

namespace {

constexpr int kPropertyCount = 300;

// The CSS level 2 definition grown to 300 properties.
QString LargeDefinition()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Large.def"));
    if (QFile::exists(path))
        return path;
    QFile in(QStringLiteral(SKELMAR_DATA_DIR "/cssdefs/CSS Level 2.def"));
    in.open(QIODevice::ReadOnly);
    QByteArray text = in.readAll();
    TqsStyleDefinition probe;
    probe.LoadFromFile(in.fileName());
    for (int i = probe.PropertyCount(); i < kPropertyCount; ++i)
        text +=
            QStringLiteral("\n[zz-extra-%1]\ngroup=Box\ninherited=0\nvalue1=<length>|auto\n").arg(i).toUtf8();
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(text);
    return path;
}

// A key pressed and released in a widget, as the window system delivers it.
void Key(QWidget *widget, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

struct InsightFixture
{
    InsightFixture()
    {
        definition.LoadFromFile(LargeDefinition());
        memo.SetStyleDefinition(&definition);
        memo.resize(800, 600);
        memo.show();
        memo.setFocus();
        popup.SetStyleDefinition(&definition);
        popup.SetDelay(250);
        popup.AttachTo(&memo);
        memo.SetText(QStringLiteral("p {\n\n}\n"));
    }
    TqsStyleDefinition definition;
    TqsStyleMemo memo;
    TqsStyleInsightPopup popup;
};

// The same keys typed with the list closed: what the editor itself costs,
// so the list's share of a keystroke is the difference.
void BM_TypeWithoutList(benchmark::State &state)
{
    InsightFixture f;
    f.popup.AttachTo(nullptr);
    const QString typed = QStringLiteral("zz-extra-29");
    int at = 0;
    for (auto _ : state) {
        if (at == 0) {
            state.PauseTiming();
            f.memo.SetText(QStringLiteral("p {\n\n}\n"));
            f.memo.SetCaretOffset(4);
            state.ResumeTiming();
        }
        const QChar ch = typed[at];
        Key(&f.memo, ch.isLetter() ? ch.toUpper().unicode() : ch.unicode(), QString(ch));
        at = (at + 1) % int(typed.size());
    }
    // The typed part of the word since the last reset is in the text.
    const QString typedPart = typed.left(at == 0 ? typed.size() : at);
    if (!f.memo.LfText().contains(QStringLiteral("p {\n") + typedPart + u'\n', Qt::CaseInsensitive))
        state.SkipWithError("the keys did not reach the editor");
}
BENCHMARK(BM_TypeWithoutList)->Unit(benchmark::kMicrosecond);

void BM_TypeWithPropertyListShowing(benchmark::State &state)
{
    InsightFixture f;
    if (f.definition.PropertyCount() < kPropertyCount) {
        state.SkipWithError("the large definition did not load");
        return;
    }
    const QString typed = QStringLiteral("zz-extra-29");
    int at = 0;
    for (auto _ : state) {
        if (at == 0) {
            state.PauseTiming();
            f.popup.HideList();
            f.memo.SetText(QStringLiteral("p {\n\n}\n"));
            f.memo.SetCaretOffset(4);
            f.popup.Insight().SetMode(TqsStyleInsight::ModeProperties);
            f.popup.Insight().ShowAt(QPoint(0, 0), -1);
            state.ResumeTiming();
        }
        const QChar ch = typed[at];
        Key(&f.memo, ch.isLetter() ? ch.toUpper().unicode() : ch.unicode(), QString(ch));
        at = (at + 1) % int(typed.size());
    }
    const int row = f.popup.Window().CurrentRow();
    if (!f.popup.ListVisible() || row < 0 ||
        !f.popup.Insight().Entries()[row].Text.startsWith(f.popup.Insight().Filter()))
        state.SkipWithError("the selection did not follow the typing");
    state.counters["entries"] = double(f.popup.Insight().Entries().size());
}
BENCHMARK(BM_TypeWithPropertyListShowing)->Unit(benchmark::kMicrosecond);

void BM_TriggerToShownList(benchmark::State &state)
{
    InsightFixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.popup.HideList();
        f.memo.SetText(QStringLiteral("p {\n}\n"));
        f.memo.SetCaretOffset(3);
        state.ResumeTiming();
        Key(&f.memo, Qt::Key_Return, QStringLiteral("\r"));
        QElapsedTimer waited;
        waited.start();
        while (!f.popup.ListVisible() && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!f.popup.ListVisible()) {
            state.SkipWithError("the list did not appear");
            break;
        }
    }
    state.counters["delay_ms"] = 250;
}
BENCHMARK(BM_TriggerToShownList)->Unit(benchmark::kMillisecond)->Iterations(5);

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
