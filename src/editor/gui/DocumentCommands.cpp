#include "editor/gui/DocumentCommands.h"

#include "base/DialogFolders.h"
#include "base/UserPrompt.h"
#include "editor/EditorTexts.h"
#include "editor/NewFromHtml.h"
#include "preferences/gui/qsFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <Qsci/qsciprinter.h>

namespace skelmar {

using namespace editortext;

namespace {

constexpr int kMaxRecentFiles = 8;

class BusyScope
{
public:
    explicit BusyScope(bool &flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~BusyScope() { m_flag = m_old; }

private:
    bool &m_flag;
    bool m_old;
};

QString FolderOf(const QString &fileName)
{
    return QFileInfo(fileName).absolutePath();
}

} // namespace

QStringList TqsQtFileDialogs::ChooseOpenFiles(const QString &title, const QString &folder,
                                              const QString &filter, bool multiple)
{
    const QString qtFilter = ToQtFilter(filter);
    if (m_favorites) {
        TqsOpenDialog dialog(m_parent, title, folder, qtFilter);
        dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    }
    if (multiple)
        return QFileDialog::getOpenFileNames(m_parent, title, folder, qtFilter);
    const QString one = QFileDialog::getOpenFileName(m_parent, title, folder, qtFilter);
    return one.isEmpty() ? QStringList() : QStringList{one};
}

QString TqsQtFileDialogs::ChooseSaveFile(const QString &title, const QString &folder,
                                         const QString &proposedName, const QString &filter,
                                         const QString &defaultExt)
{
    std::unique_ptr<QFileDialog> owned;
    if (m_favorites)
        owned = std::make_unique<TqsSaveDialog>(m_parent, title, folder, ToQtFilter(filter));
    else
        owned = std::make_unique<QFileDialog>(m_parent, title, folder, ToQtFilter(filter));
    QFileDialog &dialog = *owned;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the command asks itself
    dialog.setDefaultSuffix(defaultExt);
    dialog.selectFile(proposedName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

DocumentCommands::DocumentCommands(IUserPrompt &prompt, IFileDialogs &dialogs, QWidget *paneParent)
    : QObject(paneParent), m_prompt(prompt), m_dialogs(dialogs),
      m_panes(new TqsEditorPanes(&prompt, paneParent))
{
    WatchPane(m_panes->Pane(0));
    connect(m_panes, &TqsEditorPanes::OnPaneCreated, this, &DocumentCommands::WatchPane);
}

// A file changed by another program is noticed when its tab is switched to or
// its editor gets the focus, not only when the whole program is re-activated.
void DocumentCommands::WatchPane(TqsStyleMemoTab *pane)
{
    const auto check = [this] {
        if (!m_busy)
            CheckCurrentDocumentChanged();
    };
    connect(pane, &TqsSyntaxMemoTabBase::OnChange, this, check);
    connect(pane, &TqsSyntaxMemoTabBase::OnPaneActivated, this, check);
}

TqsStyleMemoTab *DocumentCommands::PaneFor(int index) const
{
    if (index == pcPane1) {
        if (m_panes->PaneCount() < 2)
            m_panes->SetSplitMode(TqsEditorPanes::smStacked);
        return m_panes->Pane(1);
    }
    return index == pcPane0 ? m_panes->Pane(0) : m_panes->CurrentPane();
}

QList<TqsStyleMemoTab *> DocumentCommands::PanesFor(int choice) const
{
    QList<TqsStyleMemoTab *> list;
    const bool two = m_panes->PaneCount() == 2;
    if (choice == pcCurrent)
        list << m_panes->CurrentPane();
    if (choice == pcPane0 || choice == pcBoth)
        list << m_panes->Pane(0);
    if ((choice == pcPane1 || choice == pcBoth) && two)
        list << m_panes->Pane(1);
    return list;
}

QString DocumentCommands::OpenFilter() const
{
    return DialogFilter(sCssFilterCaption.toString(), Settings.Types.CssExtensions) +
           sAllFilesFilter.toString();
}

bool DocumentCommands::AskOpenAnyway(const QString &fileName)
{
    if (!Settings.ShowHtmlWarning || IsStyleSheetFile(fileName, Settings.Types))
        return true;
    const QString text = IsHtmlFile(fileName, Settings.Types) ? sHtmlWarning.toString().arg(fileName)
                                                              : sNotStyleSheetWarning.toString();
    return m_prompt.Ask(MessageKind::Warning, text, PromptButtons::YesNo) == PromptAnswer::Yes;
}

bool DocumentCommands::OpenDocument(const QString &fileName)
{
    Q_EMIT SwitchToEditorView();
    QString name = fileName;
    if (name.isEmpty()) {
        const QStringList chosen =
            m_dialogs.ChooseOpenFiles(QString(), Settings.CssFileDir, OpenFilter(), true);
        if (chosen.isEmpty())
            return false;
        Settings.CssFileDir = FolderOf(chosen.first());
        if (chosen.size() > 1)
            return OpenDocumentList(chosen, pcCurrent, QString());
        name = chosen.first();
    }
    if (!AskOpenAnyway(name))
        return false;
    bool ok = false;
    {
        BusyScope busy(m_busy);
        TqsStyleMemoTab *pane = CurrentPane();
        const int existing = pane->IndexOfFile(name);
        if (existing < 0)
            Q_EMIT PlaySound(QStringLiteral("OpenDoc"));
        else if (existing != pane->ActiveIndex())
            Q_EMIT PlaySound(QStringLiteral("SwitchDoc"));
        ok = pane->OpenFile(name);
        if (ok)
            AddRecentFile(QFileInfo(name).absoluteFilePath());
    }
    Q_EMIT CommandsChanged();
    return ok;
}

bool DocumentCommands::OpenDocumentList(const QStringList &fileNames, int pane, const QString &activeName)
{
    if (fileNames.isEmpty())
        return false;
    QStringList names;
    for (const QString &name : fileNames) {
        // Only HTML documents are asked about when several files open at once.
        if (Settings.ShowHtmlWarning && IsHtmlFile(name, Settings.Types) &&
            m_prompt.Ask(MessageKind::Warning, sHtmlWarning.toString().arg(name), PromptButtons::YesNo) !=
                PromptAnswer::Yes)
            continue;
        names << name;
    }
    if (names.isEmpty())
        return false;
    TqsStyleMemoTab *target = PaneFor(pane);
    bool ok = false;
    {
        BusyScope busy(m_busy);
        ok = target->OpenFiles(names, activeName);
        if (ok) {
            Q_EMIT PlaySound(QStringLiteral("OpenDoc"));
            for (const QString &name : names)
                AddRecentFile(QFileInfo(name).absoluteFilePath());
        }
    }
    Q_EMIT CommandsChanged();
    return ok;
}

bool DocumentCommands::NewBlankDocument()
{
    Q_EMIT SwitchToEditorView();
    const bool ok = CurrentPane()->NewDocument();
    Q_EMIT PlaySound(QStringLiteral("NewDoc"));
    Q_EMIT CommandsChanged();
    return ok;
}

bool DocumentCommands::NewFromHtml(const QString &htmlFile)
{
    QString name = htmlFile;
    if (name.isEmpty()) {
        const QString filter = DialogFilter(sHtmlFilterCaption.toString(), Settings.Types.HTMLExtensions) +
                               sAllFilesFilter.toString();
        const QStringList chosen =
            m_dialogs.ChooseOpenFiles(sSelectHtmlDocument.toString(), Settings.HtmlTemplates, filter, false);
        if (chosen.isEmpty())
            return false;
        name = chosen.first();
        Settings.HtmlTemplates = FolderOf(name);
    }
    Q_EMIT StatusText(sProcessing.toString());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString sheet;
    QFile file(name);
    if (file.open(QIODevice::ReadOnly))
        sheet = StyleSheetFromHtml(DecodeDocument(file.readAll()).Text, QFileInfo(name).absoluteFilePath());
    QApplication::restoreOverrideCursor();
    bool ok = false;
    if (!sheet.isEmpty() && NewBlankDocument()) {
        CurrentEditor()->SetText(sheet);
        CurrentEditor()->SetCaretOffset(0);
        ok = true;
    }
    Q_EMIT StatusText(QString());
    return ok;
}

bool DocumentCommands::ChangedOnDisk(TqsStyleMemoTab *pane, int index)
{
    const TqsFileCache *cache = pane->Cache(index);
    const QString name = pane->FileNameOf(index);
    return cache && QFileInfo::exists(name) && FileStamp(name) > cache->LastSaved;
}

bool DocumentCommands::SaveCurrentDocument()
{
    TqsStyleMemoTab *pane = CurrentPane();
    const int index = pane->ActiveIndex();
    if (TqsSyntaxMemoTabBase::IsUntitledName(pane->FileNameOf(index)))
        return SaveCurrentDocumentAs();
    if (ChangedOnDisk(pane, index) && m_prompt.Ask(MessageKind::Warning, sModifiedSinceSave.toString(),
                                                   PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    const QString name = pane->FileNameOf(index);
    const bool ok = pane->SaveDocument(index, name);
    if (ok) {
        Q_EMIT PlaySound(QStringLiteral("SaveDoc"));
        Q_EMIT FileSaved(name);
    }
    Q_EMIT CommandsChanged();
    return ok;
}

bool DocumentCommands::SaveCurrentDocumentAs(const QString &fileName)
{
    TqsStyleMemoTab *pane = CurrentPane();
    const int index = pane->ActiveIndex();
    QString name = fileName;
    if (name.isEmpty()) {
        const QString current = pane->FileNameOf(index);
        const QString proposed =
            TqsSyntaxMemoTabBase::IsUntitledName(current) ? QString() : QFileInfo(current).fileName();
        const QString filter = DialogFilter(sCssFilterCaption.toString(), Settings.Types.CssExtensions) +
                               DialogFilter(sHtmlFilterCaption.toString(), Settings.Types.HTMLExtensions) +
                               sAllFilesFilter.toString();
        name = m_dialogs.ChooseSaveFile(
            QString(),
            SaveDialogFolder(TqsSyntaxMemoTabBase::IsUntitledName(current) ? QString() : current,
                             Settings.CssFileDir),
            proposed, filter, Settings.DefaultExt);
        if (name.isEmpty())
            return false;
        Settings.CssFileDir = FolderOf(name);
    }
    if (QFileInfo::exists(name) && m_prompt.Ask(MessageKind::Warning, sReplaceExisting.toString().arg(name),
                                                PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    const bool ok = pane->SaveDocument(index, name);
    if (ok) {
        Q_EMIT PlaySound(QStringLiteral("SaveDoc"));
        pane->SetDocumentReadOnly(index, IsFileReadOnly(name));
        pane->SetCaption(index, QFileInfo(name).fileName());
        AddRecentFile(QFileInfo(name).absoluteFilePath());
        Q_EMIT FileSaved(QFileInfo(name).absoluteFilePath());
    }
    Q_EMIT CommandsChanged();
    return ok;
}

bool DocumentCommands::SaveTab(TqsStyleMemoTab *pane, int index)
{
    pane->SelectTab(index);
    if (TqsSyntaxMemoTabBase::IsUntitledName(pane->FileNameOf(index)))
        return SaveCurrentDocumentAs();
    return pane->SaveDocument(index, pane->FileNameOf(index));
}

bool DocumentCommands::SaveAllDocuments(int panes)
{
    QStringList saved;
    for (TqsStyleMemoTab *pane : PanesFor(panes)) {
        for (int i = 0; i < pane->DocumentCount(); ++i) {
            const QString name = pane->FileNameOf(i);
            if (TqsSyntaxMemoTabBase::IsUntitledName(name)) {
                if (pane->IsEmptyUntitled())
                    continue; // nothing to save in the one empty document
                pane->SelectTab(i);
                m_panes->SetCurrentPane(pane == m_panes->Pane(1) ? 1 : 0);
                if (!SaveCurrentDocumentAs())
                    return false;
                saved << pane->FileNameOf(i);
                continue;
            }
            if (!pane->IsDocumentModified(i))
                continue;
            pane->SelectTab(i);
            if (ChangedOnDisk(pane, i) && m_prompt.Ask(MessageKind::Warning, sModifiedSinceSave.toString(),
                                                       PromptButtons::YesNo) != PromptAnswer::Yes)
                continue;
            if (!pane->SaveDocument(i, name))
                return false;
            saved << name;
        }
    }
    Q_EMIT PlaySound(QStringLiteral("SaveDoc"));
    for (const QString &name : saved)
        Q_EMIT FileSaved(name);
    Q_EMIT CommandsChanged();
    return true;
}

PromptAnswer DocumentCommands::AskSaveChanges(TqsStyleMemoTab *pane, int index, bool withNoToAll)
{
    const QString name = pane->FileNameOf(index);
    const QString text = TqsSyntaxMemoTabBase::IsUntitledName(name) ? sSaveChangesNew.toString()
                                                                    : sSaveChangesTo.toString().arg(name);
    return m_prompt.Ask(MessageKind::Confirmation, text,
                        withNoToAll ? PromptButtons::YesNoCancelNoToAll : PromptButtons::YesNoCancel);
}

bool DocumentCommands::CloseCurrentDocument(bool ask)
{
    Q_EMIT SwitchToEditorView();
    TqsStyleMemoTab *pane = CurrentPane();
    if (pane->IsEmptyUntitled())
        return true;
    const int index = pane->ActiveIndex();
    if (ask && pane->IsDocumentModified(index)) {
        switch (AskSaveChanges(pane, index, false)) {
        case PromptAnswer::Yes:
            if (!SaveCurrentDocument())
                return false;
            break;
        case PromptAnswer::No:
            break;
        default:
            return false;
        }
    }
    {
        BusyScope busy(m_busy);
        pane->setEnabled(false);
        pane->CloseActiveDocument();
        pane->setEnabled(true);
    }
    Q_EMIT PlaySound(QStringLiteral("CloseDoc"));
    Q_EMIT CommandsChanged();
    return true;
}

// Every modified document is asked about first; only when no answer was
// Cancel (and no save failed) are the panes closed. A document answered "No"
// is therefore never marked saved while it stays open.
bool DocumentCommands::CloseAllDocuments(int panes)
{
    BusyScope busy(m_busy);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto done = [this](bool result) {
        QApplication::restoreOverrideCursor();
        Q_EMIT CommandsChanged();
        return result;
    };
    const QList<TqsStyleMemoTab *> targets = PanesFor(panes);
    for (TqsStyleMemoTab *pane : targets) {
        if (pane->IsEmptyUntitled())
            continue;
        for (int i = 0; i < pane->DocumentCount(); ++i) {
            if (!pane->IsDocumentModified(i))
                continue;
            pane->SelectTab(i);
            m_panes->SetCurrentPane(pane == m_panes->Pane(1) ? 1 : 0);
            const PromptAnswer answer = AskSaveChanges(pane, i, true);
            if (answer == PromptAnswer::Cancel)
                return done(false);
            if (answer == PromptAnswer::Yes && !SaveTab(pane, i))
                return done(false);
            if (answer == PromptAnswer::NoToAll)
                break; // the rest of this pane closes unsaved; the other pane still asks
        }
    }
    for (TqsStyleMemoTab *pane : targets)
        pane->CloseAll();
    if (!m_closing)
        Q_EMIT PlaySound(QStringLiteral("CloseDoc"));
    return done(true);
}

void DocumentCommands::CheckCurrentDocumentChanged()
{
    if (m_closing || !Settings.ReloadPrompt || m_reloading)
        return;
    TqsStyleMemoTab *pane = CurrentPane();
    const int index = pane->ActiveIndex();
    const QString name = pane->FileNameOf(index);
    if (TqsSyntaxMemoTabBase::IsUntitledName(name) || !ChangedOnDisk(pane, index))
        return;
    BusyScope reloading(m_reloading); // the question must not ask again
    if (m_prompt.Ask(MessageKind::Warning, sReloadQuestion.toString(), PromptButtons::YesNo) ==
        PromptAnswer::Yes)
        pane->ReloadDocument();
    else
        pane->Editor()->SetLastSaved(FileStamp(name));
    pane->StoreDocument(index);
}

void DocumentCommands::CheckReadOnlyStates()
{
    if (!Settings.CheckReadOnlyOnActivate)
        return;
    TqsStyleMemoTab *pane = CurrentPane();
    for (int i = 0; i < pane->DocumentCount(); ++i) {
        const QString name = pane->FileNameOf(i);
        if (!name.isEmpty() && QFileInfo::exists(name) && IsFileReadOnly(name) != pane->IsDocumentReadOnly(i))
            pane->SetDocumentReadOnly(i, IsFileReadOnly(name));
    }
}

void DocumentCommands::AddRecentFile(const QString &fileName)
{
    if (m_closing)
        return;
    if (!QFileInfo::exists(fileName)) {
        m_recent.removeAll(fileName);
    } else if (!m_recent.contains(fileName)) {
        // A file already listed keeps its place.
        while (m_recent.size() >= kMaxRecentFiles)
            m_recent.removeFirst();
        m_recent << fileName;
    }
    Q_EMIT RecentFilesChanged(m_recent);
}

QStringList DocumentCommands::RecentFilesForMenu()
{
    const QStringList before = m_recent;
    m_recent.erase(std::remove_if(m_recent.begin(), m_recent.end(),
                                  [](const QString &f) { return !QFileInfo::exists(f); }),
                   m_recent.end());
    while (m_recent.size() > kMaxRecentFiles)
        m_recent.removeFirst();
    if (m_recent != before)
        Q_EMIT RecentFilesChanged(m_recent);
    QStringList newestFirst(m_recent.crbegin(), m_recent.crend());
    return newestFirst;
}

bool DocumentCommands::PrintCurrentDocument(QsciPrinter &printer, bool selectionOnly)
{
    return CurrentEditor()->PrintDocument(printer, selectionOnly, Settings.PrintInColor);
}

void DocumentCommands::DroppedFiles(const QStringList &fileNames, int paneUnderDrop)
{
    if (m_panes->PaneCount() == 2 && paneUnderDrop != pcCurrent)
        m_panes->SetCurrentPane(paneUnderDrop);
    QStringList sheets;
    QStringList html;
    for (const QString &name : fileNames) {
        if (IsStyleSheetFile(name, Settings.Types))
            sheets << name;
        else if (IsHtmlFile(name, Settings.Types))
            html << name;
    }
    if (!sheets.isEmpty())
        OpenDocumentList(sheets, pcCurrent, QString());
    const QString current = CurrentPane()->FileNameOf(CurrentPane()->ActiveIndex());
    if (!html.isEmpty() && !TqsSyntaxMemoTabBase::IsUntitledName(current))
        Q_EMIT DroppedHtmlDocuments(html, current);
}

bool DocumentCommands::SetSplitMode(int mode)
{
    if (mode != TqsEditorPanes::smSingle) {
        m_panes->SetSplitMode(TqsEditorPanes::SplitMode(mode));
        Q_EMIT CloseAllCaptionChanged(sCloseAllActiveTab.toString());
        return true;
    }
    if (m_panes->PaneCount() == 1)
        return true;
    TqsStyleMemoTab *second = m_panes->Pane(1);
    QStringList moving;
    if (Settings.MoveAfterSplit)
        for (int i = 0; i < second->DocumentCount(); ++i)
            if (!TqsSyntaxMemoTabBase::IsUntitledName(second->FileNameOf(i)))
                moving << second->FileNameOf(i);
    if (!CloseAllDocuments(pcPane1))
        return false;
    m_panes->HideSecondPane();
    if (!moving.isEmpty())
        m_panes->Pane(0)->OpenFiles(moving, QString());
    Q_EMIT CloseAllCaptionChanged(sCloseAll.toString());
    return true;
}

} // namespace skelmar
