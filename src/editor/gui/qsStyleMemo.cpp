#include "editor/gui/qsStyleMemo.h"
#include "editor/gui/EditTransaction.h"

#include "definitions/u_StyleDefinition.h"
#include "editor/AutoReplaceStore.h"
#include "editor/CssTokenizer.h"
#include "editor/StyleMemoLinks.h"
#include "editor/StyleMemoTexts.h"
#include "editor/gui/CssLexer.h"
#include "editor/gui/qsStyleMemoText.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace skelmar {

namespace {

bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

TqsStyleMemo::TqsStyleMemo(QWidget *parent) : TqsSyntaxMemoBase(parent)
{
    markerDefine(QsciScintilla::Background, kRuleMarkMarker);
    SetRuleMarkColor(m_ruleMarkColor);
    SendScintilla(SCI_INDICSETSTYLE, kLinkIndicator, INDIC_PLAIN);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int pos, int type, const char *, int length, int, int, int, int, int, int) {
                OnBeforeEdit(pos, type, length);
            });
    connect(this, &TqsSyntaxMemoBase::OnSelectionChanged, this, [this] {
        FollowDocument();
        ResolvePendingInsert();
        TqsRuleEvents events;
        m_state.CaretMoved(TqsMemoRuleText(*this), CaretBytes(), events);
        Raise(events);
    });
    m_document = long(SendScintilla(SCI_GETDOCPOINTER));
}

TqsStyleMemo::~TqsStyleMemo() = default;

TqsCaretState TqsStyleMemo::CaretBytes() const
{
    return {int(SendScintilla(SCI_GETCURRENTPOS)), int(SendScintilla(SCI_GETSELECTIONSTART)),
            int(SendScintilla(SCI_GETSELECTIONEND))};
}

void TqsStyleMemo::Raise(const TqsRuleEvents &events)
{
    for (const TqsRuleEvent &e : events) {
        switch (e.kind) {
        case TqsRuleEventKind::EnterRule:
            Q_EMIT OnEnterRule(this, PosToOffset(e.ruleStart), PosToOffset(e.ruleEnd));
            break;
        case TqsRuleEventKind::ExitRule:
            Q_EMIT OnExitRule(this);
            break;
        case TqsRuleEventKind::RuleUpdated:
            Q_EMIT OnRuleUpdated(this);
            break;
        case TqsRuleEventKind::RulesChanged:
            Q_EMIT OnRulesChanged(this);
            break;
        case TqsRuleEventKind::NewSelector:
            Q_EMIT OnNewSelector(this, e.selector);
            break;
        }
    }
}

// The tab control swaps whole documents in: what the state remembers belongs
// to the document it was computed on.
void TqsStyleMemo::FollowDocument()
{
    const long document = long(SendScintilla(SCI_GETDOCPOINTER));
    if (document == m_document)
        return;
    m_document = document;
    m_insertPos = -1;
    m_state.Reset();
    HideLink();
    m_markFirst = m_markLast = -1;
    TqsRuleEvents quiet;
    m_state.SetSettingText(true);
    m_state.CheckRuleEnterExit(TqsMemoRuleText(*this), CaretBytes(), quiet);
    m_state.SetSettingText(false);
}

// Called before every insertion and deletion (the document asks only for
// these notices, which carry no inserted text). Positions are UTF-8 bytes.
void TqsStyleMemo::OnBeforeEdit(int pos, int type, int length)
{
    if (!(type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    FollowDocument();
    ResolvePendingInsert();
    if (type & SC_MOD_BEFOREINSERT) {
        m_state.TextEdited(pos, 0, length, false);
        m_insertPos = pos;
        m_insertLength = length;
    } else {
        const TqsMemoRuleText source(*this);
        bool braces = false;
        for (int i = pos; i < pos + length && !braces; ++i)
            braces = source.At(i) == u'{' || source.At(i) == u'}';
        m_state.TextEdited(pos, length, 0, braces);
    }
    // Edits made outside a user action (by a tool, a drop) are reported once
    // the event loop is back, after the tool finished.
    if (!m_state.InAction() && !m_flushQueued) {
        m_flushQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_flushQueued = false;
            if (m_state.InAction())
                return;
            ResolvePendingInsert();
            TqsRuleEvents events;
            m_state.FlushRulesChanged(events);
            m_state.CheckRuleEnterExit(TqsMemoRuleText(*this), CaretBytes(), events);
            Raise(events);
        });
    }
}

void TqsStyleMemo::ResolvePendingInsert()
{
    if (m_insertPos < 0)
        return;
    const TqsMemoRuleText source(*this);
    const int end = std::min(m_insertPos + m_insertLength, source.Length());
    for (int i = m_insertPos; i < end; ++i) {
        if (source.At(i) == u'{' || source.At(i) == u'}') {
            m_state.BracesEdited();
            break;
        }
    }
    m_insertPos = -1;
}

void TqsStyleMemo::EndRuleAction()
{
    ResolvePendingInsert();
    TqsRuleEvents events;
    m_state.EndAction(TqsMemoRuleText(*this), CaretBytes(), events);
    Raise(events);
}

void TqsStyleMemo::CheckRuleEnterExit()
{
    FollowDocument();
    ResolvePendingInsert();
    TqsRuleEvents events;
    m_state.CheckRuleEnterExit(TqsMemoRuleText(*this), CaretBytes(), events);
    Raise(events);
}

void TqsStyleMemo::SetText(const QString &value)
{
    HideLink();
    ClearRuleMark();
    m_state.SetSettingText(true);
    TqsSyntaxMemoBase::SetText(value);
    TqsRuleEvents quiet;
    m_insertPos = -1;
    m_state.Reset();
    m_state.CheckRuleEnterExit(TqsMemoRuleText(*this), CaretBytes(), quiet);
    m_state.SetSettingText(false);
}

void TqsStyleMemo::SetCaretOffset(int offset)
{
    TqsSyntaxMemoBase::SetCaretOffset(offset);
    if (!m_state.InAction())
        CheckRuleEnterExit();
}

void TqsStyleMemo::SetSelection(int start, int end)
{
    TqsSyntaxMemoBase::SetSelection(start, end);
    if (!m_state.InAction())
        CheckRuleEnterExit();
}

int TqsStyleMemo::Undo()
{
    const TqsRuleAction action(*this);
    return TqsSyntaxMemoBase::Undo();
}

int TqsStyleMemo::Redo()
{
    const TqsRuleAction action(*this);
    return TqsSyntaxMemoBase::Redo();
}

void TqsStyleMemo::SetRuleMarkColor(TColor color)
{
    m_ruleMarkColor = color;
    setMarkerBackgroundColor(ToQColor(color), kRuleMarkMarker);
}

void TqsStyleMemo::SetAllowRuleCollapse(bool on)
{
    m_allowRuleCollapse = on;
    if (!on)
        ExpandAll();
}

void TqsStyleMemo::SetStyleDefinition(const TqsStyleDefinition *definition)
{
    m_definition = definition;
    LoadPropertyKeywords();
}

// Definitions are loaded once per run, so a name stands for one property
// list: the same name again keeps the keywords and spares a recolouring. A
// definition without a name is told apart by its address.
void TqsStyleMemo::LoadPropertyKeywords()
{
    if (!m_definition) {
        m_keywordsLoaded = false;
        m_keywordsName.clear();
        m_keywordsFrom = nullptr;
        CssLexer().SetKnownProperties(std::nullopt);
        return;
    }
    const QString &name = m_definition->DisplayName;
    if (m_keywordsLoaded && name == m_keywordsName && (!name.isEmpty() || m_keywordsFrom == m_definition))
        return;
    TqsCssKeywordSet names;
    names.reserve(m_definition->Properties.size());
    for (const TqsCssPropertyDef &property : m_definition->Properties)
        names.insert(property.Name.toLower().toUtf8());
    m_keywordsLoaded = true;
    m_keywordsName = name;
    m_keywordsFrom = m_definition;
    CssLexer().SetKnownProperties(std::move(names));
}

void TqsStyleMemo::SetAutoReplace(const TqsAutoReplaceStore *store, const QString &triggers)
{
    m_autoReplace = store;
    m_triggers = triggers;
}

// --- keyboard ---

// Keys and clicks end a rule mark, unless the Style Inspector holds the
// focus: the mark then shows which rule the inspector is editing.
void TqsStyleMemo::RemoveTransientMark()
{
    if (!m_inspectorActive)
        ClearRuleMark();
}

void TqsStyleMemo::keyPressEvent(QKeyEvent *event)
{
    RemoveTransientMark();
    m_ctrlDown = event->key() == Qt::Key_Control;
    if (!m_ctrlDown)
        HideLink();
    const bool deleting =
        (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && SelStart() != SelEnd();
    const QString removed = deleting ? selectedText() : QString();
    const TqsRuleAction action(*this);
    TqsSyntaxMemoBase::keyPressEvent(event);
    TqsRuleEvents events;
    if (deleting)
        m_state.SelectionDeleted(removed, events);
    Raise(events);
    const QString typed = event->text();
    if (typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        typed[0].unicode() >= 0x20)
        AfterTyped(typed[0]);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        AfterTyped(u'\n');
    else if (event->key() == Qt::Key_Tab)
        AfterTyped(u'\t');
    if (IsNavigationKey(event->key())) {
        // The update for text typed before the caret left it, then the rule.
        TqsRuleEvents nav;
        m_state.NavigationDone(TqsMemoRuleText(*this), CaretBytes(), nav);
        Raise(nav);
    }
}

void TqsStyleMemo::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control) {
        m_ctrlDown = false;
        HideLink();
    }
    TqsSyntaxMemoBase::keyReleaseEvent(event);
}

void TqsStyleMemo::AfterTyped(QChar ch)
{
    if (isReadOnly())
        return;
    TqsRuleEvents events;
    m_state.CharTyped(ch, events);
    Raise(events);
    if (m_triggers.contains(ch))
        ApplyAutoReplace();
    if (ch == u':' && AutoValidate)
        ValidateProperty();
    else if (ch == u';' && AutoValidate)
        ValidateDeclaration();
    else if (ch == u'{')
        CompleteBrace();
}

void TqsStyleMemo::CompleteBrace()
{
    if (!AutoCompleteBraces || AutoCompleteBraceStr.isEmpty())
        return;
    QString insert = AutoCompleteBraceStr;
    const qsizetype bar = insert.indexOf(u'|');
    if (bar >= 0)
        insert.remove(bar, 1);
    // Characters before the "|" in the editor's own units (line breaks as one).
    const int caretStep =
        bar < 0 ? 0
                : int(QString(insert.left(bar)).replace(QLatin1String("\r\n"), QLatin1String("\n")).size());
    const int caret = CaretOffset();
    {
        const TqsUpdateHold hold(*this);
        {
            const TqsUndoGroup group(*this, ugInsert);
            InsertText(insert, false);
        }
        SetCaretOffset(bar < 0 ? caret : caret + caretStep);
    }
    TqsRuleEvents events;
    m_state.RuleOpened(TqsMemoRuleText(*this), CaretBytes(), events);
    Raise(events);
}

void TqsStyleMemo::ApplyAutoReplace()
{
    if (!AutoReplaceEnabled || !m_autoReplace)
        return;
    // The trigger was just typed: the abbreviation ends before it.
    const int triggerPos = int(SendScintilla(SCI_POSITIONBEFORE, SendScintilla(SCI_GETCURRENTPOS)));
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, triggerPos));
    const int lineStart = int(SendScintilla(SCI_POSITIONFROMLINE, line));
    QByteArray bytesBefore = bytes(lineStart, triggerPos);
    bytesBefore.truncate(triggerPos - lineStart);
    const QString before = QString::fromUtf8(bytesBefore);
    int start = 0;
    const TqsAutoReplaceItem *item = m_autoReplace->MatchBefore(before, start);
    if (!item)
        return;
    QString replacement = item->replacement;
    while (!replacement.isEmpty() && replacement.back().isSpace())
        replacement.chop(1);
    const int from = lineStart + QStringView(before).left(start).toUtf8().size();
    {
        const TqsUndoGroup group(*this, ugInsert);
        SendScintilla(SCI_SETSEL, from, triggerPos);
        InsertText(replacement, true);
    }
    SendScintilla(SCI_GOTOPOS, SendScintilla(SCI_POSITIONAFTER, SendScintilla(SCI_GETCURRENTPOS)));
}

void TqsStyleMemo::ValidateProperty()
{
    QString property;
    if (!m_definition || !GetPropertyAtCaret(property))
        return;
    if (AutoReplaceEnabled && m_autoReplace && m_autoReplace->Find(QString(property + u':')))
        return;
    const bool ok = m_definition->PropertyExists(property);
    const QString error = ok ? QString() : stylememotext::sPropertyNotInDefinition.toString().arg(property);
    Q_EMIT OnValidate(this, property, QString(), error, ok);
}

void TqsStyleMemo::ValidateDeclaration()
{
    QString property;
    QString value;
    int declEnd = 0;
    if (!m_definition || !GetDeclarationAtCaret(property, value, true, declEnd))
        return;
    QString error;
    const bool ok = m_definition->ValidateValue(property, value, error);
    Q_EMIT OnValidate(this, property, value, ok ? QString() : error, ok);
}

// --- mouse ---

void TqsStyleMemo::mousePressEvent(QMouseEvent *event)
{
    m_tripleClick =
        event->button() == Qt::LeftButton &&
        QDateTime::currentMSecsSinceEpoch() - m_lastDoubleClick < QApplication::doubleClickInterval();
    TqsSyntaxMemoBase::mousePressEvent(event);
}

void TqsStyleMemo::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click that unfolds a rule does not begin a triple click.
    if (FoldPlaceholderLineAt(event->position().toPoint()) < 0)
        m_lastDoubleClick = QDateTime::currentMSecsSinceEpoch();
    TqsSyntaxMemoBase::mouseDoubleClickEvent(event);
}

void TqsStyleMemo::mouseReleaseEvent(QMouseEvent *event)
{
    const bool linkClick =
        m_linkStart >= 0 && (event->modifiers() & Qt::ControlModifier) && event->button() == Qt::LeftButton;
    const int at = linkClick ? m_linkStart : -1;
    HideLink();
    {
        const TqsRuleAction action(*this);
        TqsSyntaxMemoBase::mouseReleaseEvent(event);
        TqsRuleEvents events;
        m_state.NavigationDone(TqsMemoRuleText(*this), CaretBytes(), events);
        Raise(events);
        RemoveTransientMark();
        if (m_tripleClick && TripleClickSelectsRule) {
            m_tripleClick = false;
            SelectRule();
        }
    }
    if (at >= 0) {
        const int offset = PosToOffset(at);
        const QString url = LinkUrlAt(offset);
        if (!url.isEmpty()) {
            Q_EMIT OnURLClick(this, url);
        } else {
            const QString property = LinkPropertyAt(offset);
            if (!property.isEmpty())
                Q_EMIT OnPropertyClick(this, property);
        }
    }
}

void TqsStyleMemo::mouseMoveEvent(QMouseEvent *event)
{
    TqsSyntaxMemoBase::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    const int pos = (event->modifiers() & Qt::ControlModifier)
                        ? int(SendScintilla(SCI_POSITIONFROMPOINTCLOSE, point.x(), point.y()))
                        : -1;
    if (pos < 0)
        HideLink();
    else
        ShowLink(PosToOffset(pos));
    if (m_linkStart < 0)
        UpdatePlaceholderCursor(point); // hiding a link put the text cursor back
}

void TqsStyleMemo::focusOutEvent(QFocusEvent *event)
{
    m_ctrlDown = false;
    HideLink();
    TqsSyntaxMemoBase::focusOutEvent(event);
}

void TqsStyleMemo::leaveEvent(QEvent *event)
{
    HideLink();
    TqsSyntaxMemoBase::leaveEvent(event);
}

} // namespace skelmar
