#pragma once

// The main window's document commands, independent of the main window: new,
// open, save, save as, save all, close, close all, recent files, print, the
// reload check, dropped files and a style sheet made from an HTML document.
// It owns the editor panes; the main window embeds Panes() and shows what the
// signals ask for. Questions go through IUserPrompt, file choices through
// IFileDialogs, so tests answer both.

#include "editor/FileTypes.h"
#include "editor/gui/EditorPanes.h"

#include <QObject>
#include <QStringList>

class QsciPrinter;

namespace skelmar {

class IUserPrompt;

class IFileDialogs
{
public:
    virtual ~IFileDialogs() = default;
    // Filters are in the "Caption|patterns|" form. Empty list: cancelled.
    virtual QStringList ChooseOpenFiles(const QString &title, const QString &folder, const QString &filter,
                                        bool multiple) = 0;
    // Empty: cancelled. The caller asks about replacing an existing file. An
    // empty title leaves the dialog's own.
    virtual QString ChooseSaveFile(const QString &title, const QString &folder, const QString &proposedName,
                                   const QString &filter, const QString &defaultExt) = 0;
};

// The program's open and save dialogs: with the favourite folders strip, or
// the plain desktop dialogs when favorites is false (UseStandardCommonDlg).
class TqsQtFileDialogs : public IFileDialogs
{
public:
    explicit TqsQtFileDialogs(QWidget *parent = nullptr, bool favorites = false)
        : m_parent(parent), m_favorites(favorites)
    {}
    QStringList ChooseOpenFiles(const QString &title, const QString &folder, const QString &filter,
                                bool multiple) override;
    QString ChooseSaveFile(const QString &title, const QString &folder, const QString &proposedName,
                           const QString &filter, const QString &defaultExt) override;

private:
    QWidget *m_parent;
    bool m_favorites;
};

// What the document commands take from the settings
// (DocumentSettingsFromSettings fills them); until then the settings'
// defaults, and no folders.
struct TqsDocumentSettings
{
    TqsFileTypeSettings Types;
    bool ShowHtmlWarning = setting_default::ShowHtmlWarning;
    bool ReloadPrompt = setting_default::ReloadPrompt;
    bool PrintInColor = setting_default::PrintInColor;
    bool MoveAfterSplit = setting_default::MoveAfterSplit;
    bool CheckReadOnlyOnActivate = setting_default::CheckReadOnlyOnActivate;
    QString DefaultExt = setting_default::DefaultExt.toString();
    QString CssFileDir;
    QString HtmlTemplates;
};

class DocumentCommands : public QObject
{
    Q_OBJECT
public:
    enum PaneChoice
    {
        pcPane0 = 0,
        pcPane1 = 1,
        pcBoth = 2,
        pcCurrent = -1
    };

    DocumentCommands(IUserPrompt &prompt, IFileDialogs &dialogs, QWidget *paneParent = nullptr);

    TqsEditorPanes *Panes() const { return m_panes; }
    TqsStyleMemoTab *CurrentPane() const { return m_panes->CurrentPane(); }
    TqsSyntaxMemoBase *CurrentEditor() const { return CurrentPane()->Editor(); }

    TqsDocumentSettings Settings;
    // The main window restores the stored list (oldest first) at start.
    void SetRecentFiles(const QStringList &oldestFirst) { m_recent = oldestFirst; }
    QStringList RecentFiles() const { return m_recent; } // oldest first
    QStringList RecentFilesForMenu();                    // newest first; drops missing files
    bool IsBusy() const { return m_busy; }
    void SetClosing(bool closing) { m_closing = closing; }

public Q_SLOTS:
    bool OpenDocument(const QString &fileName = QString());
    bool OpenDocumentList(const QStringList &fileNames, int pane = pcCurrent,
                          const QString &activeName = QString());
    bool NewBlankDocument();
    bool NewFromHtml(const QString &htmlFile = QString());
    bool SaveCurrentDocument();
    bool SaveCurrentDocumentAs(const QString &fileName = QString());
    bool SaveAllDocuments(int panes = pcBoth);
    bool CloseCurrentDocument(bool ask = true);
    bool CloseAllDocuments(int panes = pcBoth);
    void CheckCurrentDocumentChanged();
    void CheckReadOnlyStates();
    void AddRecentFile(const QString &fileName);
    bool PrintCurrentDocument(QsciPrinter &printer, bool selectionOnly);
    void DroppedFiles(const QStringList &fileNames, int paneUnderDrop = pcCurrent);
    // 0 single, 1 stacked, 2 side by side; false when the user kept the split.
    bool SetSplitMode(int mode);

Q_SIGNALS:
    void PlaySound(const QString &eventName); // OpenDoc, CloseDoc, SwitchDoc, SaveDoc, NewDoc
    void StatusText(const QString &text);
    void CommandsChanged(); // refresh command states, status bar and current rule
    void RecentFilesChanged(const QStringList &oldestFirst);
    void FileSaved(const QString &fileName);
    void SwitchToEditorView();
    // HTML documents were dropped while a titled style sheet is current: the
    // main window offers to link them to it.
    void DroppedHtmlDocuments(const QStringList &htmlFiles, const QString &styleSheet);
    void CloseAllCaptionChanged(const QString &caption);

private:
    void WatchPane(TqsStyleMemoTab *pane);
    TqsStyleMemoTab *PaneFor(int index) const;
    QList<TqsStyleMemoTab *> PanesFor(int choice) const;
    bool AskOpenAnyway(const QString &fileName);
    bool ChangedOnDisk(TqsStyleMemoTab *pane, int index);
    PromptAnswer AskSaveChanges(TqsStyleMemoTab *pane, int index, bool withNoToAll);
    bool SaveTab(TqsStyleMemoTab *pane, int index);
    QString OpenFilter() const;

    IUserPrompt &m_prompt;
    IFileDialogs &m_dialogs;
    TqsEditorPanes *m_panes; // owned by the widget tree it is parented to
    QStringList m_recent;    // oldest first, at most 8
    bool m_busy = false;
    bool m_reloading = false;
    bool m_closing = false;
};

} // namespace skelmar
