/*
 * Builds the Site Summary view from two parts of a vertical splitter: an upper list of fixed rows,
 * each showing a caption, an icon and a count, and a lower toolbar over a file grid. Choosing a
 * row runs ShowRow, which takes that row's records from the site through RowRecords, sets the
 * grid's columns and grouping for the row's kind, and loads the records. UpdateCounts fills every
 * row's count from the site summary, and m_days supplies the count for the two "recent" rows. The
 * "changed within" choice is shown only for those two rows; changing it saves the days, recounts
 * and reloads. The Edit and Browse actions follow the focused document.
 */
#include "sites/gui/f_SummaryView.h"

#include "settings/Settings.h"
#include "sites/SiteGrouping.h"
#include "sites/SitesTexts.h"
#include "sites/gui/SiteDocumentActions.h"
#include "sites/gui/SiteHost.h"
#include "sites/gui/qsFileTreeView.h"
#include "sites/qsSkelmarSite.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace skelmar {

namespace {

using C = TqsFileTreeView::Column;

// Fixed description of one summary row: its caption, theme icon name and which grid columns it
// uses.
struct RowInfo
{
    QStringView caption;
    const char *icon;
    // Rows where this is set show only the date and folder columns; other rows also show title and
    // links.
    bool sheets; // lists style sheets: file name, date and folder only
};

// Indexed by row number, and the constructor creates one list item per entry in this order, so
// entries must follow the Row enum; for example kRows[rowBroken] and topLevelItem(rowBroken) both
// mean the broken-links row.
const std::array<RowInfo, TfSummaryView::rowCount> kRows = {{
    {sitetexts::sRowAllCss, "text-css", true},
    {sitetexts::sRowAllHtml, "text-html", false},
    {sitetexts::sRowLinking, "insert-link", false},
    {sitetexts::sRowMultiLink, "insert-link", false},
    {sitetexts::sRowUnlinked, "text-html", false},
    {sitetexts::sRowBroken, "dialog-warning", false},
    {sitetexts::sRowStyleBlock, "text-html", false},
    {sitetexts::sRowRecentHtml, "document-open-recent", false},
    {sitetexts::sRowRecentCss, "document-open-recent", true},
    {sitetexts::sRowUnused, "edit-delete", true},
    {sitetexts::sRowExternal, "network-server", true},
    {sitetexts::sRowImporting, "document-import", true},
}};

} // namespace

TfSummaryView::TfSummaryView(const TqsSiteViewContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfSummaryView"));
    // Read before CreateToolBar, which uses it to pick the starting "changed within" entry.
    m_days = m_context.settings->DetailViewDays();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    m_rows = new QTreeWidget(splitter);
    m_rows->setObjectName(QStringLiteral("lvwSummary"));
    m_rows->setColumnCount(2);
    m_rows->setHeaderHidden(true);
    m_rows->setRootIsDecorated(false);
    m_rows->header()->setStretchLastSection(false);
    m_rows->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_rows->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (const RowInfo &row : kRows) {
        // Every count starts as "0" until UpdateCounts or ShowRow writes the real number.
        auto *item = new QTreeWidgetItem(m_rows, {row.caption.toString(), QStringLiteral("0")});
        item->setIcon(0, QIcon::fromTheme(QLatin1String(row.icon)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *lower = new QWidget(splitter);
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    m_grid = new TqsFileTreeView(lower);
    m_grid->setObjectName(QStringLiteral("dxDetails"));
    m_grid->SetAutoExpand(m_context.settings->AutoExpandDetailView());
    // Feeds the grid's Links column: a style sheet key gets an empty list, and any other key gets
    // the style sheets that HTML document links.
    m_grid->OnRequestLinks = [this](const QString &key) {
        return m_context.site->IsStyleSheetKey(key) ? QStringList() : m_context.site->GetHtmlStyleSheets(key);
    };
    // The toolbar is created parented to this widget and found by its object name, so it must
    // exist before findChild; adding it to the layout moves it into the lower part.
    CreateToolBar();
    lowerLayout->addWidget(findChild<QToolBar *>(QStringLiteral("tbSummary")));
    lowerLayout->addWidget(m_grid);
    // Gives the lower part (index 1) a stretch factor of 3 when the splitter is resized.
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter);

    // A null item, for example while the list is changing, is ignored. ShowRow blocks this signal
    // while it sets the current item, so it is not re-entered.
    connect(m_rows, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            ShowRow(m_rows->indexOfTopLevelItem(item));
    });
    connect(m_grid, &TqsFileTreeView::currentItemChanged, this, [this] { UpdateCommands(); });
    // A double click or Enter on a document opens every selected document, not only the focused
    // one.
    connect(m_grid, &TqsFileTreeView::FileActivated, this,
            [this] { EditSiteDocuments(*m_context.site, *m_context.host, m_grid->GetSelectedFiles()); });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &TfSummaryView::ShowGridMenu);
}

// Edit and Browse act on all selected documents, while UpdateCommands enables them from the
// focused one.
void TfSummaryView::CreateToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tbSummary"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_edit = bar->addAction(
        QIcon::fromTheme(QStringLiteral("document-edit")), sitetexts::sEditDocument.toString(), this,
        [this] { EditSiteDocuments(*m_context.site, *m_context.host, m_grid->GetSelectedFiles()); });
    m_edit->setObjectName(QStringLiteral("actEditDocument"));
    m_browse = bar->addAction(
        QIcon::fromTheme(QStringLiteral("internet-web-browser")), sitetexts::sBrowseDocument.toString(), this,
        [this] { BrowseSiteDocuments(*m_context.site, *m_context.host, m_grid->GetSelectedFiles()); });
    m_browse->setObjectName(QStringLiteral("actBrowseDocument"));
    bar->addSeparator();
    bar->addWidget(new QLabel(sitetexts::sGroupBy.toString() + u' ', bar));
    m_groupBy = MakeGroupingCombo(bar);
    m_groupBy->setObjectName(QStringLiteral("cboGroupBy"));
    bar->addWidget(m_groupBy);
    // Picking a grouping reloads the current row, because the grouping is applied only when
    // records are loaded.
    connect(m_groupBy, &QComboBox::activated, this, [this] { ShowRow(m_row); });
    // The "changed within" label and combo share one wrapper widget, so the toolbar can hide both
    // through a single action.
    auto *within = new QWidget(bar);
    auto *withinLayout = new QHBoxLayout(within);
    withinLayout->setContentsMargins(8, 0, 0, 0);
    withinLayout->addWidget(new QLabel(sitetexts::sChangedWithin.toString(), within));
    m_changedWithin = new QComboBox(within);
    m_changedWithin->setObjectName(QStringLiteral("cboChangedWithin"));
    m_changedWithin->addItems(ChangedWithinEntries());
    // A negative index from ChangedWithinIndex falls back to the first entry.
    m_changedWithin->setCurrentIndex(std::max(0, ChangedWithinIndex(m_days)));
    withinLayout->addWidget(m_changedWithin);
    m_changedWithinAction = bar->addWidget(within);
    m_changedWithinAction->setVisible(false);
    connect(m_changedWithin, &QComboBox::activated, this, &TfSummaryView::ChangedWithinChosen);
}

// The chosen entry's text is turned back into a day count and saved to settings. The counts are
// then redone, because the two recent rows depend on m_days, and the current row is reloaded.
void TfSummaryView::ChangedWithinChosen(int index)
{
    m_days = ChangedWithinDays(m_changedWithin->itemText(index));
    m_context.settings->SetDetailViewDays(m_days);
    UpdateCounts();
    ShowRow(m_row);
}

// Values outside the enum, including rowCount, reach the final return and give an empty array.
TqsFileRecArray TfSummaryView::RowRecords(int row) const
{
    const TqsSkelmarSite &site = *m_context.site;
    switch (Row(row)) {
    case rowAllCss:
        return site.GetCssFileRecs();
    case rowAllHtml:
        return site.GetHtmlFileRecs();
    case rowLinking:
        return site.GetLinkingHtmlFiles();
    case rowMultiLink:
        return site.GetMultiLinkHtmlFiles();
    case rowUnlinked:
        return site.GetUnlinkedHtmlFiles();
    case rowBroken:
        return site.GetBrokenLinkHtmlFiles();
    case rowStyleBlock:
        return site.GetStyleBlockHtmlFiles();
    case rowRecentHtml:
        return site.GetRecentHtmlFiles(m_days);
    case rowRecentCss:
        return site.GetRecentCssFiles(m_days);
    case rowUnused:
        return site.GetOrphanStyleSheets();
    case rowExternal:
        return site.GetRemoteStyleSheets();
    case rowImporting:
        return site.GetImportingStyleSheets();
    case rowCount:
        break;
    }
    return {};
}

// The array must follow the Row enum order, because entry i goes to top-level item i. The recent
// counts are not taken from the summary; each is the size of a list fetched with m_days.
void TfSummaryView::UpdateCounts()
{
    const TqsSiteSummary s = m_context.site->GetSummary();
    const std::array<int, rowCount> counts = {
        s.styleSheets,
        s.htmlFiles,
        s.linkingHtmlFiles,
        s.multiLinkHtmlFiles,
        s.unlinkedHtmlFiles,
        s.brokenLinkHtmlFiles,
        s.styleBlockHtmlFiles,
        int(m_context.site->GetRecentHtmlFiles(m_days).size()),
        int(m_context.site->GetRecentCssFiles(m_days).size()),
        s.orphanStyleSheets,
        s.remoteStyleSheets,
        s.importingStyleSheets,
    };
    for (int row = 0; row < rowCount; ++row)
        m_rows->topLevelItem(row)->setText(1, QString::number(counts[size_t(row)]));
}

void TfSummaryView::RefreshView()
{
    UpdateCounts();
    ShowRow(m_row);
}

void TfSummaryView::ShowRow(int row)
{
    // Any index out of range shows the first row; for example ShowRow(-1) and ShowRow(rowCount)
    // both show the "all style sheets" row.
    if (row < 0 || row >= rowCount)
        row = 0;
    m_row = row;
    {
        // Blocks currentItemChanged, which would otherwise call ShowRow again.
        const QSignalBlocker blocker(m_rows);
        m_rows->setCurrentItem(m_rows->topLevelItem(row));
    }
    const bool recent = row == rowRecentHtml || row == rowRecentCss;
    m_changedWithinAction->setVisible(recent);
    // External sheets pass an empty list, which leaves only the file name column visible.
    if (row == rowExternal)
        m_grid->SetVisibleColumns({});
    else if (kRows[size_t(row)].sheets)
        m_grid->SetVisibleColumns({C::colModified, C::colLocation});
    else
        m_grid->SetVisibleColumns({C::colModified, C::colTitle, C::colLocation, C::colLinks});
    // The root folder and grouping must be set before LoadFileRecs, because that call groups the
    // records using both.
    m_grid->SetRootFolder(m_context.site->SiteRootFolder());
    m_grid->SetGroupColumn(TqsFileTreeColumn(m_groupBy->currentData().toInt()));
    const TqsFileRecArray recs = RowRecords(row);
    m_grid->LoadFileRecs(recs);
    // The row's count is replaced with the number actually loaded, so the two always agree after a
    // visit.
    m_rows->topLevelItem(row)->setText(1, QString::number(recs.size()));
    UpdateCommands();
}

void TfSummaryView::UpdateCommands()
{
    const QString focused = m_grid->GetSelectedFile();
    m_edit->setEnabled(CanEditSiteDocument(*m_context.site, focused));
    m_browse->setEnabled(CanBrowseSiteDocument(*m_context.site, focused));
}

// The menu is built each time on the stack and exec blocks until it closes. The lambdas copy the
// focused key, so they keep the value from the moment the menu opened.
void TfSummaryView::ShowGridMenu(const QPoint &pos)
{
    const QString focused = m_grid->GetSelectedFile();
    QMenu menu(this);
    menu.addAction(m_edit);
    menu.addAction(m_browse);
    // Download is offered only for an address key that the site treats as a style sheet;
    // Properties is offered only for a local file that exists.
    if (IsAddressKey(focused) && m_context.site->IsStyleSheetKey(focused)) {
        menu.addAction(sitetexts::sDownload.toString(), this,
                       [this, focused] { m_context.host->OpenStyleSheetFromWeb(focused); });
    }
    if (IsExistingLocalFile(focused)) {
        menu.addAction(sitetexts::sProperties.toString(), this,
                       [this, focused] { m_context.host->ShowInFileManager(focused); });
    }
    // IsGrouped is false for an empty grid, so Expand All and Collapse All appear only when there
    // are group nodes.
    if (m_grid->IsGrouped()) {
        menu.addSeparator();
        menu.addAction(sitetexts::sExpandAll.toString(), m_grid, &QTreeView::expandAll);
        menu.addAction(sitetexts::sCollapseAll.toString(), m_grid, &QTreeView::collapseAll);
    }
    menu.exec(m_grid->viewport()->mapToGlobal(pos));
}

} // namespace skelmar
