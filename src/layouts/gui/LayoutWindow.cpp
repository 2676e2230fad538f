/*
 * Copies the arrangement of a main window into a TqsLayoutIni and back again. SaveLayoutOf writes
 * the tool bars, the version, the floating panels, each of the three dock sites and the visible
 * items. ApplyLayoutTo checks the version and floats the panels marked as floating. It then
 * rebuilds each site as tabs or as a stack, depending on dockingStyle, and sets what is shown
 * before placing the tool bars again. Section names are built from the objectNames of the panels
 * and bars, so renaming one of them breaks older files. PanelsInSite orders a site's panels by
 * their geometry and by the tab bars that QMainWindow creates.
 */
#include "layouts/gui/LayoutWindow.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include "layouts/LayoutNames.h"

#include <algorithm>

namespace skelmar {

namespace {

// The section and the key of the version entry are both "Version".
const QString kVersionSection = QStringLiteral("Version");
// SaveLayoutOf writes this value and IsLayoutVersionValid compares against it, so changing it
// makes every earlier file fail to apply.
const QString kVersion = QStringLiteral("2.5");
const QString kVisibleItems = QStringLiteral("VisibleItems");
// The keys of VisibleItems for the four panels, in the panels' order.
const char *const kPanelVisibleKeys[] = {"StyleInspector", "SelectorTree", "Output", "Palette"};

// The name of a dock site's section in the file, paired with the Qt dock area that the site stands
// for.
struct SiteInfo
{
    const char *name;
    Qt::DockWidgetArea area;
};
// The three dock sites in file order.
const SiteInfo kSites[] = {
    {"qsDockSiteLeft", Qt::LeftDockWidgetArea},
    {"qsDockSiteRight", Qt::RightDockWidgetArea},
    {"qsDockSiteBottom", Qt::BottomDockWidgetArea},
};

// Panels of a site are collected for loading in this order: inspector,
// selectors, palette, output.
const int kLoadOrder[] = {0, 1, 3, 2};

// For example, a panel whose objectName is "Palette" gets the section "Undocked Palette".
QString UndockedSection(const QDockWidget *panel)
{
    return QStringLiteral("Undocked ") + panel->objectName();
}

QString SitePanelSection(const SiteInfo &site, const QDockWidget *panel)
{
    // For example, "qsDockSiteLeft\Palette", which holds that panel's tab index or percentages
    // within the left site.
    return QLatin1String(site.name) + QLatin1Char('\\') + panel->objectName();
}

bool Horizontal(Qt::DockWidgetArea area)
{
    // Bottom and top sites lay their panels out along x, so these use the left and width keys;
    // side sites use top and height.
    return area == Qt::BottomDockWidgetArea || area == Qt::TopDockWidgetArea;
}

bool Docked(const TqsLayoutTarget &target, QDockWidget *panel, Qt::DockWidgetArea area)
{
    // The isFloating check keeps floating panels out, whatever area the window reports for them.
    return !panel->isFloating() && target.window->dockWidgetArea(panel) == area;
}

// The tab order of every tab group of the window's dock areas: the tab bars
// that QMainWindow keeps for them carry their dock widgets as tab data.
QList<QList<QDockWidget *>> TabGroups(QMainWindow *window)
{
    QList<QList<QDockWidget *>> groups;
    // Only the window's direct child tab bars are taken. A bar that is not shown, or that holds a
    // single tab, forms no group.
    const auto bars = window->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTabBar *bar : bars) {
        if (!bar->isVisibleTo(window) || bar->count() < 2)
            continue;
        QList<QDockWidget *> group;
        // The list of all docks lets the pointer stored in the tab data be checked against real
        // docks before it is used.
        const auto docks = window->findChildren<QDockWidget *>();
        for (int i = 0; i < bar->count(); ++i) {
            // The tab's data is its dock widget; its text, the dock's title,
            // stands in should that ever change.
            auto *dock = reinterpret_cast<QDockWidget *>(bar->tabData(i).value<quintptr>());
            if (!docks.contains(dock)) {
                dock = nullptr;
                for (QDockWidget *candidate : docks) {
                    // When the tab data does not match any dock, the tab is matched by title. If
                    // several docks share that title the last one wins, and a tab with no match is
                    // dropped from its group.
                    if (candidate->windowTitle() == bar->tabText(i))
                        dock = candidate;
                }
            }
            if (dock)
                group << dock;
        }
        groups << group;
    }
    return groups;
}

// The site's rectangle: the union of its shown panels.
QRect SiteRect(const TqsLayoutTarget &target, Qt::DockWidgetArea area)
{
    // A default QRect is null, and united() with a null rectangle returns the other one, so the
    // first panel sets the start. A site with no shown panels returns a rectangle of width and
    // height 0.
    QRect rect;
    for (QDockWidget *panel : target.panels) {
        if (Docked(target, panel, area) && !panel->isHidden())
            rect = rect.united(panel->geometry());
    }
    return rect;
}

void SaveToolBars(const TqsLayoutTarget &target, TqsLayoutIni &ini)
{
    // Each bar is saved under "Toolbar " plus its objectName. The area is stored as the int value
    // of Qt::ToolBarArea.
    for (QToolBar *bar : target.toolBars) {
        const QString section = QStringLiteral("Toolbar ") + bar->objectName();
        const Qt::ToolBarArea area = target.window->toolBarArea(bar);
        const bool vertical = area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
        const QPoint at = bar->geometry().topLeft();
        ini.SetInt(section, QStringLiteral("Area"), int(area));
        ini.SetBool(section, QStringLiteral("Visible"), !bar->isHidden());
        // A row of bars shares its top (a column its left); the place along
        // it orders the bars of the row.
        ini.SetInt(section, QStringLiteral("Row"), vertical ? at.x() : at.y());
        ini.SetInt(section, QStringLiteral("Position"), vertical ? at.y() : at.x());
    }
}

void SaveFloatingPanels(const TqsLayoutTarget &target, TqsLayoutIni &ini)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QDockWidget *panel : target.panels) {
        if (!panel->isFloating())
            continue;
        // Saving changes the window here: the hidden floater is docked again, so SaveSite later
        // counts it among its site's hidden panels.
        if (panel->isHidden()) {
            // A hidden floater is put back into its site and not written.
            panel->setFloating(false);
            panel->hide();
            continue;
        }
        const QString section = UndockedSection(panel);
        const QRect frame = panel->frameGeometry();
        QScreen *screen = QGuiApplication::screenAt(frame.center());
        // screenAt returns null when the frame's centre is on no screen. indexOf then gives -1,
        // which is stored as 0.
        ini.SetInt(section, QStringLiteral("MonitorIndex"), std::max(0, int(screens.indexOf(screen))));
        ini.SetBool(section, QStringLiteral("Visible"), true);
        ini.SetInt(section, QStringLiteral("Left"), frame.left());
        ini.SetInt(section, QStringLiteral("Top"), frame.top());
        // Right and Bottom add the panel's own size to the frame's corner. For example, a frame at
        // (100,50) with a 300x200 panel gives Right 400 and Bottom 250, which LoadFloatingPanel
        // reads back as a 300x200 size.
        ini.SetInt(section, QStringLiteral("Right"), frame.left() + panel->width());
        ini.SetInt(section, QStringLiteral("Bottom"), frame.top() + panel->height());
    }
}

void SaveSite(const TqsLayoutTarget &target, const SiteInfo &site, TqsLayoutIni &ini)
{
    const QString section = QLatin1String(site.name);
    const QRect rect = SiteRect(target, site.area);
    // An empty site writes no Width or Height, so loading falls back to the window's size.
    if (rect.height() > 0)
        ini.SetInt(section, QStringLiteral("Height"), rect.height());
    if (rect.width() > 0)
        ini.SetInt(section, QStringLiteral("Width"), rect.width());
    const QList<QDockWidget *> panels = PanelsInSite(target, site.area);
    for (int i = 0; i < panels.size(); ++i) {
        QDockWidget *panel = panels[i];
        const QString panelSection = SitePanelSection(site, panel);
        // In tabbed style only the position in PanelsInSite order is kept, so hidden panels get
        // the last indexes.
        if (target.dockingStyle == 1) {
            ini.SetInt(panelSection, QStringLiteral("TabIndex"), i);
            continue;
        }
        // Percentages are taken relative to the site rectangle. For example, in a site at top 100
        // with height 600, a panel at top 400 with height 300 gets TopPct LayoutPercent(300, 600)
        // and HeightPct LayoutPercent(300, 600).
        const QRect r = panel->geometry();
        ini.SetInt(panelSection, QStringLiteral("LeftPct"),
                   LayoutPercent(r.left() - rect.left(), rect.width()));
        ini.SetInt(panelSection, QStringLiteral("TopPct"),
                   LayoutPercent(r.top() - rect.top(), rect.height()));
        ini.SetInt(panelSection, QStringLiteral("WidthPct"), LayoutPercent(r.width(), rect.width()));
        ini.SetInt(panelSection, QStringLiteral("HeightPct"), LayoutPercent(r.height(), rect.height()));
    }
}

// Moves rect inside area: first its far edges, then its near ones, so a
// rectangle larger than the area keeps its top left inside.
QRect MovedInside(QRect rect, const QRect &area)
{
    // For example, in an area of 0..1919 by 0..1079, a 300x200 rectangle at (1800,1000) first
    // moves left to 1620 and then up to 880.
    if (rect.right() > area.right())
        rect.moveRight(area.right());
    if (rect.bottom() > area.bottom())
        rect.moveBottom(area.bottom());
    if (rect.left() < area.left())
        rect.moveLeft(area.left());
    if (rect.top() < area.top())
        rect.moveTop(area.top());
    return rect;
}

void LoadFloatingPanel(const TqsLayoutTarget &target, QDockWidget *panel, const TqsLayoutIni &ini)
{
    const QString section = UndockedSection(panel);
    const int left = ini.IntValue(section, QStringLiteral("Left"), 0);
    const int top = ini.IntValue(section, QStringLiteral("Top"), 0);
    // Missing keys give a 60x60 rectangle, but the minimum of 100x70 that follows raises it. A
    // saved width of 20 (Left 500, Right 520) also becomes 100.
    const int right = ini.IntValue(section, QStringLiteral("Right"), 60);
    const int bottom = ini.IntValue(section, QStringLiteral("Bottom"), 60);
    QRect rect(QPoint(left, top), QSize(std::max(right - left, 100), std::max(bottom - top, 70)));
    // A rectangle on a monitor that is gone comes back on the window's.
    QScreen *screen = QGuiApplication::screenAt(rect.center());
    // The window's own screen is the fallback. If that is also null, the rectangle is used
    // unchanged.
    if (!screen)
        screen = target.window->screen();
    if (screen) {
        // A damaged file's giant window still fits the screen.
        const QRect area = screen->availableGeometry();
        rect.setSize(rect.size().boundedTo(area.size()));
        rect = MovedInside(rect, area);
    }
    // The panel is made floating before it is sized and moved, so that the geometry applies to its
    // floating window.
    panel->setFloating(true);
    panel->resize(rect.size());
    panel->move(rect.topLeft());
    panel->show();
}

// The panels of the file that belong to a site, in loading order.
QList<QDockWidget *> CollectSitePanels(const TqsLayoutTarget &target, const SiteInfo &site,
                                       const TqsLayoutIni &ini)
{
    QList<QDockWidget *> panels;
    // kLoadOrder holds indexes into target.panels, so all four entries must be set.
    for (int index : kLoadOrder) {
        QDockWidget *panel = target.panels[size_t(index)];
        // A panel that ApplyLayoutTo has already floated, because its Undocked section is marked
        // Visible, is not docked again here.
        if (ini.HasSection(SitePanelSection(site, panel)) &&
            !ini.BoolValue(UndockedSection(panel), QStringLiteral("Visible"), false))
            panels << panel;
    }
    return panels;
}

void LoadTabbedSite(const TqsLayoutTarget &target, const SiteInfo &site, QList<QDockWidget *> panels,
                    const TqsLayoutIni &ini)
{
    // Each panel changes places with the one at its saved index.
    for (QDockWidget *panel : QList<QDockWidget *>(panels)) {
        const int place = int(panels.indexOf(panel));
        const int index = ini.IntValue(SitePanelSection(site, panel), QStringLiteral("TabIndex"), -1);
        if (index >= 0 && index < panels.size() && index != place)
            panels.swapItemsAt(place, index);
    }
    QDockWidget *previous = nullptr;
    // The first panel is added to the site and each later one is tabbed behind the one before it.
    for (QDockWidget *panel : panels) {
        panel->setFloating(false);
        if (previous)
            target.window->tabifyDockWidget(previous, panel);
        else
            target.window->addDockWidget(site.area, panel);
        panel->show();
        previous = panel;
    }
    // Raising the first panel makes it the visible tab of the group.
    if (!panels.isEmpty())
        panels.first()->raise();
}

void LoadStackedSite(const TqsLayoutTarget &target, const SiteInfo &site, QList<QDockWidget *> panels,
                     const TqsLayoutIni &ini)
{
    const bool horizontal = Horizontal(site.area);
    const QString startKey = horizontal ? QStringLiteral("LeftPct") : QStringLiteral("TopPct");
    const QString sizeKey = horizontal ? QStringLiteral("WidthPct") : QStringLiteral("HeightPct");
    // This equal share is used for a panel that has no saved size key; for example, three panels
    // get 33 each.
    const int share = panels.isEmpty() ? 100 : int(100 / panels.size());
    // Panels are sorted by saved start percentage so they go in along the site in the saved order.
    // Panels with the same start keep their load order.
    std::stable_sort(panels.begin(), panels.end(), [&](QDockWidget *a, QDockWidget *b) {
        return ini.IntValue(SitePanelSection(site, a), startKey, 0) <
               ini.IntValue(SitePanelSection(site, b), startKey, 0);
    });
    const Qt::Orientation orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
    QDockWidget *previous = nullptr;
    QList<int> percents;
    for (QDockWidget *panel : panels) {
        panel->setFloating(false);
        if (previous)
            target.window->splitDockWidget(previous, panel, orientation);
        else
            target.window->addDockWidget(site.area, panel, orientation);
        panel->show();
        percents << ini.IntValue(SitePanelSection(site, panel), sizeKey, share);
        previous = panel;
    }
    // A single panel has nothing to share the site with.
    if (panels.size() < 2)
        return;
    const QString section = QLatin1String(site.name);
    // The site's saved length along its panels converts the percentages back into pixels. When it
    // is missing, the window's width or height is used.
    int dimension = ini.IntValue(section, horizontal ? QStringLiteral("Width") : QStringLiteral("Height"), 0);
    if (dimension <= 0)
        dimension = horizontal ? target.window->width() : target.window->height();
    QList<int> sizes;
    for (int percent : percents)
        sizes << std::max(1, FromLayoutPercent(percent, dimension));
    // All the sizes are passed in one call so the window divides the site among the panels
    // together.
    target.window->resizeDocks(panels, sizes, orientation);
}

void LoadSite(const TqsLayoutTarget &target, const SiteInfo &site, const TqsLayoutIni &ini)
{
    const QList<QDockWidget *> panels = CollectSitePanels(target, site, ini);
    if (target.dockingStyle == 1)
        LoadTabbedSite(target, site, panels, ini);
    else
        LoadStackedSite(target, site, panels, ini);
    if (panels.isEmpty())
        return;
    const QString section = QLatin1String(site.name);
    const int width = ini.IntValue(section, QStringLiteral("Width"), 0);
    const int height = ini.IntValue(section, QStringLiteral("Height"), 0);
    // Side sites get their saved Width and the bottom site its Height. This sizes the site across
    // its depth through its first panel.
    if (!Horizontal(site.area) && width > 0)
        target.window->resizeDocks({panels.first()}, {width}, Qt::Horizontal);
    if (Horizontal(site.area) && height > 0)
        target.window->resizeDocks({panels.first()}, {height}, Qt::Vertical);
}

void LoadToolBars(const TqsLayoutTarget &target, const TqsLayoutIni &ini)
{
    struct Placed
    {
        QToolBar *bar;
        int area, row, position;
    };
    QList<Placed> placed;
    for (QToolBar *bar : target.toolBars) {
        const QString section = QStringLiteral("Toolbar ") + bar->objectName();
        // Bars that have no section are not moved at all.
        if (!ini.HasSection(section))
            continue;
        int area = ini.IntValue(section, QStringLiteral("Area"), Qt::TopToolBarArea);
        // Any other stored value, including numbers that are not a Qt area, falls back to the top
        // area.
        if (area != Qt::LeftToolBarArea && area != Qt::RightToolBarArea && area != Qt::BottomToolBarArea)
            area = Qt::TopToolBarArea;
        placed.append({bar, area, ini.IntValue(section, QStringLiteral("Row"), 0),
                       ini.IntValue(section, QStringLiteral("Position"), 0)});
    }
    if (placed.isEmpty())
        return;
    // The sort is by the int values of the areas, then by row, then by position along the row, so
    // each area's bars come out row by row.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return std::tie(a.area, a.row, a.position) < std::tie(b.area, b.row, b.position);
    });
    // All placed bars and the breaks before them are removed first, so re-adding them in sorted
    // order does not leave old rows behind.
    for (const Placed &p : placed) {
        target.window->removeToolBarBreak(p.bar);
        target.window->removeToolBar(p.bar);
    }
    const Placed *previous = nullptr;
    for (const Placed &p : placed) {
        const auto area = Qt::ToolBarArea(p.area);
        // A break is added only between consecutive bars of the same area whose rows differ. The
        // first bar of each area gets none.
        if (previous && previous->area == p.area && previous->row != p.row)
            target.window->addToolBarBreak(area);
        target.window->addToolBar(area, p.bar);
        p.bar->setVisible(
            ini.BoolValue(QStringLiteral("Toolbar ") + p.bar->objectName(), QStringLiteral("Visible"), true));
        // The pointer points into placed, which is not changed during this loop.
        previous = &p;
    }
}

} // namespace

QList<QDockWidget *> PanelsInSite(const TqsLayoutTarget &target, int dockArea)
{
    const auto area = Qt::DockWidgetArea(dockArea);
    QList<QDockWidget *> shown;
    QList<QDockWidget *> hidden;
    for (QDockWidget *panel : target.panels) {
        // Floating panels and panels of other sites are left out.
        if (Docked(target, panel, area))
            (panel->isHidden() ? hidden : shown) << panel;
    }
    // Groups of tabs keep their tab order; groups and single panels follow
    // each other along the site.
    const auto along = [&area](const QDockWidget *panel) {
        return Horizontal(area) ? panel->geometry().left() : panel->geometry().top();
    };
    // Tabbed panels share one geometry, so the stable sort leaves them in array order and the tab
    // groups below fix their order.
    std::stable_sort(shown.begin(), shown.end(),
                     [&](QDockWidget *a, QDockWidget *b) { return along(a) < along(b); });
    QList<QDockWidget *> ordered;
    const QList<QList<QDockWidget *>> groups = TabGroups(target.window);
    // The first member of a tab group that is reached pulls in the group's shown members, in tab
    // order, at that point. Members that are already placed are skipped.
    for (QDockWidget *panel : shown) {
        if (ordered.contains(panel))
            continue;
        bool grouped = false;
        for (const QList<QDockWidget *> &group : groups) {
            if (!group.contains(panel))
                continue;
            for (QDockWidget *member : group) {
                if (shown.contains(member) && !ordered.contains(member))
                    ordered << member;
            }
            grouped = true;
        }
        if (!grouped)
            ordered << panel;
    }
    // Hidden panels follow in target.panels order.
    return ordered + hidden;
}

bool IsLayoutVersionValid(const TqsLayoutIni &ini)
{
    // The version defaults to kVersion, so a file without a Version entry counts as valid; only a
    // different value is rejected.
    return ini.Value(kVersionSection, kVersionSection, kVersion) == kVersion;
}

void SaveLayoutOf(const TqsLayoutTarget &target, TqsLayoutIni &ini)
{
    SaveToolBars(target, ini);
    ini.SetValue(kVersionSection, kVersionSection, kVersion);
    // Floating panels are saved before the sites, because this step docks hidden floaters again
    // and SaveSite must then include them.
    SaveFloatingPanels(target, ini);
    for (const SiteInfo &site : kSites)
        SaveSite(target, site, ini);
    // Panel i is paired with kPanelVisibleKeys[i], so the array order must match the key order.
    for (size_t i = 0; i < target.panels.size(); ++i)
        ini.SetBool(kVisibleItems, QLatin1String(kPanelVisibleKeys[i]), !target.panels[i]->isHidden());
    // A missing view bar or status bar is saved as not visible, and a missing split getter as 0.
    ini.SetBool(kVisibleItems, QStringLiteral("ViewBar"), target.viewBar && !target.viewBar->isHidden());
    ini.SetBool(kVisibleItems, QStringLiteral("StatusBar"),
                target.statusBar && !target.statusBar->isHidden());
    ini.SetInt(kVisibleItems, QStringLiteral("EditorSplitView"), target.splitMode ? target.splitMode() : 0);
}

bool ApplyLayoutTo(const TqsLayoutTarget &target, const TqsLayoutIni &ini)
{
    // The version is checked before anything is moved, so a rejected layout leaves the window
    // unchanged.
    if (!IsLayoutVersionValid(ini))
        return false;
    // Floating panels go first so that CollectSitePanels leaves them out of the sites.
    for (QDockWidget *panel : target.panels) {
        if (ini.BoolValue(UndockedSection(panel), QStringLiteral("Visible"), false))
            LoadFloatingPanel(target, panel, ini);
    }
    for (const SiteInfo &site : kSites)
        LoadSite(target, site, ini);
    // This runs after the sites have called show(), and hides the panels that the file marks as
    // not visible; the default is shown.
    for (size_t i = 0; i < target.panels.size(); ++i)
        target.panels[i]->setVisible(ini.BoolValue(kVisibleItems, QLatin1String(kPanelVisibleKeys[i]), true));
    if (target.viewBar)
        target.viewBar->setVisible(ini.BoolValue(kVisibleItems, QStringLiteral("ViewBar"), true));
    LoadToolBars(target, ini);
    // The view bar's own visible item wins over its tool-bar section.
    if (target.viewBar)
        target.viewBar->setVisible(ini.BoolValue(kVisibleItems, QStringLiteral("ViewBar"), true));
    if (target.statusBar)
        target.statusBar->setVisible(ini.BoolValue(kVisibleItems, QStringLiteral("StatusBar"), true));
    // The split mode is applied only when a setter is given, and defaults to 0.
    if (target.setSplitMode)
        target.setSplitMode(ini.IntValue(kVisibleItems, QStringLiteral("EditorSplitView"), 0));
    return true;
}

} // namespace skelmar
