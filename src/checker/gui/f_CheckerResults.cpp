/*
 * Builds the style checker's results panel: a tree widget that mirrors a TqsStyleCheckerResults
 * model, an HTML explanation browser beside it in a splitter, and a pop-up menu. The tree is
 * rebuilt from the model when it is handed one, then follows the model's Cleared, RootAdded and
 * RootChanged signals. Each top-level item is a file or a group, and groups hold findings. A
 * finding item stores only its index, so FindingOf finds the record again through the item's
 * position in the tree. m_rootDocuments runs parallel to the top-level items and keeps the
 * document that was current when each root arrived. The panel feeds the current item's explanation
 * to the browser and enables menu items by whether findings exist and whether anything is
 * connected to its request signals.
 */
#include "checker/gui/f_CheckerResults.h"

#include "base/AtomicFile.h"
#include "checker/CheckerTexts.h"
#include "checker/u_StyleCheckerResults.h"
#include "definitions/StyleDefCatalogue.h"
#include "definitions/gui/DefinitionIcons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QVBoxLayout>

namespace skelmar {

using namespace checkertext;

namespace {

// The running program's file name without its last suffix, for example "app" from
// "/usr/bin/app.exe"; it is handed to FindingExplanation.
QString CallerName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// Colours of the drawn pictures, by shared image number.
QColor ImageColor(int index)
{
    // Used only for drawn pictures; any number not listed here gets the error red.
    switch (index) {
    case 8:
        return QColor(0x00, 0xC0, 0x00); // tip
    case 9:
    case 14:
    case 20:
        return QColor(0xE0, 0xC0, 0x00); // warnings
    case 11:
    case 13:
        return QColor(0x00, 0xB0, 0xD0); // hint, verified address
    case 42:
        return QColor(0x30, 0x60, 0xC0); // explanation
    default:
        return QColor(0xD0, 0x20, 0x20); // errors
    }
}

QFont BoldFont(const QFont &base, bool underline = false)
{
    // Works on a copy, so the widget's own font is left alone; underline is cleared unless it is
    // asked for.
    QFont font = base;
    font.setBold(true);
    font.setUnderline(underline);
    return font;
}

} // namespace

// --- Results tree -----------------------------------------------------------------

TqsStyleCheckerResultsTree::TqsStyleCheckerResultsTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("trvStyleCheckerResults"));
    setColumnCount(2);
    setHeaderLabels({sColumnSelector.toString(), sColumnDescription.toString()});
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    setColumnWidth(0, 190);
    setColumnWidth(1, 1500);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTextElideMode(Qt::ElideRight);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    // Keyboard moves and clicks on a new row show the item through currentItemChanged; the click
    // handler below shows it only when the clicked item was already current before the press, so a
    // click on a new row does not emit FindingSelected twice.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { ShowItem(current, false); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        // Resetting the remembered item means a later click compares against a fresh press, not a
        // stale pointer.
        if (item == std::exchange(m_currentBeforePress, nullptr))
            ShowItem(item, false);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { ShowItem(item, true); });
}

void TqsStyleCheckerResultsTree::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // Every scroll request is redirected to column 0 of the same row.
    QTreeWidget::scrollTo(index.siblingAtColumn(0), hint);
}

void TqsStyleCheckerResultsTree::mousePressEvent(QMouseEvent *event)
{
    // This is recorded before the base handler runs, because the base press is what changes the
    // current item.
    m_currentBeforePress = currentItem();
    QTreeWidget::mousePressEvent(event);
}

void TqsStyleCheckerResultsTree::SetResults(TqsStyleCheckerResults *results)
{
    // Only the old model's connections to this tree are dropped; a null model is allowed and
    // leaves an empty tree.
    if (m_results)
        disconnect(m_results, nullptr, this, nullptr);
    m_results = results;
    if (results) {
        // Mirrors Rebuild's reset without adding the roots back, since the model is now empty.
        connect(results, &TqsStyleCheckerResults::Cleared, this, [this] {
            m_currentBeforePress = nullptr;
            m_rootDocuments.clear();
            clear();
        });
        connect(results, &TqsStyleCheckerResults::RootAdded, this, [this](int index) { AddRoot(index); });
        connect(results, &TqsStyleCheckerResults::RootChanged, this,
                [this](int index) { RefreshRoot(index); });
    }
    Rebuild();
}

void TqsStyleCheckerResultsTree::Rebuild()
{
    // clear() deletes the items this pointer may refer to, so it is reset first.
    m_currentBeforePress = nullptr;
    m_rootDocuments.clear();
    clear();
    if (!m_results)
        return;
    // Every rebuilt root takes the current m_arrivingDocument, so after a rebuild all roots refer
    // to that one document.
    for (int i = 0; i < m_results->Roots().size(); ++i)
        AddRoot(i);
}

QIcon TqsStyleCheckerResultsTree::SharedImage(int index)
{
    const QIcon resource(QStringLiteral(":/images/IDB_IMGLIST_SHARED_%1.png").arg(index));
    // An icon made from a path the resources lack has no sizes, and that is the test for falling
    // back to a drawn 16×16 picture: a coloured circle 12 pixels across, inset by 2.
    if (!resource.availableSizes().isEmpty())
        return resource;
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(ImageColor(index));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(picture);
}

QIcon TqsStyleCheckerResultsTree::GroupIcon(const QString &groupName)
{
    // The general group, or any group when no catalogue is set, gets the general picture or drawn
    // image 42. Other groups take the catalogue's icon for their definition file, and get an empty
    // icon when there is none.
    if (groupName == sGeneralGroup || !m_catalogue) {
        const QIcon general(QStringLiteral(":/images/IDB_SM_CSSDEF_GENERAL.png"));
        return general.availableSizes().isEmpty() ? SharedImage(42) : general;
    }
    QPixmap picture;
    if (GetDefinitionIcon(*m_catalogue, m_catalogue->DefinitionFileName(groupName), picture))
        return QIcon(picture);
    return {};
}

QTreeWidgetItem *TqsStyleCheckerResultsTree::MakeGroup(int root, int child)
{
    const TqsCheckerResultNode &rootNode = m_results->Roots().at(root);
    // A child of -1 means the root node is itself the group, as for a root that is not a file.
    const TqsCheckerResultNode &node = child < 0 ? rootNode : rootNode.Children.at(child);
    auto *item = new QTreeWidgetItem({node.Text, node.Detail});
    item->setData(0, kCheckerNodeKindRole, int(node.Kind));
    item->setData(0, kCheckerNodeDataRole, node.Data);
    item->setFont(0, BoldFont(font()));
    if (node.Kind == TqsCheckerNodeKind::Group)
        item->setIcon(0, GroupIcon(node.Text));
    for (int i = 0; i < node.Findings.size(); ++i) {
        const TqsStyleCheckerErrorRec &finding = node.Findings.at(i);
        auto *findingItem = new QTreeWidgetItem(item, {finding.Selector, finding.Message});
        findingItem->setData(0, kCheckerNodeKindRole, int(TqsCheckerNodeKind::Finding));
        // The finding's position in node.Findings; FindingOf reads it back to look the record up.
        findingItem->setData(0, kCheckerFindingRole, i);
        findingItem->setIcon(0, SharedImage(FindingImageIndex(finding)));
        findingItem->setToolTip(1, finding.Message);
    }
    return item;
}

void TqsStyleCheckerResultsTree::FillRoot(QTreeWidgetItem *item, int index)
{
    const TqsCheckerResultNode &node = m_results->Roots().at(index);
    // Old groups are detached and deleted, then all of them are rebuilt from the model rather than
    // patched.
    qDeleteAll(item->takeChildren());
    for (int i = 0; i < node.Children.size(); ++i)
        item->addChild(MakeGroup(index, i));
}

void TqsStyleCheckerResultsTree::AddRoot(int index)
{
    // Indices outside the model's roots are ignored.
    if (!m_results || index < 0 || index >= m_results->Roots().size())
        return;
    const TqsCheckerResultNode &node = m_results->Roots().at(index);
    QTreeWidgetItem *item = nullptr;
    if (node.Kind == TqsCheckerNodeKind::File) {
        item = new QTreeWidgetItem({node.Text, QString()});
        item->setData(0, kCheckerNodeKindRole, int(node.Kind));
        item->setData(0, kCheckerNodeDataRole, node.Data);
        item->setToolTip(0, node.Data);
        item->setFirstColumnSpanned(false);
        for (int column = 0; column < 2; ++column)
            item->setFont(column, BoldFont(font(), true));
        FillRoot(item, index);
    } else {
        item = MakeGroup(index, -1);
    }
    insertTopLevelItem(index, item);
    // The document list insert is clamped to the list's size, so an index past its end appends
    // (index 5 into 3 entries lands at 3).
    m_rootDocuments.insert(std::min<qsizetype>(index, m_rootDocuments.size()), m_arrivingDocument);
    // Files span their first column across the row; only group roots keep a separate description
    // column. This is set after insertTopLevelItem, once the item belongs to this tree.
    item->setFirstColumnSpanned(node.Kind != TqsCheckerNodeKind::Group);
    // A file whose only child says "No errors found" stays collapsed.
    const bool onlyNoErrors = node.Kind == TqsCheckerNodeKind::File && node.Children.size() == 1 &&
                              node.Children.first().Kind == TqsCheckerNodeKind::NoErrors;
    item->setExpanded(!onlyNoErrors);
}

void TqsStyleCheckerResultsTree::RefreshRoot(int index)
{
    // Bounds are checked against the tree's items; FillRoot then reads the model node with the
    // same index.
    if (!m_results || index < 0 || index >= topLevelItemCount())
        return;
    QTreeWidgetItem *item = topLevelItem(index);
    FillRoot(item, index);
    // A refreshed root is always expanded, even if it now holds only "No errors found", unlike in
    // AddRoot.
    item->setExpanded(true);
}

void TqsStyleCheckerResultsTree::CollapseGroups()
{
    // The iterator visits items at every depth; only Group items collapse, so file roots stay
    // open.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if ((*it)->data(0, kCheckerNodeKindRole).toInt() == int(TqsCheckerNodeKind::Group))
            (*it)->setExpanded(false);
    }
}

const TqsStyleCheckerErrorRec *TqsStyleCheckerResultsTree::FindingOf(const QTreeWidgetItem *item) const
{
    if (!item || !m_results ||
        item->data(0, kCheckerNodeKindRole).toInt() != int(TqsCheckerNodeKind::Finding))
        return nullptr;
    // A finding's parent is its group. If the group has a parent of its own, that parent is a file
    // root and the group is one of its children; otherwise the group is a root. Example: the third
    // finding in the second group of the first file resolves to
    // Roots()[0].Children[1].Findings[2].
    const QTreeWidgetItem *group = item->parent();
    if (!group)
        return nullptr;
    const TqsCheckerResultNode *node = nullptr;
    if (const QTreeWidgetItem *file = group->parent()) {
        const int root = indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(file));
        const int child = file->indexOfChild(const_cast<QTreeWidgetItem *>(group));
        // Indices are checked against the model, so a tree out of step with it yields null.
        if (root >= 0 && root < m_results->Roots().size() && child >= 0 &&
            child < m_results->Roots().at(root).Children.size())
            node = &m_results->Roots().at(root).Children.at(child);
    } else {
        const int root = indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(group));
        if (root >= 0 && root < m_results->Roots().size())
            node = &m_results->Roots().at(root);
    }
    const int index = item->data(0, kCheckerFindingRole).toInt();
    if (!node || index < 0 || index >= node->Findings.size())
        return nullptr;
    return &node->Findings.at(index);
}

QString TqsStyleCheckerResultsTree::Explanation(const QTreeWidgetItem *item) const
{
    const TqsStyleCheckerErrorRec *finding = FindingOf(item);
    return finding ? FindingExplanation(*finding, CallerName()) : QString();
}

QObject *TqsStyleCheckerResultsTree::DocumentOf(const QTreeWidgetItem *item) const
{
    const QTreeWidgetItem *root = item;
    // Climbs to the top-level ancestor, whose position picks the document; the QPointer gives null
    // once that document is destroyed.
    while (root && root->parent())
        root = root->parent();
    const int index = root ? indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(root)) : -1;
    return index >= 0 && index < m_rootDocuments.size() ? m_rootDocuments.at(index).data() : nullptr;
}

void TqsStyleCheckerResultsTree::ShowItem(QTreeWidgetItem *item, bool focusEditor)
{
    if (!item)
        return;
    // Findings are tried first; file items emit the path stored under the data role, and group
    // items emit nothing.
    if (const TqsStyleCheckerErrorRec *finding = FindingOf(item)) {
        emit FindingSelected(DocumentOf(item), *finding, focusEditor);
        return;
    }
    if (item->data(0, kCheckerNodeKindRole).toInt() == int(TqsCheckerNodeKind::File))
        emit FileSelected(DocumentOf(item), item->data(0, kCheckerNodeDataRole).toString());
}

// --- Explanation panel ---------------------------------------------------------------

TqsCheckerExplanationPanel::TqsCheckerExplanationPanel(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("htmlStyleCheckerHelp"));
    // Links arrive only through anchorClicked; the browser never loads a target itself.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) { OnLink(url); });
    // Stays hidden until a non-empty explanation arrives.
    hide();
}

void TqsCheckerExplanationPanel::ShowExplanation(const QString &explanation)
{
    if (explanation.isEmpty()) {
        // Forgetting the shown text makes sure the next explanation is set again, even if it is
        // the same one.
        m_shown.clear();
        clear();
        hide();
        return;
    }
    const QString html = sExplanationImage.toString() + explanation;
    // The same text leaves the current document as it is.
    if (html != m_shown) { // rewritten only when the text changes
        m_shown = html;
        // Pictures are resolved here, never fetched: "idx:" and "res:" name the
        // program's own images.
        document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("idx:42")),
                                TqsStyleCheckerResultsTree::SharedImage(42).pixmap(16, 16));
        document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("res://IDB_EXTERNAL_LINK")),
                                TqsStyleCheckerResultsTree::SharedImage(13).pixmap(16, 16));
        setHtml(html);
    }
    show();
}

void TqsCheckerExplanationPanel::OnLink(const QUrl &url)
{
    const QString link = url.toString();
    // The scheme is the text before the first colon, lower-cased; the target is everything after
    // it, as written. A link with no colon, an unknown scheme or an unlisted topic emits nothing.
    const qsizetype colon = link.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    const QString scheme = link.left(colon).toLower();
    const QString target = link.mid(colon + 1);
    if (scheme == QLatin1String("opt")) {
        emit OptionsPageRequested(target);
    } else if (scheme == QLatin1String("prop")) {
        emit PropertyHelpRequested(target);
    } else if (scheme == QLatin1String("css")) {
        // Targets are matched case-sensitively: "css:units" requests topic 52, while "css:Units"
        // requests nothing.
        static const std::pair<QLatin1StringView, int> topics[] = {
            {QLatin1StringView("units"), 52},     {QLatin1StringView("url"), 53},
            {QLatin1StringView("color"), 54},     {QLatin1StringView("pseudo"), 56},
            {QLatin1StringView("selectors"), 57}, {QLatin1StringView("inherit"), 58},
            {QLatin1StringView("comment"), 59}};
        for (const auto &[name, topic] : topics) {
            if (target == name)
                emit HelpTopicRequested(topic);
        }
    }
    // Outside addresses (the redirect links) are left to the front end's
    // browser; the panel itself never navigates.
}

// --- Results panel ------------------------------------------------------------------------

TfCheckerResultsPanel::TfCheckerResultsPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlStyleCheckerResults"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The tree and the explanation sit side by side in one horizontal splitter.
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    m_tree = new TqsStyleCheckerResultsTree(splitter);
    m_explanation = new TqsCheckerExplanationPanel(splitter);
    layout->addWidget(splitter);

    m_menu = new QMenu(this);
    m_export = m_menu->addAction(sMenuExport.toString(), this, [this] { OnExport(); });
    m_expandAll = m_menu->addAction(sMenuExpandAll.toString(), m_tree, &QTreeWidget::expandAll);
    // Collapse closes only the group items, while Expand uses the tree's own expandAll.
    m_collapseAll =
        m_menu->addAction(sMenuCollapseAll.toString(), m_tree, &TqsStyleCheckerResultsTree::CollapseGroups);
    m_menu->addSeparator();
    // The request items only emit the panel's signals; whoever connects to them does the work.
    m_run = m_menu->addAction(sMenuRunChecker.toString(), this, &TfCheckerResultsPanel::RunCheckerRequested);
    m_configure =
        m_menu->addAction(sMenuConfigure.toString(), this, &TfCheckerResultsPanel::ConfigureCheckerRequested);
    m_menu->addSeparator();
    m_close = m_menu->addAction(sMenuClose.toString(), this, &TfCheckerResultsPanel::CloseRequested);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { ContextMenu()->popup(m_tree->viewport()->mapToGlobal(at)); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { UpdateExplanation(); });
    // The items stay enabled exactly while they have work, also between
    // showings of the menu: findings come and go, requests get answered.
    QAbstractItemModel *model = m_tree->model();
    // Row changes in the tree's model stand in for the arrival or clearing of findings.
    connect(model, &QAbstractItemModel::rowsInserted, this, &TfCheckerResultsPanel::UpdateMenuCommands);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TfCheckerResultsPanel::UpdateMenuCommands);
    connect(model, &QAbstractItemModel::modelReset, this, &TfCheckerResultsPanel::UpdateMenuCommands);
    UpdateMenuCommands();
}

void TfCheckerResultsPanel::SetShowHelp(bool on)
{
    m_showHelp = on;
    UpdateExplanation();
}

void TfCheckerResultsPanel::UpdateExplanation()
{
    // With help off, an empty string is passed, which hides the panel.
    m_explanation->ShowExplanation(m_showHelp ? m_tree->Explanation(m_tree->currentItem()) : QString());
}

QMenu *TfCheckerResultsPanel::ContextMenu()
{
    UpdateMenuCommands();
    return m_menu;
}

void TfCheckerResultsPanel::connectNotify(const QMetaMethod &signal)
{
    // Connecting to or disconnecting from one of the panel's request signals updates that item's
    // enabled state right away.
    QWidget::connectNotify(signal);
    UpdateMenuCommands();
}

void TfCheckerResultsPanel::disconnectNotify(const QMetaMethod &signal)
{
    QWidget::disconnectNotify(signal);
    UpdateMenuCommands();
}

void TfCheckerResultsPanel::UpdateMenuCommands()
{
    // m_close is the last action created, and m_menu turns null when the children are deleted, so
    // this guard covers both ends of the panel's life.
    if (!m_menu || !m_close)
        return; // still being built, or being taken down
    // Whether findings exist is asked of the model, not counted from tree items.
    const bool findings = m_tree->Results() && m_tree->Results()->HasFindings();
    // Export also needs a dialog callback, since OnExport does nothing without one.
    m_export->setEnabled(findings && AskExportFileName);
    m_expandAll->setEnabled(findings);
    m_collapseAll->setEnabled(findings);
    m_run->setEnabled(
        isSignalConnected(QMetaMethod::fromSignal(&TfCheckerResultsPanel::RunCheckerRequested)));
    m_configure->setEnabled(
        isSignalConnected(QMetaMethod::fromSignal(&TfCheckerResultsPanel::ConfigureCheckerRequested)));
    m_close->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&TfCheckerResultsPanel::CloseRequested)));
}

bool TfCheckerResultsPanel::ExportReport(const QString &fileName, QString *errorMessage) const
{
    // Without a model there is nothing to write, and no message is set.
    if (!m_tree->Results())
        return false;
    QString name = fileName;
    // A suffix is added only when there is none: "report" becomes "report.html", while
    // "report.htm" is kept.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".html");
    QString reason;
    // The report is built from the model with the current options and written as UTF-8.
    if (WriteFileAtomically(name, BuildReport(*m_tree->Results(), m_reportOptions).toUtf8(), std::nullopt,
                            &reason))
        return true;
    if (errorMessage)
        *errorMessage = name + QStringLiteral(": ") + reason;
    return false;
}

void TfCheckerResultsPanel::OnExport()
{
    // No callback or an empty name (Cancel) ends quietly; only a failed write is reported, through
    // ExportFailed, and success emits nothing.
    if (!AskExportFileName)
        return;
    const QString name = AskExportFileName();
    if (name.isEmpty())
        return;
    QString error;
    if (!ExportReport(name, &error))
        emit ExportFailed(error);
}

} // namespace skelmar
