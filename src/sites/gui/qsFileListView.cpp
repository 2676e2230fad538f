/*
 * Shows a flat list of document keys, one row per key. Each row keeps its full key under kKeyRole
 * and a sortable date under kSortRole. AddFile decides the shown name from the full-path and
 * extension options, reads the file's date from disk for local keys, and swaps the icon for
 * read-only or missing files. Header clicks set the sort indicator and then sort, and FileItem's
 * comparison reads that indicator to pick its rule. The selection and activation signals, and the
 * selection getters, all return stored keys rather than shown text.
 */
#include "sites/gui/qsFileListView.h"

#include "sites/SiteGrouping.h"
#include "sites/SitesTexts.h"

#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>

#include <limits>

namespace skelmar {

namespace {

// Item data roles: the document's key on column 0, and the date sort value on column 1.
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kSortRole = Qt::UserRole + 2;

class FileItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Called by sortItems. The click handler sets the header's sort indicator before sorting, so
    // reading its section here gives the column being sorted.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->header()->sortIndicatorSection() : 0;
        if (column == 1) {
            // Newest first when ascending; no date sorts after every date.
            return data(1, kSortRole).toLongLong() < other.data(1, kSortRole).toLongLong();
        }
        // Any other column compares the shown name, which may have its extension removed, ignoring
        // case.
        return text(0).compare(other.text(0), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

TqsFileListView::TqsFileListView(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TqsFileListView"));
    setColumnCount(2);
    setHeaderLabels({sitetexts::sColFilename.toString(), sitetexts::sColLastModified.toString()});
    header()->resizeSection(0, 350);
    header()->resizeSection(1, 130);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows keep the order they came in until a column is clicked.
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Clicking the same column while it is ascending switches to descending; any other click sorts
    // ascending. For example, clicking the date column gives ascending, a second click descending,
    // and a third ascending again.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        const bool again = m_sortColumn == column;
        m_sortColumn = column;
        m_sortOrder = again && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        header()->setSortIndicator(column, m_sortOrder);
        sortItems(column, m_sortOrder);
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            emit FileSelected(item->data(0, kKeyRole).toString());
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { emit FileActivated(item->data(0, kKeyRole).toString()); });
}

// Repainting is turned off while rows are added, so a long list paints once at the end.
void TqsFileListView::LoadFiles(const QStringList &keys)
{
    clear();
    setUpdatesEnabled(false);
    for (const QString &key : keys)
        AddFile(key);
    setUpdatesEnabled(true);
}

void TqsFileListView::AddFile(const QString &key)
{
    // One provider is shared by all calls.
    static QFileIconProvider provider;
    auto *item = new FileItem;
    const bool address = IsAddressKey(key);
    QString shown = m_fullPath || address ? key : KeyNamePart(key);
    const QFileInfo info(key);
    // With extensions hidden, "index.html" loses its suffix plus the dot (4 + 1 characters) and
    // shows as "index". Address keys keep their text unchanged.
    if (!m_extensions && !address && !info.suffix().isEmpty())
        shown.chop(info.suffix().size() + 1);
    item->setText(0, shown);
    item->setToolTip(0, key);
    item->setData(0, kKeyRole, key);
    // The icon is asked for a made-up name with the same suffix, so the provider picks it by
    // extension alone.
    item->setIcon(0, provider.icon(QFileInfo(QStringLiteral("x.") + info.suffix())));
    // Address keys are never looked up on disk, so they get no date and no read-only mark.
    const bool exists = !address && info.exists();
    if (exists) {
        const QDateTime modified = info.lastModified();
        item->setText(1, QLocale::system().toString(modified, QLocale::ShortFormat));
        item->setData(1, kSortRole, -modified.toSecsSinceEpoch());
        if (m_flagReadOnly && !info.isWritable())
            item->setIcon(0, QIcon::fromTheme(QStringLiteral("emblem-readonly")));
    } else {
        item->setData(1, kSortRole, std::numeric_limits<qint64>::max());
        if (m_flagNotFound && !address)
            item->setIcon(0, QIcon::fromTheme(QStringLiteral("emblem-unreadable")));
    }
    addTopLevelItem(item);
}

// Builds the full key list each time and searches it in row order.
bool TqsFileListView::HasFile(const QString &key) const
{
    return Files().contains(key);
}

QStringList TqsFileListView::Files() const
{
    QStringList files;
    for (int i = 0; i < topLevelItemCount(); ++i)
        files << topLevelItem(i)->data(0, kKeyRole).toString();
    return files;
}

QString TqsFileListView::GetSelectedFile() const
{
    return currentItem() ? currentItem()->data(0, kKeyRole).toString() : QString();
}

QStringList TqsFileListView::GetSelectedFiles() const
{
    QStringList files;
    for (const QTreeWidgetItem *item : selectedItems())
        files << item->data(0, kKeyRole).toString();
    return files;
}

} // namespace skelmar
