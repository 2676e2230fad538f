/*
 * Builds the Link Wizard dialog, the results dialog and the function that runs them one after the
 * other. TfLinkWizard has three stacked pages: hand-picked files, a folder with a filter, and a
 * saved site. Tool buttons pick the page, and their ids equal the stack indices. The action and
 * option boxes are loaded from Settings and written back by the destructor. RunLinkWizard takes
 * Source() and Options() from an accepted wizard, collects the documents and runs LinkRun under a
 * progress dialog. It then brings the affected site up to date through UpdateSitesAfterRun and
 * shows TfLinkResults.
 */
#include "sites/gui/f_LinkWizard.h"

#include "base/UserPrompt.h"
#include "editor/EditorSettingsOptions.h"
#include "editor/FileTypes.h"
#include "settings/Settings.h"
#include "settings/u_SKSettings.h"
#include "sites/SiteDialogRules.h"
#include "sites/SitesTexts.h"
#include "sites/gui/qsFileListView.h"
#include "sites/qsSkelmarSite.h"
#include "sites/u_SkelmarSites.h"
#include "widgets/gui/qsRegCombo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace skelmar {

namespace {

// Builds a page heading label; it uses rich text so the intro texts can carry markup, and word
// wrap so long intros fit the page width.
QLabel *Intro(QStringView text, QWidget *parent)
{
    auto *label = new QLabel(text.toString(), parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    return label;
}

// Sets the order of the site page's filter combo: Source() casts the selected index straight to
// TqsSiteDocumentFilter, so this order decides which filter each entry yields.
const QStringView kSiteFilters[] = {sitetexts::sSiteFilterAll, sitetexts::sSiteFilterLinks,
                                    sitetexts::sSiteFilterNoLinks, sitetexts::sSiteFilterBlocks};

} // namespace

TfLinkWizard::TfLinkWizard(Settings &settings, IUserPrompt &prompt, const QString &sitesFolder,
                           const QString &styleSheet, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompt(prompt), m_sitesFolder(sitesFolder)
{
    setObjectName(QStringLiteral("TfLinkWizard"));
    setWindowTitle(sitetexts::sLinkWizardCaption.toString().arg(QFileInfo(styleSheet).fileName()));
    auto *outer = new QHBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setPixmap(QIcon::fromTheme(QStringLiteral("insert-link")).pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop);
    outer->addWidget(picture);
    auto *layout = new QVBoxLayout;
    outer->addLayout(layout, 1);

    auto *pageButtons = new QHBoxLayout;
    m_pages = new QButtonGroup(this);
    const QStringView captions[] = {sitetexts::sPageFiles, sitetexts::sPageFolder, sitetexts::sPageSite};
    // The ids 0 to 2 given to addButton below equal the indices at which the three pages are added
    // to m_stack, so idClicked can hand its id straight to SetPage.
    const char *names[] = {"btnFiles", "btnFolder", "btnSite"};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QToolButton(this);
        button->setText(captions[i].toString());
        button->setObjectName(QLatin1String(names[i]));
        button->setCheckable(true);
        button->setAutoRaise(true);
        m_pages->addButton(button, i);
        pageButtons->addWidget(button);
    }
    pageButtons->addStretch();
    layout->addLayout(pageButtons);
    m_stack = new QStackedWidget(this);
    m_stack->addWidget(MakeFilesPage());
    m_stack->addWidget(MakeFolderPage());
    m_stack->addWidget(MakeSitePage());
    layout->addWidget(m_stack, 1);
    connect(m_pages, &QButtonGroup::idClicked, this, &TfLinkWizard::SetPage);

    auto *action = new QGroupBox(sitetexts::sActionGroup.toString(), this);
    auto *actionLayout = new QVBoxLayout(action);
    m_link = new QRadioButton(sitetexts::sInsertLink.toString(), action);
    m_link->setObjectName(QStringLiteral("optLink"));
    m_block = new QRadioButton(sitetexts::sInsertBlock.toString(), action);
    m_block->setObjectName(QStringLiteral("optBlock"));
    actionLayout->addWidget(m_link);
    actionLayout->addWidget(m_block);
    auto *options = new QGroupBox(sitetexts::sOptionsGroup.toString(), this);
    auto *optionsLayout = new QVBoxLayout(options);
    m_backups = new QCheckBox(sitetexts::sMakeBackups.toString(), options);
    m_backups->setObjectName(QStringLiteral("chkBackups"));
    m_skipNoHead = new QCheckBox(sitetexts::sSkipNoHead.toString(), options);
    m_skipNoHead->setObjectName(QStringLiteral("chkSkipNoHead"));
    m_removeBlocks = new QCheckBox(sitetexts::sRemoveBlocksOption.toString(), options);
    m_removeBlocks->setObjectName(QStringLiteral("chkRemoveBlocks"));
    m_removeLinks = new QCheckBox(sitetexts::sRemoveLinksOption.toString(), options);
    m_removeLinks->setObjectName(QStringLiteral("chkRemoveLinks"));
    for (QCheckBox *box : {m_backups, m_skipNoHead, m_removeBlocks, m_removeLinks})
        optionsLayout->addWidget(box);
    auto *below = new QHBoxLayout;
    below->addWidget(action);
    below->addWidget(options);
    layout->addLayout(below);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfLinkWizard::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfLinkWizard::reject);

    // The two removal settings are stored crosswise; stored files rely on it.
    m_backups->setChecked(m_settings.MakeBackups());
    m_skipNoHead->setChecked(m_settings.SkipIfNoHead());
    m_removeBlocks->setChecked(m_settings.RemoveLinks());
    m_removeLinks->setChecked(m_settings.RemoveBlocks());
    (m_settings.Action() == 1 ? m_block : m_link)->setChecked(true);
    // Clamped so that a stored target outside 0..2, for example 5, opens page 2 and SetPage never
    // asks m_pages for a button id it does not have.
    SetPage(std::clamp(m_settings.Target(), 0, 2));
    resize(560, 480);
}

TfLinkWizard::~TfLinkWizard()
{
    // Runs on OK and Cancel alike, so the choices are remembered even when the wizard is
    // dismissed; RunLinkWizard lets the wizard go out of scope, and so saves them, before the run
    // starts.
    SaveSettings();
}

QWidget *TfLinkWizard::MakeFilesPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Intro(sitetexts::sFilesIntro, page));
    m_files = new TqsFileListView(page);
    m_files->setObjectName(QStringLiteral("lvwFiles"));
    m_files->setHeaderHidden(true);
    layout->addWidget(m_files, 1);
    auto *row = new QHBoxLayout;
    auto *add = new QPushButton(sitetexts::sAdd.toString(), page);
    add->setObjectName(QStringLiteral("btnAdd"));
    m_remove = new QPushButton(sitetexts::sRemove.toString(), page);
    m_remove->setObjectName(QStringLiteral("btnRemove"));
    m_remove->setEnabled(false);
    row->addWidget(add);
    row->addWidget(m_remove);
    row->addStretch();
    layout->addLayout(row);
    connect(add, &QPushButton::clicked, this, [this] {
        // File types are read at click time, so a change to the HTML extensions setting applies
        // without reopening the wizard; ToQtFilter turns the pipe-separated name and pattern pairs
        // into a Qt filter string. A cancelled file dialog yields an empty list and adds nothing.
        const TqsFileTypeSettings types = FileTypesFromSettings(m_settings);
        const QString filter =
            ToQtFilter(DialogFilter(QStringLiteral("HTML Documents"), types.HTMLExtensions) +
                       QStringLiteral("All Files|*.*|"));
        AddFiles(QFileDialog::getOpenFileNames(this, QString(), QString(), filter));
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        // Deleting the selected items takes them out of the list; the button is disabled here
        // because nothing remains selected.
        qDeleteAll(m_files->selectedItems());
        m_remove->setEnabled(false);
    });
    connect(m_files, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_remove->setEnabled(!m_files->selectedItems().isEmpty()); });
    return page;
}

void TfLinkWizard::AddFiles(const QStringList &files)
{
    for (const QString &file : files) {
        // Skips paths that are not existing regular files, and files already listed, so choosing
        // the same file twice lists it once.
        if (QFileInfo(file).isFile() && !m_files->HasFile(file))
            m_files->AddFile(file);
    }
}

QWidget *TfLinkWizard::MakeFolderPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Intro(sitetexts::sFolderIntro, page));
    auto *row = new QHBoxLayout;
    m_folder = new TqsRegCombo(page);
    m_folder->setObjectName(QStringLiteral("cboFolder"));
    m_folder->setEditable(true);
    // This combo keeps its history under its own SavedCombo key; SaveSettings adds the folder to
    // it and saves it only when the folder is not empty.
    m_folder->SetRegistryLoc(SettingsRootKey() + QStringLiteral("\\SavedCombo\\LinkFolder"));
    m_folder->setCurrentText(m_settings.LastFolder());
    m_folder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(m_folder);
    auto *browse = new QToolButton(page);
    browse->setIcon(QIcon::fromTheme(QStringLiteral("folder-open")));
    browse->setToolTip(sitetexts::sSelectFolder.toString());
    row->addWidget(browse);
    layout->addLayout(row);
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, sitetexts::sSelectFolder.toString(),
                                                                 m_folder->currentText().trimmed());
        if (!folder.isEmpty()) {
            m_folder->setCurrentText(folder);
            // A browsed folder goes into the history at once; a typed one is added only when
            // SaveSettings runs.
            m_folder->AddToHistory(folder);
        }
    });
    m_subfolders = new QCheckBox(sitetexts::sIncludeSubfolders.toString(), page);
    m_subfolders->setObjectName(QStringLiteral("chkSubfolders"));
    m_subfolders->setChecked(m_settings.IncludeSubDirs());
    layout->addWidget(m_subfolders);
    auto *filterLabel = new QLabel(sitetexts::sFilterLabel.toString(), page);
    layout->addWidget(filterLabel);
    m_filter = new QComboBox(page);
    filterLabel->setBuddy(m_filter);
    m_filter->setObjectName(QStringLiteral("cboFilter"));
    m_filter->setEditable(true);
    const TqsFileTypeSettings types = FileTypesFromSettings(m_settings);
    // The entries are the all-files filter, then the HTML and XML extension lists from the
    // file-type settings; the field stays editable for other patterns.
    m_filter->addItems({kAllFilesFilter.toString(), types.HTMLExtensions, types.XMLExtensions});
    const QString stored = m_settings.LinkFilter();
    // An empty stored filter means all files. SaveSettings stores an empty string whenever the
    // filter contains kAllFilesFilter, so that choice comes back as kAllFilesFilter next time.
    m_filter->setCurrentText(stored.isEmpty() ? kAllFilesFilter.toString() : stored);
    // Keystrokes in the editable part go through eventFilter, which drops the characters that
    // LinkFilterAcceptsChar refuses.
    m_filter->lineEdit()->installEventFilter(this);
    layout->addWidget(m_filter);
    layout->addStretch();
    return page;
}

QWidget *TfLinkWizard::MakeSitePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Intro(sitetexts::sSiteIntro, page));
    m_site = new QComboBox(page);
    m_site->setObjectName(QStringLiteral("cboSite"));
    m_site->setIconSize(QSize(16, 16));
    const QIcon icon =
        QIcon::fromTheme(QStringLiteral("folder-html"), QIcon::fromTheme(QStringLiteral("folder")));
    for (const QString &name : SiteNames(m_sitesFolder))
        m_site->addItem(icon, name);
    // findText gives -1 when the last site is no longer listed, so no site is selected; accept()
    // then asks for one instead of closing.
    m_site->setCurrentIndex(m_site->findText(m_settings.LastSite()));
    layout->addWidget(m_site);
    auto *filterLabel = new QLabel(sitetexts::sFilterLabel.toString(), page);
    layout->addWidget(filterLabel);
    m_siteFilter = new QComboBox(page);
    filterLabel->setBuddy(m_siteFilter);
    m_siteFilter->setObjectName(QStringLiteral("cboSiteFilter"));
    for (QStringView filter : kSiteFilters)
        m_siteFilter->addItem(filter.toString());
    layout->addWidget(m_siteFilter);
    layout->addStretch();
    return page;
}

int TfLinkWizard::CurrentPage() const
{
    // The index equals the Page enum value (pgFiles, pgFolder, pgSite) because the constructor
    // adds the pages in that order.
    return m_stack->currentIndex();
}

void TfLinkWizard::SetPage(int page)
{
    m_stack->setCurrentIndex(page);
    m_pages->button(page)->setChecked(true);
}

TqsLinkWizardOptions TfLinkWizard::Options() const
{
    TqsLinkWizardOptions options;
    options.makeBackups = m_backups->isChecked();
    options.skipIfNoHead = m_skipNoHead->isChecked();
    options.removeBlocks = m_removeBlocks->isChecked();
    options.removeLinks = m_removeLinks->isChecked();
    options.action = m_block->isChecked() ? TqsLinkWizardAction::Block : TqsLinkWizardAction::Link;
    // XHTML compliance has no box in this dialog; it is taken from Settings as it stands.
    options.xhtmlCompliant = m_settings.XhtmlCompliant();
    return options;
}

TqsLinkDocumentSource TfLinkWizard::Source() const
{
    TqsLinkDocumentSource source;
    // The stack index is cast as it stands, so the order in which the constructor adds the pages
    // decides which kind each page yields.
    source.kind = TqsLinkDocumentSource::Kind(CurrentPage());
    // The fields of every page are filled whatever page is current; the kind marks which page was
    // chosen.
    source.files = m_files->Files();
    source.folder = m_folder->currentText().trimmed();
    source.includeSubfolders = m_subfolders->isChecked();
    source.filter = m_filter->currentText().trimmed();
    source.sitesFolder = m_sitesFolder;
    source.siteName = m_site->currentText();
    // An empty filter combo has index -1; std::max maps it to 0, the first entry of kSiteFilters.
    source.siteFilter = TqsSiteDocumentFilter(std::max(0, m_siteFilter->currentIndex()));
    return source;
}

void TfLinkWizard::accept()
{
    // Each case returns without closing the dialog when its page is not ready; only a case that
    // breaks out of the switch reaches QDialog::accept.
    switch (CurrentPage()) {
    case pgFiles:
        // An empty file list is refused silently, with no message.
        if (m_files->topLevelItemCount() == 0)
            return;
        break;
    case pgFolder: {
        const QString filter = m_filter->currentText().trimmed();
        // Matching all files is questioned only when documents without a head are not being
        // skipped; any answer but Yes keeps the dialog open.
        if (!m_skipNoHead->isChecked() && filter.contains(kAllFilesFilter) &&
            m_prompt.Ask(MessageKind::Warning, sitetexts::sAskAllFiles.toString(), PromptButtons::YesNo) !=
                PromptAnswer::Yes)
            return;
        if (filter.isEmpty()) {
            m_prompt.ShowMessage(MessageKind::Warning, sitetexts::sSelectFilter.toString());
            m_filter->setFocus();
            return;
        }
        // An empty folder is refused silently.
        if (m_folder->currentText().trimmed().isEmpty())
            return;
        break;
    }
    case pgSite:
        if (m_site->currentIndex() < 0) {
            m_prompt.ShowMessage(MessageKind::Warning, sitetexts::sSelectSite.toString());
            m_site->setFocus();
            return;
        }
        // The last site is stored only here, on an accepted site page, and not in SaveSettings.
        m_settings.SetLastSite(m_site->currentText());
        break;
    }
    QDialog::accept();
}

void TfLinkWizard::SaveSettings()
{
    m_settings.SetMakeBackups(m_backups->isChecked());
    m_settings.SetSkipIfNoHead(m_skipNoHead->isChecked());
    // Crossed the same way as the loads in the constructor, so each box reads back the value it
    // wrote; uncrossing only one side would swap the two boxes on every open.
    m_settings.SetRemoveLinks(m_removeBlocks->isChecked());
    m_settings.SetRemoveBlocks(m_removeLinks->isChecked());
    m_settings.SetAction(m_block->isChecked() ? 1 : 0);
    // The stored page index comes back through the clamp in the constructor.
    m_settings.SetTarget(CurrentPage());
    m_settings.SetLastFolder(m_folder->currentText().trimmed());
    m_settings.SetIncludeSubDirs(m_subfolders->isChecked());
    const QString filter = m_filter->currentText().trimmed();
    m_settings.SetLinkFilter(filter.contains(kAllFilesFilter) ? QString() : filter);
    if (!m_folder->currentText().trimmed().isEmpty()) {
        m_folder->AddToHistory();
        m_folder->Save();
    }
}

bool TfLinkWizard::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the filter's line edit are screened; keys whose text is empty or longer
    // than one character, such as the arrow keys, pass through.
    if (m_filter && watched == m_filter->lineEdit() && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (text.size() == 1 && !LinkFilterAcceptsChar(text.at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

TfLinkResults::TfLinkResults(const TqsLinkRunResult &result, TqsLinkWizardAction action, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfLinkResults"));
    setWindowTitle(sitetexts::sLinkResults.toString());
    auto *layout = new QVBoxLayout(this);
    auto *totals = new QLabel(this);
    totals->setObjectName(QStringLiteral("lblTotals"));
    // Tabs in the totals line the counts up.
    totals->setText(result.TotalsText(action)
                        .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                        .replace(u'\t', QLatin1String("    ")));
    layout->addWidget(totals);
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgResults"));
    // Sets one tab per list, in this order: successful, failed, duplicates. The pointers into
    // result are used only inside the loop below, while result is alive.
    const std::pair<QStringView, const QStringList *> lists[] = {
        {sitetexts::sSuccessful, &result.successful},
        {sitetexts::sFailed, &result.failed},
        {sitetexts::sDuplicates, &result.duplicates}};
    for (const auto &[caption, files] : lists) {
        auto *list = new TqsFileListView(pages);
        // Each list shows full paths and flags read-only files; activating a file re-emits it as
        // OpenInHtmlEditor, which RunLinkWizard connects to the host's handler.
        list->SetShowFullPath(true);
        list->SetFlagReadOnlyFiles(true);
        list->LoadFiles(*files);
        connect(list, &TqsFileListView::FileActivated, this, &TfLinkResults::OpenInHtmlEditor);
        pages->addTab(list, caption.toString());
    }
    layout->addWidget(pages, 1);
    layout->addWidget(new QLabel(sitetexts::sResultsTip.toString(), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfLinkResults::accept);
    resize(560, 420);
}

namespace {

// Brings the site up to date after documents were linked into it.
void UpdateSitesAfterRun(const TqsLinkDocumentSource &source, const TqsLinkRunResult &run,
                         const TqsLinkWizardHost &host, QProgressDialog &progress)
{
    // There is nothing to update when no document was linked.
    if (run.successful.isEmpty())
        return;
    TqsSkelmarSite *open = host.openSite;
    // A folder run updates only the open site; with no open site, or a closed one, the kind check
    // below returns because the kind is not Site.
    if (source.kind == TqsLinkDocumentSource::Kind::Folder && open && open->IsOpen()) {
        QString folder = source.folder;
        // The slash makes the prefix test compare whole folders. Folder /srv/www becomes /srv/www/
        // and matches a root of /srv/www/ case-insensitively. /srv/other/ does not match, so
        // nothing is rebuilt.
        if (!folder.endsWith(u'/'))
            folder += u'/';
        if (!folder.startsWith(open->SiteRootFolder(), Qt::CaseInsensitive))
            return;
        progress.setLabelText(sitetexts::sUpdatingSite.toString());
        TqsRebuildResults results;
        // The views are told only when the rebuild reports success and the host supplied a
        // callback.
        if (open->RebuildSite(results, true) && host.openSiteChanged)
            host.openSiteChanged();
        // This return keeps the site branch below from also running for a folder source.
        return;
    }
    // Hand-picked files never update a site.
    if (source.kind != TqsLinkDocumentSource::Kind::Site)
        return;
    progress.setLabelText(sitetexts::sUpdatingSite.toString());
    QString error;
    // On failure the error text from UpdateSiteAfterLink is shown; on success the host refreshes
    // its views only if the updated site is the one that is open.
    if (!UpdateSiteAfterLink(source.sitesFolder, source.siteName, run.successful, &error, open))
        host.prompt->ShowMessage(MessageKind::Error, error);
    else if (IsSameSite(open, source.siteName) && host.openSiteChanged)
        host.openSiteChanged();
}

} // namespace

void RunLinkWizard(const QString &styleSheet, const TqsLinkWizardHost &host, QWidget *parent)
{
    TqsLinkDocumentSource source;
    TqsLinkWizardOptions options;
    {
        TfLinkWizard wizard(*host.settings, *host.prompt, host.sitesFolder, styleSheet, parent);
        if (wizard.exec() != QDialog::Accepted)
            return;
        source = wizard.Source();
        options = wizard.Options();
    }
    // Set after the dialog, because the wizard itself never receives the open site.
    source.openSite = host.openSite;
    const QStringList documents =
        CollectLinkDocuments(source, LinkFileKindsFromSettings(*host.settings), host.prompt);
    // With no documents, nothing is run and no progress or results window appears.
    if (documents.isEmpty())
        return;
    // A null cancel text gives a progress dialog without a Cancel button. The range 0 to 100
    // matches the percent LinkRun reports, and a zero minimum duration shows the dialog at once.
    QProgressDialog progress(sitetexts::sLinking.toString(), QString(), 0, 100, parent);
    progress.setWindowTitle(sitetexts::sLinkWizard.toString());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    // The wait cursor covers both the run and the site update and is restored before the results
    // dialog opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TqsLinkRunResult run = LinkRun(styleSheet, documents, options, false,
                                         [&progress](int percent) { progress.setValue(percent); });
    UpdateSitesAfterRun(source, run, host, progress);
    progress.hide();
    QApplication::restoreOverrideCursor();
    TfLinkResults results(run, options.action, parent);
    if (host.openInHtmlEditor)
        QObject::connect(&results, &TfLinkResults::OpenInHtmlEditor, &results, host.openInHtmlEditor);
    results.exec();
}

} // namespace skelmar
