// The preview in the main window: its page in the output panel, its
// commands, and the hook the rule-selection flow calls after a burst of
// edits (debounced again by the controller, so typing never waits).
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"

#include "base/TempFiles.h"
#include "base/UserPrompt.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsSyntaxMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "inspector/gui/qsStyleInspector.h"
#include "model/u_CssRule.h"
#include "options/OptionsPageTable.h"
#include "preview/PreviewTexts.h"
#include "preview/gui/PreviewController.h"
#include "preview/gui/qsCssWebBrowser.h"
#include "preview/gui/qsPreviewPanel.h"
#include "preview/gui/qsRulePreview.h"
#include "preview/u_PreviewFiles.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// What the rule-selection flow sees of the preview.
class PreviewFollower : public IPreviewPanel
{
public:
    explicit PreviewFollower(TqsPreviewController *preview) : m_preview(preview) {}
    void UpdatePreview() override
    {
        if (m_preview)
            m_preview->RequestUpdate();
    }

private:
    QPointer<TqsPreviewController> m_preview;
};

// Until the Style Inspector is in place its panel shows the rule preview of
// the rule under the caret, alone. The inspector, once there, takes the panel
// and embeds the same widget.
class RulePreviewStandIn : public IStyleInspectorPanel
{
public:
    // shown: the inspector's preview setting (ShowPreview), read at start.
    RulePreviewStandIn(QDockWidget *dock, TqsRulePreview *preview, bool shown)
        : m_dock(dock), m_preview(preview), m_shown(shown)
    {}
    bool IsPanelVisible() const override { return m_dock && m_dock->isVisible(); }
    void ShowRule(const TqsCssRule &rule, const TqsStyleDefinition *) override
    {
        if (m_preview && m_shown && IsPanelVisible())
            m_preview->ShowRule(rule.GetText());
    }
    void ClearRule() override
    {
        if (m_preview && m_preview->Browser()->HasBrowser())
            m_preview->Clear();
    }
    bool HasFocus() const override { return false; }
    bool RulePreviewShown() const override { return m_preview && m_shown; }
    void ShowAndFocus() override
    {
        if (m_dock)
            m_dock->show();
    }

private:
    QPointer<QDockWidget> m_dock;
    QPointer<TqsRulePreview> m_preview;
    bool m_shown;
};

} // namespace

void TfSKEditMain::CreateRulePreviewStandIn()
{
    if (!m_ruleFlow)
        return;
    // The Style Inspector shows the rule preview below its grid.
    if (m_inspector) {
        auto *preview = new TqsRulePreview;
        preview->SetSampleText(m_settings.PreviewSampleText());
        m_inspector->SetRulePreviewWidget(preview);
        connect(m_inspector, &TqsStyleInspector::RulePreviewChanged, preview,
                [this, preview](const QString &rule) {
                    // The engine starts only for a preview the user has switched on.
                    if (m_inspector->RulePreviewShown())
                        preview->ShowRule(rule);
                });
        return;
    }
    if (m_ruleFlow->ToolPanels().Inspector)
        return;
    auto *dock = findChild<QDockWidget *>(QStringLiteral("qsAlignInspect"));
    QWidget *placeholder = dock ? dock->widget() : nullptr;
    if (!placeholder || placeholder->objectName() != QLatin1String("qsAlignInspectContent") ||
        placeholder->layout())
        return;
    auto *layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *preview = new TqsRulePreview(placeholder);
    preview->SetSampleText(m_settings.PreviewSampleText());
    layout->addWidget(preview);
    m_rulePreviewStandIn = std::make_unique<RulePreviewStandIn>(dock, preview, m_settings.ShowPreview());
    TqsToolPanels panels = m_ruleFlow->ToolPanels();
    panels.Inspector = m_rulePreviewStandIn.get();
    m_ruleFlow->SetToolPanels(panels);
}

bool TfSKEditMain::PreviewVisible() const
{
    const QDockWidget *panel = OutputPanel();
    return panel && panel->isVisible() && m_previewPanel && m_previewPanel->isVisible();
}

void TfSKEditMain::ShowPreviewPage()
{
    if (QDockWidget *panel = OutputPanel())
        panel->show();
    if (m_outputPages && m_previewPanel)
        m_outputPages->setCurrentWidget(m_previewPanel);
}

void TfSKEditMain::CreatePreview()
{
    if (!m_outputPages)
        return;
    m_previewPanel = new TqsPreviewPanel(m_outputPages);
    m_outputPages->addTab(m_previewPanel, previewtext::sPreviewPage.toString());
    m_preview = new TqsPreviewController(m_settings, *m_prompt, m_fileDialogs.get(), m_previewPanel,
                                         TqsTempFiles::Instance(), this);
    m_preview->Types = RuleFlowOptionsFromSettings(m_settings).Types;
    TqsPreviewHost &host = m_preview->Host;
    host.WindowReady = [this] { return m_created && !m_closing; };
    host.PreviewVisible = [this] { return PreviewVisible(); };
    host.ShowPreviewPage = [this] { ShowPreviewPage(); };
    host.SheetText = [this] {
        TqsSyntaxMemoBase *editor = m_documents ? m_documents->CurrentEditor() : nullptr;
        return editor ? editor->Text() : QString();
    };
    host.SheetFile = [this] {
        TqsStyleMemoTab *pane = m_documents ? m_documents->CurrentPane() : nullptr;
        const QString name = pane ? pane->FileNameOf(pane->ActiveIndex()) : QString();
        return QFileInfo(name).isAbsolute() ? name : QString();
    };
    host.Revision = [this] { return m_previewRevision; };
    host.Status = [this](const QString &text) { statusBar()->showMessage(text); };
    host.ConfigureMappings = [this] { ShowOptions(optionspage::Mappings); };

    // Every edit and every switch of document changes what the sample shows.
    const auto followPane = [this](TqsStyleMemoTab *pane) {
        connect(pane, &TqsSyntaxMemoTabBase::OnChange, this, [this] { ++m_previewRevision; });
        connect(pane, &TqsSyntaxMemoTabBase::OnEditorTextChanged, this, [this] { ++m_previewRevision; });
    };
    TqsEditorPanes *panes = m_documents->Panes();
    followPane(panes->Pane(0));
    connect(panes, &TqsEditorPanes::OnPaneCreated, this, followPane);
    connect(panes, &TqsEditorPanes::OnCurrentPaneChanged, this, [this] {
        ++m_previewRevision;
        m_preview->RequestUpdate();
    });

    connect(m_outputPages, &QTabWidget::currentChanged, this, [this] {
        if (PreviewVisible())
            m_preview->PreviewShown();
    });
    if (QDockWidget *panel = OutputPanel()) {
        connect(panel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            if (!m_created || m_closing)
                return;
            if (!visible && OutputPanel()->isHidden())
                m_preview->PreviewHidden();
            else if (PreviewVisible())
                m_preview->PreviewShown();
        });
    }
    connect(this, &TfSKEditMain::PreviewFileRequested, m_preview, &TqsPreviewController::SetPreviewFile);
    connect(m_preview, &TqsPreviewController::CommandsChanged, this, &TfSKEditMain::UpdatePreviewCommands);
    connect(m_previewPanel->Primary(), &TqsWebBrowser::OnDocumentComplete, this,
            &TfSKEditMain::PreviewDocumentComplete);
    connect(qApp, &QApplication::applicationStateChanged, m_preview, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_preview->ApplicationActivated();
    });
    ConnectPreviewCommands();
    m_previewFollower = std::make_unique<PreviewFollower>(m_preview);
    if (m_ruleFlow) {
        TqsToolPanels panels = m_ruleFlow->ToolPanels();
        panels.Preview = m_previewFollower.get();
        m_ruleFlow->SetToolPanels(panels);
    }
    CreateRulePreviewStandIn();
}

QDockWidget *TfSKEditMain::OutputPanel() const
{
    return findChild<QDockWidget *>(QStringLiteral("qsAlignOutput"));
}

void TfSKEditMain::ConnectPreviewCommands()
{
    ConnectCommand(Cmd::actPreviewUpdate, [this] { m_preview->ForceUpdate(); });
    ConnectCommand(Cmd::actPreviewSelect, [this] { m_preview->SelectPreviewFile(); });
    ConnectCommand(Cmd::actPreviewEdit, [this] {
        const QString file = m_preview->PreviewFile();
        if (QFileInfo(file).isFile())
            m_opener->OpenInHtmlEditor(file);
        else
            Command(Cmd::actPreviewEdit).setEnabled(false);
    });
    ConnectToggle(Cmd::actPreviewApplyStyle, [this](bool on) { m_preview->SetApplyStyleSheet(on); });
    ConnectToggle(Cmd::actPreviewRulers, [this](bool on) { m_preview->SetRulersVisible(on); });
    // The built-in engine is the only one: its command stays checked; the
    // second engine's commands have no work and stay disabled.
    ConnectToggle(Cmd::actPreviewMicrosoft, [this](bool) {
        Command(Cmd::actPreviewMicrosoft).setChecked(true);
        m_settings.SetPreviewBrowser(0);
        if (!PreviewVisible())
            ShowPreviewPage();
        m_preview->UpdatePreview(true);
    });
    Command(Cmd::actPreviewMicrosoft).setChecked(true);

    auto *menu = new QMenu(m_previewPanel);
    menu->setObjectName(QStringLiteral("mnuPreviewOptions"));
    menu->addAction(&Command(Cmd::actPreviewApplyStyle));
    menu->addAction(&Command(Cmd::actPreviewRulers));
    menu->addSeparator();
    menu->addMenu(m_preview->FontSizeMenu());
    menu->addSeparator();
    menu->addActions({&Command(Cmd::actPreviewMicrosoft), &Command(Cmd::actPreviewNetscape),
                      &Command(Cmd::actPreviewSplit)});
    m_previewPanel->OptionsButton()->setMenu(menu);
}

void TfSKEditMain::StartPreview()
{
    if (!m_preview)
        return;
    // The engine is part of the program; the check stays for a build or an
    // installation without it, which then runs without previews.
    if (m_firstRun || m_settings.PreviewFeaturesDisabled()) {
        if (IsBrowserEngineInstalled(TqsBrowserType::qwbMicrosoft)) {
            m_settings.SetUseGecko(false);
            m_settings.SetPreviewFeaturesDisabled(false);
        } else {
            if (m_firstRun)
                m_prompt->ShowMessage(MessageKind::Warning, previewtext::sNoEngine.toString());
            m_preview->DisablePreviewFeatures();
        }
    }
    if (m_firstRun) {
        const QString sample = m_settings.PreviewFileDir() + QStringLiteral("simple.htm");
        if (QFileInfo(sample).isFile())
            AddPreviewFile(sample);
    }
    const bool rulers = m_settings.ShowRulers();
    Command(Cmd::actPreviewRulers).setChecked(rulers);
    m_preview->Start();
    UpdatePreviewCommands();
}

void TfSKEditMain::UpdatePreviewCommands()
{
    if (!m_preview)
        return;
    const bool editView = m_currentView == ViewEdit;
    const bool enabled = !m_preview->PreviewsDisabled();
    for (Cmd command :
         {Cmd::actPreviewUpdate, Cmd::actPreviewSelect, Cmd::actPreviewMicrosoft, Cmd::actPreviewRulers}) {
        SetCommandEnabled(command, enabled && editView);
    }
    SetCommandEnabled(Cmd::actPreviewApplyStyle, enabled && !m_preview->UseDefault());
    SetCommandEnabled(Cmd::actPreviewEdit, enabled && !m_preview->UseDefault());
    // Text sizes need an engine to act on: the primary preview has one once
    // it has shown a page.
    if (m_previewPanel)
        m_preview->FontSizeMenu()->setEnabled(enabled && m_previewPanel->Primary()->GetFontSize() >= 0);
}

void TfSKEditMain::PreviewDocumentComplete()
{
    UpdatePreviewCommands();
    // A page that finished loading may have taken the focus: typing goes on
    // in the editor, unless the user is working in the Style Inspector or
    // in another window.
    QWidget *focus = QApplication::focusWidget();
    if (!isActiveWindow() || (m_inspector && focus && m_inspector->isAncestorOf(focus)))
        return;
    if (TqsSyntaxMemoBase *editor = m_documents ? m_documents->CurrentEditor() : nullptr)
        editor->setFocus();
}

void TfSKEditMain::ReleasePreview()
{
    // The previews go before the files they show; then every file the
    // program made for them.
    delete m_previewPanel;
    m_previewPanel = nullptr;
    DeleteTempFiles();
}

} // namespace skelmar
