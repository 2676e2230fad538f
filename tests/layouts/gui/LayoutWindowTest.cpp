// A layout taken from a window and applied again gives the same dock areas,
// floating states, tab order, visible parts and tool-bar places.
#include "layouts/gui/LayoutWindow.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

using namespace skelmar;

namespace {

const char *const kPanelNames[] = {"qsAlignInspect", "qsAlignSelectors", "qsAlignOutput", "qsAlignPalette"};

// A main window with the program's four panels, two tool bars and a status
// bar; the editor split is a plain number.
class LayoutWindow : public ::testing::Test
{
protected:
    void SetUp() override { Build(1); }

    void Build(int dockingStyle)
    {
        m_target = TqsLayoutTarget();
        m_window = std::make_unique<QMainWindow>();
        m_window->setCentralWidget(new QLabel(QStringLiteral("editor")));
        const Qt::DockWidgetArea areas[] = {Qt::RightDockWidgetArea, Qt::RightDockWidgetArea,
                                            Qt::BottomDockWidgetArea, Qt::LeftDockWidgetArea};
        for (int i = 0; i < 4; ++i) {
            auto *panel = new QDockWidget(QString::fromLatin1(kPanelNames[i]).mid(7), m_window.get());
            panel->setObjectName(QLatin1String(kPanelNames[i]));
            panel->setWidget(new QLabel(panel->windowTitle()));
            m_window->addDockWidget(areas[i], panel);
            m_target.panels[size_t(i)] = panel;
        }
        m_target.window = m_window.get();
        for (const char *name : {"tbStandard", "tbEdit", "tbViews"}) {
            QToolBar *bar = m_window->addToolBar(QLatin1String(name));
            bar->setObjectName(QLatin1String(name));
            bar->addAction(QLatin1String(name));
            m_target.toolBars << bar;
        }
        m_target.viewBar = m_target.toolBars.last();
        m_target.statusBar = m_window->statusBar();
        m_target.dockingStyle = dockingStyle;
        m_target.splitMode = [this] { return m_split; };
        m_target.setSplitMode = [this](int mode) { m_split = mode; };
        m_window->resize(1000, 700);
        m_window->show();
        Settle();
    }

    void Settle()
    {
        QApplication::processEvents();
        QTest::qWait(20);
        QApplication::processEvents();
    }

    QDockWidget *Panel(int i) const { return m_target.panels[size_t(i)]; }

    struct Snapshot
    {
        QList<int> areas;
        QList<bool> floating;
        QList<bool> hidden;
        QList<QStringList> tabs;
        QList<QRect> floatRects;
        bool statusBar;
        int split;
        bool operator==(const Snapshot &) const = default;
    };

    Snapshot Take() const
    {
        Snapshot s;
        for (QDockWidget *panel : m_target.panels) {
            // A floating panel's area is only where it would go back to.
            s.areas << (panel->isFloating() ? 0 : int(m_window->dockWidgetArea(panel)));
            s.floating << panel->isFloating();
            s.hidden << panel->isHidden();
            QStringList tabs;
            for (QDockWidget *other : m_window->tabifiedDockWidgets(panel))
                tabs << other->objectName();
            s.tabs << tabs;
            s.floatRects << (panel->isFloating() ? QRect(panel->pos(), panel->size()) : QRect());
        }
        s.statusBar = !m_target.statusBar->isHidden();
        s.split = m_split;
        return s;
    }

    std::unique_ptr<QMainWindow> m_window;
    TqsLayoutTarget m_target;
    int m_split = 0;
};

} // namespace

TEST_F(LayoutWindow, TabbedRoundTrip)
{
    // Inspector, output and selectors tabbed on the left in that order, the
    // palette floating, the status bar hidden, a split editor.
    m_window->addDockWidget(Qt::LeftDockWidgetArea, Panel(0));
    m_window->tabifyDockWidget(Panel(0), Panel(2));
    m_window->tabifyDockWidget(Panel(2), Panel(1));
    Panel(3)->setFloating(true);
    Panel(3)->move(120, 130);
    Panel(3)->resize(220, 180);
    m_target.statusBar->hide();
    m_split = 2;
    Settle();
    const Snapshot saved = Take();
    ASSERT_EQ(saved.tabs[0], QStringList({"qsAlignOutput", "qsAlignSelectors"}));
    ASSERT_EQ(PanelsInSite(m_target, Qt::LeftDockWidgetArea),
              QList<QDockWidget *>({Panel(0), Panel(2), Panel(1)}));

    TqsLayoutIni ini;
    SaveLayoutOf(m_target, ini);
    const TqsLayoutIni text = TqsLayoutIni::FromText(ini.ToText());
    EXPECT_EQ(text.IntValue(QStringLiteral("qsDockSiteLeft\\qsAlignOutput"), QStringLiteral("TabIndex"), -1),
              1);
    EXPECT_TRUE(text.HasSection(QStringLiteral("Undocked qsAlignPalette")));

    // Move everything elsewhere, then load.
    for (QDockWidget *panel : m_target.panels) {
        panel->setFloating(false);
        m_window->addDockWidget(Qt::BottomDockWidgetArea, panel);
    }
    m_window->tabifyDockWidget(Panel(1), Panel(0));
    Panel(2)->setFloating(true);
    m_target.statusBar->show();
    m_split = 0;
    Settle();
    ASSERT_NE(Take(), saved);

    ASSERT_TRUE(ApplyLayoutTo(m_target, text));
    Settle();
    const Snapshot loaded = Take();
    EXPECT_EQ(loaded.areas, saved.areas);
    EXPECT_EQ(loaded.floating, saved.floating);
    EXPECT_EQ(loaded.hidden, saved.hidden);
    EXPECT_EQ(loaded.tabs, saved.tabs);
    EXPECT_EQ(loaded.statusBar, saved.statusBar);
    EXPECT_EQ(loaded.split, 2);
    EXPECT_EQ(loaded.floatRects[3].size(), saved.floatRects[3].size());
}

TEST_F(LayoutWindow, StackedSitesKeepTheirShares)
{
    Build(0);
    m_window->addDockWidget(Qt::RightDockWidgetArea, Panel(0));
    m_window->splitDockWidget(Panel(0), Panel(1), Qt::Vertical);
    m_window->resizeDocks({Panel(0), Panel(1)}, {360, 240}, Qt::Vertical);
    Settle();
    TqsLayoutIni ini;
    SaveLayoutOf(m_target, ini);
    const int topShare =
        ini.IntValue(QStringLiteral("qsDockSiteRight\\qsAlignInspect"), QStringLiteral("HeightPct"), 0);
    EXPECT_EQ(ini.IntValue(QStringLiteral("qsDockSiteRight\\qsAlignInspect"), QStringLiteral("TopPct"), -1),
              0);
    EXPECT_GT(ini.IntValue(QStringLiteral("qsDockSiteRight\\qsAlignSelectors"), QStringLiteral("TopPct"), -1),
              0);

    // Selectors first, at the bottom... then the saved layout again.
    m_window->addDockWidget(Qt::LeftDockWidgetArea, Panel(0));
    Settle();
    ASSERT_TRUE(ApplyLayoutTo(m_target, ini));
    Settle();
    EXPECT_EQ(m_window->dockWidgetArea(Panel(0)), Qt::RightDockWidgetArea);
    EXPECT_EQ(m_window->dockWidgetArea(Panel(1)), Qt::RightDockWidgetArea);
    EXPECT_LT(Panel(0)->geometry().top(), Panel(1)->geometry().top());
    EXPECT_TRUE(m_window->tabifiedDockWidgets(Panel(0)).isEmpty());
    const int site = Panel(0)->height() + Panel(1)->height();
    EXPECT_NEAR(100 * Panel(0)->height() / site, topShare, 3);
}

TEST_F(LayoutWindow, HiddenFloaterIsRedockedAndVersionChecked)
{
    Panel(0)->setFloating(true);
    Panel(0)->hide();
    TqsLayoutIni ini;
    SaveLayoutOf(m_target, ini);
    EXPECT_FALSE(ini.HasSection(QStringLiteral("Undocked qsAlignInspect")));
    EXPECT_FALSE(Panel(0)->isFloating());
    EXPECT_FALSE(ini.BoolValue(QStringLiteral("VisibleItems"), QStringLiteral("StyleInspector"), true));

    TqsLayoutIni other = ini;
    other.SetValue(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("2.0"));
    Panel(0)->show();
    EXPECT_FALSE(ApplyLayoutTo(m_target, other));
    EXPECT_FALSE(Panel(0)->isHidden());
}

TEST_F(LayoutWindow, FloaterOnAMissingMonitorComesBackOnScreen)
{
    TqsLayoutIni ini;
    SaveLayoutOf(m_target, ini);
    ini.SetBool(QStringLiteral("Undocked qsAlignOutput"), QStringLiteral("Visible"), true);
    ini.SetInt(QStringLiteral("Undocked qsAlignOutput"), QStringLiteral("MonitorIndex"), 1);
    ini.SetInt(QStringLiteral("Undocked qsAlignOutput"), QStringLiteral("Left"), 5000);
    ini.SetInt(QStringLiteral("Undocked qsAlignOutput"), QStringLiteral("Top"), 100);
    ini.SetInt(QStringLiteral("Undocked qsAlignOutput"), QStringLiteral("Right"), 5300);
    ini.SetInt(QStringLiteral("Undocked qsAlignOutput"), QStringLiteral("Bottom"), 300);
    ASSERT_TRUE(ApplyLayoutTo(m_target, ini));
    Settle();
    EXPECT_TRUE(Panel(2)->isFloating());
    const QRect screen = m_window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(Panel(2)->pos())) << Panel(2)->pos().x();
    EXPECT_EQ(Panel(2)->size(), QSize(300, 200));

    // A giant rectangle from a damaged file is cut down to the screen.
    ini.SetInt(QStringLiteral("Undocked qsAlignOutput"), QStringLiteral("Right"), 5000 + 100000);
    ASSERT_TRUE(ApplyLayoutTo(m_target, ini));
    Settle();
    EXPECT_LE(Panel(2)->width(), screen.width());
    EXPECT_TRUE(screen.contains(Panel(2)->pos()));
}

TEST_F(LayoutWindow, ToolBarRowsAndVisibility)
{
    m_window->addToolBarBreak();
    m_window->addToolBar(Qt::BottomToolBarArea, m_target.toolBars[1]);
    m_target.toolBars[0]->hide();
    Settle();
    TqsLayoutIni ini;
    SaveLayoutOf(m_target, ini);
    m_window->addToolBar(Qt::TopToolBarArea, m_target.toolBars[1]);
    m_target.toolBars[0]->show();
    m_target.viewBar->hide();
    Settle();
    ASSERT_TRUE(ApplyLayoutTo(m_target, ini));
    Settle();
    EXPECT_EQ(m_window->toolBarArea(m_target.toolBars[1]), Qt::BottomToolBarArea);
    EXPECT_TRUE(m_target.toolBars[0]->isHidden());
    EXPECT_FALSE(m_target.viewBar->isHidden());
}
