#include "editor/gui/CssLexer.h"

#include "editor/CssTokenizer.h"

#include <QApplication>
#include <QPalette>
#include <Qsci/qsciscintilla.h>

namespace skelmar {

namespace {

// Windows system colour indexes the settings may name, and their palette roles.
struct SystemColorRow
{
    quint32 index;
    QPalette::ColorRole role;
};

constexpr SystemColorRow kSystemColors[] = {
    {5, QPalette::Base},         {6, QPalette::WindowText},       {8, QPalette::Text},
    {13, QPalette::Highlight},   {14, QPalette::HighlightedText}, {15, QPalette::Button},
    {16, QPalette::Dark},        {18, QPalette::ButtonText},      {23, QPalette::ToolTipText},
    {24, QPalette::ToolTipBase},
};

} // namespace

QColor ToQColor(TColor color)
{
    if (color & 0x80000000u) {
        const quint32 index = color & 0xFFu;
        for (const SystemColorRow &row : kSystemColors)
            if (row.index == index)
                return QApplication::palette().color(row.role);
        return QApplication::palette().color(QPalette::Text);
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TqsCssLexer::TqsCssLexer(QObject *parent) : QsciLexerCustom(parent) {}

const char *TqsCssLexer::language() const
{
    return "CSS";
}

QString TqsCssLexer::description(int style) const
{
    if (style < 0 || style >= kColorElementCount)
        return {};
    return ColorElementNames().at(style);
}

void TqsCssLexer::ApplyScheme(const TqsStyleMemoParser &parser, const TqsLexerLook &look)
{
    for (int i = 0; i < kColorElementCount; ++i) {
        if (i == QsciScintillaBase::STYLE_FOLDDISPLAYTEXT)
            continue; // Scintilla's style for the fold placeholder, set below
        const TqsColorElementRec &e = parser.Element(i);
        // Element 0 is the scheme's own plain text, so its colours always apply.
        const bool defFore = i != 0 && e.UseDefaultForeground;
        const bool defBack = i != 0 && e.UseDefaultBackground;
        setColor(defFore ? look.ForeColor : ToQColor(e.Foreground), i);
        setPaper(defBack ? look.BackColor : ToQColor(e.Background), i);
        QFont font = look.Font;
        font.setBold(e.Bold);
        font.setItalic(e.Italic);
        font.setUnderline(e.Underline);
        setFont(font, i);
    }
    // The placeholder of a folded rule reads like an at-rule keyword, drawn on
    // the editor's own background (element 0) rather than as a box.
    const TqsColorElementRec &atRule = parser.Element(css_element::AtRule);
    setColor(atRule.UseDefaultForeground ? look.ForeColor : ToQColor(atRule.Foreground),
             QsciScintillaBase::STYLE_FOLDDISPLAYTEXT);
    setPaper(ToQColor(parser.Element(0).Background), QsciScintillaBase::STYLE_FOLDDISPLAYTEXT);
    QFont placeholderFont = look.Font;
    placeholderFont.setBold(atRule.Bold);
    placeholderFont.setItalic(atRule.Italic);
    placeholderFont.setUnderline(atRule.Underline);
    setFont(placeholderFont, QsciScintillaBase::STYLE_FOLDDISPLAYTEXT);
    setDefaultColor(ToQColor(parser.Element(0).Foreground));
    setDefaultPaper(ToQColor(parser.Element(0).Background));
    setDefaultFont(look.Font);
}

void TqsCssLexer::SetKnownProperties(std::optional<TqsCssKeywordSet> names)
{
    if (names == m_known)
        return;
    m_known = std::move(names);
    if (QsciScintilla *ed = editor())
        ed->recolor();
}

void TqsCssLexer::styleText(int start, int end)
{
    QsciScintilla *ed = editor();
    if (!ed || end <= start)
        return;
    // Restart at the line's beginning with the state the line before ended in.
    const int firstLine = int(ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start));
    const int from = int(ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, firstLine));
    const quint32 state =
        firstLine > 0 ? quint32(ed->SendScintilla(QsciScintilla::SCI_GETLINESTATE, firstLine - 1)) : 0u;

    // bytes() hands back one byte more than asked (a terminating NUL): drop it,
    // or the styling runs past the end of the document.
    QByteArray text = ed->bytes(from, end);
    text.truncate(end - from);
    const TqsCssLexResult lexed = LexCss(text, state, KnownProperties());

    startStyling(from);
    const auto &elements = lexed.elements;
    size_t runStart = 0;
    for (size_t i = 1; i <= elements.size(); ++i) {
        if (i == elements.size() || elements[i] != elements[runStart]) {
            setStyling(int(i - runStart), elements[runStart]);
            runStart = i;
        }
    }

    // Line states and fold levels: a line whose end is deeper than its start
    // opens a rule block and heads a fold.
    for (size_t k = 0; k < lexed.lineStartDepths.size(); ++k) {
        const int line = firstLine + int(k);
        const quint32 endState = k < lexed.lineEndStates.size() ? lexed.lineEndStates[k] : lexed.endState;
        if (k < lexed.lineEndStates.size())
            ed->SendScintilla(QsciScintilla::SCI_SETLINESTATE, line, long(lexed.lineEndStates[k]));
        const int startDepth = lexed.lineStartDepths[k];
        const int endDepth = TqsCssLexState::Unpack(endState).depth;
        int level = QsciScintilla::SC_FOLDLEVELBASE + startDepth;
        if (endDepth > startDepth)
            level |= QsciScintilla::SC_FOLDLEVELHEADERFLAG;
        ed->SendScintilla(QsciScintilla::SCI_SETFOLDLEVEL, line, level);
    }
}

} // namespace skelmar
