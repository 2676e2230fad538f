// TqsSyntaxMemoTabBase: opening, saving, reloading and closing documents, and
// tabs dragged between panes.
#include "editor/gui/qsSyntaxMemoTab.h"

#include "base/UserPrompt.h"
#include "editor/EditorTexts.h"
#include "editor/gui/DocumentManager.h"
#include "widgets/gui/BusyCursor.h"

#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QTabBar>

namespace skelmar {

namespace {

// Drag data is stored under this format. DragEnter accepts only data that carries it, and Drop
// reads it back as the source pane's address and the tab index, separated by a space.
const char *const kTabMime = "application/x-skelmar-tab";

// Panes alive in this process, so a drop only trusts a pane that still exists.
QSet<const TqsSyntaxMemoTabBase *> &DragPanes()
{
    // A function-local static, so one set is built on first use and shared by every pane in the
    // process.
    static QSet<const TqsSyntaxMemoTabBase *> panes;
    return panes;
}

} // namespace

// After a pane is removed from the set, a drop that names its address is ignored by eventFilter.
void ForgetDragPane(const TqsSyntaxMemoTabBase *pane)
{
    DragPanes().remove(pane);
}

// Reads the whole file and decodes it with the pane's TrimWhiteSpace setting. Returns false only
// when the file cannot be opened, and leaves doc untouched in that case.
bool TqsSyntaxMemoTabBase::LoadInto(const QString &fileName, TqsDecodedDocument &doc) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    doc = DecodeDocument(file.readAll(), TrimWhiteSpace);
    return true;
}

bool TqsSyntaxMemoTabBase::OpenFile(const QString &fileName)
{
    // The editor's state is stored into the current tab first, because any of the branches below
    // may change which tab is shown.
    StoreDocument(m_shownIndex);
    if (!fileName.isEmpty()) {
        const int existing = IndexOfFile(fileName);
        if (existing >= 0) {
            SelectTab(existing);
            return true;
        }
    }
    m_opening = true;
    const int active = ActiveIndex();
    // The blank start sheet is filled instead of adding a tab, but only when the first tab is
    // active, has no file name, is unmodified and is empty.
    const bool reuse = active == 0 && FileNameOf(0).isEmpty() && !IsDocumentModified(0) && IsDocumentEmpty(0);
    TqsDecodedDocument doc;
    QString caption;
    // A name that starts with '.' is not read from disk. It takes the untitled path below, just
    // like an empty name.
    const bool load = !fileName.isEmpty() && !fileName.startsWith(u'.');
    if (load) {
        if (!LoadInto(fileName, doc)) {
            // m_opening must also be cleared on this early return, or Busy() would stay true and
            // editor events would no longer be forwarded.
            m_opening = false;
            return false;
        }
        caption = QFileInfo(fileName).fileName();
    } else {
        // A reused sheet always takes untitled number 1. A new tab takes whatever name
        // NextUntitledName gives.
        caption = reuse ? editortext::sUntitledCaption.toString().arg(1) : NextUntitledName();
    }
    if (reuse) {
        m_documents[0]->SetCaption(caption);
    } else {
        // The new tab is made current and its cache is restored into the editor before
        // m_shownIndex names it, so the text set below lands in the new document.
        const int index = AddTab(m_manager->CreateDocument(caption));
        m_tabs->setCurrentIndex(index);
        RestoreFrom(m_documents[size_t(index)]->Cache());
        m_shownIndex = index;
    }
    TqsFileCache &cache = m_documents[size_t(m_shownIndex)]->Cache();
    // Read-only is lifted so the text can be set even when the previous state was read-only. The
    // file's real read-only state is applied once the text is in.
    m_editor->setReadOnly(false);
    m_editor->SetText(doc.Text);
    m_editor->SetFilename(load ? QFileInfo(fileName).absoluteFilePath() : QString());
    // Undo is cleared and the save point is marked only after the text is set, so the loaded text
    // counts as unmodified and cannot be undone away.
    m_editor->ResetUndo();
    m_editor->MarkSavePoint();
    // An untitled document gets -1 instead of a file time stamp.
    m_editor->SetLastSaved(load ? FileStamp(fileName) : -1);
    m_editor->setReadOnly(load && IsFileReadOnly(fileName));
    cache.LineBreaks = doc.LineBreaks;
    cache.Encoding = doc.Encoding;
    m_opening = false;
    StoreDocument(m_shownIndex);
    m_editor->setFocus();
    // A virtual hook, run after the shown document has been stored.
    DocumentsOpened();
    RepaintTabs();
    return true;
}

bool TqsSyntaxMemoTabBase::OpenFiles(const QStringList &fileNames, const QString &activeName)
{
    // A single name goes through OpenFile, which also selects an already-open file. With several
    // names, files that are already open or cannot be read are skipped silently, and the call
    // still returns true.
    if (fileNames.size() == 1)
        return OpenFile(fileNames.first());
    StoreDocument(m_shownIndex);
    TqsBusyCursor wait;
    m_opening = true;
    // Repainting stays off while tabs are added. It is turned back on before the target tab is
    // shown.
    setUpdatesEnabled(false);
    bool dropFirst = false;
    for (const QString &name : fileNames) {
        if (IndexOfFile(name) >= 0)
            continue;
        TqsDecodedDocument doc;
        if (!LoadInto(name, doc))
            continue;
        // Checked only for the first name: if the pane has a single tab and it is a blank start
        // sheet, that sheet is dropped after loading.
        if (&name == &fileNames.first() && FileNameOf(ActiveIndex()).isEmpty() &&
            !IsDocumentModified(ActiveIndex()) && IsDocumentEmpty(ActiveIndex()))
            dropFirst = DocumentCount() == 1;
        Document *document = m_manager->CreateDocument(QFileInfo(name).fileName());
        TqsFileCache *cache = &document->Cache();
        // An empty file stays empty (it is not given a blank to show).
        WithDocument(*cache, [&](QsciScintilla &reader) {
            reader.setUtf8(true);
            reader.setText(doc.Text);
            reader.SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
            reader.SendScintilla(QsciScintilla::SCI_SETSAVEPOINT);
        });
        cache->FileName = QFileInfo(name).absoluteFilePath();
        cache->LastSaved = FileStamp(name);
        cache->ReadOnly = IsFileReadOnly(name);
        cache->LineBreaks = doc.LineBreaks;
        cache->Encoding = doc.Encoding;
        AddTab(document);
    }
    // The sheet is dropped only when at least one file was added. For example, if every file fails
    // to load, the blank sheet stays and the pane keeps a tab.
    if (dropFirst && DocumentCount() > 1) {
        Document *blank = m_documents.front();
        RemoveTab(0);
        // The tab that m_shownIndex named has just been removed, so nothing is marked as shown
        // until ShowDocument runs.
        m_shownIndex = -1;
        m_manager->CloseDocument(blank);
    }
    // Falls back to the last tab when activeName is empty or not open. For example, with three
    // tabs and no activeName, the target is 2.
    int target = activeName.isEmpty() ? -1 : IndexOfFile(activeName);
    if (target < 0)
        target = DocumentCount() - 1;
    m_tabs->setCurrentIndex(target);
    m_opening = false;
    setUpdatesEnabled(true);
    ShowDocument(target);
    DocumentsOpened();
    RepaintTabs();
    return true;
}

bool TqsSyntaxMemoTabBase::SaveDocument(int index, const QString &fileName)
{
    // Returns false for an index outside the tabs, or when the write fails; a failed write is
    // reported through m_prompt if one is set.
    if (index < 0 || index >= DocumentCount())
        return false;
    TqsFileCache &cache = m_documents[size_t(index)]->Cache();
    const QString text = DocumentText(index);
    // Text a Windows-1252 file cannot hold is saved as UTF-8 rather than lost.
    if (!CanEncode(text, cache.Encoding))
        cache.Encoding = DocumentEncoding::Utf8;
    // Line breaks and encoding are written back in the form recorded when the file was read. Only
    // the encoding may have changed, as above.
    const QByteArray bytes = EncodeDocument(text, cache.Encoding, cache.LineBreaks, TrimWhiteSpace);
    const TqsWriteResult written = WriteDocumentFile(fileName, bytes);
    if (!written.Ok) {
        if (m_prompt)
            m_prompt->ShowMessage(written.Kind, written.Message);
        return false;
    }
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    // The shown tab's live document is in the editor, so the save point is set there and then
    // stored. Any other tab is updated through its cache and the hidden reader.
    if (index == m_shownIndex) {
        m_editor->SetFilename(absolute);
        m_editor->SetLastSaved(FileStamp(fileName));
        if (!m_editor->AllowUndoAfterSave())
            m_editor->ResetUndo();
        m_editor->MarkSavePoint();
        StoreDocument(index);
        RepaintTabs();
        if (!Busy())
            Q_EMIT OnEditorModifyChanged(m_editor);
    } else {
        cache.FileName = absolute;
        cache.LastSaved = FileStamp(fileName);
        cache.Modified = false;
        const bool keepUndo = m_editor->AllowUndoAfterSave();
        // keepUndo is captured by value. The save point is set inside the background document, so
        // that document reports unmodified when it is next shown.
        WithDocument(cache, [keepUndo](QsciScintilla &r) {
            if (!keepUndo)
                r.SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
            r.SendScintilla(QsciScintilla::SCI_SETSAVEPOINT);
        });
        RepaintTabs();
    }
    return true;
}

bool TqsSyntaxMemoTabBase::ReloadDocument()
{
    const QString name = m_editor->Filename();
    // Fails without a file name or when the file no longer exists. Unlike LoadInto, the reload
    // below never trims whitespace.
    if (name.isEmpty() || !QFileInfo::exists(name))
        return false;
    TqsDecodedDocument doc;
    const bool ok = [&] {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        doc = DecodeDocument(file.readAll(), false);
        return true;
    }();
    if (ok) {
        m_editor->SetText(doc.Text);
        m_editor->ResetUndo();
        m_editor->SetLastSaved(FileStamp(name));
        m_editor->MarkSavePoint();
        TqsFileCache &cache = m_documents[size_t(m_shownIndex)]->Cache();
        cache.LineBreaks = doc.LineBreaks;
        cache.Encoding = doc.Encoding;
        StoreDocument(m_shownIndex);
    }
    // The tabs are repainted even when the read fails.
    RepaintTabs();
    return ok;
}

void TqsSyntaxMemoTabBase::ResetToUntitled(int index)
{
    // The tab shows a new document: whatever remembered the old one must
    // see it closed, not turned into an empty untitled sheet.
    Document *closing = m_documents[size_t(index)];
    // The fresh document is shown and stored before the old one is closed. When CloseDocument
    // runs, the editor is already on the new document.
    Document *fresh = m_manager->CreateDocument(NextUntitledName(index));
    fresh->Cache().FirstShow = false;
    m_documents[size_t(index)] = fresh;
    RestoreFrom(fresh->Cache());
    m_shownIndex = index;
    m_editor->SetFilename(QString());
    m_editor->setReadOnly(false);
    m_editor->ResetUndo();
    StoreDocument(index);
    m_manager->CloseDocument(closing);
}

void TqsSyntaxMemoTabBase::CloseDocument(int index)
{
    if (index < 0 || index >= DocumentCount())
        return;
    // m_closing is restored afterwards rather than cleared, so a close nested in another closing
    // step keeps the flag set.
    const bool wasClosing = m_closing;
    m_closing = true;
    if (DocumentCount() > 1) {
        if (index == m_shownIndex) {
            // The editor lets go of the document before its cache dies.
            m_editor->AttachDocument(QsciDocument());
            m_shownIndex = -1;
        } else if (index < m_shownIndex) {
            --m_shownIndex;
        }
        Document *closing = m_documents[size_t(index)];
        RemoveTab(index);
        m_manager->CloseDocument(closing);
        if (!m_closingAll) {
            const int remaining = DocumentCount();
            // Which tab comes next depends on position. With four tabs, closing index 1 selects 0;
            // closing index 2 selects 2, which was the tab to its right; closing index 0 selects
            // 0.
            int next = 0;
            if (index > 0)
                next = index < remaining - 1 ? index - 1 : remaining - 1;
            m_tabs->setCurrentIndex(next);
        }
    } else {
        // The last tab is never removed. Its document is replaced with a fresh untitled one
        // instead.
        ResetToUntitled(0);
    }
    m_closing = wasClosing;
    // During CloseAll, showing, repainting and focusing are skipped on each close; CloseAll does
    // them once at the end.
    if (!m_closingAll) {
        ShowDocument(ActiveIndex());
        RepaintTabs();
        m_editor->setFocus();
    }
}

void TqsSyntaxMemoTabBase::CloseAll()
{
    TqsBusyCursor wait;
    m_closingAll = true;
    setUpdatesEnabled(false);
    // Closing index 1 over and over empties the pane from the second tab onward. The final close
    // then resets tab 0 to untitled.
    while (DocumentCount() > 1)
        CloseDocument(1);
    CloseDocument(0);
    m_closingAll = false;
    m_tabs->setCurrentIndex(0);
    m_shownIndex = 0;
    StoreDocument(0);
    setUpdatesEnabled(true);
    RepaintTabs();
    m_editor->setFocus();
}

bool TqsSyntaxMemoTabBase::DropFromPane(TqsSyntaxMemoTabBase *source, int index)
{
    if (!source || source == this || index < 0 || index >= source->DocumentCount())
        return false;
    const QString fileName = source->FileNameOf(index);
    if (IsUntitledName(fileName))
        return false;
    // Both panes store their shown state first. Both stay in the dragging state until finish
    // clears it, on every return after this point.
    source->StoreDocument(source->ActiveIndex());
    StoreDocument(m_shownIndex);
    m_dragging = source->m_dragging = true;
    RepaintTabs();
    source->RepaintTabs();
    const auto finish = [&](bool moved) {
        m_dragging = source->m_dragging = false;
        RepaintTabs();
        source->RepaintTabs();
        return moved;
    };
    if (source->IsDocumentModified(index)) {
        const PromptAnswer answer =
            m_prompt ? m_prompt->Ask(MessageKind::Confirmation, editortext::sSaveBeforeDrag.toString(),
                                     PromptButtons::YesNoCancel)
                     : PromptAnswer::Cancel;
        // No prompt, an answer other than Yes, or a failed save ends the drag with nothing moved.
        if (answer != PromptAnswer::Yes || !source->SaveDocument(index, fileName))
            return finish(false);
    }
    // The same file already open here: show that copy and never overwrite its
    // edits with the dragged one.
    const int existing = IndexOfFile(fileName);
    if (existing >= 0) {
        SelectTab(existing);
        // The source tab is still closed, so the file ends up open in this pane only.
        source->CloseDocument(index);
        return finish(true);
    }
    // A copy is taken because the source's document is closed at the end. The file is read again
    // from disk, and then line breaks, encoding, read-only state, selection and top line are
    // carried over.
    const TqsFileCache moved = *source->Cache(index);
    if (!OpenFile(fileName))
        return finish(false);
    TqsFileCache &cache = m_documents[size_t(m_shownIndex)]->Cache();
    cache.LineBreaks = moved.LineBreaks;
    cache.Encoding = moved.Encoding;
    m_editor->setReadOnly(moved.ReadOnly);
    m_editor->SetSelection(moved.SelStart, moved.SelEnd);
    m_editor->SetTopLine(moved.TopLine - 1);
    // The stamp is read again, since the source may have just saved the file.
    m_editor->SetLastSaved(FileStamp(fileName));
    StoreDocument(m_shownIndex);
    source->CloseDocument(index);
    return finish(true);
}

// Focus tells the owner which pane is current; a left-button drag on a tab
// that leaves the tab row carries the document to another pane.
bool TqsSyntaxMemoTabBase::eventFilter(QObject *watched, QEvent *event)
{
    // Focus on the editor marks this pane active. The event still passes on.
    if (watched == m_editor && event->type() == QEvent::FocusIn)
        Q_EMIT OnPaneActivated(this);
    if (watched != m_tabs)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        const int at = m_tabs->tabAt(me->position().toPoint());
        // A right click on a tab selects it and asks the owner for the popup menu; the click goes
        // no further.
        if (me->button() == Qt::RightButton && at >= 0) {
            SelectTab(at);
            Q_EMIT OnShowEditorPopup(this, me->globalPosition().toPoint());
            return true;
        }
        Q_EMIT OnPaneActivated(this);
        break;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        // A drag starts only while the left button is held and the pointer has left the tab bar's
        // rectangle. Untitled tabs never start one.
        if (!AllowTabDrag || !(me->buttons() & Qt::LeftButton) ||
            m_tabs->rect().contains(me->position().toPoint()))
            break;
        const int index = ActiveIndex();
        if (IsUntitledName(FileNameOf(index)))
            break;
        DragPanes().insert(this);
        auto *mime = new QMimeData;
        mime->setData(QString::fromLatin1(kTabMime),
                      QByteArray::number(quintptr(this)) + ' ' + QByteArray::number(index));
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        // exec returns once the drag ends; the event is consumed either way.
        drag->exec(Qt::MoveAction);
        return true;
    }
    case QEvent::DragEnter: {
        auto *de = static_cast<QDragEnterEvent *>(event);
        if (de->mimeData()->hasFormat(QString::fromLatin1(kTabMime)))
            de->acceptProposedAction();
        // Drag-enter events on the tab bar are always consumed. They are accepted only when they
        // carry the tab format.
        return true;
    }
    case QEvent::Drop: {
        auto *de = static_cast<QDropEvent *>(event);
        const QList<QByteArray> parts = de->mimeData()->data(QString::fromLatin1(kTabMime)).split(' ');
        // Drops that are malformed or do not land on a tab are swallowed without effect.
        if (parts.size() != 2 || m_tabs->tabAt(de->position().toPoint()) < 0)
            return true;
        auto *source = reinterpret_cast<TqsSyntaxMemoTabBase *>(parts[0].toULongLong());
        // The address is turned back into a pane only if that pane is still in the set of
        // registered panes.
        if (!DragPanes().contains(source))
            return true;
        const int index = parts[1].toInt();
        // A drop within the same pane reorders its tabs. A drop from another pane moves the
        // document across.
        if (source == this)
            MoveTab(index, m_tabs->tabAt(de->position().toPoint()));
        else
            DropFromPane(source, index);
        de->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace skelmar
