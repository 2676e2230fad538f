// Property value splitting, selector-name tests and balance tests declared in
// u_CssProcs.h.
#include "model/u_CssProcs.h"

#include "model/CssScan.h"
#include "model/TextFile.h"

namespace skelmar {

namespace {

bool IsWhite(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Takes out every function call: from the word before a "(" through its ")".
// An unclosed "(" runs to the end of the value.
void TakeFunctionCalls(QString &text, QStringList &parts, const ProtectedText &guarded)
{
    while (true) {
        const qsizetype open = text.indexOf(u'(');
        if (open < 0)
            return;
        const qsizetype close = text.indexOf(u')');
        if (close >= 0 && close < open)
            return;
        qsizetype start = open;
        while (start > 0 && !IsWhite(text.at(start - 1)))
            --start;
        const qsizetype end = close < 0 ? text.size() : close + 1;
        parts << RestoreLiterals(text.mid(start, end - start), guarded);
        text.remove(start, end - start);
    }
}

// Takes out the strings quoted with `quote`, in text order.
void TakeStrings(QString &text, QChar quote, QStringList &parts, const ProtectedText &guarded)
{
    for (qsizetype i = 0; i < text.size();) {
        const QString literal = LiteralOf(text.at(i), guarded);
        if (!literal.isEmpty() && literal.front() == quote) {
            parts << literal;
            text.remove(i, 1);
        } else {
            ++i;
        }
    }
}

} // namespace

bool SplitValue(const QString &value, QStringList &list, bool splitAtCommas)
{
    list.clear();
    const ProtectedText guarded = ProtectLiterals(value.trimmed(), false);
    QString text = guarded.text;
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    QStringList parts;
    TakeFunctionCalls(text, parts, guarded);
    TakeStrings(text, u'"', parts, guarded);
    TakeStrings(text, u'\'', parts, guarded);
    if (!text.isEmpty()) {
        text.replace(QLatin1String(", "), QLatin1String(","))
            .replace(QLatin1String(" ,"), QLatin1String(","));
        text.replace(u'/', u' ');
        QStringList pieces;
        if (splitAtCommas)
            pieces = text.split(u',');
        else
            pieces << text.replace(u',', u' ');
        for (const QString &piece : std::as_const(pieces)) {
            if (splitAtCommas)
                parts << RestoreLiterals(piece, guarded);
            else
                for (const QString &word : piece.split(u' '))
                    parts << RestoreLiterals(word, guarded);
        }
    }
    for (QString part : std::as_const(parts)) {
        part = part.trimmed();
        while (part.startsWith(u','))
            part.remove(0, 1);
        if (!part.isEmpty())
            list << part;
    }
    return !list.isEmpty();
}

bool HasSelectorName(const QString &name, const QString &selectorText)
{
    const QString needle = LowerCopy(name);
    const QString text = LowerCopy(selectorText);
    if (needle.isEmpty())
        return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(needle, from);
        if (at < 0)
            return false;
        const qsizetype after = at + needle.size();
        // A name must be followed by something that is not the text's last
        // character: a complete rule still has its declarations to come.
        if (after >= text.size() - 1)
            return false;
        const QChar c = text.at(after);
        if (IsWhite(c) || c == u',' || c == u'{')
            return true;
        from = after;
    }
}

bool HasClassInSelectors(const QString &className, const QString &selectorText)
{
    if (className.isEmpty())
        return false;
    return HasSelectorName(className.startsWith(u'.') ? className : u'.' + className, selectorText);
}

void RemoveQuotedStrings(QString &text)
{
    text.remove(QLatin1String("\\\""));
    if (text.count(u'"') % 2 != 0)
        return;
    QString out;
    out.reserve(text.size());
    bool inside = false;
    for (const QChar c : std::as_const(text)) {
        if (c == u'"')
            inside = !inside;
        else if (!inside)
            out += c;
    }
    text = out;
}

bool BracesUnbalanced(const QString &text)
{
    // Braces in comments, strings and url(...) do not count.
    const std::vector<CssCharKind> kinds = ScanCss(text);
    qsizetype balance = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (kinds[i] != CssCharKind::Code)
            continue;
        if (text.at(i) == u'{')
            ++balance;
        else if (text.at(i) == u'}')
            --balance;
    }
    return balance != 0;
}

bool QuotesUnbalanced(const QString &text)
{
    QString copy = text;
    copy.remove(QLatin1String("\\\""));
    return copy.count(u'"') % 2 != 0;
}

} // namespace skelmar
