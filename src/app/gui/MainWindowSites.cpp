// The site commands and views in the main window: the workspace holds the
// open site and makes the Summary, Links and Reports views, which take the
// places of their stand-ins in the work area on first use. The window
// answers the views' requests (open a document, the status bar, help).
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/ToolPanels.h"
#include "app/gui/f_SKEditMain.h"
#include "base/UserPrompt.h"
#include "editor/EditorSettingsOptions.h"
#include "editor/FileTypes.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsSyntaxMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "help/gui/HelpViewer.h"
#include "preview/u_Mappings.h"
#include "settings/Settings.h"
#include "settings/u_SKSettings.h"
#include "sites/SiteGrouping.h"
#include "sites/SitesTexts.h"
#include "sites/gui/SiteHost.h"
#include "sites/gui/SiteWorkspace.h"
#include "sites/gui/qsSkelmarViewBar.h"
#include "sites/u_SkelmarSites.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

namespace skelmar {

namespace {

// Gives the site workspace access to the window. The documents, opener and help viewer are fetched
// through functions at each call, so the host sees those members as they are at that moment,
// including null.
class MainWindowSiteHost : public ISiteHost
{
public:
    MainWindowSiteHost(TfSKEditMain &window, std::function<DocumentCommands *()> documents,
                       std::function<IDocumentOpener *()> opener, std::function<TqsHelpViewer *()> help)
        : m_window(window), m_documents(std::move(documents)), m_opener(std::move(opener)),
          m_help(std::move(help))
    {}
    // Only when document commands exist: the edit view is switched in first, then the list is
    // opened.
    void OpenStyleSheets(const QStringList &files) override
    {
        if (DocumentCommands *docs = m_documents()) {
            m_window.SwitchView(TfSKEditMain::ViewEdit);
            docs->OpenDocumentList(files);
        }
    }
    void OpenStyleSheetFromWeb(const QString &address) override
    {
        m_window.SwitchView(TfSKEditMain::ViewEdit);
        // The address is only announced through a signal; whichever slot listens to it does the
        // opening.
        emit m_window.OpenWebAddressRequested(address);
    }
    void OpenInHtmlEditor(const QString &file) override
    {
        if (IDocumentOpener *opener = m_opener())
            opener->OpenInHtmlEditor(file);
    }
    void OpenWithSystem(const QString &fileOrAddress) override
    {
        if (IDocumentOpener *opener = m_opener())
            opener->OpenWithSystem(fileOrAddress);
    }
    // Hands the file's folder, not the file itself, to the system opener.
    void ShowInFileManager(const QString &file) override
    {
        // The file manager opens at the folder; it has no properties dialog
        // that every desktop shares.
        OpenWithSystem(QFileInfo(file).absolutePath());
    }
    // Empty text clears the status bar instead of showing a blank message.
    void ShowStatus(const QString &text) override
    {
        if (text.isEmpty())
            m_window.statusBar()->clearMessage();
        else
            m_window.statusBar()->showMessage(text);
    }
    // A percent from 0 to 100 shows as, for example, "42%". Anything outside that range, such as
    // -1, clears the message.
    void ShowProgress(int percent) override
    {
        if (percent >= 0 && percent <= 100)
            m_window.statusBar()->showMessage(QStringLiteral("%1%").arg(percent));
        else
            m_window.statusBar()->clearMessage();
    }
    void ShowHelpTopic(int topic) override
    {
        if (TqsHelpViewer *help = m_help())
            help->ShowHelpTopic(topic);
    }

private:
    TfSKEditMain &m_window;
    std::function<DocumentCommands *()> m_documents;
    std::function<IDocumentOpener *()> m_opener;
    std::function<TqsHelpViewer *()> m_help;
};

} // namespace

// The host is made first because the workspace is given a reference to it. The view bar comes
// after the workspace because it reads m_sites.
void TfSKEditMain::CreateSites()
{
    m_siteHost = std::make_unique<MainWindowSiteHost>(
        *this, [this] { return m_documents; }, [this] { return m_opener.get(); },
        [this] { return m_helpViewer; });
    m_sites = new TqsSiteWorkspace(m_settings, *m_prompt, *m_siteHost, this);
    // Mapping lookups are passed in as functions that use the global mapping table.
    m_sites->MappingToOf = [](const QString &from) { return GetMappingTo(from); };
    m_sites->MappingFromOf = [](const QString &to) { return GetMappingFrom(to); };

    connect(m_sites, &TqsSiteWorkspace::SiteOpened, this, [this](const QString &name) {
        if (auto *panel = statusBar()->findChild<QLabel *>(QStringLiteral("pnlStatusSite")))
            panel->setText(name);
        UpdateSiteCommands();
    });
    connect(m_sites, &TqsSiteWorkspace::ShowViewRequested, this, [this](int view) { SwitchView(view); });
    // With a rule flow, highlighted text goes through it in the error colour; otherwise it is
    // shown as plain status-bar text.
    connect(m_sites, &TqsSiteWorkspace::HighlightedStatus, this, [this](const QString &text) {
        if (m_ruleFlow)
            m_ruleFlow->SetStatusText(text, 0, TqsRuleSelectionFlow::StatusColor::Error);
        else
            statusBar()->showMessage(text);
    });

    CreateViewBar();

    ConnectCommand(Cmd::actSiteNew, [this] { m_sites->NewSite(false); });
    ConnectCommand(Cmd::actSiteRecreate, [this] { m_sites->NewSite(true); });
    ConnectCommand(Cmd::actSiteOpen, [this] { m_sites->ShowOpenSiteDialog(); });
    ConnectCommand(Cmd::actSiteClose, [this] { m_sites->CloseSite(); });
    ConnectCommand(Cmd::actSiteRebuild, [this] { m_sites->RebuildSite(); });
    ConnectCommand(Cmd::actViewSiteSummary, [this] { SwitchView(ViewSiteSummary); });
    ConnectCommand(Cmd::actViewSiteLinks, [this] { SwitchView(ViewSiteLinks); });
    ConnectCommand(Cmd::actViewSiteReports, [this] { SwitchView(ViewSiteReports); });
    // The Link Wizard needs the current document saved under an absolute path and unmodified. In
    // any other case the user is told to save first.
    ConnectCommand(Cmd::actToolsLinkWizard, [this] {
        TqsStyleMemoTab *pane = m_documents ? m_documents->CurrentPane() : nullptr;
        const QString file = pane ? pane->FileNameOf(pane->ActiveIndex()) : QString();
        TqsSyntaxMemoBase *editor = m_documents ? m_documents->CurrentEditor() : nullptr;
        if (file.isEmpty() || !QFileInfo(file).isAbsolute() || !editor || editor->IsModified()) {
            m_prompt->ShowMessage(MessageKind::Information, sitetexts::sMustSave.toString());
            return;
        }
        m_sites->RunLinkWizard(file);
    });
}

void TfSKEditMain::ReleaseSites()
{
    // A modified site is saved here, while the prompt and host still live.
    delete m_sites;
    // After this, m_sites is null, so ShowSiteView and UpdateSiteCommands treat the workspace as
    // gone.
    m_sites = nullptr;
}

void TfSKEditMain::CreateViewBar()
{
    // The bar stands at the left of the work area; the view bar command
    // shows and hides it with the views' tool bar.
    m_viewBar =
        new TqsSkelmarViewBar(*m_prompt, SettingsRootKey() + QStringLiteral("\\ViewBar"),
                              QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(), this);
    // The current central widget (the views) is moved into a splitter to the right of the bar.
    // Stretch factor 1 gives the views any extra width, and the sizes start at 100 and 900.
    QWidget *views = takeCentralWidget();
    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("splitViewBar"));
    split->addWidget(m_viewBar);
    split->addWidget(views);
    split->setStretchFactor(1, 1);
    split->setSizes({100, 900});
    setCentralWidget(split);
    // The bar starts in the command's checked state and then follows its toggles.
    m_viewBar->setVisible(Command(Cmd::actViewViewBar).isChecked());
    connect(&Command(Cmd::actViewViewBar), &QAction::toggled, m_viewBar, &QWidget::setVisible);

    // Lists the sites found in the sites folder and marks the open one. It runs now and again on
    // each of the three signals below.
    const auto refreshSites = [this] {
        m_viewBar->SetSites(SiteNames(m_sites->SitesFolder()), m_sites->Site().SiteName());
    };
    refreshSites();
    connect(m_sites, &TqsSiteWorkspace::SiteListChanged, m_viewBar, refreshSites);
    connect(m_sites, &TqsSiteWorkspace::SiteOpened, m_viewBar, refreshSites);
    connect(m_viewBar, &TqsSkelmarViewBar::SitesWanted, m_viewBar, refreshSites);
    // The chosen index maps onto this array: 0 is Edit, 1 to 3 are the site views, 4 is News. The
    // command is triggered only when enabled, so the bar cannot open a view its command would
    // refuse.
    connect(m_viewBar, &TqsSkelmarViewBar::ViewChosen, this, [this](int view) {
        const Cmd commands[] = {Cmd::actViewEdit, Cmd::actViewSiteSummary, Cmd::actViewSiteLinks,
                                Cmd::actViewSiteReports, Cmd::actViewNews};
        if (Command(commands[view]).isEnabled())
            Command(commands[view]).trigger();
    });
    connect(m_viewBar, &TqsSkelmarViewBar::NewSiteChosen, this, [this] { m_sites->NewSite(false); });
    // The site is reopened only when the name differs, compared case-insensitively. The Summary
    // view is shown unless a site view is already current.
    connect(m_viewBar, &TqsSkelmarViewBar::SiteChosen, this, [this](const QString &name) {
        if (name.compare(m_sites->Site().SiteName(), Qt::CaseInsensitive) != 0)
            m_sites->OpenSiteByName(name);
        if (m_currentView < ViewSiteSummary || m_currentView > ViewSiteReports)
            SwitchView(ViewSiteSummary);
    });
    connect(m_viewBar, &TqsSkelmarViewBar::SiteDeleteRequested, this,
            [this](const QString &name) { m_sites->DeleteSiteAsked(name); });
    // Whether the target is a style sheet is judged from its key name part against the configured
    // file types.
    connect(m_viewBar, &TqsSkelmarViewBar::CustomItemClicked, this, [this](const QString &target) {
        // Style sheets are the editor's own; everything else goes to the desktop.
        const bool sheet = IsStyleSheetFile(KeyNamePart(target), FileTypesFromSettings(m_settings));
        if (sheet && IsAddressKey(target))
            m_siteHost->OpenStyleSheetFromWeb(target);
        else if (sheet && QFileInfo(target).isFile())
            m_siteHost->OpenStyleSheets({target});
        else
            m_siteHost->OpenWithSystem(target);
    });
}

// Keeps the view bar in step. Views outside the site range are only reported to the workspace.
void TfSKEditMain::ShowSiteView(int view)
{
    if (m_viewBar)
        m_viewBar->SetCurrentView(view);
    if (!m_sites)
        return;
    if (view < ViewSiteSummary || view > ViewSiteReports) {
        m_sites->SetShownView(view);
        return;
    }
    // The view takes the place of its stand-in the first time it shows.
    QWidget *page = m_views->widget(view);
    QWidget *siteView = m_sites->View(view, m_views);
    if (page != siteView) {
        m_views->insertWidget(view, siteView);
        m_views->removeWidget(page);
        page->deleteLater();
        siteView->setObjectName(page->objectName());
        m_views->setCurrentIndex(view);
    }
    m_sites->SetShownView(view);
    // Asked once the view has painted, from the event loop, so that the
    // switch itself never waits on a question.
    QTimer::singleShot(0, m_sites, [this] {
        if (m_currentView >= ViewSiteSummary && m_currentView <= ViewSiteReports)
            m_sites->FirstUseOfSiteView();
    });
}

void TfSKEditMain::UpdateSiteCommands()
{
    // Close, Rebuild and Recreate are enabled only while a site is open.
    const bool open = m_sites && m_sites->Site().IsOpen();
    for (Cmd command : {Cmd::actSiteClose, Cmd::actSiteRebuild, Cmd::actSiteRecreate})
        SetCommandEnabled(command, open);
}

} // namespace skelmar
