#pragma once

// The Style Sweeper's view of style sheet text: the parts that must come
// through a reformat byte for byte are taken out before any rewriting and put
// back at the end.
//
// Comments, quoted strings, url(...) and backslash escapes become placeholders
// of kPlaceholderLength characters, none of them blank, syntax or a letter, so
// the sweep's plain text steps (collapsing blanks, splitting at ";", changing
// case, moving declarations and rules around) can never alter them or mistake
// a ";", "{", "}", ":" or "," inside them for syntax. Each placeholder names
// its own piece, so pieces may be reordered. Outside the pieces, every line
// break (CR LF, LF or CR) becomes "\n"; restoring writes the chosen line break.

#include <QString>
#include <QStringView>

#include <vector>

namespace skelmar {

inline constexpr qsizetype kPlaceholderLength = 4;
inline constexpr char16_t kCommentMark = u'\uE000';
inline constexpr char16_t kLiteralMark = u'\uE001';

class SweepSource
{
public:
    explicit SweepSource(const QString &original);

    // The text with pieces replaced by placeholders and "\n" line breaks.
    const QString &Protected() const { return m_protected; }

    // Problems found while reading: an unclosed comment, an unclosed string.
    bool HasUnclosedComment() const { return m_unclosedComment; }
    bool HasUnclosedString() const { return m_unclosedString; }
    // Braces outside the pieces.
    int OpenBraces() const { return m_openBraces; }
    int CloseBraces() const { return m_closeBraces; }

    // The line break of the original: its first one outside the pieces (a
    // comment or string keeps its own), or `fallback` when it has none.
    QString LineBreak(const QString &fallback) const;

    // Puts the pieces back into a text made from Protected(); every "\n"
    // outside them becomes `lineBreak`.
    QString Restore(QStringView text, const QString &lineBreak) const;

    // The original text of the piece whose placeholder starts at `pos`.
    QStringView PieceAt(QStringView text, qsizetype pos) const;

private:
    void AddPiece(char16_t mark, qsizetype start, qsizetype end);

    QString m_original;
    QString m_protected;
    std::vector<std::pair<qsizetype, qsizetype>> m_pieces; // start, length in m_original
    QString m_lineBreak;                                   // the first line break outside the pieces
    bool m_unclosedComment = false;
    bool m_unclosedString = false;
    int m_openBraces = 0;
    int m_closeBraces = 0;
};

inline bool IsPlaceholderMark(QChar c)
{
    return c.unicode() == kCommentMark || c.unicode() == kLiteralMark;
}

inline bool IsCommentPlaceholder(QStringView text, qsizetype pos)
{
    return pos >= 0 && pos < text.size() && text[pos].unicode() == kCommentMark;
}

} // namespace skelmar
