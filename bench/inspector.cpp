// The Style Inspector and the selector tree as the user meets them, in the
// main window offscreen (run under xvfb-run with QT_QPA_PLATFORM=xcb to see
// it as a user does):
// - entering a rule with 20 declarations under "CSS Level 2": the caret moves
//   into the rule, the panels' refresh runs (without the deliberate wait
//   that gathers a burst of events) and the grid is painted; two different
//   rules take turns, so every entry changes the values shown;
// - typing one character inside a rule of a 10 MB sheet, with the inspector
//   and selector panels shown and hidden: the keystroke itself, whose panel
//   refresh waits for the burst to end;
// - that refresh once the burst has ended, on the 10 MB sheet.
// Each checks that the work was done: the values shown are the rule's and
// come first, the character is in the text.

#include "BenchSupport.h"
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "base/UserPrompt.h"
#include "definitions/ActiveDefinition.h"
#include "definitions/u_StyleDefinition.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
#include "inspector/gui/qsStyleInspector.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <memory>

using namespace skelmar;
using skelmar::bench::Concat;
using skelmar::bench::SilentPrompt;

namespace {

class NoFileDialogs : public IFileDialogs
{
public:
    QStringList ChooseOpenFiles(const QString &, const QString &, const QString &, bool) override
    {
        return {};
    }
    QString ChooseSaveFile(const QString &, const QString &, const QString &, const QString &,
                           const QString &) override
    {
        return {};
    }
};

class NoOpener : public IDocumentOpener
{
public:
    void OpenWithSystem(const QString &) override {}
    void OpenInHtmlEditor(const QString &) override {}
};

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The main window with "CSS Level 2" active and one sheet open.
struct Window
{
    explicit Window(const QString &sheet)
    {
        settings.SetShortcutFile(Folder().filePath(QStringLiteral("shortcut.dat")));
        settings.SetActiveStyleDef(QStringLiteral("CSS Level 2"));
        window = std::make_unique<TfSKEditMain>(settings, session, QStringList(), Folder().path());
        window->SetUserInterface(std::make_unique<SilentPrompt>(), std::make_unique<NoFileDialogs>(),
                                 std::make_unique<NoOpener>());
        window->Create();
        window->resize(1200, 800);
        emit window->OpenDocumentRequested(sheet);
        QApplication::processEvents();
        window->RuleSelectionFlow()->FlushPanels();
    }
    TqsStyleMemo *Editor() const
    {
        return window->findChild<DocumentCommands *>()->CurrentPane()->StyleMemo();
    }

    Settings settings = Settings::InMemory();
    InMemorySessionState session;
    std::unique_ptr<TfSKEditMain> window;
};

QString WriteSheet(const QString &name, const QByteArray &text)
{
    const QString path = Folder().filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

// Two rules, each assigning the same 20 properties of the definition with
// different values.
QString TwoRuleSheet(const TqsStyleDefinition &definition, QStringList &properties)
{
    QByteArray first = ".first {\n";
    QByteArray second = ".second {\n";
    for (int i = 0; properties.size() < 20 && i < definition.PropertyCount(); ++i) {
        const TqsCssPropertyDef &def = definition.Properties.at(i);
        if (def.Initial.isEmpty() || def.Values.size() > 1)
            continue;
        properties << def.Name;
        first += "  " + def.Name.toUtf8() + ": " + def.Initial.toUtf8() + ";\n";
        second += "  " + def.Name.toUtf8() + ": inherit;\n";
    }
    return WriteSheet(QStringLiteral("tworules.css"), first + "}\n\n" + second + "}\n");
}

void EnterRuleWith20Declarations(benchmark::State &state)
{
    QStringList properties;
    Window w(WriteSheet(QStringLiteral("empty.css"), "p { }\n"));
    const TqsStyleDefinition *definition = w.window->ActiveDefinition()->Active();
    Window sheet(TwoRuleSheet(*definition, properties));
    TqsStyleMemo *editor = sheet.Editor();
    TqsStyleInspector *inspector = sheet.window->StyleInspector();
    const QString text = editor->LfText();
    const int inFirst = int(text.indexOf(QStringLiteral(".first {"))) + 10;
    const int inSecond = int(text.indexOf(QStringLiteral(".second {"))) + 11;
    bool second = false;
    for (auto _ : state) {
        second = !second;
        editor->SetCaretOffset(second ? inSecond : inFirst);
        sheet.window->RuleSelectionFlow()->FlushPanels();
        inspector->Grid()->viewport()->repaint();
    }
    // The last rule's values are shown, assigned rows first.
    const QString expected =
        second ? QStringLiteral("inherit") : definition->PropertyInitialValue(properties.first());
    const QAbstractItemModel *shown = inspector->Grid()->model();
    bool ok = inspector->RowValue(properties.first()) == expected && properties.size() == 20;
    for (int r = 0; r < 20 && ok; ++r)
        ok = !shown->index(r, 1).data(Qt::EditRole).toString().isEmpty();
    ok = ok && shown->index(20, 1).data(Qt::EditRole).toString().isEmpty();
    if (!ok)
        state.SkipWithError("the inspector does not show the rule entered");
}

QString BigSheet()
{
    QFile in(Concat());
    in.open(QIODevice::ReadOnly);
    const QByteArray one = in.readAll();
    QByteArray big;
    while (!one.isEmpty() && big.size() < 10 * 1000 * 1000)
        big += one;
    return WriteSheet(QStringLiteral("big10mb.css"), big);
}

// The caret in a declaration's value in the middle of the 10 MB sheet.
void PutCaretInAValue(TqsStyleMemo *editor)
{
    const QString text = editor->LfText();
    const qsizetype at = text.indexOf(QStringLiteral("color:"), text.size() / 2);
    editor->SetCaretOffset(int(at) + 6);
    editor->ensureCursorVisible();
}

void TypeCharacterWithPanels(benchmark::State &state, bool panelsShown)
{
    static const QString sheet = BigSheet();
    Window w(sheet);
    for (const char *name : {"qsAlignInspect", "qsAlignSelectors"})
        w.window->findChild<QDockWidget *>(QLatin1String(name))->setVisible(panelsShown);
    TqsStyleMemo *editor = w.Editor();
    PutCaretInAValue(editor);
    QApplication::processEvents();
    w.window->RuleSelectionFlow()->FlushPanels();
    const int lengthBefore = editor->length();
    int typed = 0;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(editor, &press);
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor->grab(QRect(0, 0, 10, 10)));
        ++typed;
    }
    if (editor->length() != lengthBefore + typed)
        state.SkipWithError("the characters were not typed");
    state.counters["inspector_shown"] = panelsShown;
}

void RefreshAfterBurst(benchmark::State &state)
{
    static const QString sheet = BigSheet();
    Window w(sheet);
    TqsStyleMemo *editor = w.Editor();
    PutCaretInAValue(editor);
    QApplication::processEvents();
    w.window->RuleSelectionFlow()->FlushPanels();
    for (auto _ : state) {
        state.PauseTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(editor, &press);
        QApplication::processEvents();
        state.ResumeTiming();
        w.window->RuleSelectionFlow()->FlushPanels();
        w.window->StyleInspector()->Grid()->viewport()->repaint();
    }
    if (w.window->RuleSelectionFlow()->PanelsPending())
        state.SkipWithError("the panels were not refreshed");
}

} // namespace

BENCHMARK(EnterRuleWith20Declarations)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeCharacterWithPanels, panels_hidden, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeCharacterWithPanels, panels_shown, true)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshAfterBurst)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window reads and writes the user's store: a folder of its own.
    qputenv("XDG_CONFIG_HOME", Folder().filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", Folder().filePath(QStringLiteral("data")).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
