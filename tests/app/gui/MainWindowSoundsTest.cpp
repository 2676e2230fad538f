// The main window's event sounds: start and exit (none after an aborted
// start), a new document heard as nothing but itself, the quiet while
// restored documents open, panels docked and undocked, the checker's
// outcome, and silence while the window closes.
#include "app/gui/QuietUserInterface.h"
#include "app/gui/f_SKEditMain.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsSyntaxMemo.h"
#include "preferences/EventSounds.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// Records the key of every file played; outlives the window that owns it.
class RecordingPlayer : public ISoundPlayer
{
public:
    // The player keeps only a reference to the fixture's list. The fixture declares m_played
    // before m_window, so the window is destroyed first and an exit sound played during its
    // destruction still lands in a live list.
    explicit RecordingPlayer(QStringList &log) : m_log(log) {}
    // Only the complete base name is logged. For example, "/sounds/NewDoc.wav" becomes "NewDoc",
    // which is the form the tests compare against the event keys.
    void Play(const QString &file) override { m_log << QFileInfo(file).completeBaseName(); }
    // Waiting plays are logged exactly like ordinary ones, so these tests cannot tell the two
    // apart.
    void PlayAndWait(const QString &file) override { Play(file); }

private:
    QStringList &m_log;
};

class MainWindowSoundsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Both paths point inside the temporary directory, so shortcut and layout files are read
        // and written there.
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
        m_settings.SetLayouts(m_dir.filePath(QStringLiteral("layouts")));
        // Sounds are on for every test unless a test turns them off before calling Make.
        m_settings.SetEnableSounds(true);
        // Every event has a file named after its key.
        for (const TqsSoundEventRec &event : SoundEvents())
            SetSoundFile(event.number, QStringLiteral("/sounds/%1.wav").arg(event.key));
    }

    // Make builds a new window in place of any earlier one. The sound player is installed before
    // Create, so the start sound is recorded. The aborted-start test passes false here to check
    // that Create fails.
    TfSKEditMain &Make(bool expectCreated = true)
    {
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, QStringList(), m_dir.path());
        m_window->SetUserInterface(std::make_unique<FakePrompt>(PromptAnswer::No),
                                   std::make_unique<NoFileDialogs>(), std::make_unique<NoOpener>());
        m_window->SetSoundPlayer(std::make_unique<RecordingPlayer>(m_played));
        EXPECT_EQ(m_window->Create(), expectCreated);
        // Create may leave work queued, so the events run before the caller inspects m_played.
        Settle();
        return *m_window;
    }

    // Three rounds of event processing with short waits let work that is posted by other posted
    // work run too.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(10);
        }
    }

    // EXPECT_TRUE is used here because the ASSERT macros cannot return from a function that
    // returns a value.
    QString Write(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(WriteAll(path, "p { color: red }\n"));
        return path;
    }

    // Returns null when no action has that object name, so callers depend on the window naming its
    // actions after their commands.
    QAction *Action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    QStringList m_played;
    // Declared last, so the window is destroyed before the settings, session and log it refers to.
    std::unique_ptr<TfSKEditMain> m_window;
};

} // namespace

TEST_F(MainWindowSoundsTest, StartAndExitFrameTheRun)
{
    Make();
    EXPECT_EQ(m_played, QStringList{QStringLiteral("Start")});
    // The list is cleared so the next check sees only what destruction plays.
    m_played.clear();
    m_window.reset();
    EXPECT_EQ(m_played, QStringList{QStringLiteral("Exit")});
}

TEST_F(MainWindowSoundsTest, AnAbortedStartSaysNoGoodbye)
{
    // Without style definitions the window cannot be made.
    m_settings.SetCSSDefDir(m_dir.filePath(QStringLiteral("no-definitions")));
    // Create is expected to fail; the start sound has already been played at that point.
    Make(false);
    m_window.reset();
    EXPECT_EQ(m_played, QStringList{QStringLiteral("Start")});
}

TEST_F(MainWindowSoundsTest, ANewDocumentIsHeardAsNothingButItself)
{
    TfSKEditMain &window = Make();
    // From another view, so making the document also switches the view and
    // the tab.
    emit window.OpenDocumentRequested(Write(QStringLiteral("a.css")));
    // After this switch, making a new document has to bring the editing view back.
    window.SwitchView(TfSKEditMain::ViewSiteSummary);
    Settle();
    m_played.clear();

    Action("actFileNewBlank")->trigger();
    Settle();
    // Exactly one entry: the view and tab changes made for the new document add nothing.
    EXPECT_EQ(m_played, QStringList{QStringLiteral("NewDoc")});
    // Whatever keeps the switch sound quiet does not do it by turning the sound setting off.
    EXPECT_TRUE(m_settings.EnableSounds());

    // Opening a file is heard as opening; the view switch back is not heard
    // over it.
    m_played.clear();
    window.SwitchView(TfSKEditMain::ViewSiteSummary);
    Settle();
    // A plain view switch is heard, which is what makes the silence in the other checks
    // meaningful.
    EXPECT_EQ(m_played, QStringList{QStringLiteral("SwitchView")});
    m_played.clear();
    emit window.OpenDocumentRequested(Write(QStringLiteral("b.css")));
    Settle();
    EXPECT_EQ(m_played, QStringList{QStringLiteral("OpenDoc")});
}

TEST_F(MainWindowSoundsTest, SwitchIsOffSoNothingPlays)
{
    // Set before Make, so even the start and exit sounds are covered.
    m_settings.SetEnableSounds(false);
    TfSKEditMain &window = Make();
    Action("actFileNewBlank")->trigger();
    emit window.OpenDocumentRequested(Write(QStringLiteral("a.css")));
    Settle();
    m_window.reset();
    EXPECT_TRUE(m_played.isEmpty()) << m_played.join(QLatin1Char(' ')).toStdString();
}

TEST_F(MainWindowSoundsTest, RestoredDocumentsOpenQuietly)
{
    // Each record is a pane number, a comma and a file path.
    m_session.AddRestoreValue(QStringLiteral("0,") + Write(QStringLiteral("a.css")));
    m_session.AddRestoreValue(QStringLiteral("0,") + Write(QStringLiteral("b.css")));
    TfSKEditMain &window = Make();
    // Only the start sound plays, although two documents are opened during start-up.
    EXPECT_EQ(m_played, QStringList{QStringLiteral("Start")});
    // The quiet period has ended once Make returns.
    EXPECT_FALSE(window.SoundsMuted());
    EXPECT_TRUE(m_settings.EnableSounds());
}

TEST_F(MainWindowSoundsTest, PanelsDockingAndUndocking)
{
    TfSKEditMain &window = Make();
    auto *inspector = window.findChild<QDockWidget *>(QStringLiteral("qsAlignInspect"));
    ASSERT_NE(inspector, nullptr);
    m_played.clear();
    inspector->setFloating(true);
    Settle();
    // The list is not cleared between the two moves, so the order of the sounds is checked as
    // well.
    EXPECT_EQ(m_played, QStringList{QStringLiteral("Undock")});
    inspector->setFloating(false);
    Settle();
    EXPECT_EQ(m_played, (QStringList{QStringLiteral("Undock"), QStringLiteral("Dock")}));

    // Applying a layout moves panels without a sound.
    ASSERT_TRUE(window.SaveLayout(QStringLiteral("Quiet")));
    inspector->setFloating(true);
    Settle();
    m_played.clear();
    ASSERT_TRUE(window.LoadLayout(QStringLiteral("Quiet")));
    Settle();
    EXPECT_FALSE(inspector->isFloating());
    EXPECT_TRUE(m_played.isEmpty()) << m_played.join(QLatin1Char(' ')).toStdString();
}

TEST_F(MainWindowSoundsTest, CheckerOutcome)
{
    TfSKEditMain &window = Make();
    // Each case is a sheet and the one sound the checker should produce for it; the second sheet
    // misspells a property.
    const struct
    {
        const char *sheet;
        const char *heard;
    } cases[] = {
        {"p { color: red }\n", "StyleCheckNoErr"},
        {"p { colr: red }\n", "StyleCheckErr"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sheet);
        Action("actFileNewBlank")->trigger();
        window.findChild<DocumentCommands *>()->CurrentEditor()->SetText(QString::fromUtf8(c.sheet));
        Settle();
        // Cleared after the document is made, so the new-document sound is not counted.
        m_played.clear();
        Action("actToolsStyleCheck")->trigger();
        Settle();
        EXPECT_EQ(m_played, QStringList{QString::fromUtf8(c.heard)});
    }
}

TEST_F(MainWindowSoundsTest, ClosingTheWindowClosesDocumentsQuietly)
{
    TfSKEditMain &window = Make();
    emit window.OpenDocumentRequested(Write(QStringLiteral("a.css")));
    emit window.OpenDocumentRequested(Write(QStringLiteral("b.css")));
    // With two documents open in another view, closing could trigger both close and view-switch
    // sounds; the checks below expect neither.
    window.SwitchView(TfSKEditMain::ViewSiteSummary);
    Settle();
    m_played.clear();
    EXPECT_TRUE(window.close());
    Settle();
    EXPECT_FALSE(m_played.contains(QStringLiteral("CloseDoc")))
        << m_played.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(m_played.contains(QStringLiteral("SwitchView")));

    // Closing one document while working is heard.
    m_window.reset();
    m_played.clear();
    TfSKEditMain &again = Make();
    emit again.OpenDocumentRequested(Write(QStringLiteral("c.css")));
    Settle();
    m_played.clear();
    // Closes the single open document while the window stays up.
    Action("actFileClose")->trigger();
    Settle();
    EXPECT_EQ(m_played, QStringList{QStringLiteral("CloseDoc")});
}
