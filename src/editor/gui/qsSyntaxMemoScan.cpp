// TqsSyntaxMemoBase: offsets, scanners, search, temporary highlights and
// folded regions.
#include "editor/gui/EditTransaction.h"
#include "editor/gui/qsSyntaxMemo.h"

#include <algorithm>

namespace skelmar {

// --- offsets: the one place that converts between editor offsets (UTF-16
// units, a line break as one) and QScintilla's UTF-8 byte positions. The
// document keeps a UTF-16 line index, so both directions cost one line. ---

int TqsSyntaxMemoBase::OffsetToPos(int offset) const
{
    // Offsets at or below zero map to byte 0. Otherwise the UTF-16 line index finds the offset's
    // line, and the code units past that line's start are stepped over as bytes. For example, take
    // a line that starts at byte 40 and offset 12 and reads "é:". Offset 14 is two units in and
    // lands at byte 43, because "é" takes two bytes but one unit.
    if (offset <= 0)
        return 0;
    const int length = int(SendScintilla(SCI_GETLENGTH));
    const int line = int(SendScintilla(SCI_LINEFROMINDEXPOSITION, offset, SC_LINECHARACTERINDEX_UTF16));
    const int lineStartPos = int(SendScintilla(SCI_POSITIONFROMLINE, line));
    const int lineStartOffset =
        int(SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16));
    const int within = offset - lineStartOffset;
    // An offset at the line's start, or one the line index places before it, needs no stepping.
    if (within <= 0)
        return lineStartPos;
    const int pos = int(SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineStartPos, within));
    // Past the end, QScintilla answers 0.
    return pos <= 0 ? length : pos;
}

int TqsSyntaxMemoBase::PosToOffset(int pos) const
{
    // Positions past the end are clamped to the byte length. The result is the line's UTF-16 start
    // plus the code units between the line's first byte and pos. With the line above, byte 43
    // gives 12 + 2 = 14.
    if (pos <= 0)
        return 0;
    pos = std::min(pos, int(SendScintilla(SCI_GETLENGTH)));
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, pos));
    const int lineStartPos = int(SendScintilla(SCI_POSITIONFROMLINE, line));
    return int(SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16)) +
           int(SendScintilla(SCI_COUNTCODEUNITS, lineStartPos, pos));
}

// Converting the full byte length gives the length in UTF-16 units, with each line break counted
// once. It costs a line lookup per call, and CharAt calls it every time.
int TqsSyntaxMemoBase::TextLength() const
{
    return PosToOffset(int(SendScintilla(SCI_GETLENGTH)));
}

QString TqsSyntaxMemoBase::LineText(int line) const
{
    // The cached text is reused when the same line number as the previous call is asked for; any
    // other line replaces the cache.
    if (line != m_lineCache) {
        m_lineCache = line;
        m_lineCacheText = text(line);
    }
    return m_lineCacheText;
}

QChar TqsSyntaxMemoBase::CharAt(int offset) const
{
    // Offsets outside 0..TextLength()-1 answer NUL, which IsBlank treats as blank, so scanners
    // that step off either end stop without a separate bounds check. Otherwise the character is
    // indexed in its line's text at its UTF-16 distance from the line start.
    if (offset < 0 || offset >= TextLength())
        return QChar(0);
    const int line = int(SendScintilla(SCI_LINEFROMINDEXPOSITION, offset, SC_LINECHARACTERINDEX_UTF16));
    const int within =
        offset - int(SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16));
    const QString lineText = LineText(line);
    return within >= 0 && within < lineText.size() ? lineText.at(within) : QChar(0);
}

QString TqsSyntaxMemoBase::GetTextRange(int start, int length) const
{
    // The result is empty for a non-positive length or a range that converts to no bytes.
    // Otherwise both ends become byte positions and the UTF-8 between them is decoded, so length
    // counts UTF-16 units, not bytes.
    if (length <= 0)
        return {};
    const int from = OffsetToPos(start);
    const int to = OffsetToPos(start + length);
    if (to <= from)
        return {};
    QByteArray raw = bytes(from, to);
    raw.truncate(to - from); // bytes() adds a terminating NUL
    return QString::fromUtf8(raw);
}

// --- caret, selection, lines ---

int TqsSyntaxMemoBase::CaretOffset() const
{
    return PosToOffset(int(SendScintilla(SCI_GETCURRENTPOS)));
}

void TqsSyntaxMemoBase::SetCaretOffset(int offset)
{
    // SCI_GOTOPOS also drops any selection and scrolls the caret into view.
    SendScintilla(SCI_GOTOPOS, OffsetToPos(offset));
}

int TqsSyntaxMemoBase::SelStart() const
{
    // SELECTIONSTART and SELECTIONEND are the lower and higher ends, whichever way the selection
    // was made, so SelStart never exceeds SelEnd.
    return PosToOffset(int(SendScintilla(SCI_GETSELECTIONSTART)));
}

int TqsSyntaxMemoBase::SelEnd() const
{
    return PosToOffset(int(SendScintilla(SCI_GETSELECTIONEND)));
}

void TqsSyntaxMemoBase::SetSelection(int start, int end)
{
    // SCI_SETSEL takes the anchor first and the caret second.
    if (start > end)
        SendScintilla(SCI_SETSEL, OffsetToPos(end), OffsetToPos(start));
    else
        SendScintilla(SCI_SETSEL, OffsetToPos(start), OffsetToPos(end));
}

int TqsSyntaxMemoBase::LineOfOffset(int offset) const
{
    return int(SendScintilla(SCI_LINEFROMPOSITION, OffsetToPos(offset)));
}

int TqsSyntaxMemoBase::OffsetOfLine(int line) const
{
    // Lines outside 0..lines()-1 answer -1.
    if (line < 0 || line >= lines())
        return -1;
    return PosToOffset(int(SendScintilla(SCI_POSITIONFROMLINE, line)));
}

void TqsSyntaxMemoBase::GotoLine(int line)
{
    // The line's enclosing folds are opened first, so SCI_GOTOLINE puts the caret at the start of
    // a visible line.
    SendScintilla(SCI_ENSUREVISIBLEENFORCEPOLICY, line);
    SendScintilla(SCI_GOTOLINE, line);
}

void TqsSyntaxMemoBase::SetTopLine(int line)
{
    // Scintilla's first visible line counts display lines, which folds and wrapping make differ
    // from document lines, so the document line is converted first. Negative lines are clamped to
    // 0. TopLine converts back the other way.
    SendScintilla(SCI_SETFIRSTVISIBLELINE, SendScintilla(SCI_VISIBLEFROMDOCLINE, std::max(0, line)));
}

int TqsSyntaxMemoBase::TopLine() const
{
    return int(SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE)));
}

// --- scanners ---

bool TqsSyntaxMemoBase::IsBlank(QChar c)
{
    // NUL counts as blank, so CharAt's answer for out-of-range offsets reads as blank.
    return c == QChar(0) || c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}

bool TqsSyntaxMemoBase::IsDelimiter(QChar c)
{
    // Hyphen and '#' are not in the set, so a CSS name like "font-size" or "#main" scans as one
    // word.
    static const QString delimiters = QStringLiteral("\t\n\r \"&(./:;<=>\\{}");
    return delimiters.contains(c);
}

bool TqsSyntaxMemoBase::NextNonBlank(bool forward, int &position, QChar &ch) const
{
    const int length = TextLength();
    // The scan starts from the caret, not from position. position is output only and, like ch, is
    // left unchanged when nothing is found. Going forward, the caret's own character is skipped.
    int p = CaretOffset();
    if (forward) {
        for (++p; p < length; ++p) {
            if (!IsBlank(CharAt(p))) {
                position = p;
                ch = CharAt(p);
                return true;
            }
        }
        return false;
    }
    // Backward the scan stops at offset 0 without looking at it.
    for (--p; p > 0; --p) {
        if (!IsBlank(CharAt(p))) {
            position = p;
            ch = CharAt(p);
            return true;
        }
    }
    return false;
}

bool TqsSyntaxMemoBase::FindCharBackward(const QString &chars, int &position) const
{
    // The scan looks from the character before the caret down to offset 0 inclusive. The first
    // character found in chars wins, and position is left unchanged when none is.
    for (int p = CaretOffset() - 1; p >= 0; --p) {
        if (chars.contains(CharAt(p))) {
            position = p;
            return true;
        }
    }
    return false;
}

void TqsSyntaxMemoBase::WordAt(int position, int &start, QString &word, int &endPos) const
{
    word.clear();
    const auto stop = [](QChar c) { return IsBlank(c) || IsDelimiter(c); };
    // When position is on a blank or delimiter, the word before it is taken, not the one after. In
    // "color: red", position 5 (the colon) steps back to 4 and yields start 0, word "color",
    // endPos 5. Inside a word both ends are widened: position 8 yields start 7, "red", endPos 10.
    int p = position;
    if (stop(CharAt(p))) {
        while (p > 0 && stop(CharAt(p)))
            --p;
        if (p == 0 && stop(CharAt(p)))
            return; // nothing before: the word is empty, Start and EndPos stay
    }
    while (p > 0 && !stop(CharAt(p - 1)))
        --p;
    start = p;
    const int length = TextLength();
    int q = p;
    while (q < length && !stop(CharAt(q)))
        ++q;
    word = GetTextRange(p, q - p);
    endPos = q;
}

// --- search ---

bool TqsSyntaxMemoBase::FindText(const QString &text, int &position, int options)
{
    if (text.isEmpty())
        return false;
    // The options map to Scintilla search flags; a regular expression uses the C++11 regex engine.
    int flags = 0;
    if (options & foMatchCase)
        flags |= SCFIND_MATCHCASE;
    if (options & foWholeWords)
        flags |= SCFIND_WHOLEWORD;
    if (options & foRegExp)
        flags |= SCFIND_REGEXP | SCFIND_CXX11REGEX;
    // A target search leaves QScintilla's remembered find state alone, so
    // the user's "find again" continues where it was.
    SendScintilla(SCI_SETSEARCHFLAGS, flags);
    const long length = SendScintilla(SCI_GETLENGTH);
    // Backward searches run from the selection's start down to 0, because a target whose start is
    // past its end searches backward. Forward searches run from the selection's end to the text's
    // end. Either way, a match that is exactly the current selection is passed over.
    if (options & foBackward)
        SendScintilla(SCI_SETTARGETRANGE, SendScintilla(SCI_GETSELECTIONSTART), 0L);
    else
        SendScintilla(SCI_SETTARGETRANGE, SendScintilla(SCI_GETSELECTIONEND), length);
    const QByteArray needle = text.toUtf8();
    const long found =
        SendScintilla(SCI_SEARCHINTARGET, static_cast<unsigned long>(needle.size()), needle.constData());
    if (found < 0)
        return false;
    // A regular expression's match can differ in length from the pattern, so only then is the
    // match selected here, up to the target end Scintilla set on success. For plain text the
    // caller gets only the start offset.
    position = PosToOffset(int(found));
    if (options & foRegExp)
        SendScintilla(SCI_SETSEL, found, SendScintilla(SCI_GETTARGETEND));
    return true;
}

// --- temporary highlights (positions kept in bytes, moved with every edit) ---

void TqsSyntaxMemoBase::PaintHighlight(const Highlight &h, bool on)
{
    // Indicator ranges take a byte start and a byte length, which the stored positions already
    // are.
    SendScintilla(SCI_SETINDICATORCURRENT, kHighlightIndicator);
    SendScintilla(on ? SCI_INDICATORFILLRANGE : SCI_INDICATORCLEARRANGE, h.startPos, h.endPos - h.startPos);
}

void TqsSyntaxMemoBase::AddHighlight(int start, int end, bool clearFirst)
{
    if (clearFirst)
        ClearHighlights();
    // Offsets are converted once here; from then on the positions are bytes, moved by
    // AdjustHighlights. A reversed range is swapped. A highlight's index is its place in the order
    // added since the last clear.
    Highlight h{OffsetToPos(start), OffsetToPos(end), true};
    if (h.endPos < h.startPos)
        std::swap(h.startPos, h.endPos);
    m_highlights.push_back(h);
    PaintHighlight(h, true);
}

void TqsSyntaxMemoBase::ClearHighlights()
{
    // Dead highlights are not painted off, because the text they covered has been deleted.
    for (const Highlight &h : m_highlights)
        if (h.alive)
            PaintHighlight(h, false);
    m_highlights.clear();
}

bool TqsSyntaxMemoBase::HighlightExists(int index) const
{
    // Dead entries stay in the vector, so later highlights keep their indices; a dead one only
    // answers false.
    return index >= 0 && index < int(m_highlights.size()) && m_highlights[size_t(index)].alive;
}

bool TqsSyntaxMemoBase::ShowHighlight(int index, bool select)
{
    if (!HighlightExists(index))
        return false;
    const Highlight &h = m_highlights[size_t(index)];
    // The stored bytes go to Scintilla unconverted, and the highlight's first line is scrolled to
    // the top.
    if (select)
        SendScintilla(SCI_SETSEL, h.startPos, h.endPos);
    SetTopLine(int(SendScintilla(SCI_LINEFROMPOSITION, h.startPos)));
    return true;
}

// An edit that removes a whole highlighted range destroys it; other edits
// move or stretch it.
void TqsSyntaxMemoBase::AdjustHighlights(int pos, int delta)
{
    // pos and delta are bytes: a positive delta is an insertion at pos, a negative one a deletion
    // starting at pos.
    for (Highlight &h : m_highlights) {
        if (!h.alive)
            continue;
        if (delta >= 0) {
            // An insertion at or before the start moves the range, and one strictly inside
            // stretches its end. One at or after the end leaves the range alone. Inserting 3 bytes
            // at 10 turns 10..20 into 13..23, not 10..23.
            if (pos <= h.startPos) {
                h.startPos += delta;
                h.endPos += delta;
            } else if (pos < h.endPos) {
                h.endPos += delta;
            }
            continue;
        }
        // A deletion covering the whole range kills it. Otherwise an end at or before pos stays,
        // one at or past the deletion's end moves back by its length, and one inside clamps to
        // pos. Deleting 15..25 from 10..20 leaves 10..15.
        const int delEnd = pos - delta;
        if (pos <= h.startPos && delEnd >= h.endPos) {
            h.alive = false;
            continue;
        }
        const auto moved = [&](int p) { return p <= pos ? p : (p >= delEnd ? p + delta : pos); };
        h.startPos = moved(h.startPos);
        h.endPos = moved(h.endPos);
    }
}

// --- folded rule regions. QScintilla folds whole lines: the rule's header
// line stays visible with the placeholder after it, its other lines hide. ---

void TqsSyntaxMemoBase::FoldWithPlaceholder(int line)
{
    // Only a header whose block is still expanded is folded. SCI_TOGGLEFOLDSHOWTEXT toggles, so
    // calling it on an already folded header would unfold it.
    if (!(SendScintilla(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG))
        return;
    if (!SendScintilla(SCI_GETFOLDEXPANDED, line))
        return;
    const QByteArray placeholder = m_foldPlaceholder.toUtf8();
    SendScintilla(SCI_TOGGLEFOLDSHOWTEXT, static_cast<unsigned long>(line), placeholder.constData());
}

void TqsSyntaxMemoBase::CollapseLine(int line)
{
    // The whole document is coloured first so the fold levels FoldWithPlaceholder tests are
    // current.
    SendScintilla(SCI_COLOURISE, 0, -1);
    FoldWithPlaceholder(line);
}

void TqsSyntaxMemoBase::ExpandAt(int offset)
{
    const int line = LineOfOffset(offset);
    // SCI_ENSUREVISIBLE unfolds the blocks that enclose the line. If the line heads a folded block
    // itself, that block is unfolded too.
    SendScintilla(SCI_ENSUREVISIBLE, line);
    if ((SendScintilla(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG) &&
        !SendScintilla(SCI_GETFOLDEXPANDED, line))
        SendScintilla(SCI_FOLDLINE, line, SC_FOLDACTION_EXPAND);
}

void TqsSyntaxMemoBase::ExpandAll()
{
    SendScintilla(SCI_FOLDALL, SC_FOLDACTION_EXPAND);
}

// The editor draws the placeholder after the header line's text, about one
// character width from its end. The box allowed for it here runs from the
// text's end to a character beyond the placeholder, so a click in the gap or
// just past its last brace still counts.
QRect TqsSyntaxMemoBase::FoldPlaceholderRect(int line) const
{
    // The rectangle is empty when the line is out of range, heads no block, is expanded, or is
    // hidden inside an enclosing fold. It starts at the line's end position and is one line tall.
    // Its width is the placeholder's width in the fold-text style plus three widths of "n": a
    // 35-pixel placeholder with 7-pixel characters gives 56 pixels.
    if (line < 0 || line >= lines() || !(SendScintilla(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG) ||
        SendScintilla(SCI_GETFOLDEXPANDED, line) || !SendScintilla(SCI_GETLINEVISIBLE, line))
        return {};
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, line);
    const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, lineEnd));
    const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, lineEnd));
    const int height = int(SendScintilla(SCI_TEXTHEIGHT, line));
    const QByteArray text = m_foldPlaceholder.toUtf8();
    const int textWidth = int(SendScintilla(SCI_TEXTWIDTH, STYLE_FOLDDISPLAYTEXT, text.constData()));
    const int charWidth = int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, "n"));
    return QRect(x, y, textWidth + 3 * charWidth, height);
}

int TqsSyntaxMemoBase::FoldPlaceholderLineAt(const QPoint &point) const
{
    // SCI_POSITIONFROMPOINT gives the nearest position even to the right of a line's text. So a
    // point over the placeholder resolves to its header line, and the rectangle test then confirms
    // it.
    const long pos = SendScintilla(SCI_POSITIONFROMPOINT, point.x(), point.y());
    if (pos < 0)
        return -1;
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, pos));
    return FoldPlaceholderRect(line).contains(point) ? line : -1;
}

void TqsSyntaxMemoBase::SaveCollapsedRanges(TCTRList &list) const
{
    list.clear();
    const int count = lines();
    // Every line is visited, hidden ones included, so a folded block inside another folded block
    // is recorded too. Each region runs from the header line's start to the text end of its last
    // child line.
    for (int line = 0; line < count; ++line) {
        if (!(SendScintilla(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG) ||
            SendScintilla(SCI_GETFOLDEXPANDED, line))
            continue;
        const int last = int(SendScintilla(SCI_GETLASTCHILD, line, -1));
        TCTRListItem item;
        item.Start = PosToOffset(int(SendScintilla(SCI_POSITIONFROMLINE, line)));
        item.End = PosToOffset(int(SendScintilla(SCI_GETLINEENDPOSITION, last)));
        item.Collapsed = true;
        list.push_back(item);
    }
    // The list is sorted so RestoreCollapsedRanges meets inner regions before the regions that
    // enclose them.
    list.SortForRestore();
}

void TqsSyntaxMemoBase::RestoreCollapsedRanges(const TCTRList &list)
{
    // An empty list leaves the current folds as they are.
    if (list.empty())
        return;
    // Painting is held until the hold leaves scope, so the folds appear at once.
    const TqsUpdateHold hold(*this);
    // Everything is unfolded first so only the listed regions end up folded. Only Start is used,
    // to find each header line; End affects only the order.
    ExpandAll();
    SendScintilla(SCI_COLOURISE, 0, -1); // fold levels come from colouring
    for (const TCTRListItem &item : list)
        if (item.Collapsed)
            FoldWithPlaceholder(LineOfOffset(item.Start));
}

void TCTRList::SortForRestore()
{
    // Regions that end first come first; of regions ending together, the one
    // starting later (the inner one) comes first.
    std::stable_sort(begin(), end(), [](const TCTRListItem &a, const TCTRListItem &b) {
        // Take A 0..50, B 10..30 and C 20..50. B comes first because it ends first; then C comes
        // before A, since both end at 50 and C starts later. The sort is stable, so identical
        // regions keep their order.
        if (a.End != b.End)
            return a.End < b.End;
        return a.Start > b.Start;
    });
}

} // namespace skelmar
