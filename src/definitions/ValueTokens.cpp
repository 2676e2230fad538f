#include "definitions/ValueTokens.h"

namespace skelmar {

namespace {

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

bool IsQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// The index just past the string that opens at `open`; an unclosed string
// runs to the end of the text.
qsizetype StringEnd(const QString &text, qsizetype open)
{
    const qsizetype close = text.indexOf(text.at(open), open + 1);
    return close < 0 ? text.size() : close + 1;
}

// The index just past the ")" that closes the group opening at `open`.
// Parentheses inside strings do not count; an unclosed group runs to the end
// of the text.
qsizetype GroupEnd(const QString &text, qsizetype open)
{
    // Groups nest: calc(3rem + calc(1em + 2px)) is one group.
    int depth = 0;
    qsizetype i = open + 1;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        if (c == QLatin1Char(')') && depth-- == 0)
            return i + 1;
        i = IsQuote(c) ? StringEnd(text, i) : i + 1;
    }
    return text.size();
}

// One pass over the value moves every parenthesised group (with the word
// glued to its front) and every quoted string out of `rest`. A "(" or ")"
// inside a string is text, and a quote inside a group belongs to the group,
// so "url(\")\")" and "\"(\" attr(x) \")\"" split as written.
struct TqsValueParts
{
    QStringList groups;
    QStringList doubleQuoted;
    QStringList singleQuoted;
    QString rest;
};

TqsValueParts TakeGroupsAndStrings(const QString &value)
{
    TqsValueParts parts;
    qsizetype i = 0;
    while (i < value.size()) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('(')) {
            qsizetype wordStart = parts.rest.size();
            while (wordStart > 0 && !IsBlank(parts.rest.at(wordStart - 1)))
                --wordStart;
            const qsizetype end = GroupEnd(value, i);
            parts.groups << parts.rest.mid(wordStart) + value.mid(i, end - i);
            parts.rest.truncate(wordStart);
            i = end;
        } else if (IsQuote(c)) {
            const qsizetype end = StringEnd(value, i);
            (c == QLatin1Char('"') ? parts.doubleQuoted : parts.singleQuoted) << value.mid(i, end - i);
            i = end;
        } else {
            parts.rest += c;
            ++i;
        }
    }
    return parts;
}

} // namespace

QStringList SplitValueTokens(const QString &value, bool splitCommas)
{
    QString rest = value.trimmed();
    while (rest.contains(QLatin1String("  ")))
        rest.replace(QLatin1String("  "), QLatin1String(" "));
    TqsValueParts parts = TakeGroupsAndStrings(rest);
    QStringList tokens = parts.groups + parts.doubleQuoted + parts.singleQuoted;
    rest = parts.rest;
    rest.replace(QLatin1String(", "), QLatin1String(","));
    rest.replace(QLatin1String(" ,"), QLatin1String(","));
    rest.replace(QLatin1Char('/'), QLatin1Char(' '));
    if (splitCommas) {
        tokens << rest.split(QLatin1Char(','));
    } else {
        rest.replace(QLatin1Char(','), QLatin1Char(' '));
        tokens << rest.split(QLatin1Char(' '));
    }
    QStringList result;
    for (QString token : std::as_const(tokens)) {
        token = token.trimmed();
        while (token.startsWith(QLatin1Char(',')))
            token.remove(0, 1);
        if (!token.isEmpty())
            result << token;
    }
    return result;
}

QString RemoveImportantFlag(const QString &value)
{
    QString text = value.trimmed();
    while (text.contains(QLatin1String("! ")))
        text.replace(QLatin1String("! "), QLatin1String("!"));
    const qsizetype at = text.indexOf(QLatin1String("!important"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.remove(at, 10);
    return text.trimmed();
}

} // namespace skelmar
