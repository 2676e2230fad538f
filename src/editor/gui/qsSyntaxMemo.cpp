#include "editor/gui/qsSyntaxMemo.h"
#include "editor/gui/EditTransaction.h"

#include "editor/DocumentCodec.h"
#include "editor/gui/CssLexer.h"
#include "editor/gui/MemoAccessibility.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciprinter.h>
#include <utility>

#include <cstring>

namespace skelmar {

namespace {

constexpr int kFoldMargin = 2;
constexpr int kLineNumberMargin = 0;
// Small sheets keep one margin width while lines come and go.
constexpr int kMinLineNumberDigits = 5;

} // namespace

TqsSyntaxMemoBase::TqsSyntaxMemoBase(QWidget *parent) : QsciScintilla(parent), m_lexer(new TqsCssLexer(this))
{
    PrepareDocument();
    setLexer(m_lexer);
    SendScintilla(SCI_SETWORDCHARS, 0UL,
                  "#'-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz");
    ClearShadowingKeys();
    SetUpFoldMargin();
    setMarginWidth(1, 0);
    setUtf8(true);
    SendScintilla(SCI_INDICSETSTYLE, kHighlightIndicator, INDIC_STRAIGHTBOX);
    SendScintilla(SCI_INDICSETALPHA, kHighlightIndicator, 90);
    SendScintilla(SCI_INDICSETUNDER, kHighlightIndicator, 1);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    // Colouring is spread over idle time: a paint colours a bounded piece
    // (all that is shown, unless much text before it is still uncoloured),
    // and the rest of the text, before and after what is shown, follows a
    // piece at a time. A jump to the end of a large sheet never waits for all
    // of it; the lines shown take their colours when the pieces reach them.
    SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_ALL);
    InstallMemoAccessibility();
    // Scrolling by the user closes the completion list (it would float away
    // from its caret).
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { HideInsight(); });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] { HideInsight(); });

    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int pos, int type, const char *text, int length, int, int, int, int, int token, int) {
                OnScintillaModified(pos, type, text, length, token);
            });
    // The change notice comes with the notices asked for above, that is before
    // the text changes (and for fold changes): it cannot tell whether the
    // document left its save point. The save-point notices can, and come for
    // every edit that crosses it, whatever the event mask.
    connect(this, &QsciScintillaBase::SCEN_CHANGE, this, [this] {
        m_lineCache = -1;
        if (!m_settingText)
            Q_EMIT OnTextChanged(this);
    });
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTLEFT, this, [this] {
        if (!m_settingText && !m_inUndoRedo)
            ReportModified();
    });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & SC_UPDATE_SELECTION)
            Q_EMIT OnSelectionChanged(this);
    });
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this, [this] {
        if (m_inUndoRedo)
            m_undoWentPastSave = true; // reported once the step is done
        else if (!m_settingText)
            ReportModified();
    });
    ApplySettings();
}

TqsSyntaxMemoBase::~TqsSyntaxMemoBase() = default;

// UTF-8 storage, LF line breaks and the UTF-16 line index belong to the
// document, so every document shown here gets them.
void TqsSyntaxMemoBase::PrepareDocument()
{
    setUtf8(true);
    SendScintilla(SCI_SETEOLMODE, SC_EOL_LF);
    // Only the notices sent before a change (and undo-group tokens) are
    // asked for: on every after-change notice QScintilla computes a character
    // offset from the start of the text, which makes typing near the end of a
    // large sheet slow. The change itself is reported by SCEN_CHANGE.
    SendScintilla(SCI_SETMODEVENTMASK,
                  SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER | SC_MOD_CHANGEFOLD);
    if (!(SendScintilla(SCI_GETLINECHARACTERINDEX) & SC_LINECHARACTERINDEX_UTF16))
        SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    m_lineCache = -1;
}

void TqsSyntaxMemoBase::AttachDocument(const QsciDocument &document)
{
    m_highlights.clear();
    setDocument(document);
    PrepareDocument();
    // setDocument hands the new document to the lexer but leaves it unstyled.
    recolor();
    m_lastModified = IsModified();
    UpdateLineNumberMargin();
}

// QScintilla binds keys (Ctrl+D, Ctrl+L, Ctrl+T, Ctrl+U, Ctrl+[ ...) that the
// program's own shortcuts need; a key bound twice fires neither.
void TqsSyntaxMemoBase::ClearShadowingKeys()
{
    const QKeyCombination keys[] = {
        Qt::CTRL | Qt::Key_D,
        Qt::CTRL | Qt::Key_L,
        Qt::CTRL | Qt::SHIFT | Qt::Key_L,
        Qt::CTRL | Qt::Key_T,
        Qt::CTRL | Qt::SHIFT | Qt::Key_T,
        Qt::CTRL | Qt::Key_U,
        Qt::CTRL | Qt::SHIFT | Qt::Key_U,
        Qt::CTRL | Qt::Key_BracketLeft,
        Qt::CTRL | Qt::Key_BracketRight,
        Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft,
        Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight,
        Qt::CTRL | Qt::Key_Slash,
        Qt::CTRL | Qt::Key_Minus, // collapse all rules, not zoom out
        Qt::CTRL | Qt::Key_Backslash,
        Qt::CTRL | Qt::Key_Y,
        Qt::CTRL | Qt::Key_Z,
        Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
    };
    for (const QKeyCombination combination : keys) {
        const int key = combination.toCombined();
        if (QsciCommand *cmd = standardCommands()->boundTo(key)) {
            if (cmd->key() == key)
                cmd->setKey(0);
            if (cmd->alternateKey() == key)
                cmd->setAlternateKey(0);
        }
    }
}

void TqsSyntaxMemoBase::SetUpFoldMargin()
{
    setFolding(BoxedTreeFoldStyle, kFoldMargin);
    // Our own click handler folds with the placeholder text shown.
    disconnect(this, SIGNAL(SCN_MARGINCLICK(int, int, int)), this, SLOT(handleMarginClick(int, int, int)));
    connect(this, &QsciScintillaBase::SCN_MARGINCLICK, this, [this](int pos, int, int margin) {
        if (margin != kFoldMargin)
            return;
        const int line = int(SendScintilla(SCI_LINEFROMPOSITION, pos));
        if (!(SendScintilla(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG))
            return;
        if (SendScintilla(SCI_GETFOLDEXPANDED, line))
            FoldWithPlaceholder(line);
        else
            SendScintilla(SCI_FOLDLINE, line, SC_FOLDACTION_EXPAND);
    });
    // The placeholder is plain text in its own colours; a box around "{ + }"
    // would only repeat its braces.
    SendScintilla(SCI_FOLDDISPLAYTEXTSETSTYLE, SC_FOLDDISPLAYTEXT_STANDARD);
}

void TqsSyntaxMemoBase::SetColorParser(const TqsStyleMemoParser *parser)
{
    m_parser = parser;
    ApplySettings();
}

void TqsSyntaxMemoBase::SetEditorSettings(const TqsEditorSettings &settings)
{
    m_settings = settings;
    ApplySettings();
}

void TqsSyntaxMemoBase::ApplySettings()
{
    const TqsUpdateHold hold(*this);
    const TqsEditorSettings &s = m_settings;
    QFont font(s.FontName);
    font.setPointSize(qMax(1, s.FontSize));
    TqsLexerLook look{font, ToQColor(s.ForeColor), ToQColor(s.BackColor)};
    const TqsStyleMemoParser &parser = m_parser ? *m_parser : m_ownParser;
    if (s.SyntaxHighlight) {
        m_lexer->ApplyScheme(parser, look);
    } else {
        // Without colouring every element looks like plain text.
        TqsStyleMemoParser plain;
        for (int i = 0; i < kColorElementCount; ++i)
            plain.SetElement(i, parser.Element(0));
        m_lexer->ApplyScheme(plain, look);
    }
    setSelectionBackgroundColor(ToQColor(s.HighlightColor));
    setSelectionForegroundColor(ToQColor(s.HighlightTextColor));
    setCaretForegroundColor(ToQColor(parser.Element(0).Foreground));
    setTabWidth(qMax(1, s.TabWidth));
    setIndentationsUseTabs(s.UseTabs);
    setAutoIndent(s.AutoIndent);
    setMarginLineNumbers(kLineNumberMargin, s.LineNumbers);
    m_lineNumberDigits = -1; // the font may have changed: measure again
    UpdateLineNumberMargin();
    setMarginWidth(kFoldMargin, s.ShowGutter && s.EnableRuleCollapsing ? 14 : 0);
    setWrapMode(s.WordWrap ? WrapWord : WrapNone);
    setWhitespaceVisibility(s.ShowHidden ? WsVisible : WsInvisible);
    setEolVisibility(s.ShowHidden);
    m_allowUndoAfterSave = s.AllowUndoAfterSave;
    m_ignoreWheel = s.IgnoreWheelEvents;
    // The caret may stand past the end of a line; typing there fills the gap.
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, s.CursorAfterEOL ? SCVS_USERACCESSIBLE : SCVS_NONE);
}

void TqsSyntaxMemoBase::UpdateLineNumberMargin()
{
    m_lineNumberCheckQueued = false;
    const int digits =
        m_settings.LineNumbers ? qMax(kMinLineNumberDigits, int(QString::number(lines()).size())) : 0;
    if (digits == m_lineNumberDigits)
        return;
    m_lineNumberDigits = digits;
    setMarginWidth(kLineNumberMargin, digits > 0 ? QString(digits, QLatin1Char('0')) : QString());
}

void TqsSyntaxMemoBase::QueueLineNumberMarginCheck()
{
    if (m_lineNumberCheckQueued || !m_settings.LineNumbers)
        return;
    m_lineNumberCheckQueued = true;
    QMetaObject::invokeMethod(this, &TqsSyntaxMemoBase::UpdateLineNumberMargin, Qt::QueuedConnection);
}

void TqsSyntaxMemoBase::BeginUpdate()
{
    if (m_updateCount++ == 0)
        viewport()->setUpdatesEnabled(false);
}

void TqsSyntaxMemoBase::EndUpdate()
{
    if (--m_updateCount <= 0) {
        m_updateCount = 0;
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
    }
}

void TqsSyntaxMemoBase::SetText(const QString &value)
{
    m_settingText = true;
    ClearHighlights();
    ExpandAll();
    setText(ToLfText(value));
    m_lineCache = -1;
    m_settingText = false;
    UpdateLineNumberMargin();
    // New text is a change like any other: a sheet made from an HTML document
    // must be savable. Loading a file marks its save point right after.
    ReportModified();
}

QString TqsSyntaxMemoBase::Text() const
{
    return ToCrLfText(text());
}

void TqsSyntaxMemoBase::InsertText(const QString &value, bool replaceSelection)
{
    if (!replaceSelection) {
        const int end = int(SendScintilla(SCI_GETSELECTIONEND));
        SendScintilla(SCI_SETSEL, end, end);
    }
    const QByteArray utf8 = ToLfText(value).toUtf8();
    SendScintilla(SCI_REPLACESEL, 0UL, utf8.constData());
    ReportModified();
}

void TqsSyntaxMemoBase::IndentLines(bool indent)
{
    if (isReadOnly())
        return;
    int firstLine = 0, firstIndex = 0, lastLine = 0, lastIndex = 0;
    if (hasSelectedText()) {
        getSelection(&firstLine, &firstIndex, &lastLine, &lastIndex);
        // A selection that ends at the start of a line does not take that line.
        if (lastIndex == 0 && lastLine > firstLine)
            --lastLine;
    } else {
        getCursorPosition(&firstLine, &firstIndex);
        lastLine = firstLine;
    }
    {
        const TqsUndoGroup step(*this, ugFormat);
        for (int line = firstLine; line <= lastLine; ++line) {
            if (indent)
                this->indent(line);
            else
                unindent(line);
        }
    }
    if (firstLine != lastLine || hasSelectedText())
        setSelection(firstLine, 0, lastLine, lineLength(lastLine) - (lastLine + 1 < lines() ? 1 : 0));
}

// --- undo ---

bool TqsSyntaxMemoBase::IsModified() const
{
    return SendScintilla(SCI_GETMODIFY) != 0;
}

void TqsSyntaxMemoBase::ResetUndo()
{
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    MarkSavePoint();
    ReportModified();
}

// The document's save point is QScintilla's own: undo may go back over it
// (when undo history survives saves) and the modified state follows it.
void TqsSyntaxMemoBase::MarkSavePoint()
{
    SendScintilla(SCI_SETSAVEPOINT);
    m_lastModified = false;
}

bool TqsSyntaxMemoBase::CanUndo() const
{
    return isUndoAvailable() && !isReadOnly();
}
bool TqsSyntaxMemoBase::CanRedo() const
{
    return isRedoAvailable() && !isReadOnly();
}

bool TqsSyntaxMemoBase::CanPaste() const
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !isReadOnly();
}

int TqsSyntaxMemoBase::Undo()
{
    return CanUndo() ? StepUndo(false) : 0;
}
int TqsSyntaxMemoBase::Redo()
{
    return CanRedo() ? StepUndo(true) : 0;
}

int TqsSyntaxMemoBase::StepUndo(bool redo)
{
    {
        const TqsUpdateHold hold(*this);
        m_inUndoRedo = true;
        m_undoWentPastSave = false;
        m_stepKind = ugNone;
        m_capture.clear();
        SendScintilla(redo ? SCI_REDO : SCI_UNDO);
        m_inUndoRedo = false;
        (redo ? m_lastRedoText : m_lastUndoText) = m_capture;
    }
    if (!redo && m_undoWentPastSave && m_allowUndoAfterSave)
        Q_EMIT OnUndoHitLastSave(this);
    ReportModified();
    return m_stepKind;
}

// A group's kind rides in QScintilla's undo stack as a container action, so
// undoing or redoing the group reports it back (SC_MOD_CONTAINER). The action
// is added with the group's first change: on its own it would be an undo step
// that changes nothing and yet moves the document off its save point.
void TqsSyntaxMemoBase::BeginUndoGroup(int kind)
{
    SendScintilla(SCI_BEGINUNDOACTION);
    if (m_groupNesting++ == 0)
        m_groupKindToAdd = kind;
}

void TqsSyntaxMemoBase::EndUndoGroup()
{
    SendScintilla(SCI_ENDUNDOACTION);
    if (m_groupNesting > 0 && --m_groupNesting == 0)
        m_groupKindToAdd = ugNone;
}

void TqsSyntaxMemoBase::ReportModified()
{
    const bool modified = IsModified();
    if (modified != m_lastModified) {
        m_lastModified = modified;
        Q_EMIT OnModifyChanged(this);
    }
}

void TqsSyntaxMemoBase::OnScintillaModified(int pos, int type, const char *text, int length, int token)
{
    if (type & SC_MOD_CONTAINER) {
        if (type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO))
            m_stepKind = token;
        return;
    }
    if (!(type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    m_lineCache = -1;
    if (m_groupKindToAdd != ugNone && !m_inUndoRedo)
        SendScintilla(SCI_ADDUNDOACTION,
                      static_cast<unsigned long>(std::exchange(m_groupKindToAdd, int(ugNone))), 0L);
    const bool insert = type & SC_MOD_BEFOREINSERT;
    const bool joinsLines = !insert && SendScintilla(SCI_LINEFROMPOSITION, pos) !=
                                           SendScintilla(SCI_LINEFROMPOSITION, pos + length);
    if (joinsLines || (insert && text && std::memchr(text, '\n', size_t(length))))
        QueueLineNumberMarginCheck();
    if (m_inUndoRedo) {
        if (insert && text) {
            m_capture += QString::fromUtf8(text, length);
        } else if (!insert) {
            QByteArray removed = bytes(pos, pos + length);
            removed.truncate(length); // bytes() adds a terminating NUL
            m_capture += QString::fromUtf8(removed);
        }
    }
    AdjustHighlights(pos, insert ? length : -length);
}

// --- keys and mouse ---

void TqsSyntaxMemoBase::keyPressEvent(QKeyEvent *event)
{
    if (OfferKeyToInsight(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        Undo();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        Redo();
        return;
    }
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && (event->key() == Qt::Key_I || event->key() == Qt::Key_M)) {
        event->accept(); // swallowed with the character it would type
        return;
    }
    // Alt with a key the control has no command for is meant for someone
    // else (a menu, the desktop); the control would type the letter.
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) &&
        !standardCommands()->boundTo(event->key() | int(mods))) {
        event->ignore();
        return;
    }
    if (!event->text().isEmpty())
        ClearHighlights();
    QsciScintilla::keyPressEvent(event);
}

void TqsSyntaxMemoBase::mousePressEvent(QMouseEvent *event)
{
    HideInsight();
    ClearHighlights();
    if (event->button() == Qt::RightButton) {
        const QPoint p = event->position().toPoint();
        const long pos = SendScintilla(SCI_POSITIONFROMPOINTCLOSE, p.x(), p.y());
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        const long selFrom = SendScintilla(SCI_GETSELECTIONSTART);
        const long selTo = SendScintilla(SCI_GETSELECTIONEND);
        const bool inSelection = selFrom != selTo && pos >= selFrom && pos <= selTo;
        // A right-click inside the selection keeps it for the context menu.
        if (pos > 0 && pos != caret && !inSelection)
            SendScintilla(SCI_GOTOPOS, pos);
        event->accept();
        return;
    }
    QsciScintilla::mousePressEvent(event);
}

void TqsSyntaxMemoBase::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int line =
        event->button() == Qt::LeftButton ? FoldPlaceholderLineAt(event->position().toPoint()) : -1;
    if (line < 0) {
        QsciScintilla::mouseDoubleClickEvent(event);
        return;
    }
    // The first click of the pair already put the caret at the line's end.
    SendScintilla(SCI_FOLDLINE, line, SC_FOLDACTION_EXPAND);
    UpdatePlaceholderCursor(event->position().toPoint());
    event->accept();
}

void TqsSyntaxMemoBase::mouseMoveEvent(QMouseEvent *event)
{
    QsciScintilla::mouseMoveEvent(event);
    UpdatePlaceholderCursor(event->position().toPoint());
}

void TqsSyntaxMemoBase::leaveEvent(QEvent *event)
{
    m_overPlaceholder = false;
    QsciScintilla::leaveEvent(event);
}

void TqsSyntaxMemoBase::UpdatePlaceholderCursor(const QPoint &point)
{
    const bool over = FoldPlaceholderLineAt(point) >= 0;
    if (over)
        viewport()->setCursor(Qt::PointingHandCursor);
    else if (m_overPlaceholder)
        viewport()->setCursor(Qt::IBeamCursor);
    m_overPlaceholder = over;
}

void TqsSyntaxMemoBase::wheelEvent(QWheelEvent *event)
{
    if (m_ignoreWheel) {
        event->accept();
        return;
    }
    HideInsight();
    QsciScintilla::wheelEvent(event);
}

void TqsSyntaxMemoBase::focusOutEvent(QFocusEvent *event)
{
    HideInsight();
    QsciScintilla::focusOutEvent(event);
}

// --- completion list ---

bool TqsSyntaxMemoBase::OfferKeyToInsight(QKeyEvent *event)
{
    if (!m_insight || isReadOnly() || !(m_insightEnabled || m_insight->ListVisible()))
        return false;
    if (m_insight->KeyDown(event->key()))
        return true;
    QChar typed;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typed = u'\r';
        break;
    case Qt::Key_Tab:
        typed = u'\t';
        break;
    default:
        if (event->text().size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            typed = event->text().at(0);
    }
    if (typed.isNull() || (typed.unicode() < u' ' && typed != u'\r' && typed != u'\t'))
        return false;
    // The key may have gone to the list while another list took its place.
    return m_insight && m_insight->TypedChar(typed);
}

void TqsSyntaxMemoBase::HideInsight()
{
    if (m_insight)
        m_insight->HideList();
}

void TqsSyntaxMemoBase::ShowInsight()
{
    if (m_insight && !isReadOnly() && !m_insight->ListVisible())
        m_insight->ShowRequested();
}

QPoint TqsSyntaxMemoBase::GetInsightPosition(QSize listSize) const
{
    if (!m_insight || isReadOnly())
        return {};
    auto *self = const_cast<TqsSyntaxMemoBase *>(this);
    const long pos = self->SendScintilla(SCI_GETCURRENTPOS);
    const int x = int(self->SendScintilla(SCI_POINTXFROMPOSITION, 0UL, pos));
    const int lineTop = int(self->SendScintilla(SCI_POINTYFROMPOSITION, 0UL, pos));
    const int lineHeight = int(self->SendScintilla(SCI_TEXTHEIGHT, 0UL));
    const int line = int(self->SendScintilla(SCI_LINEFROMPOSITION, pos));
    const int lastLine = int(self->SendScintilla(SCI_GETLINECOUNT)) - 1;
    const int wHeight = fontMetrics().height();
    QPoint below = viewport()->mapToGlobal(QPoint(x, lineTop + lineHeight + 1));
    if (line >= lastLine)
        below.ry() += wHeight + 5;
    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    QPoint at = below;
    if (at.x() > area.right() - listSize.width())
        at.setX(area.right() - listSize.width());
    if (at.y() > area.bottom() - listSize.height())
        at.setY(viewport()->mapToGlobal(QPoint(x, lineTop + lineHeight)).y() -
                (wHeight + listSize.height() + 5));
    return at;
}

void TqsSyntaxMemoBase::InsertCompletion(const QString &text)
{
    TqsEditTransaction edit(*this, ugInsert);
    InsertText(text, true);
}

// --- printing ---

bool TqsSyntaxMemoBase::PrintDocument(QsciPrinter &printer, bool selectionOnly, bool inColor)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SendScintilla(SCI_SETPRINTCOLOURMODE, inColor ? SC_PRINT_COLOURONWHITE : SC_PRINT_BLACKONWHITE);
    int from = -1;
    int to = -1;
    if (selectionOnly && hasSelectedText()) {
        from = LineOfOffset(SelStart());
        to = LineOfOffset(SelEnd());
    }
    const int printed = printer.printRange(this, from, to);
    QApplication::restoreOverrideCursor();
    return printed > 0;
}

} // namespace skelmar
