#pragma once

// The "Selectors" panel: the selector tree under a tool bar (delete the
// selected selector, refresh, grouping) with the same commands on its
// context menu.

#include <QWidget>

class QAction;
class QToolBar;

namespace skelmar {

class IUserPrompt;
class Settings;
class TqsSelectorTree;

class TqsSelectorPanel : public QWidget
{
    Q_OBJECT
public:
    // settings keep the grouping (SelectorGrouping); prompt answers the
    // tree's questions. Neither is owned; both must outlive the panel.
    TqsSelectorPanel(Settings &settings, IUserPrompt *prompt, QWidget *parent = nullptr);

    TqsSelectorTree *Tree() const { return m_tree; }
    QAction *DeleteAction() const { return m_delete; }
    QAction *RefreshAction() const { return m_refresh; }
    QAction *GroupingAction(int mode) const { return m_grouping[mode]; }

private:
    void SetGrouping(int mode);

    Settings &m_settings;
    TqsSelectorTree *m_tree;
    QAction *m_delete;
    QAction *m_refresh;
    QAction *m_grouping[3];
};

} // namespace skelmar
