/*
 * Owns the one TqsSkelmarSite that the site windows share and creates the summary, link and report
 * views on demand. A stale flag is kept for each view, so a site change refreshes only the shown
 * view and the others catch up when they are shown. Opening, creating, rebuilding and deleting
 * sites end in OpenSiteByName or SiteChanged, and signals tell the main window what happened. The
 * view constants are used as one contiguous range from svSummary to svReports.
 */
#include "sites/gui/SiteWorkspace.h"

#include "base/UserPrompt.h"
#include "settings/Settings.h"
#include "sites/SitesTexts.h"
#include "sites/gui/SiteHost.h"
#include "sites/gui/f_LinkView.h"
#include "sites/gui/f_LinkWizard.h"
#include "sites/gui/f_NewSiteDlg.h"
#include "sites/gui/f_OpenSiteDlg.h"
#include "sites/gui/f_ReportView.h"
#include "sites/gui/f_SummaryView.h"
#include "sites/gui/qsFileListView.h"
#include "sites/u_SkelmarSites.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// Sets the busy cursor for a scope and restores it on every exit path; copying is deleted because
// a copy would restore an override it never set.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

TqsSiteWorkspace::TqsSiteWorkspace(Settings &settings, IUserPrompt &prompt, ISiteHost &host,
                                   QWidget *parentWindow)
    : QObject(parentWindow), m_settings(settings), m_prompt(prompt), m_host(host), m_window(parentWindow),
      m_site(std::make_unique<TqsSkelmarSite>(DefaultSitesFolder(settings),
                                              SiteEnvironmentFromSettings(settings)))
{
    m_site->SetPrompt(&m_prompt);
    m_site->OnStatus = [this](const QString &text) { m_host.ShowStatus(text); };
    m_site->OnProgress = [this](int value) { m_host.ShowProgress(value); };
    // The context is built after the site exists so that the views receive its pointer; it owns
    // nothing.
    m_context = TqsSiteViewContext{m_site.get(), &m_settings, &m_prompt, &m_host};
}

TqsSiteWorkspace::~TqsSiteWorkspace()
{
    // The views read the site: they go before it.
    delete m_summary.data();
    delete m_links.data();
    delete m_reports.data();
    m_site->CloseSite();
}

TfSummaryView *TqsSiteWorkspace::SummaryView() const
{
    return m_summary;
}

TfLinkView *TqsSiteWorkspace::LinkView() const
{
    return m_links;
}

TfReportView *TqsSiteWorkspace::ReportView() const
{
    return m_reports;
}

QString TqsSiteWorkspace::SitesFolder() const
{
    return DefaultSitesFolder(m_settings);
}

QWidget *TqsSiteWorkspace::View(int view, QWidget *viewParent)
{
    switch (view) {
    case svSummary:
        if (!m_summary) {
            m_summary = new TfSummaryView(m_context, viewParent);
            // A new view starts stale so that the first SetShownView fills it.
            m_stale[svSummary] = true;
        }
        return m_summary;
    case svLinks:
        if (!m_links) {
            m_links = new TfLinkView(m_context, viewParent);
            // Link edits change the site, so the summary and reports are marked stale and refresh
            // only when next shown; the link view's own flag is left as it is.
            connect(m_links, &TfLinkView::SiteChanged, this, [this] {
                m_stale[svSummary] = true;
                m_stale[svReports] = true;
            });
            m_stale[svLinks] = true;
        }
        return m_links;
    case svReports:
        if (!m_reports) {
            m_reports = new TfReportView(m_context, viewParent);
            m_stale[svReports] = true;
        }
        return m_reports;
    default:
        return nullptr;
    }
}

void TqsSiteWorkspace::SetShownView(int view)
{
    m_shownView = view;
    // The view number is recorded even when it is out of range, which counts as none of the three
    // views; only a stale view in range is refreshed.
    if (view >= svSummary && view <= svReports && m_stale.at(size_t(view)))
        RefreshView(view);
}

void TqsSiteWorkspace::RefreshView(int view)
{
    // The flag is cleared even for a view that does not exist yet, since View sets it again on
    // creation; with no site open, the link view is emptied instead of refreshed.
    m_stale[size_t(view)] = false;
    if (view == svSummary && m_summary)
        m_summary->RefreshView();
    else if (view == svLinks && m_links)
        m_site->IsOpen() ? m_links->RefreshView() : m_links->ClearView();
    else if (view == svReports && m_reports)
        m_reports->RefreshReports();
}

void TqsSiteWorkspace::SiteChanged()
{
    // Every view is marked stale, but only the shown one refreshes now; the rest refresh through
    // SetShownView.
    for (int view = svSummary; view <= svReports; ++view)
        m_stale[size_t(view)] = true;
    if (m_shownView >= svSummary && m_shownView <= svReports)
        RefreshView(m_shownView);
}

void TqsSiteWorkspace::NewSite(bool recreate)
{
    TfNewSiteDlg dialog(m_settings, m_prompt, SitesFolder(), m_window);
    dialog.MappingToOf = MappingToOf;
    dialog.MappingFromOf = MappingFromOf;
    connect(&dialog, &TfNewSiteDlg::FileTypesRequested, this, [this] { emit OptionsPageRequested(2); });
    // When recreating, the dialog is filled from the open site's settings.
    if (recreate && m_site->IsOpen()) {
        dialog.SetExcludedFolders(m_site->ExcludedFolders());
        dialog.SetMapping(m_site->Mapping());
        dialog.SetRootFolder(m_site->SiteRootFolder());
        dialog.SetExcludePattern(m_site->HtmlExcludePattern());
        dialog.SetSiteName(m_site->SiteName());
        dialog.SetAlias(m_site->ServerRootAsSet());
        dialog.SetLinkOptions(m_site->GetLinkOptions());
        dialog.SetRecreating(true);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // This closes the current site, clears the link view and clears the stored restore name before
    // CreateSite, which reuses the same site object.
    OpenSiteByName(QString());
    bool created = false;
    {
        WaitCursor wait;
        // gloIncludeImports is always set, and the two skip flags come from the settings.
        TqsGetLinkOptions options = gloIncludeImports;
        if (m_settings.SkipComments())
            options |= gloSkipComments;
        if (m_settings.SkipScripts())
            options |= gloSkipScripts;
        m_site->SetGetLinkOptions(options);
        m_site->SetExcludedFolders(dialog.ExcludedFolders());
        m_site->SetServerRoot(dialog.Alias());
        m_site->SetMapping(dialog.Mapping());
        m_site->SetHtmlExcludePattern(dialog.ExcludePattern());
        created = m_site->CreateSite(dialog.SiteName(), dialog.RootFolder(), true);
    }
    if (!created) {
        m_prompt.ShowMessage(MessageKind::Error, sitetexts::sCreateFailed.toString());
        return;
    }
    // justCreated skips the rebuild check for the site CreateSite has just made.
    OpenSiteByName(dialog.SiteName(), true);
    emit SiteListChanged();
}

void TqsSiteWorkspace::ShowOpenSiteDialog()
{
    TfOpenSiteDlg dialog(m_prompt, SitesFolder(), m_window);
    dialog.SetCurrentSiteName(m_site->SiteName());
    // The dialog can close the current site itself; renaming the open site reopens it under the
    // new name and skips the rebuild check.
    dialog.CloseCurrentSite = [this] { CloseSite(); };
    connect(&dialog, &TfOpenSiteDlg::SitesChanged, this, &TqsSiteWorkspace::SiteListChanged);
    connect(&dialog, &TfOpenSiteDlg::CurrentSiteRenamed, this,
            [this](const QString &name) { OpenSiteByName(name, true); });
    if (dialog.exec() == QDialog::Accepted && !dialog.SelectedSiteName().isEmpty())
        OpenSiteByName(dialog.SelectedSiteName());
}

bool TqsSiteWorkspace::OpenSiteByName(const QString &name, bool justCreated)
{
    m_site->CloseSite();
    // The restore name is cleared first, so a failed open leaves no site to restore at the next
    // start; it is stored again only after success.
    m_settings.SetRestoreSiteName(QString());
    if (m_links)
        m_links->ClearView();
    // An empty name only closes the site: listeners get an empty SiteOpened, and all views are
    // marked stale.
    if (name.isEmpty()) {
        emit SiteOpened(QString());
        SiteChanged();
        return false;
    }
    bool opened = false;
    {
        WaitCursor wait;
        QString error;
        opened = m_site->OpenSite(name, &error);
        // A failed open shows a message only when the site returned one.
        if (!opened && !error.isEmpty())
            m_prompt.ShowMessage(MessageKind::Error, error);
    }
    if (opened && !justCreated) {
        const int option = m_settings.RebuildOption();
        const int age = int(m_site->LastRebuild().daysTo(QDate::currentDate()));
        // Option 1 always rebuilds, option 2 asks only when the last rebuild is at least
        // DaysBeforeRebuildPrompt days old, and any other value never rebuilds. For example,
        // option 2 with a rebuild 10 days ago and a limit of 7 asks, naming the site and 10. Ask
        // is never reached below the limit.
        const bool rebuild =
            option == 1 ||
            (option == 2 && age >= m_settings.DaysBeforeRebuildPrompt() &&
             m_prompt.Ask(MessageKind::Confirmation, sitetexts::sAskRebuildOld.toString().arg(name).arg(age),
                          PromptButtons::YesNo) == PromptAnswer::Yes);
        if (rebuild) {
            WaitCursor wait;
            m_host.ShowStatus(sitetexts::sScanningModified.toString());
            TqsRebuildResults results;
            m_site->RebuildSite(results, true);
            m_host.ShowStatus(QString());
        }
    }
    if (opened) {
        m_settings.SetRestoreSiteName(name);
        // If a view outside the three site views is shown, the main window is asked to show the
        // summary.
        if (m_shownView < svSummary || m_shownView > svReports)
            emit ShowViewRequested(svSummary);
    }
    emit SiteOpened(opened ? m_site->SiteName() : QString());
    SiteChanged();
    return opened;
}

void TqsSiteWorkspace::RebuildSite()
{
    if (!m_site->IsOpen())
        return;
    TqsRebuildResults results;
    bool changed = false;
    {
        WaitCursor wait;
        m_host.ShowStatus(sitetexts::sRebuildingSite.toString());
        changed = m_site->RebuildSite(results, false);
        m_host.ShowStatus(QString());
    }
    // When nothing changed, only a highlighted status is sent, and the views are not marked stale.
    if (results.IsEmpty()) {
        emit HighlightedStatus(sitetexts::sNoModifiedFiles.toString());
        return;
    }
    ShowRebuildResults(results);
    // A true result reopens the site under the same name so that it is read again.
    if (changed) {
        const QString name = m_site->SiteName();
        m_site->CloseSite();
        m_site->OpenSite(name);
    }
    if (m_shownView < svSummary || m_shownView > svReports)
        emit ShowViewRequested(svSummary);
    SiteChanged();
}

void TqsSiteWorkspace::ShowRebuildResults(const TqsRebuildResults &results)
{
    QDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("TfRebuildResults"));
    dialog.setWindowTitle(sitetexts::sRebuildResults.toString());
    auto *layout = new QVBoxLayout(&dialog);
    // Each count adds the CSS and HTML lists; for example, 2 modified sheets and 3 modified pages
    // give 5.
    const qsizetype modified = results.modifiedCss.size() + results.modifiedHtml.size();
    const qsizetype added = results.newCss.size() + results.newHtml.size();
    const qsizetype deleted = results.deletedCss.size() + results.deletedHtml.size();
    // The counts fill the totals text in the order modified, added, deleted; then each CRLF
    // becomes LF and each tab becomes four spaces for the label.
    auto *totals = new QLabel(sitetexts::sRebuildTotals.toString()
                                  .arg(modified)
                                  .arg(added)
                                  .arg(deleted)
                                  .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                  .replace(u'\t', QLatin1String("    ")),
                              &dialog);
    totals->setObjectName(QStringLiteral("lblTotals"));
    layout->addWidget(totals);
    auto *pages = new QTabWidget(&dialog);
    const std::pair<QStringView, QStringList> lists[] = {
        {sitetexts::sModifiedFiles, results.modifiedCss + results.modifiedHtml},
        {sitetexts::sNewFiles, results.newCss + results.newHtml},
        {sitetexts::sDeletedFiles, results.deletedCss + results.deletedHtml}};
    for (const auto &[caption, files] : lists) {
        auto *list = new TqsFileListView(pages);
        list->SetShowFullPath(true);
        list->SetFlagReadOnlyFiles(true);
        list->SetFlagNotFoundFiles(true);
        list->LoadFiles(files);
        pages->addTab(list, caption.toString());
    }
    layout->addWidget(pages, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    dialog.resize(520, 380);
    dialog.exec();
}

void TqsSiteWorkspace::FirstUseOfSiteView()
{
    // This runs at most once per workspace and never while a site is open.
    if (m_firstUseDone || m_site->IsOpen())
        return;
    m_firstUseDone = true;
    if (m_settings.StartupRestoreSite()) {
        const QString name = m_settings.RestoreSiteName();
        // The stored name is taken and cleared before opening; OpenSiteByName stores it again only
        // if the open succeeds.
        m_settings.SetRestoreSiteName(QString());
        if (!name.isEmpty() && SiteExists(SitesFolder(), name))
            OpenSiteByName(name);
    }
    if (m_site->IsOpen())
        return;
    // If sites exist, the user picks one; if none do, any answer except No starts a new site.
    if (!SiteNames(SitesFolder()).isEmpty()) {
        ShowOpenSiteDialog();
        return;
    }
    if (m_prompt.Ask(MessageKind::Confirmation, sitetexts::sNoSitesYet.toString(), PromptButtons::YesNo) !=
        PromptAnswer::No)
        NewSite(false);
}

void TqsSiteWorkspace::RunLinkWizard(const QString &styleSheet)
{
    TqsLinkWizardHost host;
    host.settings = &m_settings;
    host.prompt = &m_prompt;
    host.sitesFolder = SitesFolder();
    host.openSite = m_site.get();
    // The wizard can change the open site, so it reports back through SiteChanged and opens HTML
    // documents through the host.
    host.openSiteChanged = [this] { SiteChanged(); };
    host.openInHtmlEditor = [this](const QString &file) { m_host.OpenInHtmlEditor(file); };
    skelmar::RunLinkWizard(styleSheet, host, m_window);
}

bool TqsSiteWorkspace::DeleteSiteAsked(const QString &name)
{
    // The callback lets the deletion close the open site; SiteListChanged is emitted only when a
    // site was actually deleted.
    const bool deleted =
        AskAndDeleteSite(m_prompt, SitesFolder(), name, m_site->SiteName(), [this] { CloseSite(); });
    if (deleted)
        emit SiteListChanged();
    return deleted;
}

} // namespace skelmar
