#include "definitions/u_ValueTokens.h"

namespace skelmar {

namespace {

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

// Moves every parenthesised group, with the word glued to its front, into
// `tokens`. Each pass takes the first "(" and the first ")" after it.
void TakeGroups(QString &rest, QStringList &tokens)
{
    for (;;) {
        const qsizetype open = rest.indexOf(QLatin1Char('('));
        if (open < 0)
            return;
        const qsizetype close = rest.indexOf(QLatin1Char(')'), open);
        if (close < 0)
            return;
        qsizetype start = open;
        while (start > 0 && !IsBlank(rest.at(start - 1)))
            --start;
        tokens << rest.mid(start, close - start + 1);
        rest.remove(start, close - start + 1);
    }
}

void TakeQuoted(QString &rest, QChar quote, QStringList &tokens)
{
    for (;;) {
        const qsizetype open = rest.indexOf(quote);
        if (open < 0)
            return;
        const qsizetype close = rest.indexOf(quote, open + 1);
        if (close < 0)
            return;
        tokens << rest.mid(open, close - open + 1);
        rest.remove(open, close - open + 1);
    }
}

} // namespace

QStringList SplitValueTokens(const QString &value, bool splitCommas)
{
    QString rest = value.trimmed();
    while (rest.contains(QLatin1String("  ")))
        rest.replace(QLatin1String("  "), QLatin1String(" "));
    QStringList tokens;
    TakeGroups(rest, tokens);
    TakeQuoted(rest, QLatin1Char('"'), tokens);
    TakeQuoted(rest, QLatin1Char('\''), tokens);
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
