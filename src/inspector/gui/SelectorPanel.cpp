/*
 * Builds the selector panel: a tool bar and a context menu over one selector tree, both carrying
 * the same delete, refresh and grouping actions. The grouping mode is read from the settings once,
 * clamped, and handed to the tree. Choosing a mode later writes it back to the settings before the
 * tree regroups. The enabled state of each action follows the tree's signals: delete tracks
 * whether a selector node is selected, and refresh tracks whether the tree is stale.
 */
#include "inspector/gui/SelectorPanel.h"

#include "inspector/InspectorTexts.h"
#include "inspector/gui/qsSelectorTree.h"
#include "settings/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace skelmar {

TqsSelectorPanel::TqsSelectorPanel(Settings &settings, IUserPrompt *prompt, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_tree(new TqsSelectorTree(prompt, this))
{
    setObjectName(QStringLiteral("pnlSelectors"));
    m_delete = new QAction(texts::sSelectorDelete.toString(), this);
    m_delete->setObjectName(QStringLiteral("actSelectorDelete"));
    m_delete->setEnabled(false);
    m_refresh = new QAction(texts::sSelectorRefresh.toString(), this);
    m_refresh->setObjectName(QStringLiteral("actSelectorRefresh"));
    // Only a tree older than the text has anything to refresh.
    m_refresh->setEnabled(false);
    auto *groupingMenu = new QMenu(texts::sSelectorGrouping.toString(), this);
    auto *group = new QActionGroup(this);
    const QStringView captions[] = {texts::sGroupingNone, texts::sGroupingContextual,
                                    texts::sGroupingElement};
    // A stored mode outside 0..2 is clamped, so a stored 5 checks and applies mode 2, and
    // m_grouping's three slots are never indexed past their end.
    const int stored = std::clamp(settings.SelectorGrouping(), 0, 2);
    for (int mode = 0; mode < 3; ++mode) {
        m_grouping[mode] = groupingMenu->addAction(captions[mode].toString());
        m_grouping[mode]->setObjectName(QStringLiteral("actSelectorGrouping%1").arg(mode));
        m_grouping[mode]->setCheckable(true);
        // The action group makes the three modes exclusive. setChecked does not fire triggered, so
        // SetGrouping is not reached at start-up and the mode is given to the tree directly below.
        m_grouping[mode]->setChecked(mode == stored);
        group->addAction(m_grouping[mode]);
        connect(m_grouping[mode], &QAction::triggered, this, [this, mode] { SetGrouping(mode); });
    }
    m_tree->SetGrouping(stored);

    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tbSelectors"));
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(m_delete);
    bar->addAction(m_refresh);
    auto *groupingButton = new QToolButton(bar);
    // The ampersand is stripped from the button's caption so the button takes no mnemonic of its
    // own; the menu title keeps it.
    groupingButton->setText(texts::sSelectorGrouping.toString().remove(u'&'));
    groupingButton->setMenu(groupingMenu);
    groupingButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(groupingButton);

    // With ActionsContextMenu the tree's right-click menu consists of the actions added below,
    // including the grouping submenu through its menuAction.
    m_tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_tree->addAction(m_delete);
    m_tree->addAction(m_refresh);
    m_tree->addAction(groupingMenu->menuAction());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_tree);

    connect(m_delete, &QAction::triggered, m_tree, &TqsSelectorTree::DeleteSelectedSelector);
    // A forced refresh rebuilds even when the selector list is unchanged; a null focus keeps the
    // current selection.
    connect(m_refresh, &QAction::triggered, m_tree, [this] { m_tree->Refresh(nullptr, true); });
    // Delete starts disabled and is enabled only from this signal, which the tree emits on
    // selection changes and after FocusSelector.
    connect(m_tree, &TqsSelectorTree::SelectorSelectionChanged, m_delete, &QAction::setEnabled);
    connect(m_tree, &TqsSelectorTree::StaleChanged, m_refresh, &QAction::setEnabled);
}

void TqsSelectorPanel::SetGrouping(int mode)
{
    // The mode is stored first; the tree rebuilds its nodes only when it has been built and has
    // selectors.
    m_settings.SetSelectorGrouping(mode);
    m_tree->SetGrouping(mode);
}

} // namespace skelmar
