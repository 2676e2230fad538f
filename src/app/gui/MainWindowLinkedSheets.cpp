// Style sheets and HTML documents meeting in the main window: files dropped
// on it, and the sheets an HTML document links (the /o switch and the
// desktop's "open linked style sheets" action).

#include "app/gui/MainWindowTexts.h"
#include "app/gui/f_DroppedHtml.h"
#include "app/gui/f_SKEditMain.h"
#include "base/UserPrompt.h"
#include "editor/EditorTexts.h"
#include "editor/FileTypes.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "settings/Settings.h"
#include "sites/u_CssLinks.h"
#include "sites/u_HTMLProcs.h"
#include "widgets/gui/BusyCursor.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace skelmar {

namespace {

// Keeps only local-file URLs; remote ones are dropped. Null data or data without URLs gives an
// empty list.
QStringList LocalFilesOf(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

void TfSKEditMain::ConnectLinkedSheets()
{
    // Dropped HTML documents arrive from DocumentCommands together with the target sheet. The
    // linked-sheets request is routed through the window's own signal.
    setAcceptDrops(true);
    connect(this, &TfSKEditMain::OpenLinkedStyleSheetsRequested, this, &TfSKEditMain::OpenLinkedStyleSheets);
    connect(m_documents, &DocumentCommands::DroppedHtmlDocuments, this,
            &TfSKEditMain::LinkDroppedHtmlDocuments);
}

void TfSKEditMain::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag carrying no local file is not accepted, so dropEvent never sees it.
    if (!LocalFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfSKEditMain::dropEvent(QDropEvent *event)
{
    const QStringList files = LocalFilesOf(event->mimeData());
    if (files.isEmpty() || !m_documents)
        return;
    event->acceptProposedAction();
    // In a split editor the pane under the drop point takes the documents.
    int pane = DocumentCommands::pcCurrent;
    TqsEditorPanes *panes = m_documents->Panes();
    for (int i = 0; i < panes->PaneCount(); ++i) {
        QWidget *widget = panes->Pane(i);
        if (widget && widget->rect().contains(widget->mapFrom(this, event->position().toPoint())))
            pane = i;
    }
    m_documents->DroppedFiles(files, pane);
}

void TfSKEditMain::LinkDroppedHtmlDocuments(const QStringList &htmlFiles, const QString &styleSheet)
{
    // The window is raised and activated so the dialog opens over a window in front.
    raise();
    activateWindow();
    TfDroppedHtmlDlg dialog(int(htmlFiles.size()), QFileInfo(styleSheet).fileName(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Linking is always requested; removing existing links is added only when the user asks for
    // it.
    std::uint8_t options = ioLink;
    if (dialog.RemoveExistingLinks())
        options |= ioRemoveLinks;
    QStringList failures;
    {
        // The busy cursor lives only for the loop and is gone before any error message appears.
        TqsBusyCursor busy;
        for (const QString &document : htmlFiles) {
            const TqsInsertResult result =
                InsertStyleSheetReference(styleSheet, document, options, m_settings.XhtmlCompliant());
            // A document that already links the sheet is as the user wants it.
            if (result.code != kInsertWritten && result.code != kInsertDuplicate)
                failures << (result.error.isEmpty() ? texts::sDroppedHtmlFailed.toString().arg(document)
                                                    : result.error);
        }
    }
    if (!failures.isEmpty())
        m_prompt->ShowMessage(MessageKind::Error, failures.join(QLatin1Char('\n')));
}

void TfSKEditMain::OpenLinkedStyleSheets(const QString &htmlFile)
{
    // Addresses and paths that are not existing files are ignored without a message.
    if (!m_documents || IsAddress(htmlFile) || !QFileInfo(htmlFile).isFile())
        return;
    QStringList sheets;
    // Only local sheets are gathered, and commented-out links are skipped. Found sheets open in
    // the current pane; when none are found, the user may pick one to link.
    if (GetLinkedStyleSheetsOfFile(htmlFile, FolderPart(htmlFile), sheets, loSkipComments | loLocalOnly)) {
        m_documents->OpenDocumentList(sheets, DocumentCommands::pcCurrent, QString());
        return;
    }
    if (m_prompt->Ask(MessageKind::Information, texts::sNoLinkedSheets.toString().arg(htmlFile),
                      PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    const QString filter =
        DialogFilter(editortext::sCssFilterCaption.toString(), m_documents->Settings.Types.CssExtensions) +
        editortext::sAllFilesFilter.toString();
    const QStringList chosen = m_fileDialogs->ChooseOpenFiles(
        texts::sSelectStyleSheet.toString(), m_documents->Settings.CssFileDir, filter, false);
    if (chosen.isEmpty())
        return;
    const QString sheet = chosen.first();
    // The folder is remembered for the next dialog even if inserting the link then fails.
    m_documents->Settings.CssFileDir = QFileInfo(sheet).absolutePath();
    const TqsInsertResult result =
        InsertStyleSheetReference(sheet, htmlFile, ioLink, m_settings.XhtmlCompliant());
    // An existing link counts as success, and the sheet is opened either way.
    if (result.code != kInsertWritten && result.code != kInsertDuplicate) {
        m_prompt->ShowMessage(MessageKind::Error, texts::sDroppedHtmlFailed.toString().arg(htmlFile));
        return;
    }
    m_documents->OpenDocument(sheet);
}

} // namespace skelmar
