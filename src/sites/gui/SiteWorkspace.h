#pragma once

// TqsSiteWorkspace: the open site and everything the main window does with
// it: the site commands (new, open, rebuild, recreate, close), the three site
// views (made on first use, marked stale while off screen), the site
// dialogs and the Link Wizard. The main window owns one; it puts the views
// into its work area and connects its commands to the slots here.

#include "sites/gui/SiteViewContext.h"
#include "sites/qsSkelmarSite.h"

#include <QObject>
#include <QPointer>
#include <functional>

#include <array>
#include <memory>

class QWidget;

namespace skelmar {

class TfLinkView;
class TfReportView;
class TfSummaryView;

class TqsSiteWorkspace : public QObject
{
    Q_OBJECT
public:
    enum SiteView
    {
        svSummary = 1,
        svLinks = 2,
        svReports = 3
    };

    // settings, prompt and host outlive the workspace; parentWindow owns
    // the dialogs while they show.
    TqsSiteWorkspace(Settings &settings, IUserPrompt &prompt, ISiteHost &host, QWidget *parentWindow);
    ~TqsSiteWorkspace() override;

    // The server mappings' lookups the New Site dialog fills its mapping
    // fields with; null: none.
    std::function<QString(const QString &from)> MappingToOf;
    std::function<QString(const QString &to)> MappingFromOf;

    TqsSkelmarSite &Site() { return *m_site; }
    QString SitesFolder() const;

    // The view's widget, made on first call (parent: viewParent).
    QWidget *View(int view, QWidget *viewParent);
    TfSummaryView *SummaryView() const;
    TfLinkView *LinkView() const;
    TfReportView *ReportView() const;
    // The view now on screen (0 or 4 when none of the site views is); a
    // stale view refreshes as it appears.
    void SetShownView(int view);
    bool IsStale(int view) const { return m_stale.at(size_t(view)); }

    // The commands.
    void NewSite(bool recreate);
    void ShowOpenSiteDialog();
    // Opens a site by name; an empty name closes the open one.
    bool OpenSiteByName(const QString &name, bool justCreated = false);
    void CloseSite() { OpenSiteByName(QString()); }
    void RebuildSite();
    // The first switch to a site view with no site open (once per run).
    void FirstUseOfSiteView();
    void RunLinkWizard(const QString &styleSheet);
    // Deletes a site as the view bar asks; true when it was deleted.
    bool DeleteSiteAsked(const QString &name);

    // The open site changed (a link run, a rebuild): every view is stale
    // and the one on screen refreshes.
    void SiteChanged();

signals:
    // The open site (empty: none) after it opened or closed.
    void SiteOpened(const QString &name);
    // Sites were created, renamed or deleted.
    void SiteListChanged();
    // Asks the main window to show a site view.
    void ShowViewRequested(int view);
    // A status line the user should notice ("No modified files were found.").
    void HighlightedStatus(const QString &text);
    // The Options dialog at a page (the New Site dialog's note).
    void OptionsPageRequested(int page);

private:
    void RefreshView(int view);
    void ShowRebuildResults(const TqsRebuildResults &results);

    Settings &m_settings;
    IUserPrompt &m_prompt;
    ISiteHost &m_host;
    QWidget *m_window;
    std::unique_ptr<TqsSkelmarSite> m_site;
    TqsSiteViewContext m_context;
    QPointer<TfSummaryView> m_summary;
    QPointer<TfLinkView> m_links;
    QPointer<TfReportView> m_reports;
    std::array<bool, 5> m_stale{};
    int m_shownView = 0;
    bool m_firstUseDone = false;
};

} // namespace skelmar
