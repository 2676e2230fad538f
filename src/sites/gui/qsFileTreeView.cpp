/*
 * Fills a grid of catalogued documents from file records. LoadFileRecs sorts the records by file
 * name, asks GroupFileRecs for groups using the current grouping and root folder, and then adds
 * either flat rows from MakeRow or bold group nodes holding those rows. Document rows carry their
 * key under kKeyRole; group rows carry none, only a group key under kFolderRole, so an empty key
 * marks a group row throughout. Focus changes emit FileSelected for documents and FolderSelected
 * or GroupSelected for groups; a double click or Enter emits FileActivated. It also provides the
 * shared "Group By" combo and date text helpers.
 */
#include "sites/gui/qsFileTreeView.h"

#include "sites/SitesTexts.h"
#include "sites/qsSkelmarSite.h"

#include <QComboBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <array>
#include <numeric>

namespace skelmar {

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kFolderRole = Qt::UserRole + 2;

// Caches one icon per lower-cased extension. Only the first key with a given extension asks the
// provider, using a made-up "x." name.
QIcon IconFor(const QString &key)
{
    static QFileIconProvider provider;
    static QHash<QString, QIcon> byExtension;
    const QString extension = QFileInfo(key).suffix().toLower();
    auto it = byExtension.constFind(extension);
    if (it == byExtension.cend())
        it = byExtension.insert(extension, provider.icon(QFileInfo(QStringLiteral("x.") + extension)));
    return *it;
}

// The "Group By" list in its order, and the grouping of each entry.
const std::array<std::pair<QStringView, TqsFileTreeColumn>, 5> kGroupings = {{
    {sitetexts::sColLocation, TqsFileTreeColumn::fgrpPath},
    {sitetexts::sColLastModified, TqsFileTreeColumn::fgrpModifiedDate},
    {sitetexts::sColTitle, TqsFileTreeColumn::fgrpTitle},
    {sitetexts::sColFilename, TqsFileTreeColumn::fgrpFilename},
    {sitetexts::sGroupNone, TqsFileTreeColumn::fgrpNone},
}};

} // namespace

// Each item's data is the grouping as an int. The last entry, "no grouping", is selected at first.
QComboBox *MakeGroupingCombo(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    for (const auto &[caption, column] : kGroupings)
        combo->addItem(caption.toString(), int(column));
    combo->setCurrentIndex(int(kGroupings.size()) - 1);
    return combo;
}

QString FileDateText(double days)
{
    // A day value of zero means no date and gives an empty string.
    if (days == 0)
        return QString();
    return QLocale::system().toString(DaysToDateTime(days), QLocale::ShortFormat);
}

TqsFileTreeView::TqsFileTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TqsFileTreeView"));
    setColumnCount(colCount);
    setHeaderLabels({sitetexts::sColFilename.toString(), sitetexts::sColLastModified.toString(),
                     sitetexts::sColTitle.toString(), sitetexts::sColLocation.toString(),
                     sitetexts::sColLinks.toString()});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    header()->setStretchLastSection(true);
    header()->resizeSection(colFilename, 220);
    header()->resizeSection(colModified, 140);
    header()->resizeSection(colTitle, 200);
    header()->resizeSection(colLocation, 260);
    // The Links column starts hidden.
    SetVisibleColumns({colFilename, colModified, colTitle, colLocation});
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { FocusChanged(current); });
    // Group rows have no key, so double clicking them emits nothing.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (!KeyOf(item).isEmpty())
            emit FileActivated(KeyOf(item));
    });
    // The folder icon follows the expanded state; only group nodes have children to expand.
    connect(this, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem *item) { item->setIcon(0, QIcon::fromTheme(QStringLiteral("folder-open"))); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem *item) { item->setIcon(0, QIcon::fromTheme(QStringLiteral("folder"))); });
}

// The loop starts after colFilename, so the file name column is never hidden. Every other column
// is hidden unless listed, and the list's order does not matter.
void TqsFileTreeView::SetVisibleColumns(const QList<Column> &columns)
{
    for (int c = colModified; c < colCount; ++c)
        setColumnHidden(c, !columns.contains(Column(c)));
}

QString TqsFileTreeView::KeyOf(const QTreeWidgetItem *item)
{
    return item ? item->data(colFilename, kKeyRole).toString() : QString();
}

QTreeWidgetItem *TqsFileTreeView::MakeRow(const TqsFileRec &rec) const
{
    auto *item = new QTreeWidgetItem;
    const bool address = IsAddressKey(rec.path);
    item->setText(colFilename, KeyNamePart(rec.path));
    item->setText(colLocation, address ? QString() : KeyFolderPart(rec.path));
    item->setText(colModified, FileDateText(rec.modified));
    item->setText(colTitle, rec.title);
    item->setData(colFilename, kKeyRole, rec.path);
    item->setIcon(colFilename, IconFor(rec.path));
    item->setToolTip(colFilename, rec.path);
    // Links are asked for only while the column is visible, so SetVisibleColumns must come before
    // LoadFileRecs for them to be filled.
    if (!isColumnHidden(colLinks) && OnRequestLinks) {
        QStringList names;
        for (const QString &sheet : OnRequestLinks(rec.path))
            names << KeyNamePart(sheet);
        item->setText(colLinks, names.join(QStringLiteral(", ")));
    }
    // Address keys skip the disk checks. A missing local file is shown in italic, dimmed and with
    // the missing icon; the read-only icon applies only to files that exist.
    if (!address) {
        const QFileInfo info(rec.path);
        if (m_flagNotFound && !info.exists()) {
            QFont font = item->font(colFilename);
            font.setItalic(true);
            item->setFont(colFilename, font);
            item->setForeground(colFilename, palette().brush(QPalette::Disabled, QPalette::Text));
            item->setIcon(colFilename, QIcon::fromTheme(QStringLiteral("emblem-unreadable")));
        } else if (m_flagReadOnly && info.exists() && !info.isWritable()) {
            item->setIcon(colFilename, QIcon::fromTheme(QStringLiteral("emblem-readonly")));
        }
    }
    return item;
}

void TqsFileTreeView::LoadFileRecs(const TqsFileRecArray &recs)
{
    Clear();
    // Documents are listed by file name, within each group too.
    QList<int> order(recs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return KeyNamePart(recs.at(a).path).compare(KeyNamePart(recs.at(b).path), Qt::CaseInsensitive) < 0;
    });
    TqsFileRecArray sorted;
    sorted.reserve(recs.size());
    for (int i : order)
        sorted.append(recs.at(i));

    // Group members are indices into the sorted array. An empty group list makes the grid a flat
    // list with no expand decoration.
    const QList<TqsFileGroup> groups = GroupFileRecs(sorted, m_group, m_rootFolder);
    setRootIsDecorated(!groups.isEmpty());
    if (groups.isEmpty()) {
        QList<QTreeWidgetItem *> rows;
        rows.reserve(sorted.size());
        for (const TqsFileRec &rec : std::as_const(sorted))
            rows.append(MakeRow(rec));
        addTopLevelItems(rows);
    } else {
        for (const TqsFileGroup &group : groups) {
            auto *node = new QTreeWidgetItem({group.caption});
            node->setData(colFilename, kFolderRole, group.key);
            node->setIcon(colFilename, QIcon::fromTheme(QStringLiteral("folder")));
            QFont bold = node->font(colFilename);
            bold.setBold(true);
            node->setFont(colFilename, bold);
            for (int member : group.members)
                node->addChild(MakeRow(sorted.at(member)));
            addTopLevelItem(node);
            // Column spanning takes effect only once the item is in the tree, so this comes after
            // addTopLevelItem.
            node->setFirstColumnSpanned(true);
            if (m_autoExpand)
                node->setExpanded(true);
        }
    }
    // Moves focus to the first row without selecting it, which also runs FocusChanged; when
    // grouping, that first row is a group node.
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
}

void TqsFileTreeView::Clear()
{
    clear();
}

QString TqsFileTreeView::GetSelectedFile() const
{
    return KeyOf(currentItem());
}

QStringList TqsFileTreeView::GetSelectedFiles() const
{
    QStringList files;
    // Group rows in the selection are skipped because their key is empty.
    for (const QTreeWidgetItem *item : selectedItems()) {
        const QString key = KeyOf(item);
        if (!key.isEmpty())
            files << key;
    }
    return files;
}

QString TqsFileTreeView::GetSelectedFolder() const
{
    // Gives a folder only under path grouping with the focus on a group row; a document row or any
    // other grouping gives an empty string.
    if (m_group != TqsFileTreeColumn::fgrpPath || !currentItem() || !KeyOf(currentItem()).isEmpty())
        return QString();
    return currentItem()->data(colFilename, kFolderRole).toString();
}

bool TqsFileTreeView::IsGrouped() const
{
    return m_group != TqsFileTreeColumn::fgrpNone && topLevelItemCount() > 0;
}

void TqsFileTreeView::FocusChanged(QTreeWidgetItem *current)
{
    if (!current)
        return;
    const QString key = KeyOf(current);
    if (!key.isEmpty()) {
        emit FileSelected(key);
        return;
    }
    // For a group row under path grouping, FolderSelected is emitted before GroupSelected; other
    // groupings emit only GroupSelected.
    if (m_group == TqsFileTreeColumn::fgrpPath)
        emit FolderSelected(current->data(colFilename, kFolderRole).toString());
    emit GroupSelected();
}

void TqsFileTreeView::keyPressEvent(QKeyEvent *event)
{
    // Enter or Return on a document emits activation and consumes the key. On a group row, or for
    // any other key, the default handling runs.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !GetSelectedFile().isEmpty()) {
        emit FileActivated(GetSelectedFile());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace skelmar
