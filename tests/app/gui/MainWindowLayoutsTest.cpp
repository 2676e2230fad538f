// The main window's layouts and views: a saved layout comes back with the
// same dock areas, floating states and tab order; the shipped layouts load;
// the layout "Current" carries a session to the next; floating panels step
// aside while another view shows; F1 opens the page of the place in focus;
// full screen comes back exactly; every command has its picture.
#include "app/gui/CommandIcons.h"
#include "app/gui/MakerSite.h"
#include "app/gui/NewsView.h"
#include "app/gui/QuietUserInterface.h"
#include "app/gui/ViewTexts.h"
#include "app/gui/f_SKEditMain.h"
#include "common/TestSupport.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsStyleMemo.h"
#include "help/gui/HelpViewer.h"
#include "layouts/EditorPopupStore.h"
#include "layouts/LayoutStore.h"
#include "layouts/gui/f_CustomizeEditorMenu.h"
#include "layouts/gui/f_CustomizeToolbars.h"
#include "layouts/gui/f_ManageLayouts.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <memory>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// These are the object names of the four dock panels. Panel(i) and every list in Arrangement use
// this order.
const char *const kPanelNames[] = {"qsAlignInspect", "qsAlignSelectors", "qsAlignOutput", "qsAlignPalette"};

// The window is made on demand by Make(), so a test can change settings first or make a second
// window over the same settings and session.
class MainWindowLayoutsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings.SetShortcutFile(m_dir.filePath(QStringLiteral("shortcut.dat")));
        // Layout files are read from and written to the temporary folder.
        m_settings.SetLayouts(m_dir.filePath(QStringLiteral("layouts")));
    }

    TfSKEditMain &Make()
    {
        // The new window is built before it is assigned, so the old one is destroyed only at the
        // assignment, after the new one exists.
        m_window = std::make_unique<TfSKEditMain>(m_settings, m_session, QStringList(), m_dir.path());
        auto prompt = std::make_unique<FakePrompt>(PromptAnswer::Yes);
        m_prompt = prompt.get();
        m_window->SetUserInterface(std::move(prompt), std::make_unique<NoFileDialogs>(),
                                   std::make_unique<NoOpener>());
        EXPECT_TRUE(m_window->Create());
        // Settle lets the panels finish their layout before a test reads positions.
        Settle();
        return *m_window;
    }

    static void Settle()
    {
        QApplication::processEvents();
        // qWait runs events for 20 ms, then processEvents takes whatever those events posted in
        // turn.
        QTest::qWait(20);
        QApplication::processEvents();
    }

    QDockWidget *Panel(int i) const
    {
        return m_window->findChild<QDockWidget *>(QLatin1String(kPanelNames[i]));
    }

    // Arrangement records the state of each panel, in kPanelNames order.
    struct Arrangement
    {
        QList<int> areas; // 0 for a floating panel
        QList<bool> floating;
        QList<bool> hidden;
        // For each panel, this holds the other panels tabbed with it, in tabifiedDockWidgets
        // order, so a change in tab order also shows as a difference.
        QList<QStringList> tabs;
        // The defaulted equality compares all four lists element by element.
        bool operator==(const Arrangement &) const = default;
        friend void PrintTo(const Arrangement &a, std::ostream *os)
        {
            for (int i = 0; i < a.areas.size(); ++i) {
                *os << "\n  " << kPanelNames[i] << " area " << a.areas[i]
                    << (a.floating[i] ? " floating" : "") << (a.hidden[i] ? " hidden" : "") << " tabs "
                    << a.tabs[i].join(u',').toStdString();
            }
        }
    };

    Arrangement Take() const
    {
        Arrangement a;
        for (int i = 0; i < 4; ++i) {
            QDockWidget *panel = Panel(i);
            // A floating panel is recorded as 0, so the area it last docked in does not count.
            a.areas << (panel->isFloating() ? 0 : int(m_window->dockWidgetArea(panel)));
            a.floating << panel->isFloating();
            a.hidden << panel->isHidden();
            QStringList tabs;
            for (QDockWidget *other : m_window->tabifiedDockWidgets(panel))
                tabs << other->objectName();
            a.tabs << tabs;
        }
        return a;
    }

    QTemporaryDir m_dir;
    Settings m_settings = Settings::InMemory();
    InMemorySessionState m_session;
    std::unique_ptr<TfSKEditMain> m_window;
    FakePrompt *m_prompt = nullptr;
};

} // namespace

TEST_F(MainWindowLayoutsTest, SavedLayoutComesBackWithAreasFloatersAndTabOrder)
{
    TfSKEditMain &window = Make();
    // Output and palette tabbed on the left behind the inspector, the
    // selectors floating.
    window.addDockWidget(Qt::LeftDockWidgetArea, Panel(0));
    window.tabifyDockWidget(Panel(0), Panel(3));
    window.tabifyDockWidget(Panel(3), Panel(2));
    Panel(3)->show();
    Panel(1)->setFloating(true);
    // This position is checked again after the load.
    Panel(1)->move(150, 160);
    Settle();
    const Arrangement saved = Take();
    ASSERT_EQ(saved.tabs[0], QStringList({"qsAlignPalette", "qsAlignOutput"}));
    // Saving also makes "Mine" the current layout.
    ASSERT_TRUE(window.SaveLayout(QStringLiteral("Mine")));
    EXPECT_EQ(window.CurrentLayoutName(), QStringLiteral("Mine"));

    // Move and float the panels, then load what was saved.
    for (int i = 0; i < 4; ++i) {
        // Every panel is docked right, the inspector is tabbed behind output, and the palette
        // floats, so areas, floaters and tabs all differ from what was saved.
        Panel(i)->setFloating(false);
        window.addDockWidget(Qt::RightDockWidgetArea, Panel(i));
    }
    window.tabifyDockWidget(Panel(2), Panel(0));
    Panel(3)->setFloating(true);
    Settle();
    // This guards against a load check that would pass even if nothing had moved.
    ASSERT_NE(Take(), saved);

    ASSERT_TRUE(window.LoadLayout(QStringLiteral("Mine")));
    Settle();
    EXPECT_EQ(Take(), saved);
    // The floating panel's position is restored, not only its floating state.
    EXPECT_EQ(Panel(1)->pos(), QPoint(150, 160));
    // The view commands follow the panels.
    EXPECT_TRUE(window.Command(Cmd::actViewPalette).isChecked());
}

TEST_F(MainWindowLayoutsTest, ShippedLayoutsLoad)
{
    TfSKEditMain &window = Make();
    // The default layout leaves most of the window to the editor.
    EXPECT_EQ(window.CurrentLayoutName(), QStringLiteral("Default"));
    QWidget *editArea = window.findChild<QWidget *>(QStringLiteral("pnlEditArea"));
    ASSERT_NE(editArea, nullptr);
    // The room the editor shares with the panels: below the tool bars and
    // above the status bar.
    const int top = std::min(window.centralWidget()->y(), Panel(0)->y());
    // QRect built from two corners treats both as inclusive, hence the -1. For a window 900 wide,
    // the right corner is at x 899 and the rect is 900 wide.
    const QRect work(QPoint(0, top), QPoint(window.width() - 1, window.statusBar()->y() - 1));
    // The editor must cover more than half of the work area; a 900 by 600 work area needs more
    // than 270000 pixels.
    EXPECT_GT(editArea->width() * editArea->height() * 2, work.width() * work.height());

    ASSERT_TRUE(window.LoadLayout(QStringLiteral("Minimal")));
    Settle();
    // Minimal hides all four panels and the views bar but keeps the standard bar.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Panel(i)->isHidden()) << kPanelNames[i];
    EXPECT_FALSE(window.findChild<QToolBar *>(QStringLiteral("tbStandard"))->isHidden());
    EXPECT_TRUE(window.findChild<QToolBar *>(QStringLiteral("tbViews"))->isHidden());
    EXPECT_FALSE(window.Command(Cmd::actViewStyleInspector).isChecked());
    EXPECT_FALSE(window.Command(Cmd::actViewViewBar).isChecked());

    ASSERT_TRUE(window.LoadLayout(QStringLiteral("Beginner")));
    Settle();
    EXPECT_FALSE(Panel(0)->isHidden());
    EXPECT_TRUE(Panel(1)->isHidden());
    EXPECT_EQ(window.dockWidgetArea(Panel(0)), Qt::RightDockWidgetArea);

    ASSERT_TRUE(window.LoadLayout(QStringLiteral("Default")));
    Settle();
    // In Default, the inspector is tabbed with the selectors only, and output sits at the bottom.
    EXPECT_EQ(window.tabifiedDockWidgets(Panel(0)), QList<QDockWidget *>({Panel(1)}));
    EXPECT_EQ(window.dockWidgetArea(Panel(2)), Qt::BottomDockWidgetArea);
    // Loading the shipped layouts must show no message.
    EXPECT_TRUE(m_prompt->messages.isEmpty()) << m_prompt->messages.join(u'|').toStdString();
}

TEST_F(MainWindowLayoutsTest, CurrentLayoutCarriesOverAndStartingLayoutIsUsedOnce)
{
    {
        // The inner block ends the use of the reference before the window it refers to is reset.
        TfSKEditMain &window = Make();
        Panel(2)->hide();
        window.findChild<QToolBar *>(QStringLiteral("tbTools"))->hide();
        Settle();
        window.close();
    }
    m_window.reset();
    TqsLayoutStore store(m_settings.Layouts());
    // After the close, the store holds a layout named "Current", which ListLayouts leaves out.
    EXPECT_TRUE(store.LayoutExists(QStringLiteral("Current")));
    EXPECT_FALSE(store.ListLayouts().contains(QStringLiteral("Current")));
    {
        TfSKEditMain &window = Make();
        EXPECT_EQ(window.CurrentLayoutName(), QStringLiteral("Current"));
        EXPECT_TRUE(Panel(2)->isHidden());
        EXPECT_TRUE(window.findChild<QToolBar *>(QStringLiteral("tbTools"))->isHidden());
        window.close();
    }
    // The welcome wizard's choice wins once, and Beginner says what it hides.
    SetStartingLayout(m_settings, QStringLiteral("Beginner"));
    // The starting layout in the settings is used by the next window and then cleared.
    TfSKEditMain &window = Make();
    EXPECT_EQ(window.CurrentLayoutName(), QStringLiteral("Beginner"));
    EXPECT_TRUE(GetStartingLayout(m_settings).isEmpty());
    Settle();
    EXPECT_TRUE(m_prompt->messages.contains(viewtext::sBeginnerHint.toString()));
}

TEST_F(MainWindowLayoutsTest, LayoutOfAnotherVersionIsRefused)
{
    TfSKEditMain &window = Make();
    ASSERT_TRUE(
        test::WriteAll(m_dir.filePath(QStringLiteral("layouts/Old.skl")), "[Version]\r\nVersion=2.0\r\n"));
    const QList<bool> before = {Panel(0)->isHidden(), Panel(1)->isHidden()};
    EXPECT_FALSE(window.LoadLayout(QStringLiteral("Old")));
    ASSERT_FALSE(m_prompt->messages.isEmpty());
    EXPECT_TRUE(m_prompt->messages.last().contains(QStringLiteral("\"Old\" isn't valid")));
    // A refused load leaves the panels as they were.
    EXPECT_EQ(QList<bool>({Panel(0)->isHidden(), Panel(1)->isHidden()}), before);
}

TEST_F(MainWindowLayoutsTest, FloatersStepAsideWhileTheNewsViewShows)
{
    TfSKEditMain &window = Make();
    // The inspector floats at a known position, shown, so its return can be checked.
    Panel(0)->setFloating(true);
    Panel(0)->move(200, 220);
    Panel(0)->show();
    Settle();
    window.Command(Cmd::actViewNews).trigger();
    Settle();
    EXPECT_EQ(window.CurrentView(), TfSKEditMain::ViewNews);
    // While the news view shows, the floating panel is hidden.
    EXPECT_TRUE(Panel(0)->isHidden());
    // Off by default: the cover explains, nothing connects.
    ASSERT_NE(window.NewsView(), nullptr);
    EXPECT_TRUE(window.NewsView()->CoverShown());
    EXPECT_FALSE(window.NewsView()->HasBrowser());
    // Editor commands are disabled in the news view, while opening a file stays enabled.
    EXPECT_FALSE(window.Command(Cmd::actEditUndo).isEnabled());
    EXPECT_FALSE(window.Command(Cmd::actViewSingleEditor).isEnabled());
    EXPECT_TRUE(window.Command(Cmd::actFileOpen).isEnabled());

    window.Command(Cmd::actViewEdit).trigger();
    Settle();
    EXPECT_FALSE(Panel(0)->isHidden());
    EXPECT_TRUE(Panel(0)->isFloating());
    // Back in the edit view, the panel returns floating and at the same position.
    EXPECT_EQ(Panel(0)->pos(), QPoint(200, 220));
    EXPECT_TRUE(window.Command(Cmd::actViewSingleEditor).isEnabled());
}

TEST_F(MainWindowLayoutsTest, F1TopicFollowsTheFocus)
{
    TfSKEditMain &window = Make();
    window.activateWindow();
    using R = TqsHelpRequest;
    // topic(n) builds a Topic request with the given number.
    const auto topic = [](int n) { return R{R::Topic, n}; };
    const struct
    {
        int panel;
        R expected;
    } rows[] = {{1, topic(103)}, {3, topic(152)}, {0, R{R::PropertyHelp, 0}}};
    for (const auto &row : rows) {
        SCOPED_TRACE(kPanelNames[row.panel]);
        Panel(row.panel)->show();
        EXPECT_EQ(window.ContextHelpRequest(Panel(row.panel)->widget()), row.expected);
    }
    TqsStyleMemo *memo = window.findChild<TqsEditorPanes *>()->CurrentPane()->StyleMemo();
    ASSERT_NE(memo, nullptr);
    // The editor gives the default request, R().
    EXPECT_EQ(window.ContextHelpRequest(memo), R());
    // A floating panel is still the main window's.
    Panel(1)->setFloating(true);
    EXPECT_EQ(window.ContextHelpRequest(Panel(1)->widget()), topic(103));
    // A dialog of its own has its own page.
    TfManageLayouts dialog(window.LayoutStore(), *m_prompt, {}, false, QString(), &window);
    dialog.show();
    EXPECT_EQ(window.ContextHelpRequest(dialog.findChild<QListWidget *>()), topic(134));
    dialog.close();

    // The key itself, released in the selectors panel, opens their page.
    Panel(1)->setFloating(false);
    // The panel is docked again, shown, raised and given the focus in the active window, so the
    // key release arrives where a user's would.
    Panel(1)->show();
    Panel(1)->raise();
    window.activateWindow();
    Panel(1)->widget()->setFocus();
    QApplication::processEvents();
    // The key is released, not pressed. The help viewer must then show the selectors page.
    QTest::keyRelease(Panel(1)->widget(), Qt::Key_F1);
    ASSERT_NE(window.HelpViewer()->Window(), nullptr);
    EXPECT_EQ(window.HelpViewer()->Window()->CurrentPage(),
              QStringLiteral("Editing Style Sheets/selector-list.html"));
}

TEST_F(MainWindowLayoutsTest, UndoReachesTheEditorWhileAFloatingPanelHasTheFocus)
{
    TfSKEditMain &window = Make();
    TqsStyleMemo *memo = window.findChild<TqsEditorPanes *>()->CurrentPane()->StyleMemo();
    ASSERT_NE(memo, nullptr);
    memo->SetText(QStringLiteral("h1 { color: red }\n"));
    memo->SetCaretOffset(0);
    // An insertion at offset 0 gives Undo something to take back.
    memo->InsertText(QStringLiteral("p{}"), true);
    Settle();
    QDockWidget *panel = Panel(2);
    panel->setFloating(true);
    panel->show();
    panel->activateWindow();
    // StrongFocus lets the panel's widget take the focus in its own floating window.
    panel->widget()->setFocusPolicy(Qt::StrongFocus);
    panel->widget()->setFocus();
    Settle();
    ASSERT_TRUE(window.Command(Cmd::actEditUndo).isEnabled());
    // Ctrl+Z is sent to the floating panel, and it must still undo in the editor.
    QTest::keyClick(panel->widget(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(memo->LfText(), QStringLiteral("h1 { color: red }\n"));
}

TEST_F(MainWindowLayoutsTest, FullScreenComesBackExactly)
{
    TfSKEditMain &window = Make();
    // A fixed geometry keeps the check independent of the platform's default placement.
    window.setGeometry(40, 50, 900, 640);
    Settle();
    const QRect before = window.geometry();
    window.Command(Cmd::actViewFullScreen).trigger();
    Settle();
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_TRUE(window.statusBar()->isHidden());
    window.Command(Cmd::actViewFullScreen).trigger();
    Settle();
    EXPECT_FALSE(window.isFullScreen());
    // Leaving full screen restores the exact rectangle, along with the status bar.
    EXPECT_EQ(window.geometry(), before);
    EXPECT_FALSE(window.statusBar()->isHidden());
}

TEST_F(MainWindowLayoutsTest, EditorSplitTravelsWithTheLayout)
{
    TfSKEditMain &window = Make();
    window.Command(Cmd::actViewSideBySideEditors).trigger();
    Settle();
    ASSERT_TRUE(window.SaveLayout(QStringLiteral("Split")));
    window.Command(Cmd::actViewSingleEditor).trigger();
    Settle();
    auto *panes = window.findChild<TqsEditorPanes *>();
    ASSERT_EQ(panes->SplitModeValue(), TqsEditorPanes::smSingle);
    ASSERT_TRUE(window.LoadLayout(QStringLiteral("Split")));
    // The split mode is read straight after LoadLayout, without a Settle.
    EXPECT_EQ(panes->SplitModeValue(), TqsEditorPanes::smSideBySide);
    EXPECT_TRUE(window.Command(Cmd::actViewSideBySideEditors).isChecked());
}

TEST_F(MainWindowLayoutsTest, EveryCommandHasAPictureAndNoToolButtonIsTextOnly)
{
    TfSKEditMain &window = Make();
    EXPECT_FALSE(window.windowIcon().isNull());
    // For each entry of the command table, the icon must exist and must also give a 16 by 16
    // pixmap, since a non-null icon can still render nothing.
    for (int i = 0; i < kCommandCount; ++i) {
        SCOPED_TRACE(Commands()[size_t(i)].name);
        EXPECT_FALSE(window.Command(Cmd(i)).icon().isNull());
        EXPECT_FALSE(window.Command(Cmd(i)).icon().pixmap(16, 16).isNull());
    }
    for (QToolButton *button : window.findChildren<QToolButton *>()) {
        QToolBar *bar = qobject_cast<QToolBar *>(button->parentWidget());
        // Only buttons placed directly on a tool bar that carry a default action are checked.
        if (!bar || !button->defaultAction())
            continue;
        SCOPED_TRACE(button->defaultAction()->objectName().toStdString());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_NE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    }
}

TEST_F(MainWindowLayoutsTest, LayoutMenuListsTheLayouts)
{
    TfSKEditMain &window = Make();
    auto *list = window.findChild<QMenu *>(QStringLiteral("mnuLayouts"));
    ASSERT_NE(list, nullptr);
    // The menu is filled when it is about to show, so the signal is emitted by hand.
    emit list->aboutToShow();
    QStringList names;
    for (QAction *entry : list->actions())
        names << entry->text();
    // Only the three shipped layouts appear, in this order; "Current" is left out.
    EXPECT_EQ(names, QStringList({"Default", "Beginner", "Minimal"}));
    // The tools bar carries the same menu behind a button with a picture.
    auto *button = window.findChild<QAction *>(QStringLiteral("btnLayout"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    // The layouts menu's own action is among the button menu's actions, so the same menu appears
    // there as a submenu.
    EXPECT_TRUE(button->menu()->actions().contains(list->menuAction()));
    EXPECT_FALSE(button->icon().isNull());
    // Entry 2 is Minimal, which hides every panel.
    list->actions().at(2)->trigger();
    Settle();
    EXPECT_EQ(window.CurrentLayoutName(), QStringLiteral("Minimal"));
    EXPECT_TRUE(Panel(0)->isHidden());
}

TEST(MakerSite, AddressesCarryTheFileNameOnly)
{
    const QString program = QStringLiteral("/home/someone/private/apps/skelmar");
    for (const QUrl &url : {MakerPageUrl(1, program), MakerPageUrl(3, program),
                            NewsPageUrl(program, QStringLiteral("12252026"))}) {
        SCOPED_TRACE(url.toString().toStdString());
        EXPECT_FALSE(url.toString().contains(QStringLiteral("someone")));
        // The program query holds only the file name, never its folders.
        EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("program")), QStringLiteral("skelmar"));
    }
    EXPECT_EQ(
        QUrlQuery(NewsPageUrl(program, QStringLiteral("12252026"))).queryItemValue(QStringLiteral("last")),
        QStringLiteral("12252026"));
    // The expected text gives month, day and year as zero-padded digits.
    EXPECT_EQ(LastWebViewText(QDate(2026, 3, 7)), QStringLiteral("03072026"));
}

TEST_F(MainWindowLayoutsTest, EditorMenuIsCustomizedStoredAndReset)
{
    // Any stored menu is cleared first, so the test starts from its own three entries.
    ResetEditorPopup();
    // A stored menu that names a command that no longer exists.
    ASSERT_TRUE(SaveEditorPopup({{QStringLiteral("actEditPaste"), false, true},
                                 {QStringLiteral("actGone"), false, true},
                                 {QStringLiteral("actEditUndo"), true, true}}));
    TfSKEditMain &window = Make();
    QStringList shown;
    for (QAction *action : window.EditorPopupMenu()->actions())
        shown << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    // The unknown command is dropped, and the separator shown before Undo comes from its stored
    // entry.
    EXPECT_EQ(shown, QStringList({"actEditPaste", "-", "actEditUndo"}));
    // The dropped item is gone from the store as well.
    EXPECT_EQ(LoadEditorPopup()->size(), 2);

    // Customising: untick Paste, move Undo down one place.
    bool answered = false;
    // A zero-delay single shot runs inside the dialog's exec loop, once the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [&answered] {
        auto *dialog = qobject_cast<TfCustomizeEditorMenu *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstMenuItems"));
        list->item(0)->setCheckState(Qt::Unchecked);
        list->setCurrentRow(1);
        dialog->MoveCurrent(1);
        // After Undo moves from row 1 to row 2, row 1 holds the command that followed it.
        list->item(1)->setCheckState(Qt::Checked); // the command after Undo
        answered = true;
        dialog->accept();
    });
    window.Command(Cmd::actOptionsCustomizeEditorMenu).trigger();
    ASSERT_TRUE(answered);
    const auto stored = LoadEditorPopup();
    ASSERT_TRUE(stored.has_value());
    // Two entries are stored, with Undo second, and Undo ends the live menu as well.
    ASSERT_EQ(stored->size(), 2);
    EXPECT_EQ(stored->at(1).itemName, QStringLiteral("actEditUndo"));
    EXPECT_EQ(window.EditorPopupMenu()->actions().last()->objectName(), QStringLiteral("actEditUndo"));

    // Reset removes the stored menu and reports it through the prompt.
    window.Command(Cmd::actOptionsResetEditorMenu).trigger();
    EXPECT_FALSE(LoadEditorPopup().has_value());
    EXPECT_EQ(m_prompt->messages.last(), viewtext::sEditorMenuReset.toString());
}

TEST_F(MainWindowLayoutsTest, ScreenChangeKeepsThePanelsWhereTheyAre)
{
    TfSKEditMain &window = Make();
    window.addDockWidget(Qt::LeftDockWidgetArea, Panel(2));
    Panel(1)->setFloating(true);
    Panel(1)->move(300, 200);
    Settle();
    const Arrangement before = Take();
    QScreen *screen = window.screen();
    ASSERT_NE(screen, nullptr);
    // The signal is emitted with the screen's current geometry, so only the handling of the change
    // is tested, not a real move.
    emit screen->geometryChanged(screen->geometry());
    Settle();
    const Arrangement after = Take();
    EXPECT_EQ(after.areas, before.areas);
    EXPECT_EQ(after.floating, before.floating);
    EXPECT_EQ(after.hidden, before.hidden);
    EXPECT_EQ(Panel(1)->pos(), QPoint(300, 200));
    // No temporary layout is left in the store, and the current layout name is unchanged.
    EXPECT_FALSE(window.LayoutStore().LayoutExists(QStringLiteral("__temporary_layout__")));
    EXPECT_EQ(window.CurrentLayoutName(), QStringLiteral("Default"));
}

TEST_F(MainWindowLayoutsTest, CustomizeToolbarsShowsAndHidesBars)
{
    TfSKEditMain &window = Make();
    QToolBar *edit = window.findChild<QToolBar *>(QStringLiteral("tbEdit"));
    ASSERT_FALSE(edit->isHidden());
    bool answered = false;
    QTimer::singleShot(0, [&answered] {
        auto *dialog = qobject_cast<TfCustomizeToolbars *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstToolbars"));
        // The Edit bar is found by its text in the list and unticked.
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text() == QStringLiteral("Edit"))
                list->item(i)->setCheckState(Qt::Unchecked);
        }
        answered = true;
        dialog->accept();
    });
    window.Command(Cmd::actOptionsCustomizeToolbars).trigger();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(edit->isHidden());
    // The choice travels with the layout.
    ASSERT_TRUE(window.SaveLayout(QStringLiteral("NoEdit")));
    edit->show();
    ASSERT_TRUE(window.LoadLayout(QStringLiteral("NoEdit")));
    EXPECT_TRUE(edit->isHidden());
}
