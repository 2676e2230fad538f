#pragma once

// TfFindReplaceDlg: the non-modal "Find Text" / "Replace Text" dialog. It
// searches the documents of one editor pane (SetEditorTab), forward from the
// caret, one match at a time or all at once into the results list. It knows
// nothing of the main window: what the window must do in answer (enable Find
// Again, show the results page, hold its tab-change handling while the
// documents are walked, refresh its edit commands) goes out as signals.
//
// Positions are editor offsets (LF line breaks, UTF-16 units).

#include "editor/gui/qsSyntaxMemoTab.h"
#include "search/RegexList.h"
#include "search/SearchMatches.h"

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace skelmar {

class IUserPrompt;
class Settings;
class TqsFindResults;
class TqsRegCombo;
class TqsStyleMemoTab;
class TqsSyntaxMemoBase;

class TfFindReplaceDlg : public QDialog
{
    Q_OBJECT
public:
    // settings, prompt and results outlive the dialog.
    TfFindReplaceDlg(Settings &settings, IUserPrompt &prompt, TqsFindResults &results, QWidget *parent);
    ~TfFindReplaceDlg() override;

    // The pane whose documents are searched; not owned.
    void SetEditorTab(TqsStyleMemoTab *pane) { m_pane = pane; }
    TqsStyleMemoTab *EditorTab() const { return m_pane; }

    void ShowFindMode() { ShowMode(false); }
    void ShowReplaceMode() { ShowMode(true); }
    bool IsReplaceMode() const { return m_replaceMode; }

    // The option bits of the check boxes, with the programmatic bit.
    int SearchOptions() const;

    bool FindNext();
    bool ReplaceNext();
    // Every match of the active document from its caret on, recorded.
    int FindAllInDocument();
    // Replaces and records every match of the active document from its caret.
    int ReplaceAllInDocument();
    bool ConfirmReplace(const QString &replacement, bool withAll);
    // The "Find All" / "Replace All" button.
    void FindAll();
    // Repeats the last successful search's text with the current options.
    bool FindAgain();

    // For the tests and the main window: the controls by role.
    TqsRegCombo *FindCombo() const { return m_find; }
    TqsRegCombo *ReplaceCombo() const { return m_replace; }
    QCheckBox *CaseBox() const { return m_case; }
    QCheckBox *WholeWordsBox() const { return m_wholeWords; }
    QCheckBox *RegexBox() const { return m_regex; }
    QCheckBox *PromptBox() const { return m_prompt; }
    QRadioButton *AllDocumentsButton() const { return m_allDocuments; }
    QPushButton *FindButton() const { return m_findButton; }
    QPushButton *FindAllButton() const { return m_findAllButton; }
    bool Cancelled() const { return m_cancelled; }

signals:
    // A search succeeded: Find Again has something to repeat.
    void SearchSucceeded();
    // The results list has rows to show.
    void ShowResultsRequested();
    // The dialog walks the pane's documents (true) or has finished (false).
    void MultiDocumentSearch(bool running);
    // The text or selection of the active document changed.
    void EditCommandsChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The form (f_FindReplace.cpp).
    void CreateControls();
    void ShowMode(bool replace);
    void UpdateButtons();
    void SetTranslucent(bool on);
    void MoveAwayFromCaret();
    void ShowRegexMenu();
    void OnFindClicked();

    // The searches (FindReplaceRun.cpp).
    TqsSyntaxMemoBase *ActiveEditor() const;
    bool ActiveDocumentReadOnly() const;
    QString ActiveFileName() const;
    // Where a forward search starts: one past a selection that already holds
    // the find text, else the selection end.
    int SkipCurrentMatch(TqsSyntaxMemoBase &editor, const QString &findText, int options);
    bool SearchForward(const QString &findText, int options, bool forReplace);
    void ShowNotFound(const QString &findText, int options);
    int ReplaceAllUnprompted(TqsSyntaxMemoBase &editor, const QString &findText, int from);
    int ReplaceAllPrompted(TqsSyntaxMemoBase &editor, const QString &findText, int from);
    void RunOverAllDocuments();
    void RunOverCurrentDocument();

    Settings &m_settings;
    IUserPrompt &m_promptUser;
    TqsFindResults &m_results;
    QPointer<TqsStyleMemoTab> m_pane;

    bool m_replaceMode = false;
    bool m_cancelled = false;
    QString m_lastSearchText;
    TqsRegexRecArray m_regexList;

    TqsRegCombo *m_find = nullptr;
    TqsRegCombo *m_replace = nullptr;
    QLabel *m_replaceLabel = nullptr;
    QToolButton *m_regexButton = nullptr;
    QMenu *m_regexMenu = nullptr;
    QGroupBox *m_options = nullptr;
    QGroupBox *m_location = nullptr;
    QCheckBox *m_case = nullptr;
    QCheckBox *m_wholeWords = nullptr;
    QCheckBox *m_regex = nullptr;
    QCheckBox *m_prompt = nullptr;
    QRadioButton *m_currentDocument = nullptr;
    QRadioButton *m_allDocuments = nullptr;
    QPushButton *m_findButton = nullptr;
    QPushButton *m_findAllButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};

} // namespace skelmar
