/*
 * Runs several documents through one editor: a tab bar sits above a single TqsSyntaxMemoBase, and
 * each tab's Document holds a TqsFileCache with its QsciDocument and view state. Switching tabs
 * stores the editor's state into the leaving document's cache, then restores the arriving one and
 * attaches its QsciDocument. m_shownIndex names the document the editor holds, so queries about it
 * read the editor and others read the cache through a hidden QsciScintilla. The m_opening,
 * m_caching and m_dragging flags keep tab painting from querying the editor mid-switch. Initialize
 * must run before anything is shown, stored or cached.
 */
#include "editor/gui/qsSyntaxMemoTab.h"
#include "editor/gui/EditTransaction.h"

#include "base/UserPrompt.h"
#include "editor/EditorTexts.h"
#include "editor/gui/DocumentManager.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace skelmar {

void ForgetDragPane(const TqsSyntaxMemoTabBase *pane); // defined with the drag code

TqsSyntaxMemoTabBase::TqsSyntaxMemoTabBase(QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_tabs(new QTabBar(this))
{
    // The tab bar is laid out with no margins or spacing; Initialize adds the editor below it
    // later.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_tabs->setObjectName(QStringLiteral("tabDocuments"));
    m_tabs->setExpanding(false);
    m_tabs->setDocumentMode(true);
    m_tabs->setAcceptDrops(true);
    m_tabs->installEventFilter(this);
    m_layout->addWidget(m_tabs);
    connect(m_tabs, &QTabBar::currentChanged, this, &TqsSyntaxMemoTabBase::OnCurrentChanged);
    connect(m_tabs, &QTabBar::tabMoved, this, &TqsSyntaxMemoTabBase::OnTabMoved);
}

TqsSyntaxMemoTabBase::~TqsSyntaxMemoTabBase()
{
    // The drag code is told first, so it keeps no pointer to this pane.
    ForgetDragPane(this);
    // The reader must let go of its document before the caches die.
    if (m_reader)
        m_reader->setDocument(QsciDocument());
}

TqsSyntaxMemoBase *TqsSyntaxMemoTabBase::CreateEditor()
{
    // Initialize gets its editor here: a plain TqsSyntaxMemoBase parented to the pane.
    return new TqsSyntaxMemoBase(this);
}

void TqsSyntaxMemoTabBase::Initialize()
{
    // A second call does nothing.
    if (m_editor)
        return;
    // A pane of its own keeps its documents; created before the editor, so
    // they are released while the editor still exists (see TqsEditorPanes).
    if (!m_manager)
        m_manager = new DocumentManager(this);
    m_editor = CreateEditor();
    m_editor->setObjectName(QStringLiteral("memEditor"));
    m_editor->SetColorParser(m_parser);
    m_editor->installEventFilter(this);
    // The program's editor menu, not the control's own.
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    // Right clicks reach OnShowEditorPopup with the point in global coordinates.
    connect(m_editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { Q_EMIT OnShowEditorPopup(this, m_editor->mapToGlobal(at)); });
    m_layout->addWidget(m_editor, 1);
    // The reader has no parent and is never shown; WithDocument attaches cached documents to it.
    m_reader = std::make_unique<QsciScintilla>();
    // This builds a slot that re-emits the given pane signal with the editor, unless the pane is
    // Busy().
    const auto forward = [this](auto signal) {
        return [this, signal](TqsSyntaxMemoBase *ed) {
            if (!Busy())
                Q_EMIT(this->*signal)(ed);
        };
    };
    connect(m_editor, &TqsSyntaxMemoBase::OnSelectionChanged, this,
            forward(&TqsSyntaxMemoTabBase::OnEditorSelectionChanged));
    connect(m_editor, &TqsSyntaxMemoBase::OnTextChanged, this,
            forward(&TqsSyntaxMemoTabBase::OnEditorTextChanged));
    connect(m_editor, &TqsSyntaxMemoBase::OnModifyChanged, this, [this](TqsSyntaxMemoBase *ed) {
        // The tabs are repainted on every modified change, busy or not, so the asterisk and colour
        // follow; only the signal waits on Busy().
        RepaintTabs();
        if (!Busy())
            Q_EMIT OnEditorModifyChanged(ed);
    });
    connect(m_editor, &TqsSyntaxMemoBase::OnUndoHitLastSave, this, [this] {
        if (!Busy())
            Q_EMIT OnEditorUndoHitLastSave(this);
    });
    // m_opening keeps Cache and RepaintTabs from reading the editor while the first document, an
    // untitled one numbered 1, is added and attached. m_shownIndex is set only once that document
    // is shown.
    m_opening = true;
    AddTab(m_manager->CreateDocument(editortext::sUntitledCaption.toString().arg(1)));
    RestoreFrom(m_documents[0]->Cache());
    m_shownIndex = 0;
    m_opening = false;
    RepaintTabs();
}

void TqsSyntaxMemoTabBase::ApplySettings(const TqsEditorSettings &settings)
{
    if (m_editor)
        m_editor->SetEditorSettings(settings);
    // RetainCollapsedData decides whether StoreInto saves folded regions and whether RestoreFrom
    // folds them again.
    RetainCollapsedData = settings.EnableRuleCollapsing;
    CollapseRulesOnOpen = settings.CollapseRulesOnOpen;
}

// --- cache <-> editor ---

void TqsSyntaxMemoTabBase::StoreInto(TqsFileCache &cache)
{
    TqsSyntaxMemoBase &ed = *m_editor;
    cache.Document = ed.document();
    cache.FileName = ed.Filename();
    cache.ReadOnly = ed.isReadOnly();
    cache.LastSaved = ed.LastSaved();
    cache.SelStart = ed.SelStart();
    cache.SelEnd = ed.SelEnd();
    // The top line is kept 1-based; RestoreFrom subtracts the 1 again.
    cache.TopLine = ed.TopLine() + 1;
    cache.Modified = ed.IsModified();
    // With retention off the list is emptied, so regions saved earlier cannot come back later.
    if (RetainCollapsedData)
        ed.SaveCollapsedRanges(cache.Collapsed);
    else
        cache.Collapsed.clear();
}

void TqsSyntaxMemoTabBase::RestoreFrom(TqsFileCache &cache)
{
    TqsSyntaxMemoBase &ed = *m_editor;
    // Highlights hold byte positions in the outgoing document, so they are cleared before the new
    // document is attached.
    ed.ClearHighlights();
    ed.AttachDocument(cache.Document);
    ed.SetFilename(cache.FileName);
    ed.setReadOnly(cache.ReadOnly);
    ed.SetLastSaved(cache.LastSaved);
    // Folds are restored before the selection and top line, because folding changes the
    // document-to-display line mapping that SetTopLine uses.
    if (RetainCollapsedData && !cache.Collapsed.empty())
        ed.RestoreCollapsedRanges(cache.Collapsed);
    ed.SetSelection(cache.SelStart, cache.SelEnd);
    ed.SetTopLine(cache.TopLine - 1);
    // The first showing of a cache runs DocumentsOpened.
    if (cache.FirstShow) {
        cache.FirstShow = false;
        DocumentsOpened();
    }
}

void TqsSyntaxMemoTabBase::WithDocument(const TqsFileCache &cache,
                                        const std::function<void(QsciScintilla &)> &fn) const
{
    // Attaching an empty document afterwards leaves the reader holding no cached document between
    // calls.
    m_reader->setDocument(cache.Document);
    fn(*m_reader);
    m_reader->setDocument(QsciDocument());
}

void TqsSyntaxMemoTabBase::StoreDocument(int index)
{
    // Only the shown document is stored; the caches of hidden ones are already current.
    if (index < 0 || index >= DocumentCount() || index != m_shownIndex)
        return;
    // m_caching quiets RepaintTabs and stops Cache from storing again while this runs.
    m_caching = true;
    StoreInto(m_documents[size_t(index)]->Cache());
    m_caching = false;
}

void TqsSyntaxMemoTabBase::ShowDocument(int index)
{
    // The document being left is not stored here; OnCurrentChanged and MoveTab store it first.
    if (index < 0 || index >= DocumentCount())
        return;
    m_caching = true;
    {
        // Painting is held until the new document's text, folds, selection and top line are all in
        // place.
        const TqsUpdateHold hold(*m_editor);
        RestoreFrom(m_documents[size_t(index)]->Cache());
        m_shownIndex = index;
    }
    m_caching = false;
    m_editor->setFocus();
}

TqsFileCache *TqsSyntaxMemoTabBase::Cache(int index)
{
    if (index < 0 || index >= DocumentCount())
        return nullptr;
    // For the shown document the cache is first refreshed from the editor. During a store, a
    // restore or opening, it is returned as it is.
    if (index == m_shownIndex && !m_caching && !m_opening)
        StoreDocument(index);
    return &m_documents[size_t(index)]->Cache();
}

Document *TqsSyntaxMemoTabBase::DocumentAt(int index) const
{
    return index >= 0 && index < DocumentCount() ? m_documents[size_t(index)] : nullptr;
}

int TqsSyntaxMemoTabBase::IndexOfDocument(const Document *document) const
{
    const auto found = std::find(m_documents.begin(), m_documents.end(), document);
    // The result is -1 when the document is not in this pane.
    return found == m_documents.end() ? -1 : int(found - m_documents.begin());
}

// --- tabs ---

int TqsSyntaxMemoTabBase::AddTab(Document *document)
{
    // m_documents and the tab bar share indices; the tab bar's index is returned.
    m_documents.push_back(document);
    return m_tabs->addTab(document->Caption());
}

void TqsSyntaxMemoTabBase::RemoveTab(int index)
{
    // index must be valid; m_shownIndex is left for the caller to adjust.
    m_documents.erase(m_documents.begin() + index);
    m_tabs->removeTab(index);
}

int TqsSyntaxMemoTabBase::DocumentCount() const
{
    return int(m_documents.size());
}
int TqsSyntaxMemoTabBase::ActiveIndex() const
{
    // Inside a currentChanged handler this is already the new tab, while m_shownIndex still names
    // the old one.
    return m_tabs->currentIndex();
}

QString TqsSyntaxMemoTabBase::Caption(int index) const
{
    return index >= 0 && index < DocumentCount() ? m_documents[size_t(index)]->Caption() : QString();
}

void TqsSyntaxMemoTabBase::SetCaption(int index, const QString &caption)
{
    if (index < 0 || index >= DocumentCount())
        return;
    m_documents[size_t(index)]->SetCaption(caption);
    RepaintTabs();
}

QString TqsSyntaxMemoTabBase::FileNameOf(int index) const
{
    if (index < 0 || index >= DocumentCount())
        return {};
    // The shown document's name comes from the editor, whose value may be newer than its cache's.
    return index == m_shownIndex ? m_editor->Filename() : m_documents[size_t(index)]->Cache().FileName;
}

// File names compare with case: on Linux "A.css" and "a.css" are two files.
int TqsSyntaxMemoTabBase::IndexOfFile(const QString &fileName) const
{
    // Both names are made absolute before comparing, so relative and absolute spellings match.
    // Tabs without a file name are skipped, and the first match wins.
    const QString wanted = QFileInfo(fileName).absoluteFilePath();
    for (int i = 0; i < DocumentCount(); ++i) {
        const QString name = FileNameOf(i);
        if (!name.isEmpty() && QFileInfo(name).absoluteFilePath() == wanted)
            return i;
    }
    return -1;
}

bool TqsSyntaxMemoTabBase::IsDocumentModified(int index) const
{
    if (index < 0 || index >= DocumentCount())
        return false;
    return index == m_shownIndex ? m_editor->IsModified() : m_documents[size_t(index)]->Cache().Modified;
}

bool TqsSyntaxMemoTabBase::IsDocumentReadOnly(int index) const
{
    if (index < 0 || index >= DocumentCount())
        return false;
    return index == m_shownIndex ? m_editor->isReadOnly() : m_documents[size_t(index)]->Cache().ReadOnly;
}

void TqsSyntaxMemoTabBase::SetDocumentReadOnly(int index, bool readOnly)
{
    if (index < 0 || index >= DocumentCount())
        return;
    m_documents[size_t(index)]->Cache().ReadOnly = readOnly;
    if (index == m_shownIndex)
        m_editor->setReadOnly(readOnly);
    RepaintTabs();
}

QString TqsSyntaxMemoTabBase::DocumentText(int index) const
{
    if (index < 0 || index >= DocumentCount())
        return {};
    if (index == m_shownIndex)
        return m_editor->LfText();
    QString text;
    // A hidden document is read through the reader; either way the text has LF line breaks.
    WithDocument(m_documents[size_t(index)]->Cache(), [&](QsciScintilla &reader) { text = reader.text(); });
    return text;
}

// Asks for the length only, so a large document is not copied to answer.
bool TqsSyntaxMemoTabBase::IsDocumentEmpty(int index) const
{
    // Out of range counts as empty.
    if (index < 0 || index >= DocumentCount())
        return true;
    if (index == m_shownIndex)
        return m_editor->SendScintilla(QsciScintilla::SCI_GETLENGTH) == 0;
    bool empty = true;
    WithDocument(m_documents[size_t(index)]->Cache(), [&](QsciScintilla &reader) {
        empty = reader.SendScintilla(QsciScintilla::SCI_GETLENGTH) == 0;
    });
    return empty;
}

void TqsSyntaxMemoTabBase::MarkUnmodified(int index)
{
    if (index < 0 || index >= DocumentCount())
        return;
    // A hidden document gets its save point through the reader, and its cache's Modified flag is
    // cleared as well, since IsDocumentModified reads that flag for hidden tabs.
    if (index == m_shownIndex) {
        m_editor->MarkSavePoint();
    } else {
        TqsFileCache &cache = m_documents[size_t(index)]->Cache();
        WithDocument(cache, [](QsciScintilla &r) { r.SendScintilla(QsciScintilla::SCI_SETSAVEPOINT); });
        cache.Modified = false;
    }
    RepaintTabs();
}

bool TqsSyntaxMemoTabBase::IsUntitledName(const QString &name)
{
    // A name counts as untitled when it is empty or starts with the untitled prefix.
    return name.isEmpty() || name.startsWith(editortext::sUntitledPrefix);
}

bool TqsSyntaxMemoTabBase::IsEmptyUntitled() const
{
    // True only for a pane holding exactly one tab that is untitled and has no text.
    return DocumentCount() == 1 && IsUntitledName(FileNameOf(0)) && IsDocumentEmpty(0);
}

QString TqsSyntaxMemoTabBase::NextUntitledName(int skipIndex) const
{
    // Returns the untitled caption for the smallest n that no tab other than skipIndex uses: with
    // the captions for 1 and 3 taken, n is 2. Only finitely many tabs exist, so the loop ends.
    for (int n = 1;; ++n) {
        const QString name = editortext::sUntitledCaption.toString().arg(n);
        bool used = false;
        for (int i = 0; i < DocumentCount() && !used; ++i)
            used = i != skipIndex && m_documents[size_t(i)]->Caption() == name;
        if (!used)
            return name;
    }
}

void TqsSyntaxMemoTabBase::SetActivePane(bool active)
{
    m_activePane = active;
    RepaintTabs();
}

void TqsSyntaxMemoTabBase::RepaintTabs()
{
    const QColor normal = palette().color(QPalette::WindowText);
    const QColor grey = palette().color(QPalette::Dark);
    // While opening, caching or dragging, the modified and read-only state is not queried and the
    // tabs show plain.
    const bool quiet = m_opening || m_caching || m_dragging;
    for (int i = 0; i < DocumentCount(); ++i) {
        const bool modified = !quiet && IsDocumentModified(i);
        const bool readOnly = !quiet && IsDocumentReadOnly(i);
        QString text = m_documents[size_t(i)]->Caption();
        // A modified caption gets a trailing '*'. An unmodified one gets a trailing space, and on
        // the active tab a leading one too: "a.css" shows as "a.css*" or " a.css ".
        if (modified)
            text += u'*';
        else
            text = (i == ActiveIndex() ? QStringLiteral(" ") : QString()) + text + u' ';
        m_tabs->setTabText(i, text);
        QColor colour = normal;
        // Grey for a drag or an inactive pane outranks red for read-only, which outranks blue for
        // modified.
        if (m_dragging || !m_activePane)
            colour = grey;
        else if (readOnly)
            colour = Qt::red;
        else if (modified)
            colour = Qt::blue;
        m_tabs->setTabTextColor(i, colour);
    }
}

void TqsSyntaxMemoTabBase::SelectTab(int index)
{
    // Selecting the tab that is already current does nothing, so currentChanged fires only on a
    // real change.
    if (index < 0 || index >= DocumentCount() || index == ActiveIndex())
        return;
    m_tabs->setCurrentIndex(index);
}

void TqsSyntaxMemoTabBase::OnCurrentChanged(int index)
{
    // The leaving document is stored before the new one is shown. This is skipped while busy, or
    // when the reported index is already the shown one.
    if (m_editor && !Busy() && index >= 0 && index != m_shownIndex) {
        StoreDocument(m_shownIndex);
        ShowDocument(index);
    }
    RepaintTabs();
    if (!Busy())
        Q_EMIT OnChange(this);
}

void TqsSyntaxMemoTabBase::OnTabMoved(int from, int to)
{
    // This keeps m_documents aligned with the tab bar and follows the shown document. With tabs A
    // B C D and C shown at 2, moving A to 3 gives B C D A and m_shownIndex 1.
    Document *moved = m_documents[size_t(from)];
    m_documents.erase(m_documents.begin() + from);
    m_documents.insert(m_documents.begin() + to, moved);
    if (m_shownIndex == from)
        m_shownIndex = to;
    else if (from < m_shownIndex && to >= m_shownIndex)
        --m_shownIndex;
    else if (from > m_shownIndex && to <= m_shownIndex)
        ++m_shownIndex;
}

void TqsSyntaxMemoTabBase::MoveTab(int from, int to)
{
    if (from < 0 || to < 0 || from >= DocumentCount() || to >= DocumentCount() || from == to)
        return;
    // The shown document is stored first, so its cache is current wherever it ends up.
    StoreDocument(m_shownIndex);
    m_tabs->moveTab(from, to); // tabMoved keeps the caches in step
    SelectTab(to);
    RepaintTabs();
}

void TqsSyntaxMemoTabBase::NextDocument()
{
    // Navigation wraps around: with three tabs, Next from 2 goes to 0, and Prev from 0 goes to 2.
    if (DocumentCount() > 1)
        SelectTab((ActiveIndex() + 1) % DocumentCount());
}

void TqsSyntaxMemoTabBase::PrevDocument()
{
    if (DocumentCount() > 1)
        SelectTab((ActiveIndex() + DocumentCount() - 1) % DocumentCount());
}

void TqsSyntaxMemoTabBase::DocumentsOpened()
{
    // This runs from RestoreFrom when a cache is shown for the first time.
    m_editor->ResetUndo();
}

} // namespace skelmar
