#pragma once

// The main window. It owns everything that lives for the whole run: the
// commands, menus and tool bars, the five views of the work area, the dock
// panels and (as later parts arrive) the editor panes, tool panels and the
// active style definition.
//
// Life cycle: construct, then Create() runs the start-up sequence (reads the
// settings that shape the window, shows it, opens the documents of the
// command line or of the last run). closeEvent() is the close request and the
// close; the destructor releases what Create() set up.

#include "app/gui/ToolPanels.h"
#include "base/CommandLine.h"
#include "layouts/ContextHelpTopics.h"
#include "options/gui/OptionsContext.h"
#include "preferences/Shortcuts.h"
#include "settings/gui/SessionState.h"

#include <QMainWindow>
#include <QStringList>

#include <bitset>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QDockWidget;
class QMenu;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QWidgetAction;

namespace skelmar {

class Document;
class Settings;
class DocumentCommands;
class FileAssociations;
class IDocumentOpener;
class IFileDialogs;
class IProcessLauncher;
class IUserPrompt;
class TqsHTTP;
class TfCheckerResultsPanel;
class TfFindReplaceDlg;
class TqsFindResults;
class TqsActiveDefinition;
class TqsEditorPanes;
class TqsRuleSelectionFlow;
class TqsStyleChecker;
class TqsStyleCheckerResults;
class TqsStyleDefCatalogue;
class TqsStyleMemo;
class TqsStyleMemoTab;
class TqsStylePalette;
class TqsLayoutStore;
class TqsNewsView;
class ISiteHost;
class ISoundPlayer;
class TqsEventSounds;
class TqsSiteWorkspace;
class TqsSkelmarViewBar;
struct TqsLayoutTarget;
class TqsPreviewController;
class TqsPreviewPanel;
class TqsStyleInspector;
class TqsSelectorPanel;
enum class TqsCustomStyleAction : int;
class TqsStyleSweeperRunner;
class TqsHelpViewer;
class TqsPropertyHelp;
class TqsStyleInsightPopup;
class TqsStyleDefinition;
struct TqsStyleCheckerErrorRec;

class TfSKEditMain : public QMainWindow, public IOptionsHost
{
    Q_OBJECT

public:
    enum View
    {
        ViewEdit = 0,
        ViewSiteSummary = 1,
        ViewSiteLinks = 2,
        ViewSiteReports = 3,
        ViewNews = 4
    };

    // settings and session must outlive the window. arguments: the process
    // arguments without the program name; workingFolder resolves relative
    // names in them.
    TfSKEditMain(Settings &settings, SessionState &session, const QStringList &arguments,
                 const QString &workingFolder, QWidget *parent = nullptr);
    ~TfSKEditMain() override;

    // The desktop association used by the first run and the default-editor
    // check; not owned. Without one (tests) both steps are skipped.
    void SetFileAssociations(const FileAssociations *associations) { m_associations = associations; }

    // Replaces the message boxes, file dialogs and the system's opener of
    // links that the documents use (tests answer them); call before Create().
    // Takes ownership; a null opener keeps the desktop's.
    void SetUserInterface(std::unique_ptr<IUserPrompt> prompt, std::unique_ptr<IFileDialogs> dialogs,
                          std::unique_ptr<IDocumentOpener> opener = nullptr);

    // The start-up sequence; shows the window. False when the program cannot
    // run (no style definitions): the caller ends it.
    bool Create();

    // The style definitions (null before Create()).
    TqsStyleDefCatalogue *Catalogue() const { return m_catalogue.get(); }
    TqsActiveDefinition *ActiveDefinition() const { return m_activeDefinition.get(); }
    // The style checker (null before Create()).
    const TqsStyleChecker *StyleChecker() const { return m_checker.get(); }
    bool IsCreated() const { return m_created; }
    bool IsClosing() const { return m_closing; }

    // The action of a command; every command has one for the window's life.
    QAction &Command(Cmd command) const;
    // Indexed by the Cmd values.
    const QList<QAction *> &CommandActions() const { return m_actions; }

    // Processes argument text; an empty text means this process's own
    // arguments. Relative names resolve against this process's working folder.
    void ProcessCommandLine(const QString &text);

    // The two requests of a later start.
    void ActivateFromHandOver();
    void CommandLineFromHandOver(const QString &text);

    int CurrentView() const { return m_currentView; }
    void SwitchView(int view);

    // The shortcuts now on the commands; ApplyShortcuts puts a set on them.
    const ShortcutSet &Shortcuts() const override { return m_shortcuts; }
    void ApplyShortcuts(const ShortcutSet &set) override;

    // The Options dialog (MainWindowOptions.cpp), modal, at a page number
    // (optionspage::LastPage: where it was last left). Its saved pages put
    // their settings into effect through ApplyOptions.
    void ShowOptions(int page);
    void ApplyOptions(TqsOptionsEffect effect) override;

    // The preview file the preview pane shows (case-insensitive compare).
    QString PreviewFile() const { return m_previewFile; }

    // Keeps the tools in step with the rule under the caret of the panes'
    // editors and connects the rule commands (RuleSelectionWiring.cpp).
    // prompt and opener are not owned and must outlive the window.
    void ConnectRuleSelectionFlow(TqsEditorPanes *panes, IUserPrompt *prompt, IDocumentOpener *opener);
    TqsRuleSelectionFlow *RuleSelectionFlow() const { return m_ruleFlow; }
    // The editor's right-click menu (null before Create()).
    QMenu *EditorPopupMenu() const { return m_editorMenu; }
    // The luminosity box of the edit tool bar ("Luminosity"), as an action.
    QWidgetAction *LuminosityAction() const { return m_luminosity; }

    // The colour and font pickers for the Style Inspector's rows: the shared
    // picker opens at globalTopLeft without waiting, starting from the row's
    // value; `accepted` gets the text to write into the row (the colour in
    // the user's notation, or the font-family value). MainWindowColors.cpp.
    void ShowColorPickerForRow(const QString &value, const QPoint &globalTopLeft,
                               std::function<void(const QString &)> accepted);
    void ShowFontPickerForRow(const QString &value, const QPoint &globalTopLeft,
                              std::function<void(const QString &)> accepted);
    // The Style Inspector and the selector tree (null before Create()).
    TqsStyleInspector *StyleInspector() const { return m_inspector; }
    TqsSelectorPanel *SelectorPanel() const { return m_selectorPanel; }
    // Help and completion (null before Create()); MainWindowHelp.cpp.
    TqsHelpViewer *HelpViewer() const { return m_helpViewer; }
    TqsPropertyHelp *PropertyHelpStrip() const { return m_propertyHelp; }
    TqsStyleInsightPopup *StyleInsight() const { return m_insight; }
    // F1: the help page of the window or panel that has the focus.
    void ShowContextHelp();
    // What F1 opens for a focus widget (null: none) in the active window.
    TqsHelpRequest ContextHelpRequest(QWidget *focus) const;
    // The Style Palette panel (null before Create()).
    TqsStylePalette *StylePalette() const { return m_palette; }
    // The preview (null before Create()).
    TqsPreviewController *Preview() const { return m_preview; }
    TqsPreviewPanel *PreviewPanel() const { return m_previewPanel; }

    // Whether event sounds are muted for the moment (while restored
    // documents open); the stored EnableSounds is never touched for this.
    bool SoundsMuted() const { return m_soundsMuted; }

    // Layouts (MainWindowLayouts.cpp). Save and load report their failures
    // to the user and return false.
    TqsLayoutStore &LayoutStore() const { return *m_layoutStore; }
    bool SaveLayout(const QString &name);
    bool LoadLayout(const QString &name);
    // The layout last loaded or saved ("Current" at start when it was used).
    QString CurrentLayoutName() const { return m_layoutName; }
    bool IsLoadingLayout() const { return m_loadingLayout; }
    // The News view (null until it is first shown).
    TqsNewsView *NewsView() const { return m_news; }
    // The open site, its views and commands (null before Create()).
    TqsSiteWorkspace *Sites() const { return m_sites; }

    // The web (MainWindowWeb.cpp). Replaces how other programs are started
    // (tests record instead); takes ownership. Call before Create().
    void SetLauncher(std::unique_ptr<IProcessLauncher> launcher);
    // Downloads a style sheet, or the sheets of an HTML page; without an
    // address the "Open from Web" dialog asks. True when it ran to its end.
    bool OpenFromWeb(const QString &address = QString());
    // Cancels the download under way (the download window's Cancel).
    void AbortDownload();
    // Sends the text to the W3C CSS validator and shows its answer.
    void ValidateWithW3C(const QString &text);
    // Opens a document in the user's HTML editor (style sheets here).
    bool EditInHtmlEditor(const QString &file);
    // The prepared preview document in a browser (empty path: the desktop's).
    void OpenPreviewInBrowser(const QString &name, const QString &path);
    void RunExternalProgram(const QString &name);

signals:
    // Requests carried out by the document, preview and checker parts as
    // they arrive; until then nothing is connected and nothing happens.
    void OpenDocumentRequested(const QString &fileName); // empty: the open dialog
    void OpenDocumentListRequested(int pane, const QStringList &files, const QString &activeFile);
    void OpenWebAddressRequested(const QString &address);
    void OpenLinkedStyleSheetsRequested(const QString &htmlFile);
    void PreviewFileRequested(const QString &fileName);
    void StyleCheckRequested();
    void SplitEditorRequested(int mode);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Dropped style sheets open; dropped HTML documents may link the current
    // sheet (MainWindowLinkedSheets.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Construction of the command surface (MainWindowCommands.cpp).
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreateViews();
    void CreateDockPanels();
    void ConnectCommands();
    // Commands in menu or tool-bar order; nullopt stands for a separator.
    using CommandEntries = std::initializer_list<std::optional<Cmd>>;
    QMenu *AddMenu(QStringView title, CommandEntries commands);
    QToolBar *AddToolBar(QStringView title, const char *objectName, CommandEntries commands);
    void AddCommands(QWidget *target, CommandEntries commands);

    // Gives a command its work. Only a command with work is ever enabled:
    // the others are present and disabled until the part doing it arrives.
    void ConnectCommand(Cmd command, std::function<void()> work);
    // The same for a command with a check mark: the work gets the new state.
    void ConnectToggle(Cmd command, std::function<void(bool)> work);
    // Enables a command with work; disables any command.
    void SetCommandEnabled(Cmd command, bool enabled);
    void UpdateViewCommands();

    void LoadShortcuts();
    void RestoreDocuments();
    void RunStartupAction(int action);
    void SetLockToolbars(bool locked);
    void SetFullScreen(bool on);

    // The close request: false when a document refused to close.
    bool CloseQuery();
    PaneRecords DocumentsOfPane(int pane) const;
    bool CloseAllDocuments();
    bool IsSplit() const;

    // The editor panes and file commands (MainWindowDocuments.cpp).
    void CreateEditorPanes();
    void ConnectDocumentCommands();
    void CreateRecentFilesMenu();
    // The recent-file list from the settings store.
    void LoadRecentFiles();
    void ConnectEditorLookCommands();
    void CreateEditorPopupMenu();
    void ShowEditorPopup(const QPoint &globalPos);
    // The caption names the product and the current document's file; the
    // title (the text of the task-bar button) leads with the file's name.
    void UpdateCaption();
    // After a document opened, closed, was saved, created or switched to:
    // commands, caption and the tools that follow the current rule.
    void RefreshAfterDocumentChange();
    void PrintCurrentDocument(bool selectionOnly);

    // Style sheets and the HTML documents that link them
    // (MainWindowLinkedSheets.cpp).
    void ConnectLinkedSheets();
    void OpenLinkedStyleSheets(const QString &htmlFile);
    void LinkDroppedHtmlDocuments(const QStringList &htmlFiles, const QString &styleSheet);

    // Definitions and the tools that rewrite or export (MainWindowTools.cpp).
    bool LoadStyleDefinitions();
    void ConnectToolCommands();
    void ReplaceCurrentText(const QString &newText);
    // Runs `name`, or the default sweeper when empty, on the current document.
    void RunSweeper(const QString &name);
    void ShowSweeperOptions();
    void CreateSweeperList();
    void FillSweeperList(QMenu *list);
    // Exports the current document and opens the copy.
    void ExportCurrentDocument();

    // The style check (MainWindowStyleCheck.cpp).
    void CreateStyleChecker();
    void ConnectResultsPanel(QDockWidget *output);
    void PrepareStyleCheck(bool severalDocuments);
    void StyleCheckDocument(TqsStyleMemoTab *pane, int index);
    void ShowCheckResults();
    void StyleCheckCurrentDocument();
    void StyleCheckAllDocuments();
    // Shows a finding of the results tree in the tab that holds its document
    // (checked: the document the tree remembers, null once closed).
    void ShowFinding(QObject *checked, const TqsStyleCheckerErrorRec &finding, bool focusEditor);
    // Activates the pane and tab of a checked document, or opens its file
    // again when it was closed; null (and says why) when that cannot be.
    Document *BringUpDocument(QObject *checked, const QString &fileName);

    // Find and replace (MainWindowSearch.cpp).
    void CreateSearch();
    void ShowFindDialog(bool replace);
    void ShowSearchResults();
    void EnableFindAgain();
    void RenameClassInCurrentDocument();

    // Layouts, view switching and help (MainWindowLayouts.cpp).
    void CreateLayoutCommands();
    TqsLayoutTarget LayoutTarget();
    bool ApplyStartingLayout();
    void ChooseStartLayout();
    void ShowManageLayouts(bool openOnly);
    void FillLayoutsMenu(QMenu *menu);
    void ReloadLayoutAfterScreenChange();
    void HideFloatersLeavingEditView();
    void ShowFloatersReturningToEditView();
    void ShowNewsView();
    void LoadEditorMenu();
    void CustomizeEditorMenu();

    Settings &m_settings;
    SessionState &m_session;
    // The prompt and file dialogs outlive the document commands that use them.
    std::unique_ptr<IUserPrompt> m_prompt;
    std::unique_ptr<IFileDialogs> m_fileDialogs;
    std::unique_ptr<IDocumentOpener> m_opener;
    DocumentCommands *m_documents = nullptr; // child of the edit view
    std::unique_ptr<TqsStyleDefCatalogue> m_catalogue;
    std::unique_ptr<TqsActiveDefinition> m_activeDefinition; // refers to m_catalogue: declared after it
    TqsStyleSweeperRunner *m_sweeperRunner = nullptr;        // child of this
    TqsStyleCheckerResults *m_checkerResults = nullptr;      // child of this
    std::unique_ptr<TqsStyleChecker> m_checker;              // uses the catalogue and results
    TfCheckerResultsPanel *m_checkerPanel = nullptr;         // child of the Output panel
    QTabWidget *m_outputPages = nullptr;                     // child of the Output panel
    TqsFindResults *m_findResults = nullptr;                 // a page of m_outputPages
    TfFindReplaceDlg *m_findDialog = nullptr;                // child of this; made on first use
    bool m_searchWalking = false;                            // the find dialog walks the pane's documents
    const FileAssociations *m_associations = nullptr;
    QStringList m_arguments;
    QString m_workingFolder;

    QList<QAction *> m_actions;             // children of this, indexed by Cmd
    std::bitset<kCommandCount> m_available; // commands whose work is connected
    ShortcutSet m_shortcuts = ShortcutSet::Defaults();

    QStackedWidget *m_views = nullptr; // the five views; child of this
    QList<QDockWidget *> m_panels;     // inspector, selectors, output, palette
    QList<QToolBar *> m_toolBars;

    int m_currentView = ViewEdit;
    int m_previousView = ViewEdit;
    bool m_created = false;
    bool m_closing = false;
    bool m_soundsMuted = false;
    bool m_firstRun = false;
    int m_startupAction = 0;
    QString m_previewFile;
    TqsRuleSelectionFlow *m_ruleFlow = nullptr; // child of this
    QWidgetAction *m_luminosity = nullptr;      // child of this; its box sits on the edit tool bar
    QMenu *m_editorMenu = nullptr;              // child of this; the editor's right-click menu
    // Style Insight, property help and the help commands (MainWindowHelp.cpp).
    void CreateInsightAndHelp();
    void ConnectHelpCommands();
    void AttachInsightToCurrentEditor();
    TqsHelpViewer *m_helpViewer = nullptr;     // child of this
    TqsPropertyHelp *m_propertyHelp = nullptr; // child of the inspector panel
    TqsStyleInsightPopup *m_insight = nullptr; // child of this
    std::unique_ptr<IPropertyHelpPanel> m_propertyHelpFollower;
    // The colour tools (MainWindowColors.cpp): the palette lives in its dock.
    void ConnectColorTools();
    void PickColorIntoEditor(bool fromValueAtCaret);
    // A definition's "Font..." and "Color..." value entries: the picker,
    // modal, from the value; newValue stays empty when it is cancelled.
    void RunValueAction(TqsCustomStyleAction action, const QString &value, QString &newValue);
    void AfterColorEdit();
    TqsStylePalette *m_palette = nullptr; // child of its dock panel
    // The preview (MainWindowPreview.cpp): its page in the output panel.
    void CreatePreview();
    void ConnectPreviewCommands();
    void StartPreview();
    void PreviewDocumentComplete();
    void UpdatePreviewCommands();
    void ReleasePreview();
    bool PreviewVisible() const;
    void ShowPreviewPage();
    QDockWidget *OutputPanel() const;
    TqsPreviewPanel *m_previewPanel = nullptr; // a page of m_outputPages
    TqsPreviewController *m_preview = nullptr; // child of this
    std::unique_ptr<IPreviewPanel> m_previewFollower;
    // The rule preview shown in the inspector's panel until the inspector is built.
    void CreateRulePreviewStandIn();
    std::unique_ptr<IStyleInspectorPanel> m_rulePreviewStandIn;
    quint64 m_previewRevision = 0;
    std::unique_ptr<IStylePalettePanel> m_paletteFollower;
    // The inspector and selector panels in their docks (MainWindowInspector.cpp).
    void ConnectInspectorPanels();
    TqsStyleInspector *m_inspector = nullptr;    // child of its dock panel
    TqsSelectorPanel *m_selectorPanel = nullptr; // child of its dock panel
    std::unique_ptr<IStyleInspectorPanel> m_inspectorFollower;
    std::unique_ptr<ISelectorTreePanel> m_selectorFollower;
    // The box and positioning editors, the value dialogs and the two wizards
    // (MainWindowWizards.cpp).
    void ConnectWizards();
    void RunPropertyEditor(bool box);
    // The current editor when its sheet may be changed; null otherwise (a
    // read-only sheet is refused with a message).
    TqsStyleMemo *EditableCurrentEditor();
    // The definition the editing dialogs use: DlgStyleDefFile's, else the active one.
    TqsStyleDefinition *DialogDefinition() const;
    // The shared colour picker, modal, with the dialog definition; true with
    // the chosen colour's text on OK.
    bool PickDialogColor(const QString &current, QString &chosen);
    // A definition's "URL...", "Length..." and "Percentage..." entries.
    QString RunUrlAction();
    QString RunLengthAction(const QString &value);
    QString RunPercentageAction(const QString &value);
    void SetUpPropertyHelp(TqsPropertyHelp *help);
    void RunNewStyleSheetWizard();
    // declarations: the new rules' declarations (empty: new, empty rules).
    void RunSelectorWizard(const QString &declarations);
    void ConnectNewSelectorUsingRule();
    QByteArray m_geometryBeforeFullScreen;
    bool m_statusBarBeforeFullScreen = true;
    // Layouts and views (MainWindowLayouts.cpp).
    std::unique_ptr<TqsLayoutStore> m_layoutStore;
    QString m_layoutName;
    bool m_loadingLayout = false;
    // The floating panels hidden on leaving the edit view, with their places.
    QList<std::pair<QDockWidget *, QPoint>> m_hiddenFloaters;
    TqsNewsView *m_news = nullptr; // a page of m_views, made when first shown
    // The web (MainWindowWeb.cpp).
    void ConnectWebCommands();
    void DetectWebPrograms();
    void FillBrowsersMenu(QMenu *menu);
    void FillProgramsMenu(QMenu *menu);
    void ShowExternalPreviewMenu();
    void ShowValidatorAnswer(const QString &answerFile);
    QString CurrentSheetFile() const;
    std::unique_ptr<IProcessLauncher> m_launcher;
    TqsHTTP *m_download = nullptr;  // the download under way, on the stack of OpenFromWeb
    QWidget *m_w3cAnswer = nullptr; // child window of this, made for the first answer

    // What a saved Options page changes on what is open, by area:
    // MainWindowOptions.cpp (general, sounds, connection),
    // MainWindowOptionsEditor.cpp (editor panes, Insight, auto-replace) and
    // MainWindowOptionsTools.cpp (checker, preview, property help).
    void ConnectOptions();
    void ApplyGeneralOptions(TqsOptionsEffect effect);
    void ApplyEditorOptions(TqsOptionsEffect effect);
    void ApplyToolOptions(TqsOptionsEffect effect);
    // After Reset Lists: the recent files and the open history boxes read
    // their (now cleared) lists again.
    void ForgetHistories();

    // Sites (MainWindowSites.cpp): the workspace holds the open site and its
    // views; it uses the host, the prompt and the opener, so it is freed
    // first in the destructor.
    void CreateSites();
    void ReleaseSites();
    void CreateViewBar();
    void ShowSiteView(int view);
    void UpdateSiteCommands();
    std::unique_ptr<ISiteHost> m_siteHost;
    TqsSiteWorkspace *m_sites = nullptr;    // child of this
    TqsSkelmarViewBar *m_viewBar = nullptr; // left of the work area

    // Event sounds (MainWindowSounds.cpp). The events raised during one pass
    // of work sound as one, when the pass is over.
public:
    // Replaces the player (tests record instead); takes ownership. Call
    // before Create().
    void SetSoundPlayer(std::unique_ptr<ISoundPlayer> player);

private:
    void StartSounds();
    void ConnectSounds();
    void RaiseSound(int event);
    void RaiseSound(const QString &eventKey);
    void RaiseCheckerOutcomeSound();
    void PlaySoundOfPass();
    void PlayExitSound();
    std::unique_ptr<ISoundPlayer> m_soundPlayer;
    std::unique_ptr<TqsEventSounds> m_eventSounds;
    QList<int> m_soundPass;
};

} // namespace skelmar
