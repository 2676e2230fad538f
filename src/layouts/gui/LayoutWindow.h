#pragma once

// A layout applied to, and taken from, a main window: where its dock panels
// sit (left, right or bottom site, tabbed or stacked by percentages, or
// floating at a screen rectangle), which panels and bars are shown, where its
// tool bars lie, and the editor split mode. The window's own code decides
// when; this only reads and writes the INI text of a layout file.

#include "layouts/LayoutIni.h"

#include <QList>

#include <array>
#include <functional>

class QDockWidget;
class QMainWindow;
class QStatusBar;
class QToolBar;

namespace skelmar {

struct TqsLayoutTarget
{
    QMainWindow *window = nullptr;
    // The panels in the file's order: inspector, selectors, output, palette.
    // Their objectNames are the panel names in the file.
    std::array<QDockWidget *, 4> panels{};
    // Every tool bar, the view bar among them; their objectNames name their
    // sections.
    QList<QToolBar *> toolBars;
    QToolBar *viewBar = nullptr; // may be null
    QStatusBar *statusBar = nullptr;
    // 1: the panels of a site are tabs; 0: they are stacked.
    int dockingStyle = 1;
    std::function<int()> splitMode;
    std::function<void(int)> setSplitMode;
};

// Writes the whole layout of the window into ini (tool bars first, then the
// version, floating panels, dock sites and visible items). A floating panel
// that is hidden goes back to its dock site first.
void SaveLayoutOf(const TqsLayoutTarget &target, TqsLayoutIni &ini);

// Arranges the window by ini. False, with nothing changed, when the layout's
// version is not this program's.
bool ApplyLayoutTo(const TqsLayoutTarget &target, const TqsLayoutIni &ini);

// Whether a layout's version is this program's.
bool IsLayoutVersionValid(const TqsLayoutIni &ini);

// The panels of a site in tab order (for a tabbed site) or in their order
// from the top (left) edge (for a stacked one); panels hidden in the site
// come last. For the tests and the focus toggle.
QList<QDockWidget *> PanelsInSite(const TqsLayoutTarget &target, int dockArea);

} // namespace skelmar
