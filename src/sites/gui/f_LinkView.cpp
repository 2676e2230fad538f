/*
 * The link view of the open site. A list of the site's style sheets drives a tree of documents
 * that either link or do not link the chosen sheet. The selection in that tree drives a lower list
 * of the sheets linked to the chosen documents. Data flows RefreshView → sheet selection →
 * FillDocuments → document selection → FillLinked, and UpdateButtons runs at the end of each step.
 * Removing or adding links edits the documents, saves the site, emits SiteChanged and rebuilds the
 * view. m_context supplies the site, host, prompt and settings, and every fill step dereferences
 * its site.
 */
#include "sites/gui/f_LinkView.h"

#include "base/UserPrompt.h"
#include "settings/Settings.h"
#include "sites/LinkRun.h"
#include "sites/SiteGrouping.h"
#include "sites/SitesTexts.h"
#include "sites/gui/SiteDocumentActions.h"
#include "sites/gui/SiteHost.h"
#include "sites/gui/qsFileListView.h"
#include "sites/gui/qsFileTreeView.h"
#include "sites/qsSkelmarSite.h"
#include "sites/u_CssLinks.h"

#include <QApplication>
#include <QComboBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Item data role holding a sheet's full site key; the list text shows only KeyNamePart of it.
constexpr int kKeyRole = Qt::UserRole + 1;

// Puts content under a bold caption in an unmargined box. Through label, the caller can keep the
// caption and change its text later, as m_linkedCaption is changed.
QWidget *Titled(const QString &title, QWidget *content, QWidget *parent, QLabel **label = nullptr)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *caption = new QLabel(title, box);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    layout->addWidget(content);
    if (label)
        *label = caption;
    return box;
}

} // namespace

TfLinkView::TfLinkView(const TqsSiteViewContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfLinkView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *across = new QSplitter(Qt::Horizontal, this);

    // Created without a parent; Titled's layout takes ownership when it adds the list.
    m_sheets = new QListWidget;
    m_sheets->setObjectName(QStringLiteral("lstStyleSheets"));
    // Mouse tracking is needed for itemEntered to fire on hover, which shows the sheet's key on
    // the status line.
    m_sheets->setMouseTracking(true);
    m_sheets->setContextMenuPolicy(Qt::CustomContextMenu);
    m_sheets->setMinimumWidth(160);
    across->addWidget(Titled(sitetexts::sStyleSheets.toString(), m_sheets, across));

    auto *right = new QSplitter(Qt::Vertical, across);
    auto *upper = new QWidget(right);
    auto *upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    m_filter = new QComboBox(upper);
    m_filter->setObjectName(QStringLiteral("cboDocumentFilter"));
    m_filter->setToolTip(sitetexts::sDocumentFilter.toString());
    m_filter->addItems({sitetexts::sFilterLinked.toString(), sitetexts::sFilterNotLinked.toString()});
    m_grouping = MakeGroupingCombo(upper);
    m_grouping->setObjectName(QStringLiteral("cboDocumentGrouping"));
    m_grouping->setToolTip(sitetexts::sDocumentGrouping.toString());
    m_removeAll = new QPushButton(sitetexts::sRemoveAll.toString(), upper);
    m_removeAll->setObjectName(QStringLiteral("btnRemoveAll"));
    m_removeSelected = new QPushButton(sitetexts::sRemoveSelected.toString(), upper);
    m_removeSelected->setObjectName(QStringLiteral("btnRemoveSelected"));
    bar->addWidget(m_filter);
    bar->addWidget(m_grouping);
    bar->addStretch();
    bar->addWidget(m_removeAll);
    bar->addWidget(m_removeSelected);
    upperLayout->addLayout(bar);
    m_documents = new TqsFileTreeView(upper);
    m_documents->setObjectName(QStringLiteral("dxDocuments"));
    m_documents->SetAutoExpand(m_context.settings->AutoExpandDetailView());
    m_documents->setContextMenuPolicy(Qt::CustomContextMenu);
    upperLayout->addWidget(m_documents);
    m_linked = new TqsFileListView;
    m_linked->setObjectName(QStringLiteral("lvwLinkedSheets"));
    m_linked->setHeaderHidden(true);
    m_linked->SetShowFullPath(true);
    m_linked->setContextMenuPolicy(Qt::CustomContextMenu);
    // The caption starts empty. FillLinked sets it according to how many documents are selected.
    right->addWidget(Titled(QString(), m_linked, right, &m_linkedCaption));
    // The document tree gets three times the stretch of the linked-sheet list, and the right side
    // three times that of the sheet list.
    right->setStretchFactor(0, 3);
    across->setStretchFactor(1, 3);
    across->setSizes({200, 600});
    layout->addWidget(across);

    connect(m_sheets, &QListWidget::currentItemChanged, this, [this] { FillDocuments(); });
    connect(m_sheets, &QListWidget::itemEntered, this, [this](QListWidgetItem *item) {
        // Leaves the status line alone while the site is building.
        if (!m_context.site->IsBuilding())
            m_context.host->ShowStatus(item->data(kKeyRole).toString());
    });
    connect(m_sheets, &QWidget::customContextMenuRequested, this, &TfLinkView::ShowSheetMenu);
    connect(m_sheets, &QListWidget::itemDoubleClicked, this,
            [this] { EditSiteDocuments(*m_context.site, *m_context.host, {SelectedStyleSheet()}); });
    connect(m_filter, &QComboBox::activated, this, [this] { FillDocuments(); });
    connect(m_grouping, &QComboBox::activated, this, [this] { FillDocuments(); });
    connect(m_documents, &QTreeWidget::itemSelectionChanged, this, [this] { FillLinked(); });
    connect(m_documents, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(m_documents, &TqsFileTreeView::FileActivated, this,
            [this](const QString &file) { EditSiteDocuments(*m_context.site, *m_context.host, {file}); });
    connect(m_documents, &QWidget::customContextMenuRequested, this, &TfLinkView::ShowDocumentMenu);
    connect(m_linked, &TqsFileListView::FileActivated, this,
            [this](const QString &file) { EditSiteDocuments(*m_context.site, *m_context.host, {file}); });
    connect(m_linked, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (m_linked->GetSelectedFiles().isEmpty())
            return;
        QMenu menu(this);
        menu.addAction(sitetexts::sRemoveLink.toString(), this, &TfLinkView::RemoveLinkedSheets);
        menu.exec(m_linked->viewport()->mapToGlobal(pos));
    });
    // WidgetShortcut: Delete removes linked sheets only while the linked-sheet list has focus.
    auto *del = new QShortcut(QKeySequence::Delete, m_linked, nullptr, nullptr, Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, &TfLinkView::RemoveLinkedSheets);
    connect(m_removeAll, &QPushButton::clicked, this, &TfLinkView::RemoveAll);
    connect(m_removeSelected, &QPushButton::clicked, this, &TfLinkView::RemoveSelected);
    // No sheet is selected yet, so both remove buttons start disabled.
    UpdateButtons();
}

QString TfLinkView::SelectedStyleSheet() const
{
    const QListWidgetItem *item = m_sheets->currentItem();
    return item ? item->data(kKeyRole).toString() : QString();
}

// Selects the first row whose key matches. setCurrentRow emits currentItemChanged, which runs
// FillDocuments. An unknown key changes nothing.
void TfLinkView::SelectStyleSheet(const QString &key)
{
    for (int i = 0; i < m_sheets->count(); ++i) {
        if (m_sheets->item(i)->data(kKeyRole).toString() == key) {
            m_sheets->setCurrentRow(i);
            return;
        }
    }
}

void TfLinkView::ClearView()
{
    // Blocked so that emptying the sheet list does not run FillDocuments against the site.
    const QSignalBlocker blocker(m_sheets);
    m_sheets->clear();
    m_documents->Clear();
    m_linked->Clear();
    m_linkedCaption->clear();
    UpdateButtons();
}

void TfLinkView::RefreshView()
{
    // The selected sheet is remembered so that it stays chosen after the list is rebuilt.
    const QString kept = SelectedStyleSheet();
    QStringList sheets = m_context.site->GetCssFiles();
    // Sorts by shown name, ignoring case. stable_sort keeps the site's order for equal names, such
    // as two "main.css" in different folders.
    std::stable_sort(sheets.begin(), sheets.end(), [](const QString &a, const QString &b) {
        return KeyNamePart(a).compare(KeyNamePart(b), Qt::CaseInsensitive) < 0;
    });
    static QFileIconProvider provider;
    {
        const QSignalBlocker blocker(m_sheets);
        m_sheets->clear();
        for (const QString &sheet : sheets) {
            auto *item = new QListWidgetItem(KeyNamePart(sheet), m_sheets);
            item->setData(kKeyRole, sheet);
            item->setToolTip(sheet);
            // Asks for the icon of a made-up .css name, so every row gets the file type's icon
            // whether or not the sheet is a local file.
            item->setIcon(provider.icon(QFileInfo(QStringLiteral("x.css"))));
        }
    }
    // The signal blocker kept FillDocuments from running, so the lower panes are cleared here.
    m_documents->Clear();
    m_linked->Clear();
    m_linkedCaption->clear();
    if (!kept.isEmpty())
        SelectStyleSheet(kept);
    // Row 0 is chosen when the kept sheet is gone or none was kept. setCurrentRow then runs
    // FillDocuments through currentItemChanged. With an empty list, the else branch still runs
    // FillDocuments, which finds no sheet and only updates the buttons.
    if (!m_sheets->currentItem() && m_sheets->count() > 0)
        m_sheets->setCurrentRow(0);
    else
        FillDocuments();
}

void TfLinkView::FillDocuments()
{
    const QString sheet = SelectedStyleSheet();
    m_documents->Clear();
    m_linked->Clear();
    m_linkedCaption->clear();
    if (sheet.isEmpty()) {
        UpdateButtons();
        return;
    }
    m_context.host->ShowStatus(sitetexts::sScanning.toString());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Filter row 0 lists the documents linking the sheet, and row 1 lists those not linking it.
    const QStringList keys = m_filter->currentIndex() == 0 ? m_context.site->GetLinkingDocuments(sheet, false)
                                                           : m_context.site->GetDocumentsNotLinking(sheet);
    m_documents->SetRootFolder(m_context.site->SiteRootFolder());
    // The grouping combo's item data is the TqsFileTreeColumn value to group by.
    m_documents->SetGroupColumn(TqsFileTreeColumn(m_grouping->currentData().toInt()));
    m_documents->LoadFileRecs(m_context.site->KeysToFileRecs(keys));
    QApplication::restoreOverrideCursor();
    m_context.host->ShowStatus(QString());
    // The remove buttons' tool tips name the sheet they act on.
    m_removeAll->setToolTip(sitetexts::sRemoveAllHint.toString().arg(KeyNamePart(sheet)));
    m_removeSelected->setToolTip(sitetexts::sRemoveSelectedHint.toString().arg(KeyNamePart(sheet)));
    UpdateButtons();
}

void TfLinkView::FillLinked()
{
    m_linked->Clear();
    m_linkedCaption->clear();
    // A group row chosen, or nothing: the lower pane stays empty.
    if (m_documents->GetSelectedFile().isEmpty()) {
        UpdateButtons();
        return;
    }
    const QStringList documents = m_documents->GetSelectedFiles();
    if (documents.size() == 1) {
        m_linkedCaption->setText(sitetexts::sLinkedToOne.toString().arg(KeyNamePart(documents.first())));
        // For one document, its own sheets. For several, the sheets the site reports as common to
        // all of them.
        m_linked->LoadFiles(m_context.site->GetHtmlStyleSheets(documents.first()));
    } else if (documents.size() > 1) {
        m_linkedCaption->setText(sitetexts::sLinkedToAll.toString());
        m_linked->LoadFiles(m_context.site->GetCommonStyleSheets(documents));
    }
    UpdateButtons();
}

void TfLinkView::UpdateButtons()
{
    const bool sheet = !SelectedStyleSheet().isEmpty();
    m_removeAll->setEnabled(sheet);
    // Remove Selected also needs the focused document to be an existing local file.
    m_removeSelected->setEnabled(sheet && IsExistingLocalFile(m_documents->GetSelectedFile()));
}

void TfLinkView::RemoveLinks(const QStringList &sheets, const QStringList &documents)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The callback reports progress as a percent on the status line and progress bar.
    // ShowProgress(-1) is passed once the run is over.
    const TqsLinkRemoval removal =
        RemoveLinksFromDocuments(*m_context.site, sheets, documents, [this](int percent) {
            m_context.host->ShowStatus(sitetexts::sRemovingLinks.toString().arg(percent));
            m_context.host->ShowProgress(percent);
        });
    m_context.host->ShowProgress(-1);
    m_context.host->ShowStatus(QString());
    QString error;
    // The site is saved only when the removal modified it; a failed save shows its error text.
    if (m_context.site->IsModified() && !m_context.site->SaveSite(&error))
        m_context.prompt->ShowMessage(MessageKind::Error, error);
    QApplication::restoreOverrideCursor();
    // Other views go stale through SiteChanged, and this view rebuilds from the site's new state.
    emit SiteChanged();
    RefreshView();
    // Where the old documents went, so that a removal can be taken back.
    if (!removal.changed.isEmpty()) {
        m_context.prompt->ShowMessage(
            MessageKind::Information,
            sitetexts::sBackupsKept.toString().arg(removal.changed.size()).arg(removal.backups.value(0)));
    }
    if (!removal.failures.isEmpty()) {
        m_context.prompt->ShowMessage(
            MessageKind::Error, sitetexts::sRemoveFailures.toString().arg(removal.failures.join(u'\n')));
    }
}

// Removes the selected sheet's link from every document the site says links it, whatever the tree
// shows. It asks first, and reports when no document links the sheet.
void TfLinkView::RemoveAll()
{
    const QString sheet = SelectedStyleSheet();
    if (sheet.isEmpty())
        return;
    const QStringList documents = m_context.site->GetLinkingDocuments(sheet, false);
    if (documents.isEmpty()) {
        m_context.prompt->ShowMessage(MessageKind::Information, sitetexts::sNoDocumentsLinked.toString());
        return;
    }
    if (m_context.prompt->Ask(MessageKind::Warning,
                              sitetexts::sAskRemoveAll.toString().arg(KeyNamePart(sheet)),
                              PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    RemoveLinks({sheet}, documents);
}

// Removes the selected sheet's link from the documents selected in the tree, after a Yes.
void TfLinkView::RemoveSelected()
{
    const QString sheet = SelectedStyleSheet();
    const QStringList documents = m_documents->GetSelectedFiles();
    if (sheet.isEmpty() || documents.isEmpty())
        return;
    if (m_context.prompt->Ask(MessageKind::Confirmation,
                              sitetexts::sAskRemoveSelected.toString().arg(KeyNamePart(sheet)),
                              PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    RemoveLinks({sheet}, documents);
}

// Removes the sheets selected in the lower list from the selected documents. A single sheet is
// named in the question; several get a general question.
void TfLinkView::RemoveLinkedSheets()
{
    const QStringList sheets = m_linked->GetSelectedFiles();
    const QStringList documents = m_documents->GetSelectedFiles();
    if (sheets.isEmpty() || documents.isEmpty())
        return;
    const QString question = sheets.size() == 1
                                 ? sitetexts::sAskRemoveSelected.toString().arg(KeyNamePart(sheets.first()))
                                 : sitetexts::sAskRemoveSeveral.toString();
    if (m_context.prompt->Ask(MessageKind::Confirmation, question, PromptButtons::YesNo) == PromptAnswer::No)
        return;
    RemoveLinks(sheets, documents);
}

// Builds the caption of the sheet menu's link command and reports whether it is enabled. The
// command needs a sheet and a focused existing local file. If the focused document already links
// the sheet, the command is disabled and says so, even when other selected documents do not link
// it. Several selected documents get the general caption; one is named.
QString TfLinkView::LinkCommandCaption(bool *enabled) const
{
    const QString sheet = SelectedStyleSheet();
    const QString focused = m_documents->GetSelectedFile();
    const QStringList documents = m_documents->GetSelectedFiles();
    *enabled = !sheet.isEmpty() && IsExistingLocalFile(focused);
    if (!focused.isEmpty() && m_context.site->GetHtmlStyleSheets(focused).contains(sheet)) {
        *enabled = false;
        return sitetexts::sAlreadyLinked.toString().arg(KeyNamePart(focused));
    }
    if (documents.size() > 1)
        return sitetexts::sLinkToSelected.toString();
    return sitetexts::sLinkTo.toString().arg(KeyNamePart(focused));
}

void TfLinkView::LinkToSelected()
{
    const QString sheet = SelectedStyleSheet();
    const QStringList documents = m_documents->GetSelectedFiles();
    if (sheet.isEmpty() || documents.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool only = documents.size() == 1;
    QStringList messages;
    for (const QString &document : documents) {
        const QFileInfo info(document);
        // Existing read-only files are skipped. The skip is reported only when a single document
        // was chosen.
        if (info.exists() && !info.isWritable()) {
            if (only)
                messages << sitetexts::sLinkReadOnly.toString().arg(document);
            continue;
        }
        // A written reference updates the site's record of that document. A duplicate is silent.
        // Other failures are reported only for a single document.
        const TqsInsertResult result = InsertStyleSheetReference(sheet, document, ioLink, false);
        if (result.code == kInsertWritten)
            m_context.site->UpdateHtmlFile(document);
        else if (result.code != kInsertDuplicate && only)
            messages << sitetexts::sLinkFailed.toString().arg(document);
    }
    QString error;
    // The site is saved on every run, whether or not anything was written.
    if (!m_context.site->SaveSite(&error))
        messages << error;
    // The cursor is restored before the warnings, so message boxes do not show the wait cursor.
    QApplication::restoreOverrideCursor();
    for (const QString &message : std::as_const(messages))
        m_context.prompt->ShowMessage(MessageKind::Warning, message);
    emit SiteChanged();
    RefreshView();
}

// The sheet is captured by value, so the menu's actions act on the sheet chosen when the menu
// opened. Download appears only for address keys, and Properties only for existing local files.
void TfLinkView::ShowSheetMenu(const QPoint &pos)
{
    const QString sheet = SelectedStyleSheet();
    if (sheet.isEmpty())
        return;
    QMenu menu(this);
    bool enabled = false;
    const QString caption = LinkCommandCaption(&enabled);
    QAction *link = menu.addAction(caption, this, &TfLinkView::LinkToSelected);
    link->setEnabled(enabled);
    menu.addSeparator();
    menu.addAction(sitetexts::sEdit.toString(), this,
                   [this, sheet] { EditSiteDocuments(*m_context.site, *m_context.host, {sheet}); })
        ->setEnabled(CanEditSiteDocument(*m_context.site, sheet));
    if (IsAddressKey(sheet))
        menu.addAction(sitetexts::sDownload.toString(), this,
                       [this, sheet] { m_context.host->OpenStyleSheetFromWeb(sheet); });
    if (IsExistingLocalFile(sheet))
        menu.addAction(sitetexts::sProperties.toString(), this,
                       [this, sheet] { m_context.host->ShowInFileManager(sheet); });
    menu.exec(m_sheets->viewport()->mapToGlobal(pos));
}

// Edit and Browse act on all selected documents, but whether they are enabled is judged by the
// focused one alone.
void TfLinkView::ShowDocumentMenu(const QPoint &pos)
{
    const QString focused = m_documents->GetSelectedFile();
    if (focused.isEmpty())
        return;
    QMenu menu(this);
    menu.addAction(
            sitetexts::sEdit.toString(), this,
            [this] { EditSiteDocuments(*m_context.site, *m_context.host, m_documents->GetSelectedFiles()); })
        ->setEnabled(CanEditSiteDocument(*m_context.site, focused));
    menu.addAction(sitetexts::sBrowse.toString(), this,
                   [this] {
                       BrowseSiteDocuments(*m_context.site, *m_context.host, m_documents->GetSelectedFiles());
                   })
        ->setEnabled(CanBrowseSiteDocument(*m_context.site, focused));
    if (IsExistingLocalFile(focused))
        menu.addAction(sitetexts::sProperties.toString(), this,
                       [this, focused] { m_context.host->ShowInFileManager(focused); });
    menu.exec(m_documents->viewport()->mapToGlobal(pos));
}

} // namespace skelmar
