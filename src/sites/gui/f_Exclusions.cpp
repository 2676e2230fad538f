#include "sites/gui/f_Exclusions.h"

#include "base/UserPrompt.h"
#include "sites/SitesTexts.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

} // namespace

TfExclusions::TfExclusions(IUserPrompt &prompt, QWidget *parent) : QDialog(parent), m_prompt(prompt)
{
    setObjectName(QStringLiteral("TfExclusions"));
    setWindowTitle(sitetexts::sExclusions.toString());
    auto *layout = new QVBoxLayout(this);
    auto *help = new QLabel(sitetexts::sExclusionHelp.toString(), this);
    help->setWordWrap(true);
    help->setTextFormat(Qt::RichText);
    layout->addWidget(help);
    m_pattern = new QLineEdit(this);
    m_pattern->setObjectName(QStringLiteral("txtPattern"));
    m_pattern->installEventFilter(this);
    layout->addWidget(m_pattern);
    auto *label = new QLabel(sitetexts::sExcludeFoldersLabel.toString(), this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("trvFolders"));
    m_tree->setHeaderHidden(true);
    label->setBuddy(m_tree);
    layout->addWidget(m_tree, 1);
    auto *underscore = new QPushButton(sitetexts::sExcludeUnderscore.toString(), this);
    underscore->setObjectName(QStringLiteral("btnUnderscore"));
    layout->addWidget(underscore);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    resize(460, 520);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfExclusions::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfExclusions::reject);
    connect(underscore, &QPushButton::clicked, this, &TfExclusions::ExcludeUnderscoreFolders);
    // Expanding a folder swaps its icon and lists its subfolders on first use. The icon change
    // also fires itemChanged, which ItemChanged ignores because the check state is unchanged.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        item->setIcon(0, QIcon::fromTheme(QStringLiteral("folder-open")));
        AddChildren(item);
    });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        item->setIcon(0, QIcon::fromTheme(QStringLiteral("folder")));
        // The root always stays open.
        if (!item->parent())
            m_tree->expandItem(item);
    });
    connect(m_tree, &QTreeWidget::itemChanged, this, &TfExclusions::ItemChanged);
}

void TfExclusions::SetRootFolder(const QString &folder)
{
    m_root = folder;
    BuildTree();
}

void TfExclusions::SetPattern(const QString &pattern)
{
    m_pattern->setText(pattern);
}

QString TfExclusions::Pattern() const
{
    return m_pattern->text().trimmed();
}

void TfExclusions::SetExcludedFolders(const QStringList &folders)
{
    m_initialExcluded = folders;
    m_model.SetExcludedFolders(folders);
    SyncChecks();
}

void TfExclusions::BuildTree()
{
    // Blocked so that clearing and filling the tree do not reach ItemChanged and write the initial
    // checks back into the model.
    const QSignalBlocker blocker(m_tree);
    m_tree->clear();
    if (m_root.isEmpty())
        return;
    m_model.SetRoot(m_root);
    // Re-applies the list given to SetExcludedFolders, so exclusions set before the root folder
    // still apply to the new tree.
    m_model.SetExcludedFolders(m_initialExcluded);
    // The root item gets no ItemIsUserCheckable flag, so it has no check box; SyncChecks and
    // ItemChanged skip node 0 for the same reason.
    auto *root = new QTreeWidgetItem(m_tree, {m_model.At(0).name});
    root->setData(0, kNodeRole, 0);
    root->setIcon(0, QIcon::fromTheme(QStringLiteral("folder-open")));
    AddChildren(root);
    root->setExpanded(true);
}

void TfExclusions::AddChildren(QTreeWidgetItem *item)
{
    const int node = item->data(0, kNodeRole).toInt();
    if (item->childCount() > 0 && item->child(0)->data(0, kNodeRole).toInt() >= 0)
        return; // listed already
    const QSignalBlocker blocker(m_tree);
    qDeleteAll(item->takeChildren());
    for (int child : m_model.LoadChildren(node)) {
        auto *childItem = new QTreeWidgetItem(item, {m_model.At(child).name});
        childItem->setData(0, kNodeRole, child);
        childItem->setIcon(0, QIcon::fromTheme(QStringLiteral("folder")));
        childItem->setToolTip(0, m_model.At(child).path);
        childItem->setFlags(childItem->flags() | Qt::ItemIsUserCheckable);
        childItem->setCheckState(0, m_model.At(child).checked ? Qt::Checked : Qt::Unchecked);
        // A stand-in child shows the expander until the folder is opened.
        if (m_model.MayHaveChildren(child)) {
            auto *standIn = new QTreeWidgetItem(childItem);
            standIn->setData(0, kNodeRole, -1);
        }
    }
}

QTreeWidgetItem *TfExclusions::ItemOf(const QString &path) const
{
    const int node = m_model.Find(path);
    if (node < 0)
        return nullptr;
    QList<QTreeWidgetItem *> stack{m_tree->topLevelItem(0)};
    while (!stack.isEmpty()) {
        QTreeWidgetItem *item = stack.takeLast();
        // Skips the null top-level item of an empty tree.
        if (!item)
            continue;
        if (item->data(0, kNodeRole).toInt() == node)
            return item;
        for (int i = 0; i < item->childCount(); ++i)
            stack << item->child(i);
    }
    return nullptr;
}

void TfExclusions::SyncChecks()
{
    if (!m_tree->topLevelItem(0))
        return;
    const QSignalBlocker blocker(m_tree);
    QList<QTreeWidgetItem *> stack{m_tree->topLevelItem(0)};
    while (!stack.isEmpty()) {
        QTreeWidgetItem *item = stack.takeLast();
        const int node = item->data(0, kNodeRole).toInt();
        if (node > 0)
            item->setCheckState(0, m_model.At(node).checked ? Qt::Checked : Qt::Unchecked);
        for (int i = 0; i < item->childCount(); ++i)
            stack << item->child(i);
    }
}

// Takes a user's check change into the model, then refreshes all listed items from the model so
// they show its current state.
void TfExclusions::ItemChanged(QTreeWidgetItem *item)
{
    const int node = item->data(0, kNodeRole).toInt();
    if (node <= 0)
        return;
    const bool checked = item->checkState(0) == Qt::Checked;
    // itemChanged fires for any data change, such as an icon swap or a check set by SyncChecks.
    // Comparing with the model drops those.
    if (checked == m_model.At(node).checked)
        return;
    m_model.SetChecked(node, checked);
    SyncChecks();
}

void TfExclusions::ExcludeUnderscoreFolders()
{
    m_model.CheckUnderscoreFolders();
    SyncChecks();
}

// A pattern of exactly "*" needs a Yes; any other answer leaves the dialog open.
void TfExclusions::accept()
{
    if (Pattern() == QLatin1String("*") &&
        m_prompt.Ask(MessageKind::Confirmation, sitetexts::sAskStarPattern.toString(),
                     PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    QDialog::accept();
}

// Swallows typed '/' and '\' keys in the pattern field. When the field loses focus, its text is
// trimmed so that it shows what Pattern() returns.
bool TfExclusions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pattern) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->text() == QLatin1String("/") || key->text() == QLatin1String("\\"))
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            m_pattern->setText(m_pattern->text().trimmed());
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace skelmar
