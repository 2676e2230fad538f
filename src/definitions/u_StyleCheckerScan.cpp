#include "definitions/u_StyleCheckerScan.h"

#include <vector>

namespace skelmar {

namespace {

bool At(const QString &text, qsizetype i, char a, char b)
{
    return i + 1 < text.size() && text.at(i) == QLatin1Char(a) && text.at(i + 1) == QLatin1Char(b);
}

void Blank(QString &text, qsizetype from, qsizetype to) // [from, to)
{
    QChar *data = text.data();
    for (qsizetype i = from; i < to; ++i)
        data[i] = QLatin1Char(' ');
}

qsizetype CountPair(const QString &text, char a, char b)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (At(text, i, a, b)) {
            ++count;
            ++i;
        }
    }
    return count;
}

bool IsSeparator(QChar c)
{
    return c == u' ' || c == u'+' || c == u',';
}

} // namespace

QString BlankComments(const QString &text)
{
    QString out = text;
    if (!out.contains(QLatin1Char('*')))
        return out;
    qsizetype open = out.indexOf(QLatin1String("/*"));
    if (open < 0) {
        const qsizetype close = out.indexOf(QLatin1String("*/"));
        if (close >= 0)
            Blank(out, 0, close + 2);
        return out;
    }
    // Every "*/" before the first "/*" stops the blanking at once; after a
    // comment is blanked, the next "/*" and the next "*/" both lie after it.
    if (const qsizetype close = out.indexOf(QLatin1String("*/")); close >= 0 && close < open)
        return out;
    qsizetype from = open;
    while (open >= 0) {
        const qsizetype close = out.indexOf(QLatin1String("*/"), open);
        if (close < 0) {
            Blank(out, open, out.size());
            break;
        }
        Blank(out, open, close + 2);
        from = close + 2;
        open = out.indexOf(QLatin1String("/*"), from);
        if (open < 0)
            break;
        const qsizetype stray = out.indexOf(QLatin1String("*/"), from);
        if (stray >= 0 && stray < open)
            break;
    }
    return out;
}

bool CommentsPaired(const QString &text)
{
    return CountPair(text, '/', '*') == CountPair(text, '*', '/');
}

bool BracesUnbalancedOutsideStrings(const QString &text)
{
    // Escaped quotes go first; with an odd number of plain quotes left the
    // strings are not taken out (the quote test reports that case).
    qsizetype quotes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'"')
            ++i;
        else if (text.at(i) == u'"')
            ++quotes;
    }
    const bool skipStrings = quotes % 2 == 0;
    qsizetype open = 0, close = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'"') {
            ++i;
            continue;
        }
        if (c == u'"' && skipStrings) {
            inString = !inString;
            continue;
        }
        if (inString)
            continue;
        if (c == u'{')
            ++open;
        else if (c == u'}')
            ++close;
    }
    return open != close;
}

bool DoubleQuotesUnbalanced(const QString &text)
{
    qsizetype quotes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'"')
            ++i;
        else if (text.at(i) == u'"')
            ++quotes;
    }
    return quotes % 2 != 0;
}

namespace {

struct OpenBlock
{
    qsizetype open = 0; // 0-based index of "{"
    QString text;       // own text so far, inner blocks as one blank each
    bool hasInner = false;
    bool blank = true;
};

QString SelectorBefore(const QString &blanked, qsizetype open)
{
    qsizetype start = open;
    while (start > 0) {
        const QChar c = blanked.at(start - 1);
        if (c == u';' || c == u'{' || c == u'}')
            break;
        --start;
    }
    QString selector = blanked.mid(start, open - start).trimmed();
    selector.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    return selector;
}

} // namespace

QList<TqsCheckedBlock> FindBlocks(const QString &blanked)
{
    QList<TqsCheckedBlock> blocks;
    std::vector<OpenBlock> stack;
    // Start of the own-text run of the innermost open block that has not yet
    // been copied into its text.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < blanked.size(); ++i) {
        const QChar c = blanked.at(i);
        if (c != u'{' && c != u'}') {
            if (!stack.empty() && !c.isSpace())
                stack.back().blank = false;
            continue;
        }
        if (!stack.empty())
            stack.back().text += QStringView(blanked).mid(runStart, i - runStart);
        if (c == u'{') {
            stack.push_back({i, QStringLiteral("{"), false, true});
        } else if (!stack.empty()) {
            OpenBlock block = std::move(stack.back());
            stack.pop_back();
            block.text += QLatin1Char('}');
            TqsCheckedBlock found;
            found.Pos = int(block.open + 1);
            found.Len = int(i - block.open + 1);
            found.Selector = SelectorBefore(blanked, block.open);
            found.Text = std::move(block.text);
            found.HasInnerBlocks = block.hasInner;
            found.Blank = block.blank;
            blocks.append(std::move(found));
            if (!stack.empty()) {
                stack.back().text += QLatin1Char(' ');
                stack.back().hasInner = true;
            }
        }
        runStart = i + 1;
    }
    return blocks;
}

bool SelectorNamesElement(const QString &selector, const QString &element)
{
    const QString s = selector.trimmed().toLower();
    const QString e = element.trimmed().toLower();
    if (e.isEmpty())
        return false;
    if (s == e)
        return true;
    for (qsizetype at = s.indexOf(e); at >= 0; at = s.indexOf(e, at + 1)) {
        const qsizetype after = at + e.size();
        const bool beforeOk = at == 0 || IsSeparator(s.at(at - 1));
        const bool afterOk = after >= s.size() || IsSeparator(s.at(after));
        if (beforeOk && afterOk)
            return true;
    }
    return false;
}

QStringList SelectorPseudoClasses(const QString &selector)
{
    QStringList pseudo;
    if (!selector.contains(QLatin1Char(':')))
        return pseudo;
    QString s = selector;
    s.remove(QLatin1String(":\\")).remove(QLatin1String(":/"));
    qsizetype p = s.indexOf(QLatin1Char(':'));
    while (p >= 0) {
        if (p == s.size() - 1) {
            pseudo.append(QStringLiteral(":"));
            break;
        }
        qsizetype end = p + 1;
        if (s.at(end) == u':')
            ++end;
        while (end < s.size()) {
            const QChar c = s.at(end);
            if (c == u' ' || c == u'(' || c == u',' || c == u':')
                break;
            ++end;
        }
        pseudo.append(s.mid(p, end - p));
        // The name is taken out of the selector, so the search goes on from
        // where it stood.
        p = s.indexOf(QLatin1Char(':'), end);
    }
    return pseudo;
}

} // namespace skelmar
