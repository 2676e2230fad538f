/*
 * Turns the dialog's find text and option bits into one QRegularExpression, so every search runs
 * as an expression over the editor's text. Line breaks are mapped to LF first and plain text is
 * then escaped. Whole words adds lookarounds, and case sensitivity sets a flag.
 */
#include "search/SearchPattern.h"

namespace skelmar {

int SearchOptionsFor(bool matchCase, bool wholeWords, bool regularExpression)
{
    // For example, with case and regular expression checked the result is 0x08 | 0x10 | 0x20 =
    // 0x38.
    int options = search_option::Programmatic;
    if (matchCase)
        options |= search_option::MatchCase;
    if (wholeWords)
        options |= search_option::WholeWords;
    if (regularExpression)
        options |= search_option::RegExp;
    return options;
}

namespace {

QString MapTypedBreaks(const QString &text)
{
    QString result = text;
    // CR LF is replaced first; replacing lone CRs first would turn each CR LF into two LFs.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

// Rewrites \r\n and \r escapes as \n; every other escape (\\r included) is
// copied as it stands.
QString MapExpressionBreaks(const QString &pattern)
{
    QString result;
    result.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A trailing lone backslash is copied as it stands.
        if (c != QLatin1Char('\\') || i + 1 >= pattern.size()) {
            result += c;
            continue;
        }
        const QChar next = pattern[i + 1];
        if (next == QLatin1Char('r')) {
            result += QLatin1String("\\n");
            i += 1;
            if (pattern.mid(i + 1, 2) == QLatin1String("\\n"))
                i += 2;
            continue;
        }
        // Copying any other escape as a pair keeps "\\r" an escaped backslash followed by "r".
        result += c;
        result += next;
        i += 1;
    }
    return result;
}

} // namespace

QString MapLineBreaks(const QString &findText, bool regularExpression)
{
    const QString typed = MapTypedBreaks(findText);
    return regularExpression ? MapExpressionBreaks(typed) : typed;
}

QRegularExpression BuildSearchPattern(const QString &findText, int options)
{
    const bool regExp = options & search_option::RegExp;
    if (findText.isEmpty())
        return QRegularExpression(QStringLiteral("(?!)"));
    const QString mapped = MapLineBreaks(findText, regExp);
    QString pattern = regExp ? mapped : QRegularExpression::escape(mapped);
    if (options & search_option::WholeWords)
        pattern = QStringLiteral("(?<![\\p{L}\\p{N}_])(?:%1)(?![\\p{L}\\p{N}_])").arg(pattern);
    // Multiline lets ^ and $ match at every line break.
    QRegularExpression::PatternOptions flags = QRegularExpression::MultilineOption;
    if (!(options & search_option::MatchCase))
        flags |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression re(pattern, flags);
    re.optimize();
    return re;
}

bool SelectionIsMatch(const QString &selected, const QString &findText, int options)
{
    // Only plain searches are compared; for an expression a selection never counts as a match.
    if (selected.isEmpty() || (options & search_option::RegExp))
        return false;
    const Qt::CaseSensitivity cs =
        (options & search_option::MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return selected.compare(MapLineBreaks(findText, false), cs) == 0;
}

} // namespace skelmar
