// The searches of the find dialog: one match forward, one replacement, and
// every match of a document or of the pane's documents into the results.
// A whole-document run reads the text once, finds every match in one pass
// and adds the rows in one batch; an unprompted replace-all edits the editor
// back to front, so no match moves before it is replaced, as one undo step.
#include "search/gui/f_FindReplace.h"

#include "base/UserPrompt.h"
#include "editor/gui/EditTransaction.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "search/FindResultRows.h"
#include "search/SearchPattern.h"
#include "search/SearchTexts.h"
#include "search/gui/qsFindResults.h"
#include "widgets/gui/qsRegCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>

namespace skelmar {

namespace st = searchtext;

// Null when there is no pane or the pane has no active tab; every caller checks before use.
TqsSyntaxMemoBase *TfFindReplaceDlg::ActiveEditor() const
{
    return m_pane && m_pane->ActiveIndex() >= 0 ? m_pane->Editor() : nullptr;
}

bool TfFindReplaceDlg::ActiveDocumentReadOnly() const
{
    return m_pane && m_pane->ActiveIndex() >= 0 && m_pane->IsDocumentReadOnly(m_pane->ActiveIndex());
}

QString TfFindReplaceDlg::ActiveFileName() const
{
    return m_pane && m_pane->ActiveIndex() >= 0 ? m_pane->FileNameOf(m_pane->ActiveIndex()) : QString();
}

// A selection that already holds the plain find text restarts the search one character after its
// start, so overlapping matches are found. For example, with "aa" selected at 0..2 in "aaa", the
// next search finds 1..3. Any other selection continues at its end.
int TfFindReplaceDlg::SkipCurrentMatch(TqsSyntaxMemoBase &editor, const QString &findText, int options)
{
    const int start = editor.SelStart();
    const int end = editor.SelEnd();
    if (SelectionIsMatch(editor.GetTextRange(start, end - start), findText, options)) {
        // Moving the caret also collapses the selection.
        editor.SetCaretOffset(start + 1);
        return start + 1;
    }
    return end;
}

void TfFindReplaceDlg::ShowNotFound(const QString &findText, int options)
{
    SetTranslucent(false);
    const QString text = (options & search_option::RegExp) ? st::sExpressionNotFound.toString()
                                                           : st::sNotFound.toString().arg(findText);
    m_promptUser.ShowMessage(MessageKind::Information, text);
}

// Finds the next match from the caret and selects it; forReplace asks the
// prompt and replaces it.
bool TfFindReplaceDlg::SearchForward(const QString &findText, int options, bool forReplace)
{
    TqsSyntaxMemoBase *editor = ActiveEditor();
    if (!editor || findText.isEmpty())
        return false;
    const bool regExp = options & search_option::RegExp;
    const int from = SkipCurrentMatch(*editor, findText, options);
    // An empty match at an empty selection is the one found last time.
    const bool stepPastEmpty = editor->SelStart() == editor->SelEnd();
    const QString text = editor->LfText();
    TqsTextMatch match;
    // Groups are collected only for expressions, since only their replacements expand groups.
    if (!FindMatch(text, BuildSearchPattern(findText, options), from, stepPastEmpty, match, regExp)) {
        ShowNotFound(findText, options);
        return false;
    }
    // The dialog is translucent while the selected match may lie under it; any control taking the
    // focus makes it opaque again.
    SetTranslucent(true);
    editor->ExpandAt(match.Start);
    editor->SetSelection(match.Start, match.End);
    editor->ensureCursorVisible();
    // FindAgain reuses this text.
    m_lastSearchText = findText;
    if (!forReplace) {
        emit SearchSucceeded();
        return true;
    }
    const QString replacement =
        regExp ? ExpandReplacement(m_replace->currentText(), match.Groups) : m_replace->currentText();
    // No and Cancel both leave the match selected and unchanged.
    if (!ConfirmReplace(replacement, false))
        return false;
    emit SearchSucceeded();
    {
        // The replacement is one undo step.
        const TqsUndoGroup group(*editor, ugNone);
        editor->SetSelection(match.Start, match.End);
        editor->InsertText(replacement, true);
    }
    // The inserted text is selected, so the next search continues after it unless the inserted
    // text itself reads as the find text.
    editor->SetSelection(match.Start, match.Start + int(replacement.size()));
    emit EditCommandsChanged();
    return true;
}

bool TfFindReplaceDlg::FindNext()
{
    return SearchForward(m_find->currentText(), SearchOptions(), false);
}

bool TfFindReplaceDlg::FindAgain()
{
    // Falls back to the combo's text until a search has succeeded.
    const QString text = m_lastSearchText.isEmpty() ? m_find->currentText() : m_lastSearchText;
    return SearchForward(text, SearchOptions(), false);
}

bool TfFindReplaceDlg::ReplaceNext()
{
    if (!ActiveEditor())
        return false;
    if (ActiveDocumentReadOnly()) {
        m_promptUser.ShowMessage(MessageKind::Error, st::sReadOnlySheet.toString());
        return false;
    }
    return SearchForward(m_find->currentText(), SearchOptions(), true);
}

bool TfFindReplaceDlg::ConfirmReplace(const QString &replacement, bool withAll)
{
    // With prompting off, every replacement is accepted without a question.
    if (!m_prompt->isChecked())
        return true;
    MoveAwayFromCaret();
    const PromptAnswer answer =
        m_promptUser.Ask(MessageKind::Confirmation, st::sConfirmReplace.toString().arg(replacement),
                         withAll ? PromptButtons::YesNoCancelAll : PromptButtons::YesNoCancel);
    switch (answer) {
    case PromptAnswer::Yes:
        return true;
    case PromptAnswer::YesToAll:
        // Unchecking the box tells ReplaceAllPrompted to finish the rest without asking.
        m_prompt->setChecked(false);
        return true;
    case PromptAnswer::No:
        // Only No lets the run go on; Cancel and any other answer stop it through m_cancelled.
        m_cancelled = false;
        return false;
    default:
        m_cancelled = true;
        return false;
    }
}

// Searches from the selection end to the end of the text. The run methods put the caret at 0
// first, so the whole document is covered. The method ends with the last match selected and
// returns the match count.
int TfFindReplaceDlg::FindAllInDocument()
{
    TqsSyntaxMemoBase *editor = ActiveEditor();
    const QString findText = m_find->currentText();
    if (!editor || findText.isEmpty())
        return 0;
    SetTranslucent(false);
    const int options = SearchOptions();
    const TqsUpdateHold hold(*editor);
    const QString text = editor->LfText();
    const std::vector<TqsTextMatch> matches =
        FindAllMatches(text, BuildSearchPattern(findText, options), editor->SelEnd());
    if (matches.empty())
        return 0;
    m_results.AddResults(MatchRows(text, ActiveFileName(), matches));
    editor->SetSelection(matches.back().Start, matches.back().End);
    m_lastSearchText = findText;
    return int(matches.size());
}

int TfFindReplaceDlg::ReplaceAllInDocument()
{
    TqsSyntaxMemoBase *editor = ActiveEditor();
    const QString findText = m_find->currentText();
    if (!editor || findText.isEmpty())
        return 0;
    const int from = SkipCurrentMatch(*editor, findText, SearchOptions());
    m_lastSearchText = findText;
    // The prompt box chooses the mode. A "Yes to all" answer later hands a prompted run over to
    // the unprompted one.
    const int count = m_prompt->isChecked() ? ReplaceAllPrompted(*editor, findText, from)
                                            : ReplaceAllUnprompted(*editor, findText, from);
    if (count > 0)
        emit EditCommandsChanged();
    return count;
}

// Replaces every match from `from` on without asking. The new texts and the result rows come from
// ReplaceAllInText, and the editor is then changed in place through Scintilla target ranges, not
// by setting its whole text.
int TfFindReplaceDlg::ReplaceAllUnprompted(TqsSyntaxMemoBase &editor, const QString &findText, int from)
{
    const int options = SearchOptions();
    const bool regExp = options & search_option::RegExp;
    const QString text = editor.LfText();
    const std::vector<TqsTextMatch> matches =
        FindAllMatches(text, BuildSearchPattern(findText, options), from, regExp);
    if (matches.empty())
        return 0;
    TqsReplaceAllResult result =
        ReplaceAllInText(text, ActiveFileName(), matches, m_replace->currentText(), regExp);

    // Starts and ends are interleaved. They are all ascending, because the matches are ascending
    // and do not overlap, which is what Utf8Positions needs.
    std::vector<int> offsets;
    offsets.reserve(matches.size() * 2);
    for (const TqsTextMatch &m : matches) {
        offsets.push_back(m.Start);
        offsets.push_back(m.End);
    }
    const std::vector<int> bytes = Utf8Positions(text, offsets);
    {
        const TqsEditTransaction edit(editor, ugNone);
        // Works from the last match to the first, because a replacement only shifts the text after
        // it, so the byte positions of earlier matches stay valid. For example, replacing 10..12
        // before 2..4 leaves 2..4 in place, while the other order would move 10..12.
        for (size_t i = matches.size(); i-- > 0;) {
            const QByteArray with = result.Replacements[i].toUtf8();
            editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, long(bytes[2 * i]),
                                 long(bytes[2 * i + 1]));
            // The length is passed explicitly, so Scintilla does not look for a terminating zero.
            editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                                 static_cast<unsigned long>(with.size()), with.constData());
        }
    }
    // The caret goes to the end of the last replacement, a position in the new text.
    const int caret = result.Rows.back().SelEnd;
    editor.SetCaretOffset(caret);
    const int count = int(result.Rows.size());
    m_results.AddResults(std::move(result.Rows));
    return count;
}

// One match at a time, each shown and asked about; the run is one undo step.
int TfFindReplaceDlg::ReplaceAllPrompted(TqsSyntaxMemoBase &editor, const QString &findText, int from)
{
    // The dialog is translucent while each match is shown and asked about.
    SetTranslucent(true);
    const int options = SearchOptions();
    const bool regExp = options & search_option::RegExp;
    const QRegularExpression pattern = BuildSearchPattern(findText, options);
    const QString fileName = ActiveFileName();
    const TqsUndoGroup group(editor, ugNone);
    int count = 0;
    int position = from;
    // The text is read again after every insertion, because match positions refer to this text.
    QString text = editor.LfText();
    TqsTextMatch match;
    // skipEmptyAtFrom is false because position already steps past any empty match handled before.
    while (FindMatch(text, pattern, position, false, match, regExp)) {
        editor.SetSelection(match.Start, match.End);
        editor.ExpandAt(match.Start);
        editor.ensureCursorVisible();
        const QString replacement =
            regExp ? ExpandReplacement(m_replace->currentText(), match.Groups) : m_replace->currentText();
        const bool accepted = ConfirmReplace(replacement, true);
        // Cancel ends the run; replacements already made stay and are counted.
        if (m_cancelled)
            break;
        if (!accepted) {
            // A declined empty match still moves the search on by one character, so the loop
            // cannot stall.
            position = PositionAfterMatch(text, match.Start, match.End);
            continue;
        }
        if (!m_prompt->isChecked()) {
            // "All": the rest without asking, in one pass.
            count += ReplaceAllUnprompted(editor, findText, match.Start);
            break;
        }
        ++count;
        editor.SetSelection(match.Start, match.End);
        editor.InsertText(replacement, true);
        text = editor.LfText();
        const int end = match.Start + int(replacement.size());
        TqsTextMatch inserted;
        inserted.Start = match.Start;
        inserted.End = end;
        // Each replacement gets its own row, built from the updated text.
        m_results.AddResults(MatchRows(text, fileName, {inserted}));
        editor.SetCaretOffset(end);
        // After an empty match the search steps one character past the inserted text. Without
        // this, an empty match replaced by an empty text would be found again at the same place.
        position = match.Length() == 0 ? PositionAfterMatch(text, end, end) : end;
    }
    SetTranslucent(false);
    return count;
}

void TfFindReplaceDlg::FindAll()
{
    // A new run starts uncancelled.
    m_cancelled = false;
    SetTranslucent(false);
    if (!m_pane || m_pane->ActiveIndex() < 0 || m_find->currentText().isEmpty())
        return;
    m_results.ClearResults();
    // Updates are held for the whole run, so the rows appear together.
    m_results.setUpdatesEnabled(false);
    if (m_allDocuments->isChecked())
        RunOverAllDocuments();
    else
        RunOverCurrentDocument();
    m_results.setUpdatesEnabled(true);
    emit EditCommandsChanged();
}

void TfFindReplaceDlg::RunOverCurrentDocument()
{
    // A replace-all on a read-only current document is refused with a message.
    if (m_replaceMode && ActiveDocumentReadOnly()) {
        m_promptUser.ShowMessage(MessageKind::Error, st::sReadOnlySheet.toString());
        return;
    }
    // The caret goes to 0 because the single-document runs start at the selection end; from 0 they
    // cover the whole document.
    if (TqsSyntaxMemoBase *editor = ActiveEditor())
        editor->SetCaretOffset(0);
    const int count = m_replaceMode ? ReplaceAllInDocument() : FindAllInDocument();
    if (count > 0) {
        emit ShowResultsRequested();
        m_pane->RepaintTabs();
        emit SearchSucceeded();
        hide();
    } else if (!m_cancelled) {
        ShowNotFound(m_find->currentText(), SearchOptions());
    }
}

// Every tab of the pane in order; read-only documents are left alone by a
// replace-all and their header says so.
void TfFindReplaceDlg::RunOverAllDocuments()
{
    emit MultiDocumentSearch(true);
    emit ShowResultsRequested();
    // processEvents below can destroy the pane, so it is held through a QPointer and checked on
    // every pass.
    QPointer<TqsStyleMemoTab> pane = m_pane;
    int total = 0;
    for (int i = 0; pane && i < pane->DocumentCount(); ++i) {
        if (i != pane->ActiveIndex())
            pane->SelectTab(i);
        // Let the window repaint; user input waits so the walk is not re-entered.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The walk stops when the pane is gone or the tab did not become active.
        if (!pane || pane->ActiveIndex() != i)
            break;
        pane->Editor()->SetCaretOffset(0);
        // An untitled document is listed by its tab caption.
        const QString fileName = pane->FileNameOf(i).isEmpty() ? pane->Caption(i) : pane->FileNameOf(i);
        // The header row is added first; its count is set once the document is done.
        const int header = m_results.AddFileRow(fileName);
        if (m_replaceMode && pane->IsDocumentReadOnly(i)) {
            m_results.SetFileNote(header, st::sReadOnlySkipped.toString());
            continue;
        }
        const int count = m_replaceMode ? ReplaceAllInDocument() : FindAllInDocument();
        m_results.SetFileCount(header, count);
        total += count;
        // Cancel stops the whole walk and leaves the dialog open.
        if (m_cancelled)
            break;
    }
    if (!m_cancelled) {
        if (pane)
            pane->RepaintTabs();
        hide();
    }
    if (total > 0)
        emit SearchSucceeded();
    emit MultiDocumentSearch(false);
}

} // namespace skelmar
