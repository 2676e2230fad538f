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

// Scintilla asks for the text from the first unstyled byte up to what is
// shown (more in idle time, a bounded piece at a time). Each call restarts at
// the line's beginning with the state the line before ended in.
void TqsCssLexer::styleText(int start, int end)
{
    QsciScintilla *ed = editor();
    if (!ed || end <= start)
        return;
    const int firstLine = int(ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start));
    const int from = int(ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, firstLine));
    const quint32 state =
        firstLine > 0 ? quint32(ed->SendScintilla(QsciScintilla::SCI_GETLINESTATE, firstLine - 1)) : 0u;

    // The document's own bytes, read in place.
    const auto *text = reinterpret_cast<const char *>(
        static_cast<quintptr>(ed->SendScintilla(QsciScintilla::SCI_GETRANGEPOINTER, from, long(end - from))));
    const TqsCssLexResult lexed = LexCss(QByteArrayView(text, end - from), state, KnownProperties());

    // All styles in one message: Scintilla then reports one changed range
    // instead of one per run of a style, each with its repaint bookkeeping.
    startStyling(from);
    ed->SendScintilla(QsciScintilla::SCI_SETSTYLINGEX, static_cast<unsigned long>(lexed.elements.size()),
                      reinterpret_cast<const char *>(lexed.elements.data()));
    StoreLineStates(*ed, firstLine, lexed);
}

namespace {

// Scintilla reports every line whose state or fold level changes: a fold
// change goes to QScintilla and the editor as a notice (which also counts as
// a text change, though no text changed), and asks the widget to repaint.
// Colouring a large sheet changes hundreds of thousands of lines, so while a
// batch is open the notices are not asked for and the repaints are gathered
// into one. Notices are kept while a rule is folded: QScintilla then unfolds
// a rule whose head stops opening a block, or its lines stay hidden.
class LineStateBatch
{
public:
    explicit LineStateBatch(QsciScintilla &ed) : m_ed(ed)
    {
        m_mask = ed.SendScintilla(QsciScintilla::SCI_GETMODEVENTMASK);
        if (ed.SendScintilla(QsciScintilla::SCI_CONTRACTEDFOLDNEXT, 0UL) < 0)
            ed.SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK,
                             m_mask & ~long(QsciScintilla::SC_MOD_CHANGEFOLD));
        // Inside a paint the repaint requests are Scintilla's own business.
        QWidget *view = ed.viewport();
        m_holdsRepaints = view->updatesEnabled() && !view->testAttribute(Qt::WA_WState_InPaintEvent);
        if (m_holdsRepaints)
            view->setUpdatesEnabled(false);
    }
    ~LineStateBatch()
    {
        m_ed.SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, m_mask);
        if (m_holdsRepaints)
            m_ed.viewport()->setUpdatesEnabled(true); // repaints once
    }
    LineStateBatch(const LineStateBatch &) = delete;
    LineStateBatch &operator=(const LineStateBatch &) = delete;

private:
    QsciScintilla &m_ed;
    long m_mask = 0;
    bool m_holdsRepaints = false;
};

} // namespace

// Line states and fold levels: a line whose end is deeper than its start
// opens a rule block and heads a fold. Only lines that change are written;
// the first one opens the batch.
void TqsCssLexer::StoreLineStates(QsciScintilla &ed, int firstLine, const TqsCssLexResult &lexed)
{
    std::optional<LineStateBatch> batch;
    for (size_t k = 0; k < lexed.lineStartDepths.size(); ++k) {
        const int line = firstLine + int(k);
        const bool ended = k < lexed.lineEndStates.size();
        const quint32 endState = ended ? lexed.lineEndStates[k] : lexed.endState;
        const int startDepth = lexed.lineStartDepths[k];
        const int endDepth = TqsCssLexState::Unpack(endState).depth;
        int level = QsciScintilla::SC_FOLDLEVELBASE + startDepth;
        if (endDepth > startDepth)
            level |= QsciScintilla::SC_FOLDLEVELHEADERFLAG;
        const bool stateChanges =
            ended && quint32(ed.SendScintilla(QsciScintilla::SCI_GETLINESTATE, line)) != endState;
        const bool levelChanges = ed.SendScintilla(QsciScintilla::SCI_GETFOLDLEVEL, line) != level;
        if (!stateChanges && !levelChanges)
            continue;
        if (!batch)
            batch.emplace(ed);
        if (stateChanges)
            ed.SendScintilla(QsciScintilla::SCI_SETLINESTATE, line, long(endState));
        if (levelChanges)
            ed.SendScintilla(QsciScintilla::SCI_SETFOLDLEVEL, line, level);
    }
}

} // namespace skelmar
