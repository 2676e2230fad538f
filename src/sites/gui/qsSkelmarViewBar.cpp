/*
 * Shows a tree with a fixed view group, a sites group and the user's custom groups, and turns
 * clicks and context-menu commands into signals or into edits of the stored groups. Rebuild clears
 * and refills the whole tree from m_currentView, m_sites, m_currentSite and m_groups, so every
 * setter and every group edit ends by calling it. Each item carries its kind and its value in two
 * user data roles, which ItemClicked and ShowMenu read back. Custom group edits go through
 * TqsViewBarGroups, and SaveGroups stores them under the key given at construction before it
 * rebuilds. TfViewBarItemDlg collects the caption and target of a new custom item.
 */
#include "sites/gui/qsSkelmarViewBar.h"

#include "base/AppPaths.h"
#include "base/UserPrompt.h"
#include "sites/SitesTexts.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Item data roles: kKindRole holds a Kind value, and kValueRole holds the view number, site name
// or custom target that clicks report.
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kValueRole = Qt::UserRole + 2;
// Longest caption the item dialog accepts, both when typed and when derived from a chosen file
// name.
constexpr int kMaxItemCaption = 50;

// Kinds stored under kKindRole; ItemClicked and ShowMenu switch on them, and group headers
// (kGroup) emit nothing.
enum Kind
{
    kGroup,
    kView,
    kNewSite,
    kSite,
    kCustom
};

// Both arrays are indexed by view number: entry v belongs to the view that ViewChosen(v) reports,
// so they must keep the same five-entry order that Rebuild's loop expects.
const QStringView kViewCaptions[] = {sitetexts::sViewEdit, sitetexts::sViewSummary, sitetexts::sViewLinks,
                                     sitetexts::sViewReports, sitetexts::sViewNews};
const char *const kViewIcons[] = {"document-edit", "skelmar:site-summary", "skelmar:site-links",
                                  "skelmar:site-reports", "news-subscribe"};

// A theme name, or "skelmar:" and one of the program's own pictures, as the
// commands name their pictures.
QIcon ViewIcon(const QString &name)
{
    const QLatin1String own("skelmar:");
    // The prefix is stripped, so "skelmar:site-links" loads icons/site-links.svg from the data
    // folder.
    if (name.startsWith(own))
        return QIcon(AppPaths::DataFolder() + QStringLiteral("icons/") + name.mid(own.size()) +
                     QStringLiteral(".svg"));
    return QIcon::fromTheme(name);
}

// Picks the desktop's icon for the target's type by asking the provider about a dummy name with
// the same suffix, not about the target itself.
QIcon TargetIcon(const QString &target)
{
    // Static, so one provider serves every call.
    static QFileIconProvider provider;
    const bool address = target.contains(QLatin1String("://"));
    QString extension = QFileInfo(target).suffix();
    if (address)
        extension = target.endsWith(QLatin1String(".css"), Qt::CaseInsensitive) ? QStringLiteral("css")
                                                                                : QStringLiteral("html");
    return provider.icon(QFileInfo(QStringLiteral("x.") + extension));
}

} // namespace

TqsSkelmarViewBar::TqsSkelmarViewBar(IUserPrompt &prompt, const QString &customGroupKey,
                                     const QString &executableName, QWidget *parent)
    : QWidget(parent), m_prompt(prompt), m_key(customGroupKey), m_executableName(executableName)
{
    setObjectName(QStringLiteral("TqsSkelmarViewBar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("trvViewBar"));
    m_tree->setHeaderHidden(true);
    m_tree->setIconSize(QSize(16, 16));
    m_tree->setIndentation(12);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_tree);
    // On the first run, and whenever nothing is stored, the default group.
    if (!m_groups.Load(m_key)) {
        m_groups.SetGroups(TqsViewBarGroups::DefaultGroups(m_executableName));
        m_groups.Save(m_key);
    }
    Rebuild();
    connect(m_tree, &QTreeWidget::itemClicked, this, &TqsSkelmarViewBar::ItemClicked);
    connect(m_tree, &QTreeWidget::itemActivated, this, &TqsSkelmarViewBar::ItemClicked);
    // itemChanged fires after an in-place edit of a custom caption; Rebuild blocks the tree's
    // signals so its own setup of new items never reaches ItemRenamed.
    connect(m_tree, &QTreeWidget::itemChanged, this, &TqsSkelmarViewBar::ItemRenamed);
    // Expanding the sites group (top-level index 1) while no names are known asks the owner for
    // the list, which comes back through SetSites.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        if (m_tree->indexOfTopLevelItem(item) == 1 && m_sites.isEmpty())
            emit SitesWanted();
    });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &TqsSkelmarViewBar::ShowMenu);
    setMinimumWidth(90);
}

// Throws away every item and builds the tree anew, carrying over each top-level item's expanded
// state by its position.
void TqsSkelmarViewBar::Rebuild()
{
    const QSignalBlocker blocker(m_tree);
    // Expanded flags are remembered by top-level index, not by group identity.
    QList<bool> expanded;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        expanded << m_tree->topLevelItem(i)->isExpanded();
    m_tree->clear();
    auto group = [this](const QString &caption) {
        auto *item = new QTreeWidgetItem(m_tree, {caption});
        item->setData(0, kKindRole, kGroup);
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
        return item;
    };
    QTreeWidgetItem *views = group(sitetexts::sViewGroup.toString());
    // Five views, matching the two arrays; the one equal to m_currentView is shown bold.
    for (int v = 0; v < 5; ++v) {
        auto *item = new QTreeWidgetItem(views, {kViewCaptions[v].toString()});
        item->setData(0, kKindRole, kView);
        item->setData(0, kValueRole, v);
        item->setIcon(0, ViewIcon(QLatin1String(kViewIcons[v])));
        QFont font = item->font(0);
        font.setBold(v == m_currentView);
        item->setFont(0, font);
    }
    QTreeWidgetItem *sites = group(sitetexts::sSitesGroup.toString());
    auto *newSite = new QTreeWidgetItem(sites, {sitetexts::sNewSiteItem.toString()});
    newSite->setData(0, kKindRole, kNewSite);
    newSite->setIcon(0, QIcon::fromTheme(QStringLiteral("folder-new")));
    // Site names are compared with the current site without regard to case, so "Home" is bold when
    // the current site is "home".
    for (const QString &name : std::as_const(m_sites)) {
        auto *item = new QTreeWidgetItem(sites, {name});
        item->setData(0, kKindRole, kSite);
        item->setData(0, kValueRole, name);
        item->setIcon(
            0, QIcon::fromTheme(QStringLiteral("folder-html"), QIcon::fromTheme(QStringLiteral("folder"))));
        if (name.compare(m_currentSite, Qt::CaseInsensitive) == 0) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
        }
    }
    // Custom groups follow from top-level index FirstCustomGroupIndex onward in m_groups order;
    // ItemRenamed and ShowMenu rely on this positional match to turn a tree position back into a
    // group number.
    for (const TqsViewBarGroup &custom : m_groups.Groups()) {
        QTreeWidgetItem *node = group(custom.caption);
        for (const TqsViewBarItem &entry : custom.items) {
            auto *item = new QTreeWidgetItem(node, {entry.caption});
            item->setData(0, kKindRole, kCustom);
            item->setData(0, kValueRole, entry.target);
            item->setToolTip(0, entry.target);
            item->setIcon(0, TargetIcon(entry.target));
            // Only custom items are editable, and because edit triggers are off, editing starts
            // only from the menu's rename command.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
    }
    // Groups that had no position before the rebuild are expanded only if they are the view or
    // sites group. On a first build with three custom groups, indexes 0 and 1 open and indexes 2
    // to 4 stay closed.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        m_tree->topLevelItem(i)->setExpanded(i < expanded.size() ? expanded.at(i)
                                                                 : i < FirstCustomGroupIndex);
}

// Replaces the site list as a whole and redraws; Rebuild matches current against the names without
// regard to case.
void TqsSkelmarViewBar::SetSites(const QStringList &names, const QString &current)
{
    m_sites = names;
    m_currentSite = current;
    Rebuild();
}

void TqsSkelmarViewBar::SetCurrentView(int view)
{
    // Skips the rebuild when the view does not change.
    if (view == m_currentView)
        return;
    m_currentView = view;
    Rebuild();
}

// Turns the item's stored kind into one signal that carries its stored value; a null item or a
// group header does nothing.
void TqsSkelmarViewBar::ItemClicked(QTreeWidgetItem *item)
{
    if (!item)
        return;
    switch (item->data(0, kKindRole).toInt()) {
    case kView:
        emit ViewChosen(item->data(0, kValueRole).toInt());
        break;
    case kNewSite:
        emit NewSiteChosen();
        break;
    case kSite:
        emit SiteChosen(item->data(0, kValueRole).toString());
        break;
    case kCustom:
        emit CustomItemClicked(item->data(0, kValueRole).toString());
        break;
    default:
        break;
    }
}

// Every change to m_groups ends here: it is stored under m_key first, and then the tree is redrawn
// to mirror what was saved.
void TqsSkelmarViewBar::SaveGroups()
{
    m_groups.Save(m_key);
    Rebuild();
}

// The group model decides whether the name is accepted; its error text is shown as a warning, and
// a refusal with no text passes silently.
void TqsSkelmarViewBar::AddCustomGroup(const QString &typedName)
{
    QString error;
    if (m_groups.AddGroup(typedName, &error))
        SaveGroups();
    else if (!error.isEmpty())
        m_prompt.ShowMessage(MessageKind::Warning, error);
}

// Returns whether the item was added, with the same error handling as AddCustomGroup.
bool TqsSkelmarViewBar::AddCustomItem(int group, const TqsViewBarItem &item)
{
    QString error;
    if (!m_groups.AddItem(group, item, &error)) {
        if (!error.isEmpty())
            m_prompt.ShowMessage(MessageKind::Warning, error);
        return false;
    }
    SaveGroups();
    return true;
}

// group and item are custom-group and item indexes as ShowMenu computes them, not tree positions.
void TqsSkelmarViewBar::RemoveCustomItem(int group, int item)
{
    m_groups.RemoveItem(group, item);
    SaveGroups();
}

// Out-of-range groups are ignored; the question names the group's caption, and only a Yes removes
// it.
void TqsSkelmarViewBar::RemoveCustomGroup(int group)
{
    if (group < 0 || group >= m_groups.Groups().size())
        return;
    if (m_prompt.Ask(MessageKind::Confirmation,
                     sitetexts::sAskRemoveGroup.toString().arg(m_groups.Groups().at(group).caption),
                     PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    m_groups.RemoveGroup(group);
    SaveGroups();
}

// Only after a Yes, replaces all custom groups with the defaults built from the executable name.
void TqsSkelmarViewBar::ResetCustomGroups()
{
    if (m_prompt.Ask(MessageKind::Warning, sitetexts::sAskResetGroups.toString(), PromptButtons::YesNo) !=
        PromptAnswer::Yes)
        return;
    m_groups.SetGroups(TqsViewBarGroups::DefaultGroups(m_executableName));
    SaveGroups();
}

// Maps the edited tree item back to group and item indexes: a parent at top-level index 4 is
// custom group 2.
void TqsSkelmarViewBar::ItemRenamed(QTreeWidgetItem *item)
{
    if (item->data(0, kKindRole).toInt() != kCustom || !item->parent())
        return;
    const int group = m_tree->indexOfTopLevelItem(item->parent()) - FirstCustomGroupIndex;
    const int index = item->parent()->indexOfChild(item);
    // A caption already used in the group is not taken.
    m_groups.RenameItem(group, index, item->text(0));
    // The save waits for the event loop because Rebuild deletes every tree item, including the one
    // whose itemChanged is still being delivered.
    QTimer::singleShot(0, this, [this] { SaveGroups(); });
}

// Opens the item dialog with no start folder; only an accepted dialog reaches AddCustomItem, which
// may still refuse the item.
void TqsSkelmarViewBar::AskForItem(int group)
{
    TfViewBarItemDlg dialog(QString(), this);
    if (dialog.exec() == QDialog::Accepted)
        AddCustomItem(group, dialog.Item());
}

// Builds the menu from what lies under the cursor: site commands for a site, item commands for a
// custom item, group commands anywhere inside a custom group, and the add-group and reset commands
// everywhere.
void TqsSkelmarViewBar::ShowMenu(const QPoint &pos)
{
    QTreeWidgetItem *item = m_tree->itemAt(pos);
    QMenu menu(this);
    const int kind = item ? item->data(0, kKindRole).toInt() : -1;
    if (kind == kSite) {
        const QString name = item->data(0, kValueRole).toString();
        QAction *open =
            menu.addAction(sitetexts::sOpen.toString(), this, [this, name] { emit SiteChosen(name); });
        menu.setDefaultAction(open);
        menu.addAction(sitetexts::sDelete.toString(), this, [this, name] { emit SiteDeleteRequested(name); });
        menu.addSeparator();
    }
    // Climbs to the top-level item, so a custom item and its group header give the same group
    // number.
    QTreeWidgetItem *top = item;
    while (top && top->parent())
        top = top->parent();
    // This is negative for the view and sites groups and for empty space, which hides the group
    // commands; top-level index 3 gives custom group 1.
    const int group = top ? m_tree->indexOfTopLevelItem(top) - FirstCustomGroupIndex : -1;
    menu.addAction(sitetexts::sAddCustomGroup.toString(), this, [this] {
        bool ok = false;
        const QString name =
            QInputDialog::getText(this, sitetexts::sGroupName.toString(), sitetexts::sGroupName.toString(),
                                  QLineEdit::Normal, QString(), &ok);
        if (ok)
            AddCustomGroup(name);
    });
    if (group >= 0) {
        menu.addAction(sitetexts::sAddCustomItem.toString(), this, [this, group] { AskForItem(group); });
        if (kind == kCustom) {
            // The index is taken now, while the menu is built, and is captured by value in the
            // remove command.
            const int index = item->parent()->indexOfChild(item);
            menu.addAction(sitetexts::sRenameCustomItem.toString(), this,
                           [this, item] { m_tree->editItem(item); });
            menu.addAction(sitetexts::sRemoveCustomItem.toString(), this,
                           [this, group, index] { RemoveCustomItem(group, index); });
        }
        menu.addAction(sitetexts::sRemoveCustomGroup.toString(), this,
                       [this, group] { RemoveCustomGroup(group); });
    }
    menu.addSeparator();
    menu.addAction(sitetexts::sResetCustomGroups.toString(), this, &TqsSkelmarViewBar::ResetCustomGroups);
    menu.exec(m_tree->viewport()->mapToGlobal(pos));
}

TfViewBarItemDlg::TfViewBarItemDlg(const QString &startFolder, QWidget *parent)
    : QDialog(parent), m_startFolder(startFolder)
{
    setObjectName(QStringLiteral("TfViewBarItemDlg"));
    setWindowTitle(sitetexts::sCustomItem.toString());
    auto *layout = new QFormLayout(this);
    m_caption = new QLineEdit(this);
    m_caption->setObjectName(QStringLiteral("txtCaption"));
    m_caption->setMaxLength(kMaxItemCaption);
    layout->addRow(sitetexts::sItemCaption.toString(), m_caption);
    auto *row = new QHBoxLayout;
    m_target = new QLineEdit(this);
    m_target->setObjectName(QStringLiteral("txtShortcut"));
    row->addWidget(m_target);
    auto *browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(sitetexts::sSelectFile.toString());
    row->addWidget(browse);
    layout->addRow(sitetexts::sItemShortcut.toString(), row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfViewBarItemDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfViewBarItemDlg::reject);
    // textEdited fires only when the user types, not on setText, so this flag records that the
    // caption was typed, and SetTarget then stops overwriting it.
    connect(m_caption, &QLineEdit::textEdited, this, [this] { m_captionTyped = true; });
    connect(browse, &QToolButton::clicked, this, [this] {
        // Browsing starts in the folder of the current target, or in the start folder when the
        // target field is empty.
        const QString start =
            m_target->text().isEmpty() ? m_startFolder : QFileInfo(m_target->text()).absolutePath();
        const QString file = QFileDialog::getOpenFileName(this, sitetexts::sSelectFile.toString(), start);
        if (!file.isEmpty())
            SetTarget(file);
    });
    resize(420, 0);
}

// Until the user types a caption, it is derived from the file name without its last suffix:
// "/a/b/page.v2.html" gives "page.v2", cut to kMaxItemCaption characters.
void TfViewBarItemDlg::SetTarget(const QString &target)
{
    m_target->setText(target);
    if (!m_captionTyped)
        m_caption->setText(QFileInfo(target).completeBaseName().left(kMaxItemCaption));
}

// Both fields are trimmed, so a field with only blanks counts as empty.
TqsViewBarItem TfViewBarItemDlg::Item() const
{
    return {m_caption->text().trimmed(), m_target->text().trimmed()};
}

// OK closes the dialog only when both trimmed fields have text; otherwise the dialog stays open
// and shows no message.
void TfViewBarItemDlg::accept()
{
    if (!Item().caption.isEmpty() && !Item().target.isEmpty())
        QDialog::accept();
}

} // namespace skelmar
