// No enabled command of the main window does nothing. With a real sheet open
// and the caret in a colour value of a rule (so the rule and colour commands
// are live), each enabled action is triggered in a fresh window, and it must
// change something a user could see (text, caret, tabs, files on disk, panels,
// check marks, the clipboard, a message) or open a dialog, which is closed at
// once.
#include "app/gui/QuietUserInterface.h"
#include "app/gui/f_SKEditMain.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include <memory>

using namespace skelmar;
using namespace skelmar::test;

namespace {

const char kCorpusSheet[] = "css/dijit/themes/soria/TimePicker.css";

// An action is named by its command name, else by its text.
QString NameOf(const QAction *action)
{
    return action->objectName().isEmpty() ? action->text() : action->objectName();
}

// Not walked: each has its reason.
bool Skipped(const QAction *action)
{
    // Separators and menu titles are not commands.
    if (action->isSeparator() || action->menu())
        return true;
    // The luminosity box's holder: the box is the control, its action is
    // never triggered.
    if (qobject_cast<const QWidgetAction *>(action))
        return true;
    // Ends the program.
    return action->objectName() == QLatin1String("actFileExit");
}

// File dialogs that are cancelled, as NoFileDialogs, but counted: asking
// for a file is the command's visible effect.
class CountingFileDialogs : public IFileDialogs
{
public:
    explicit CountingFileDialogs(int *asked) : m_asked(asked) {}
    QStringList ChooseOpenFiles(const QString &, const QString &, const QString &, bool) override
    {
        ++*m_asked;
        return {};
    }
    QString ChooseSaveFile(const QString &, const QString &, const QString &, const QString &,
                           const QString &) override
    {
        ++*m_asked;
        return {};
    }

private:
    int *m_asked;
};

// Hands nothing to other programs, but counts: opening a page or a file
// with the system's program is the command's visible effect.
class CountingOpener : public IDocumentOpener
{
public:
    explicit CountingOpener(int *opened) : m_opened(opened) {}
    void OpenWithSystem(const QString &) override { ++*m_opened; }
    void OpenInHtmlEditor(const QString &) override { ++*m_opened; }

private:
    int *m_opened;
};

// Another enabled choice of the exclusive group `action` is the checked
// member of, so that choosing `action` again has something to change; null
// when it has none.
QAction *OtherChoice(const QAction *action)
{
    const QActionGroup *group = action->actionGroup();
    if (!action->isChecked() || !group || !group->isExclusive())
        return nullptr;
    for (QAction *other : group->actions()) {
        if (other != action && other->isEnabled() && other->isVisible())
            return other;
    }
    return nullptr;
}

class EveryActionWorks : public ::testing::Test
{
protected:
    void Open()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_dir->isValid());
        m_settings = std::make_unique<Settings>(Settings::InMemory());
        m_settings->SetShortcutFile(m_dir->filePath(QStringLiteral("shortcut.dat")));
        m_settings->SetSweepers(m_dir->filePath(QStringLiteral("sweepers")));
        // The validator is a stand-in nobody answers: tests never reach the network.
        m_settings->SetW3CValidatorURL(QStringLiteral("http://127.0.0.1:1/css-validator/validator"));
        m_session = std::make_unique<InMemorySessionState>();
        m_window = std::make_unique<TfSKEditMain>(*m_settings, *m_session, QStringList(), m_dir->path());
        auto prompt = std::make_unique<FakePrompt>(PromptAnswer::Yes);
        m_prompt = prompt.get();
        m_fileDialogsAsked = 0;
        m_window->SetUserInterface(std::move(prompt),
                                   std::make_unique<CountingFileDialogs>(&m_fileDialogsAsked),
                                   std::make_unique<CountingOpener>(&m_opened));
        ASSERT_TRUE(m_window->Create());
        const QString path = m_dir->filePath(QStringLiteral("TimePicker.css"));
        ASSERT_TRUE(test::WriteAll(path, test::ReadAll(test::CorpusPath(QLatin1String(kCorpusSheet)))));
        emit m_window->OpenDocumentRequested(path);
        TqsStyleMemo *editor = Editor();
        // A rule in the middle, with rules before and after it.
        editor->SetCaretOffset(int(editor->LfText().indexOf(QStringLiteral("#293a4b"))) + 2);
        QApplication::clipboard()->setText(QStringLiteral("/* pasted */"));
        QApplication::processEvents();
    }
    void Close()
    {
        m_window.reset();
        m_session.reset();
        m_settings.reset();
        m_dir.reset();
    }

    DocumentCommands *Commands() const { return m_window->findChild<DocumentCommands *>(); }
    TqsStyleMemo *Editor() const { return Commands()->CurrentPane()->StyleMemo(); }

    // Everything a user could notice, one "what=value" line each.
    QStringList Observe() const
    {
        QStringList seen;
        TqsEditorPanes *panes = Commands()->Panes();
        seen << QStringLiteral("panes=%1/%2").arg(panes->PaneCount()).arg(panes->SplitModeValue());
        for (int p = 0; p < 2; ++p) {
            TqsStyleMemoTab *pane = panes->Pane(p);
            if (!pane)
                continue;
            seen << QStringLiteral("pane%1=%2 docs, tab %3")
                        .arg(p)
                        .arg(pane->DocumentCount())
                        .arg(pane->ActiveIndex());
            if (TqsStyleMemo *e = pane->StyleMemo()) {
                int a = 0, b = 0, c = 0, d = 0;
                e->getSelection(&a, &b, &c, &d);
                TCTRList folded;
                e->SaveCollapsedRanges(folded);
                seen << QStringLiteral("text%1=%2").arg(p).arg(qHash(e->LfText()))
                     << QStringLiteral("caret%1=%2 sel %3,%4-%5,%6")
                            .arg(p)
                            .arg(e->CaretOffset())
                            .arg(a)
                            .arg(b)
                            .arg(c)
                            .arg(d)
                     << QStringLiteral("look%1=%2 %3 %4 folds %5 margin %6")
                            .arg(p)
                            .arg(e->wrapMode())
                            .arg(e->whitespaceVisibility())
                            .arg(e->SendScintilla(QsciScintillaBase::SCI_GETZOOM))
                            .arg(folded.size())
                            .arg(e->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
            }
        }
        const QDir dir(m_dir->path());
        for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            seen << QStringLiteral("file %1=%2")
                        .arg(file.fileName(),
                             QString::fromLatin1(QCryptographicHash::hash(test::ReadAll(file.filePath()),
                                                                          QCryptographicHash::Md5)
                                                     .toHex()));
        for (const QWidget *w : m_window->findChildren<QToolBar *>())
            seen << QStringLiteral("bar %1=%2").arg(w->objectName()).arg(w->isVisible());
        for (const QWidget *w : m_window->findChildren<QDockWidget *>())
            seen << QStringLiteral("panel %1=%2 %3")
                        .arg(w->objectName())
                        .arg(w->isVisible())
                        .arg(w->isActiveWindow());
        for (const QTabWidget *pages : m_window->findChildren<QTabWidget *>())
            seen << QStringLiteral("pages %1=%2").arg(pages->objectName()).arg(pages->currentIndex());
        for (const QTreeWidget *tree : m_window->findChildren<QTreeWidget *>()) {
            QStringList shown;
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
                shown << (*it)->text(0) + ((*it)->isExpanded() ? u'+' : u'-');
            seen << QStringLiteral("tree %1=%2").arg(tree->objectName(), shown.join(u'|'));
        }
        seen << QStringLiteral("file dialogs=%1").arg(m_fileDialogsAsked)
             << QStringLiteral("opened=%1").arg(m_opened)
             << QStringLiteral("status=%1").arg(m_window->statusBar()->isVisible())
             << QStringLiteral("state=%1").arg(int(m_window->windowState()))
             << QStringLiteral("view=%1").arg(m_window->CurrentView())
             << QStringLiteral("title=%1").arg(m_window->windowTitle())
             << QStringLiteral("clipboard=%1").arg(QApplication::clipboard()->text())
             << QStringLiteral("said=%1").arg(m_prompt->said.join(u'|'))
             << QStringLiteral("locked=%1").arg(m_window->findChild<QToolBar *>()->isMovable());
        // The selector tree's nodes: a refresh or a deletion shows there.
        QStringList nodes;
        if (const auto *tree = m_window->findChild<QTreeWidget *>(QStringLiteral("tvSelectors"))) {
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
                nodes << (*it)->text(0);
        }
        seen << QStringLiteral("selectors=%1").arg(nodes.join(u'|'));
        // Windows of their own: the help window, the completion list.
        for (const QWidget *w : QApplication::topLevelWidgets()) {
            if (w != m_window.get() && w->isVisible())
                seen << QStringLiteral("window %1").arg(w->objectName());
        }
        QWidget *focus = QApplication::focusWidget();
        seen << QStringLiteral("focus=%1")
                    .arg(focus ? focus->objectName() + QLatin1String(focus->metaObject()->className())
                               : QString());
        for (const QAction *a : m_window->findChildren<QAction *>()) {
            if (a->isCheckable())
                seen << QStringLiteral("check %1=%2").arg(NameOf(a)).arg(a->isChecked());
        }
        return seen;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<InMemorySessionState> m_session;
    std::unique_ptr<TfSKEditMain> m_window;
    FakePrompt *m_prompt = nullptr; // owned by the window
    int m_fileDialogsAsked = 0;
    int m_opened = 0;
};

TEST_F(EveryActionWorks, WithADocumentOpen)
{
    SKELMAR_REQUIRE_CORPUS();
    Open();
    QStringList names;
    for (const QAction *action : m_window->findChildren<QAction *>()) {
        if (!Skipped(action) && !NameOf(action).isEmpty() && !names.contains(NameOf(action)))
            names << NameOf(action);
    }
    Close();
    ASSERT_FALSE(names.isEmpty());

    QStringList idle;
    for (const QString &name : std::as_const(names)) {
        Open();
        QAction *action = nullptr;
        for (QAction *a : m_window->findChildren<QAction *>()) {
            if (!Skipped(a) && NameOf(a) == name)
                action = a;
        }
        if (!action || !action->isEnabled()) {
            Close();
            continue;
        }
        bool dialog = false;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&dialog] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                dialog = true;
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
                else
                    modal->close();
            }
        });
        // Choosing the choice already made (the view shown, the split in
        // place) is no command: another choice is made first. A group with
        // no other choice open now (the edit view without a site) is passed.
        // That choice may ask something itself (a site view's first use):
        // its dialogs are closed too, and do not count for the action.
        if (action->isChecked() && action->actionGroup() && action->actionGroup()->isExclusive()) {
            QAction *other = OtherChoice(action);
            if (!other) {
                Close();
                continue;
            }
            closer.start();
            other->trigger();
            QApplication::processEvents();
            closer.stop();
            dialog = false;
        }
        const QStringList before = Observe();
        closer.start();
        action->trigger();
        QApplication::processEvents();
        closer.stop();
        const QStringList after = Observe();
        if (!dialog && before == after)
            idle << name;
        Close();
    }
    EXPECT_TRUE(idle.isEmpty()) << "enabled but doing nothing: "
                                << idle.join(QStringLiteral(", ")).toStdString();
}

} // namespace
