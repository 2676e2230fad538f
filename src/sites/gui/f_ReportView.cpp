/*
 * Shows five site reports (orphans, undefined names, usage, IDs, case) as tabs over a stack of
 * trees, one per tab, with a read-only source pane below them in a vertical splitter. A tab's tree
 * is filled from BuildSiteReport the first time it is shown and kept until RefreshReports empties
 * every tree. When the current tree item changes, NodeFocused chooses the file to load and the
 * name to highlight from the report and the item's depth. ShowFile loads the file into a syntax
 * memo that is created on first use. MarkName highlights the name's occurrences, and GoToMark
 * steps through them for the Previous and Next actions.
 */
#include "sites/gui/f_ReportView.h"

#include "base/UserPrompt.h"
#include "editor/gui/qsSyntaxMemo.h"
#include "model/TextFile.h"
#include "settings/Settings.h"
#include "sites/SiteGrouping.h"
#include "sites/SitesTexts.h"
#include "sites/gui/SiteHost.h"
#include "sites/qsSkelmarSite.h"
#include "sites/u_SiteReports.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace skelmar {

namespace {

// kTextRole holds the key or name a node stands for, which NodeFocused reads back;
// kPlaceholderRole marks the empty-report row, which NodeFocused skips.
constexpr int kTextRole = Qt::UserRole + 1;
constexpr int kPlaceholderRole = Qt::UserRole + 2;
// Report help topics are consecutive from this number in tab order, so the third tab's link opens
// topic 163.
constexpr int kFirstHelpTopic = 161;

// Fixed data for one tab: its caption, the description shown above the tree, and the tree's object
// name.
struct ReportInfo
{
    QStringView caption;
    QStringView description;
    const char *objectName;
};

// The position in this array is also the tab index, the stacked tree index and the report passed
// to BuildSiteReport, so it must follow the Report order below.
const std::array<ReportInfo, 5> kReports = {{
    {sitetexts::sReportOrphan, sitetexts::sDescOrphan, "dxOrphanTree"},
    {sitetexts::sReportUndefined, sitetexts::sDescUndefined, "dxUndefinedTree"},
    {sitetexts::sReportUsage, sitetexts::sDescUsage, "dxUsageTree"},
    {sitetexts::sReportIds, sitetexts::sDescIds, "dxIDTree"},
    {sitetexts::sReportCase, sitetexts::sDescCase, "dxCaseTree"},
}};

// These values are compared with tab indices, so they follow kReports' order.
enum Report
{
    rptOrphan,
    rptUndefined,
    rptUsage,
    rptIds,
    rptCase
};

// The item's depth: 0 for a top-level file, 1 for its child, 2 for a grandchild.
int Level(const QTreeWidgetItem *item)
{
    int level = 0;
    for (const QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        ++level;
    return level;
}

// Column 0 shows the key's name part and column 1 its folder part. The full key is stored under
// kTextRole and shown as the tooltip. Style sheet keys get the CSS icon.
QTreeWidgetItem *FileItem(const QString &key, const QTreeWidgetItem *, bool isSheet)
{
    auto *item = new QTreeWidgetItem({KeyNamePart(key), KeyFolderPart(key)});
    item->setData(0, kTextRole, key);
    item->setIcon(0, QIcon::fromTheme(isSheet ? QStringLiteral("text-css") : QStringLiteral("text-html")));
    item->setToolTip(0, key);
    return item;
}

// Names beginning with '#' get the variable icon and all others the class icon.
QTreeWidgetItem *NameItem(const QString &name, const QString &location)
{
    auto *item = new QTreeWidgetItem({name, location});
    item->setData(0, kTextRole, name);
    item->setIcon(0, QIcon::fromTheme(name.startsWith(u'#') ? QStringLiteral("code-variable")
                                                            : QStringLiteral("code-class")));
    return item;
}

} // namespace

TfReportView::TfReportView(const TqsSiteViewContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfReportView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_split = new QSplitter(Qt::Vertical, this);
    m_split->setObjectName(QStringLiteral("splitEditor"));
    m_split->setChildrenCollapsible(false);
    auto *upper = new QWidget(m_split);
    auto *upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabBar(upper);
    m_tabs->setObjectName(QStringLiteral("tabReports"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    for (const ReportInfo &report : kReports)
        m_tabs->addTab(report.caption.toString());
    upperLayout->addWidget(m_tabs);
    m_description = new QLabel(upper);
    m_description->setObjectName(QStringLiteral("htmReportDesc"));
    m_description->setWordWrap(true);
    m_description->setTextFormat(Qt::RichText);
    upperLayout->addWidget(m_description);
    m_trees = new QStackedWidget(upper);
    for (const ReportInfo &report : kReports) {
        auto *tree = new QTreeWidget(m_trees);
        tree->setObjectName(QLatin1String(report.objectName));
        tree->setHeaderLabels({sitetexts::sColFile.toString(), sitetexts::sColLocation.toString()});
        tree->setRootIsDecorated(true);
        tree->setUniformRowHeights(true);
        tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
        tree->header()->resizeSection(0, 320);
        tree->setSortingEnabled(false);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // NodeFocused reads the report from the visible tab, so an item's report comes from
        // CurrentReport, not from the tree that sent the signal.
        connect(tree, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem *item) { NodeFocused(item); });
        m_trees->addWidget(tree);
    }
    upperLayout->addWidget(m_trees);

    // At first the pane holds only the toolbar and a stretch; ShowFile puts the memo in the
    // stretch's place on first use.
    m_pane = new QWidget(m_split);
    m_pane->setObjectName(QStringLiteral("pnlEditor"));
    auto *paneLayout = new QHBoxLayout(m_pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(m_pane);
    bar->setOrientation(Qt::Vertical);
    m_edit = bar->addAction(QIcon::fromTheme(QStringLiteral("document-edit")),
                            sitetexts::sEditThisFile.toString(), this, &TfReportView::EditShownFile);
    m_edit->setObjectName(QStringLiteral("tbnEdit"));
    m_previous = bar->addAction(QIcon::fromTheme(QStringLiteral("go-up")), sitetexts::sPrevious.toString(),
                                this, &TfReportView::PreviousMark);
    m_previous->setObjectName(QStringLiteral("tbnFindPrev"));
    m_next = bar->addAction(QIcon::fromTheme(QStringLiteral("go-down")), sitetexts::sNext.toString(), this,
                            &TfReportView::NextMark);
    m_next->setObjectName(QStringLiteral("tbnFindNext"));
    paneLayout->addWidget(bar);
    paneLayout->addStretch();
    m_split->setStretchFactor(0, 2);
    m_split->setStretchFactor(1, 1);
    layout->addWidget(m_split);
    // Saves the pane's height; ShowReport reads it once, at the first sizing.
    connect(m_split, &QSplitter::splitterMoved, this,
            [this] { m_context.settings->SetRptEditorSize(m_pane->height()); });
    // Only clicks call ShowReport, which sets the tab index itself. A click outside the tabs gives
    // -1 and is ignored.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            ShowReport(index);
    });
    // Any link in the description opens the help topic of the tab being shown.
    connect(m_description, &QLabel::linkActivated, this,
            [this] { m_context.host->ShowHelpTopic(kFirstHelpTopic + CurrentReport()); });
    // Starts with Edit, Previous and Next disabled and no file shown.
    ClearSource();
}

int TfReportView::CurrentReport() const
{
    return m_tabs->currentIndex();
}

QTreeWidget *TfReportView::Tree(int report) const
{
    // The trees are stacked in kReports order, so a report index is also a stack index.
    return qobject_cast<QTreeWidget *>(m_trees->widget(report));
}

void TfReportView::ClearSource()
{
    // The memo exists only after the first ShowFile.
    if (m_memo) {
        m_memo->ClearHighlights();
        m_memo->SetText(QString());
    }
    m_shownFile.clear();
    m_markCount = 0;
    m_markIndex = 0;
    m_edit->setEnabled(false);
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
}

void TfReportView::RefreshReports()
{
    // Blocked so clearing a tree does not call NodeFocused. Afterwards only the shown report is
    // refilled; the others refill when next shown.
    for (int i = 0; i < m_trees->count(); ++i) {
        const QSignalBlocker blocker(Tree(i));
        Tree(i)->clear();
    }
    ClearSource();
    ShowReport(CurrentReport());
}

void TfReportView::ShowReport(int report)
{
    if (report < 0 || report >= int(kReports.size()))
        return;
    // Sizing waits until the view has a height. For a height of 600: a stored 0 gives the pane 200
    // and the trees 400, a stored 700 is clamped to 450, and a stored 10 becomes 40. The trees
    // never get less than 100.
    if (!m_sizedOnce && height() > 0) {
        // The pane's height as the user left it: 0 is a third of the view.
        m_sizedOnce = true;
        int size = m_context.settings->RptEditorSize();
        size = size == 0 ? height() / 3 : std::clamp(size, 40, std::max(40, height() - 150));
        m_split->setSizes({std::max(100, height() - size), size});
    }
    ClearSource();
    m_tabs->setCurrentIndex(report);
    m_description->setText(kReports[size_t(report)].description.toString() + sitetexts::sMoreLink.toString());
    // The wait cursor covers the first, possibly slow, filling of a tree.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_trees->setCurrentIndex(report);
    // A filled tree is reused; only an empty one is built again.
    if (Tree(report)->topLevelItemCount() == 0)
        FillTree(report);
    QApplication::restoreOverrideCursor();
    // ClearSource above emptied the pane, so the tree's current item is shown again.
    NodeFocused(Tree(report)->currentItem());
}

void TfReportView::FillTree(int report)
{
    QTreeWidget *tree = Tree(report);
    const QSignalBlocker blocker(tree);
    const TqsSkelmarSite &site = *m_context.site;
    // Each file node has name children, and each name may have document children; a site that is
    // not open gives an empty report.
    const QList<TqsReportNode> nodes =
        site.IsOpen() ? BuildSiteReport(site, TqsSiteReport(report)) : QList<TqsReportNode>();
    for (const TqsReportNode &file : nodes) {
        QTreeWidgetItem *top = FileItem(file.text, nullptr, site.IsStyleSheetKey(file.text));
        // Orphan and undefined reports add the number of names to the file's caption, e.g.
        // "index.html (3)".
        if (report == rptOrphan || report == rptUndefined)
            top->setText(0, QStringLiteral("%1 (%2)").arg(KeyNamePart(file.text)).arg(file.children.size()));
        for (const TqsReportNode &name : file.children) {
            QTreeWidgetItem *nameItem = NameItem(name.text, name.location);
            // Usage names with hits show their count, e.g. "#main  (4)".
            if (report == rptUsage && name.hits > 0)
                nameItem->setText(0, QStringLiteral("%1  (%2)").arg(name.text).arg(name.hits));
            for (const TqsReportNode &document : name.children)
                nameItem->addChild(FileItem(document.text, nameItem, site.IsStyleSheetKey(document.text)));
            top->addChild(nameItem);
        }
        tree->addTopLevelItem(top);
    }
    // An empty report gets one marked placeholder row. This also keeps topLevelItemCount above
    // zero, so ShowReport does not rebuild the tree.
    if (tree->topLevelItemCount() == 0) {
        auto *placeholder = new QTreeWidgetItem({sitetexts::sReportEmpty.toString()});
        placeholder->setData(0, kPlaceholderRole, true);
        tree->addTopLevelItem(placeholder);
    }
    // Signals are still blocked here, so selecting the first row does not call NodeFocused;
    // ShowReport calls it afterwards.
    tree->setCurrentItem(tree->topLevelItem(0));
}

void TfReportView::NodeFocused(QTreeWidgetItem *item)
{
    // No item (for example after a clear) empties the pane.
    if (!item) {
        ClearSource();
        return;
    }
    if (item->data(0, kPlaceholderRole).toBool())
        return;
    const int report = CurrentReport();
    const int level = Level(item);
    const QString text = item->data(0, kTextRole).toString();
    // Updates stay off while the file is loaded and then marked, so the pane repaints once.
    m_pane->setUpdatesEnabled(false);
    // Level 0 shows the file. Level 1 marks the name inside its parent file, with undefined names
    // matched as HTML.
    if (report == rptOrphan || report == rptUndefined) {
        if (level == 0) {
            ShowFile(text);
        } else {
            ShowFile(item->parent()->data(0, kTextRole).toString());
            MarkName(text, false, report == rptUndefined);
        }
    } else if (report == rptUsage || report == rptIds) {
        if (level == 0) {
            ShowFile(text);
        } else if (level == 1) {
            ShowFile(item->parent()->data(0, kTextRole).toString());
            MarkName(text, false, false);
        } else {
            ShowFile(text);
            MarkName(item->parent()->data(0, kTextRole).toString(), false, true);
        }
    } else if (level == 0) {
        ShowFile(text);
    } else {
        ShowFile(item->parent()->data(0, kTextRole).toString());
        MarkName(text, true, true);
    }
    m_pane->setUpdatesEnabled(true);
}

void TfReportView::ShowFile(const QString &key)
{
    if (m_memo) {
        m_memo->ClearHighlights();
        m_markCount = 0;
        m_markIndex = 0;
        m_previous->setEnabled(false);
        m_next->setEnabled(false);
        // Old marks are always reset. When the same file is shown again (case ignored), it is not
        // reloaded, so moving between names in one file is cheap.
        if (m_shownFile.compare(key, Qt::CaseInsensitive) == 0 && !key.isEmpty())
            return;
    } else {
        m_memo = new TqsSyntaxMemoBase(m_pane);
        m_memo->setObjectName(QStringLiteral("memSource"));
        m_memo->setReadOnly(true);
        m_memo->installEventFilter(this);
        auto *paneLayout = static_cast<QHBoxLayout *>(m_pane->layout());
        // Index 1 is the stretch after the toolbar at index 0; takeAt hands over the layout item,
        // and delete frees it.
        delete paneLayout->takeAt(1); // the stretch that stood in for the pane
        paneLayout->addWidget(m_memo, 1);
    }
    m_shownFile = key;
    // Only absolute paths that are not address keys are read from disk; other keys show a message
    // in the pane instead of content.
    const bool local = !IsAddressKey(key) && QFileInfo(key).isAbsolute();
    const bool exists = local && QFileInfo(key).isFile();
    m_edit->setEnabled(exists);
    m_edit->setToolTip(exists ? sitetexts::sEditFile.toString().arg(KeyNamePart(key))
                              : sitetexts::sEditThisFile.toString());
    QString text;
    if (!local) {
        text = sitetexts::sNotLocal.toString().arg(key);
    } else if (!exists) {
        text = sitetexts::sFileMissing.toString().arg(key);
    } else {
        DecodedText decoded;
        // When the read fails, an error text is shown in place of the file.
        text = ReadTextFile(key, &decoded, nullptr) ? decoded.text
                                                    : sitetexts::sErrorReading.toString().arg(key);
    }
    m_memo->SetText(text);
}

void TfReportView::MarkName(const QString &name, bool caseSensitive, bool asHtml)
{
    if (!m_memo)
        return;
    m_memo->ClearHighlights();
    // Occurrences are searched in the memo's LF text, so their offsets match the memo's own
    // positions.
    const QList<TqsTextRange> ranges = FindNameOccurrences(m_memo->LfText(), name, caseSensitive, asHtml);
    for (const TqsTextRange &range : ranges)
        m_memo->AddHighlight(int(range.start), int(range.start + range.length), false);
    m_markCount = int(ranges.size());
    m_markIndex = 0;
    // Jumps to the first occurrence. Previous stays off at index 0, and Next is on only when there
    // is a second occurrence.
    if (m_markCount > 0)
        m_memo->ShowHighlight(0, true);
    m_previous->setEnabled(false);
    m_next->setEnabled(m_markCount > 1);
}

void TfReportView::GoToMark(int index)
{
    // Indexes out of range are ignored, so Next at the last mark and Previous at the first do
    // nothing.
    if (!m_memo || m_markCount == 0 || index < 0 || index >= m_markCount)
        return;
    m_markIndex = index;
    m_memo->ShowHighlight(index, true);
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index < m_markCount - 1);
}

void TfReportView::NextMark()
{
    GoToMark(m_markIndex + 1);
}

void TfReportView::PreviousMark()
{
    GoToMark(m_markIndex - 1);
}

void TfReportView::EditShownFile()
{
    if (m_shownFile.isEmpty() || !QFileInfo(m_shownFile).isFile())
        return;
    // Style sheets open in the style sheet editor and every other file in the HTML editor.
    if (m_context.site->IsStyleSheetKey(m_shownFile))
        m_context.host->OpenStyleSheets({m_shownFile});
    else
        m_context.host->OpenInHtmlEditor(m_shownFile);
}

bool TfReportView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_memo && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        // Letters, digits, space, Return, Backspace and Delete count as typing. They are swallowed
        // with a read-only message, while Ctrl combinations and other keys such as arrows pass on.
        const bool typing = k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter ||
                            k == Qt::Key_Space || k == Qt::Key_Delete || (k >= Qt::Key_0 && k <= Qt::Key_9) ||
                            (k >= Qt::Key_A && k <= Qt::Key_Z);
        if (typing && !(key->modifiers() & Qt::ControlModifier)) {
            m_context.prompt->ShowMessage(MessageKind::Information, sitetexts::sReadOnlyEditor.toString());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace skelmar
