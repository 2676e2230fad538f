// The main window's documents: the editor panes in the edit view, the file
// commands, the edit commands that act on the current editor, recent files
// and the documents of the restore records.
#include "app/gui/f_SKEditMain.h"

#include "app/gui/MainWindowTexts.h"
#include "app/gui/RuleSelectionFlow.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"
#include "widgets/gui/QtUserPrompt.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include <Qsci/qsciprinter.h>
#include <functional>

namespace skelmar {

namespace {

QString RecentFilesKey()
{
    return SettingsRootKey() + QStringLiteral("\\RecentFiles");
}

TqsDocumentSettings DocumentSettingsFromStore()
{
    TqsDocumentSettings s;
    s.Types.CssExtensions = GetSettingString(setting::CssExtensions);
    s.Types.HTMLExtensions = GetSettingString(setting::HTMLExtensions);
    s.Types.XMLExtensions = GetSettingString(setting::XMLExtensions);
    s.Types.ImgExtensions = GetSettingString(setting::ImgExtensions);
    s.Types.NoExtIsHTML = GetSettingBool(setting::NoExtIsHTML);
    s.ShowHtmlWarning = GetSettingBool(setting::ShowHtmlWarning);
    s.ReloadPrompt = GetSettingBool(setting::ReloadPrompt);
    s.PrintInColor = GetSettingBool(setting::PrintInColor);
    s.MoveAfterSplit = GetSettingBool(setting::MoveAfterSplit);
    s.CheckReadOnlyOnActivate = GetSettingBool(setting::CheckReadOnlyOnActivate);
    s.DefaultExt = GetSettingString(setting::DefaultExt);
    s.CssFileDir = GetSettingString(setting::CssFileDir);
    s.HtmlTemplates = GetSettingString(setting::HtmlTemplates);
    return s;
}

TqsEditorSettings EditorSettingsFromStore()
{
    TqsEditorSettings s;
    s.FontName = GetSettingString(setting::FontName);
    s.FontSize = GetSettingString(setting::FontSize).toInt();
    if (s.FontSize <= 0)
        s.FontSize = TqsEditorSettings().FontSize;
    s.ForeColor = TColor(GetSettingInt(setting::ForeColor));
    s.BackColor = TColor(GetSettingInt(setting::BackColor));
    s.HighlightColor = TColor(GetSettingInt(setting::HighlightColor));
    s.HighlightTextColor = TColor(GetSettingInt(setting::HighlightTextColor));
    s.TabWidth = GetSettingInt(setting::TabWidth);
    s.UseTabs = GetSettingBool(setting::UseTabs);
    s.AutoIndent = GetSettingBool(setting::AutoIndent);
    s.LineNumbers = GetSettingBool(setting::LineNumbers);
    s.ShowGutter = GetSettingBool(setting::ShowGutter);
    s.WordWrap = GetSettingBool(setting::WordWrap);
    s.ShowHidden = GetSettingBool(setting::ShowHidden);
    s.SyntaxHighlight = GetSettingBool(setting::SyntaxHighlight);
    s.AllowUndoAfterSave = GetSettingBool(setting::UndoAfterSave);
    s.IgnoreWheelEvents = GetSettingBool(setting::IgnoreWheelEvents);
    s.EnableRuleCollapsing = GetSettingBool(setting::EnableRuleCollapsing);
    return s;
}

} // namespace

void TfSKEditMain::SetUserInterface(std::unique_ptr<IUserPrompt> prompt,
                                    std::unique_ptr<IFileDialogs> dialogs,
                                    std::unique_ptr<IDocumentOpener> opener)
{
    m_prompt = std::move(prompt);
    m_fileDialogs = std::move(dialogs);
    m_opener = std::move(opener);
}

void TfSKEditMain::CreateEditorPanes()
{
    if (!m_prompt)
        m_prompt = std::make_unique<QtUserPrompt>(this);
    if (!m_fileDialogs)
        m_fileDialogs = std::make_unique<TqsQtFileDialogs>(this);
    if (!m_opener)
        m_opener = std::make_unique<TqsDesktopOpener>();
    auto *editArea = m_views->widget(ViewEdit);
    m_documents = new DocumentCommands(*m_prompt, *m_fileDialogs, editArea);
    m_documents->Settings = DocumentSettingsFromStore();

    TqsEditorPanes *panes = m_documents->Panes();
    const QString scheme = GetSettingString(setting::CSSColorCodingV25);
    if (!scheme.isEmpty())
        panes->ColorParser().SetSchemeText(scheme);
    panes->ApplySettings(EditorSettingsFromStore());
    auto *layout = new QVBoxLayout(editArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panes);

    QStringList recent;
    RegReadList(RecentFilesKey(), recent);
    m_documents->SetRecentFiles(recent);

    ConnectRuleSelectionFlow(panes, m_prompt.get(), m_opener.get());
    ConnectDocumentCommands();
}

void TfSKEditMain::ConnectDocumentCommands()
{
    DocumentCommands *docs = m_documents;
    connect(this, &TfSKEditMain::OpenDocumentRequested, docs,
            [docs](const QString &fileName) { docs->OpenDocument(fileName); });
    connect(this, &TfSKEditMain::OpenDocumentListRequested, docs,
            [docs](int pane, const QStringList &files, const QString &active) {
                docs->OpenDocumentList(files, pane, active);
            });
    connect(this, &TfSKEditMain::SplitEditorRequested, docs, [docs](int mode) { docs->SetSplitMode(mode); });
    connect(docs, &DocumentCommands::StatusText, this,
            [this](const QString &text) { statusBar()->showMessage(text); });
    connect(docs, &DocumentCommands::SwitchToEditorView, this, [this] { SwitchView(ViewEdit); });
    connect(docs, &DocumentCommands::RecentFilesChanged, this,
            [](const QStringList &oldestFirst) { RegWriteList(RecentFilesKey(), oldestFirst); });
    connect(docs, &DocumentCommands::CommandsChanged, this, &TfSKEditMain::RefreshAfterDocumentChange);
    TqsEditorPanes *panes = docs->Panes();
    const auto followPane = [this](TqsStyleMemoTab *pane) {
        connect(pane, &TqsSyntaxMemoTabBase::OnChange, this, [this] {
            if (!m_documents->IsBusy())
                UpdateCaption();
        });
        connect(pane, &TqsSyntaxMemoTabBase::OnShowEditorPopup, this,
                [this](TqsSyntaxMemoTabBase *, QPoint at) { ShowEditorPopup(at); });
    };
    followPane(panes->Pane(0));
    connect(panes, &TqsEditorPanes::OnPaneCreated, this, followPane);
    connect(panes, &TqsEditorPanes::OnCurrentPaneChanged, this, [this] { UpdateCaption(); });
    connect(docs, &DocumentCommands::CloseAllCaptionChanged, this,
            [this](const QString &caption) { Action(u"actFileCloseAllActiveTab")->setText(caption); });
    connect(qApp, &QApplication::applicationStateChanged, docs, [docs](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            return;
        docs->CheckCurrentDocumentChanged();
        docs->CheckReadOnlyStates();
    });

    using Handler = std::function<void()>;
    const std::pair<const char *, Handler> commands[] = {
        {"actFileNewBlank", [docs] { docs->NewBlankDocument(); }},
        {"actFileNewFromHTML", [docs] { docs->NewFromHtml(); }},
        {"actFileOpen", [docs] { docs->OpenDocument(); }},
        {"actFileSave", [docs] { docs->SaveCurrentDocument(); }},
        {"actFileSaveAs", [docs] { docs->SaveCurrentDocumentAs(); }},
        {"actFileSaveAll", [docs] { docs->SaveAllDocuments(); }},
        {"actFileClose", [docs] { docs->CloseCurrentDocument(); }},
        {"actFileCloseAll", [docs] { docs->CloseAllDocuments(); }},
        {"actFileCloseAllActiveTab", [docs] { docs->CloseAllDocuments(DocumentCommands::pcCurrent); }},
        {"actFilePrint", [this] { PrintCurrentDocument(false); }},
        {"actFilePrintSelection", [this] { PrintCurrentDocument(true); }},
        {"actViewSingleEditor", [docs] { docs->SetSplitMode(TqsEditorPanes::smSingle); }},
        {"actViewStackedEditors", [docs] { docs->SetSplitMode(TqsEditorPanes::smStacked); }},
        {"actViewSideBySideEditors", [docs] { docs->SetSplitMode(TqsEditorPanes::smSideBySide); }},
        {"actViewNextDoc", [docs] { docs->CurrentPane()->NextDocument(); }},
        {"actViewPrevDoc", [docs] { docs->CurrentPane()->PrevDocument(); }},
        {"actEditUndo", [docs] { docs->CurrentEditor()->undo(); }},
        {"actEditRedo", [docs] { docs->CurrentEditor()->redo(); }},
        {"actEditCut", [docs] { docs->CurrentEditor()->cut(); }},
        {"actEditCopy", [docs] { docs->CurrentEditor()->copy(); }},
        {"actEditPaste", [docs] { docs->CurrentEditor()->paste(); }},
        {"actEditSelectAll", [docs] { docs->CurrentEditor()->selectAll(); }},
        {"actEditIndent", [docs] { docs->CurrentEditor()->IndentLines(true); }},
        {"actEditUnindent", [docs] { docs->CurrentEditor()->IndentLines(false); }},
    };
    for (const auto &[name, handler] : commands) {
        QAction *action = Action(name);
        connect(action, &QAction::triggered, this, handler);
        m_available.insert(QString::fromLatin1(name).toLower(), true);
    }
    ConnectEditorLookCommands();
    CreateEditorPopupMenu();
    CreateRecentFilesMenu();
    ConnectToolCommands();
    UpdateViewCommands();
}

// Word wrap and hidden characters are switches of the editor look: both panes
// follow at once and the choice is kept for the next start.
void TfSKEditMain::ConnectEditorLookCommands()
{
    const auto lookSwitch = [this](const char *name, int settingId, bool TqsEditorSettings::*field) {
        connect(Action(name), &QAction::toggled, this, [this, settingId, field](bool on) {
            TqsEditorPanes *panes = m_documents->Panes();
            if (panes->Settings().*field == on)
                return;
            TqsEditorSettings look = panes->Settings();
            look.*field = on;
            panes->ApplySettings(look);
            m_settings.SetBool(settingId, on);
        });
        m_available.insert(QString::fromLatin1(name).toLower(), true);
    };
    lookSwitch("actEditWordWrap", setting::WordWrap, &TqsEditorSettings::WordWrap);
    lookSwitch("actOptionsShowHidden", setting::ShowHidden, &TqsEditorSettings::ShowHidden);
}

// The editor's right-click menu: the edit and rule commands, enabled for the
// caret where the menu opens.
void TfSKEditMain::CreateEditorPopupMenu()
{
    m_editorMenu = new QMenu(this);
    m_editorMenu->setObjectName(QStringLiteral("mnuEditorPopup"));
    for (const char *name :
         {"actEditUndo", "actEditRedo", "", "actEditCut", "actEditCopy", "actEditPaste", "actEditSelectAll",
          "", "actEditSelectRule", "actToolsRuleFormatSingle", "actToolsRuleFormatMultiple", "actEditComment",
          "actEditIndent", "actEditUnindent", "", "actEditColorValue", "", "actToolsStyleCheck"}) {
        if (*name)
            m_editorMenu->addAction(Action(name));
        else
            m_editorMenu->addSeparator();
    }
}

void TfSKEditMain::ShowEditorPopup(const QPoint &globalPos)
{
    if (!m_ruleFlow || !m_editorMenu)
        return;
    TqsStyleMemo *editor = m_ruleFlow->CurrentEditor();
    m_ruleFlow->UpdateRuleCommands(editor && editor->IsInRule());
    m_ruleFlow->UpdateEditCommands();
    m_editorMenu->popup(globalPos);
}

void TfSKEditMain::UpdateCaption()
{
    QString caption = texts::sProductCaption.toString();
    QString title = texts::sAppTitle.toString();
    if (m_documents) {
        const TqsStyleMemoTab *pane = m_documents->CurrentPane();
        const QString file = pane->FileNameOf(pane->ActiveIndex());
        if (!file.isEmpty()) {
            caption = texts::sCaptionWithFile.toString().arg(caption, file);
            title = texts::sAppTitleWithFile.toString().arg(QFileInfo(file).fileName(), title);
        }
    }
    setWindowTitle(caption);
    setWindowIconText(title);
}

void TfSKEditMain::RefreshAfterDocumentChange()
{
    if (m_closing)
        return;
    UpdateCaption();
    UpdateViewCommands();
    if (m_ruleFlow)
        m_ruleFlow->RefreshAfterDocumentSwitch();
}

void TfSKEditMain::CreateRecentFilesMenu()
{
    QMenu *fileMenu = menuBar()->actions().isEmpty() ? nullptr : menuBar()->actions().first()->menu();
    if (!fileMenu)
        return;
    auto *recentMenu = new QMenu(tr("Recent Files"), fileMenu);
    recentMenu->setObjectName(QStringLiteral("mnuFileRecent"));
    fileMenu->insertMenu(Action(u"actFileSave"), recentMenu);
    fileMenu->insertSeparator(Action(u"actFileSave"));
    connect(recentMenu, &QMenu::aboutToShow, this, [this, recentMenu] {
        recentMenu->clear();
        const QStringList files = m_documents->RecentFilesForMenu();
        for (int i = 0; i < files.size(); ++i) {
            const QString file = files.at(i);
            QAction *entry = recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file));
            connect(entry, &QAction::triggered, this, [this, file] { m_documents->OpenDocument(file); });
        }
        recentMenu->setEnabled(!files.isEmpty());
    });
}

void TfSKEditMain::PrintCurrentDocument(bool selectionOnly)
{
    QsciPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_documents->PrintCurrentDocument(printer, selectionOnly);
}

PaneRecords TfSKEditMain::DocumentsOfPane(int pane) const
{
    PaneRecords records;
    TqsStyleMemoTab *tabs = m_documents ? m_documents->Panes()->Pane(pane) : nullptr;
    if (!tabs)
        return records;
    for (int i = 0; i < tabs->DocumentCount(); ++i) {
        const QString file = tabs->FileNameOf(i);
        if (!file.isEmpty())
            records.files << file;
    }
    if (tabs->ActiveIndex() >= 0)
        records.activeFile = tabs->FileNameOf(tabs->ActiveIndex());
    return records;
}

bool TfSKEditMain::CloseAllDocuments()
{
    if (!m_documents)
        return true;
    m_documents->SetClosing(true);
    const bool closed = m_documents->CloseAllDocuments(DocumentCommands::pcBoth);
    m_documents->SetClosing(closed);
    return closed;
}

bool TfSKEditMain::IsSplit() const
{
    return m_documents && m_documents->Panes()->PaneCount() == 2;
}

} // namespace skelmar
