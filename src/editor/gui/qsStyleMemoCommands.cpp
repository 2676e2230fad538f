// The style memo's queries about the rule at the caret and its rule commands.
#include "editor/CssTokenizer.h"
#include "editor/StyleMemoLinks.h"
#include "editor/gui/CssLexer.h"
#include "editor/gui/EditTransaction.h"
#include "editor/gui/qsStyleMemo.h"
#include "editor/gui/qsStyleMemoCursors.h"
#include "editor/gui/qsStyleMemoText.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace skelmar {

bool TqsStyleMemo::FindRuleBytes(TqsRuleSpan &span) const
{
    const auto found = RuleAtCaret(TqsMemoRuleText(*this), CaretBytes());
    if (!found)
        return false;
    span = *found;
    return true;
}

bool TqsStyleMemo::IsInRule() const
{
    TqsRuleSpan span;
    return FindRuleBytes(span);
}

bool TqsStyleMemo::FindRule(int &ruleStart, int &ruleEnd, int mode, QString &text)
{
    TqsRuleSpan span;
    if (!FindRuleBytes(span))
        return false;
    const QString declarations = RuleDeclarationText(TqsMemoRuleText(*this), span);
    ruleStart = PosToOffset(span.start);
    ruleEnd = PosToOffset(span.end);
    if (mode == frSelect || mode == frMark)
        ExpandAt(ruleStart + 1);
    if (mode == frSelect) {
        SendScintilla(SCI_SETSEL, span.end + 1, span.start);
    } else if (mode == frMark) {
        ClearRuleMark();
        m_markFirst = int(SendScintilla(SCI_LINEFROMPOSITION, span.start));
        m_markLast = int(SendScintilla(SCI_LINEFROMPOSITION, span.end));
        for (int line = m_markFirst; line <= m_markLast; ++line)
            markerAdd(line, kRuleMarkMarker);
    }
    text = declarations;
    return true;
}

bool TqsStyleMemo::GetRuleText(QString &text)
{
    int start = 0;
    int end = 0;
    return FindRule(start, end, frQuery, text);
}

bool TqsStyleMemo::SelectRule()
{
    int start = 0;
    int end = 0;
    QString text;
    return FindRule(start, end, frSelect, text);
}

void TqsStyleMemo::MarkRule()
{
    int start = 0;
    int end = 0;
    QString text;
    ClearRuleMark();
    FindRule(start, end, frMark, text);
}

void TqsStyleMemo::ClearRuleMark()
{
    if (m_markFirst < 0)
        return;
    markerDeleteAll(kRuleMarkMarker);
    m_markFirst = m_markLast = -1;
}

bool TqsStyleMemo::GetSelectorAtCaret(QString &selector) const
{
    return skelmar::GetSelectorAtCaret(TqsMemoRuleText(*this), CaretBytes(), selector);
}

bool TqsStyleMemo::GetPropertyAtCaret(QString &property) const
{
    return skelmar::GetPropertyAtCaret(TqsMemoRuleText(*this), CaretBytes(), property);
}

bool TqsStyleMemo::GetValueAtCaret(QString &value, int &valueStart, int &valueEnd) const
{
    int start = 0;
    int end = 0;
    if (!skelmar::GetValueAtCaret(TqsMemoRuleText(*this), CaretBytes(), value, start, end))
        return false;
    valueStart = PosToOffset(start);
    valueEnd = PosToOffset(end);
    return true;
}

bool TqsStyleMemo::GetDeclarationAtCaret(QString &property, QString &value, bool skipBack, int &declEnd) const
{
    int end = 0;
    if (!skelmar::GetDeclarationAtCaret(TqsMemoRuleText(*this), CaretBytes(), skipBack, property, value, end))
        return false;
    declEnd = PosToOffset(end);
    return true;
}

// --- commands ---

bool TqsStyleMemo::NextDeclarationBlock()
{
    const int target =
        skelmar::NextDeclarationBlock(TqsMemoRuleText(*this), int(SendScintilla(SCI_GETSELECTIONEND)));
    if (target < 0)
        return false;
    {
        const TqsUpdateHold hold(*this);
        SendScintilla(SCI_GOTOPOS, target);
        SetTopLine(int(SendScintilla(SCI_LINEFROMPOSITION, target)));
    }
    CheckRuleEnterExit();
    return true;
}

bool TqsStyleMemo::PrevDeclarationBlock()
{
    const int target =
        skelmar::PrevDeclarationBlock(TqsMemoRuleText(*this), int(SendScintilla(SCI_GETSELECTIONSTART)));
    if (target < 0)
        return false;
    {
        const TqsUpdateHold hold(*this);
        SendScintilla(SCI_GOTOPOS, target);
    }
    CheckRuleEnterExit();
    return true;
}

void TqsStyleMemo::FormatRule(bool multiline)
{
    const TqsUpdateHold hold(*this);
    const TqsRuleAction action(*this);
    if (SelectRule()) {
        QString block = selectedText();
        const QString before = block;
        skelmar::FormatRule(block, multiline, RuleFormat);
        if (block != before) {
            const int start = SelStart();
            {
                const TqsUndoGroup group(*this, ugFormat);
                InsertText(block, true);
            }
            SetCaretOffset(start + 1);
        }
    }
}

void TqsStyleMemo::ToggleComment()
{
    const TqsUpdateHold hold(*this);
    const TqsRuleAction action(*this);
    const TqsUndoGroup group(*this, ugInsert);
    const int start = SelStart();
    const int end = SelEnd();
    const QString selected = selectedText();
    if (start != end && selected.startsWith(QLatin1String("/*")) && selected.endsWith(QLatin1String("*/")) &&
        selected.size() >= 4) {
        InsertText(selected.mid(2, selected.size() - 4), true);
        SetSelection(start, end - 4);
    } else if (start == end) {
        InsertText(QStringLiteral("/*  */"), true);
        SetCaretOffset(start + 3);
    } else {
        InsertText(QStringLiteral("/*") + selected + QStringLiteral("*/"), true);
        SetSelection(start, end + 4);
    }
}

void TqsStyleMemo::InsertRule(const QString &selector, const QString &declarations)
{
    if (selector.isEmpty())
        return;
    const TqsUpdateHold hold(*this);
    const TqsRuleAction action(*this);
    const TqsUndoGroup group(*this, ugInsert);
    const int pos = int(SendScintilla(SCI_GETCURRENTPOS));
    const int style = int(SendScintilla(SCI_GETSTYLEAT, pos));
    TqsRuleSpan span;
    if (style == css_element::Comment) {
        SetCaretOffset(TextLength());
        InsertText(QStringLiteral("\n\n"), false);
    } else if (FindRuleBytes(span)) {
        SendScintilla(SCI_GOTOPOS, span.end + 1);
        InsertText(QStringLiteral("\n\n"), false);
    }
    InsertText(selector + QStringLiteral(" {\n\t") + declarations, false);
    const int remembered = CaretOffset();
    InsertText(QStringLiteral("\n}\n"), false);
    SetCaretOffset(remembered);
}

bool TqsStyleMemo::FindSelector(const QString &selector, bool selectRule)
{
    const QString wanted = selector.trimmed();
    if (wanted.isEmpty())
        return false;
    // Editor offsets are positions in the LF text.
    const QString text = LfText();
    const QRegularExpression pattern(QStringLiteral("[ ]*") + QRegularExpression::escape(wanted) +
                                     QStringLiteral("[\\r\\n\\t ]*\\{"));
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        int before = int(match.capturedStart()) - 1;
        while (before >= 0 && text[before] == u' ')
            --before;
        if (!(before < 0 || text[before] == u'\n' || text[before] == u'\t'))
            continue;
        const TqsUpdateHold hold(*this);
        const TqsRuleAction action(*this);
        const int braceOffset = int(match.capturedEnd()) - 1;
        SetCaretOffset(braceOffset + 1);
        int start = 0;
        int end = 0;
        QString declarations;
        if (selectRule) {
            FindRule(start, end, frSelect, declarations);
            SetSelection(int(match.capturedStart()), end + 1);
        } else {
            FindRule(start, end, frMark, declarations);
            SetCaretOffset(before + 1);
        }
        SetTopLine(std::max(0, LineOfOffset(int(match.capturedStart())) - 1));
        return true;
    }
    return false;
}

void TqsStyleMemo::CollapseAll()
{
    if (!m_allowRuleCollapse)
        return;
    SetCaretOffset(0);
    const TqsUpdateHold hold(*this);
    ExpandAll();
    SendScintilla(SCI_COLOURISE, 0, -1L);
    const int lines = int(SendScintilla(SCI_GETLINECOUNT));
    const QByteArray placeholder = FoldPlaceholder().toUtf8();
    static const QRegularExpression media(QStringLiteral("@media"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Blocks that hold rules (@media) stay open; the rules inside them fold.
    for (int line = 0; line < lines; ++line) {
        if (!(SendScintilla(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG))
            continue;
        const int start = int(SendScintilla(SCI_POSITIONFROMLINE, line));
        const int end = int(SendScintilla(SCI_GETLINEENDPOSITION, line));
        const QString lineText = TqsMemoRuleText(*this).Slice(start, end);
        if (lineText.contains(u'@') && lineText.contains(media))
            continue;
        // Coloured once above: folding line by line through CollapseLine
        // would colour the whole text again for every rule.
        if (SendScintilla(SCI_GETFOLDEXPANDED, line))
            SendScintilla(SCI_TOGGLEFOLDSHOWTEXT, static_cast<unsigned long>(line), placeholder.constData());
    }
    SetCaretOffset(0);
}

// --- links ---

QString TqsStyleMemo::TokenTextAt(int pos, int &tokenStart) const
{
    const int style = int(SendScintilla(SCI_GETSTYLEAT, pos));
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, pos));
    const int lineStart = int(SendScintilla(SCI_POSITIONFROMLINE, line));
    const int lineEnd = int(SendScintilla(SCI_GETLINEENDPOSITION, line));
    int start = pos;
    while (start > lineStart && int(SendScintilla(SCI_GETSTYLEAT, start - 1)) == style)
        --start;
    int end = pos;
    while (end < lineEnd && int(SendScintilla(SCI_GETSTYLEAT, end)) == style)
        ++end;
    tokenStart = start;
    return TqsMemoRuleText(*this).Slice(start, end);
}

QString TqsStyleMemo::LinkUrlAt(int offset) const
{
    const int pos = OffsetToPos(offset);
    const int style = int(SendScintilla(SCI_GETSTYLEAT, pos));
    if (style != css_element::Url && style != css_element::Import)
        return {};
    int start = 0;
    const QString token = TokenTextAt(pos, start);
    const QString folder = Filename().isEmpty() ? QString() : QFileInfo(Filename()).absolutePath();
    return style == css_element::Import ? ResolveImportLink(token, folder) : ResolveUrlLink(token, folder);
}

QString TqsStyleMemo::LinkPropertyAt(int offset) const
{
    const int pos = OffsetToPos(offset);
    if (!AllowPropertyHelp || int(SendScintilla(SCI_GETSTYLEAT, pos)) != css_element::Property)
        return {};
    int start = 0;
    QString token = TokenTextAt(pos, start);
    const qsizetype colon = token.indexOf(u':');
    if (colon >= 0)
        token.truncate(colon);
    token = token.trimmed();
    if (token.isEmpty() || (m_hasHelp && !m_hasHelp(token)))
        return {};
    return token;
}

void TqsStyleMemo::ShowLink(int offset)
{
    const QString url = LinkUrlAt(offset);
    const QString property = url.isEmpty() ? LinkPropertyAt(offset) : QString();
    if (url.isEmpty() && property.isEmpty()) {
        HideLink();
        return;
    }
    const int pos = OffsetToPos(offset);
    int start = 0;
    const QString token = TokenTextAt(pos, start);
    int from = start;
    int to = start + int(token.toUtf8().size());
    if (int(SendScintilla(SCI_GETSTYLEAT, pos)) == css_element::Import) {
        int a = 0;
        int b = 0;
        ImportLinkRange(token, a, b);
        from = start + int(token.left(a).toUtf8().size());
        to = start + int(token.left(b).toUtf8().size());
    }
    if (from != m_linkStart || to != m_linkEnd) {
        HideLink();
        m_linkStart = from;
        m_linkEnd = to;
        SendScintilla(SCI_SETINDICATORCURRENT, kLinkIndicator);
        SendScintilla(SCI_INDICATORFILLRANGE, from, long(to - from));
        if (!url.isEmpty())
            Q_EMIT OnURLHover(this, url);
    }
    // Set on every move: the editor puts its own cursor back as the mouse moves.
    if (property.isEmpty())
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->setCursor(PropertyHelpCursor());
}

void TqsStyleMemo::HideLink()
{
    if (m_linkStart < 0)
        return;
    SendScintilla(SCI_SETINDICATORCURRENT, kLinkIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, m_linkStart, long(m_linkEnd - m_linkStart));
    m_linkStart = m_linkEnd = -1;
    viewport()->setCursor(Qt::IBeamCursor);
}

} // namespace skelmar
