#include "checker/u_StyleCheckerScan.h"

#include "model/CssFilters.h"
#include "model/u_CssSelectors.h"

#include <vector>

namespace skelmar {

namespace {

bool At(const QString &text, qsizetype i, char a, char b)
{
    return i + 1 < text.size() && text.at(i) == QLatin1Char(a) && text.at(i + 1) == QLatin1Char(b);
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

} // namespace

QString BlankComments(const QString &text)
{
    QString out = text;
    StripComments(out, true);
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

bool IsBlankText(QStringView text)
{
    for (QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

QList<TqsCheckedBlock> FindBlocks(const QString &blanked)
{
    QList<TqsCheckedBlock> blocks;
    std::vector<OpenBlock> stack;
    // Start of the text not yet given to the innermost open block.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < blanked.size(); ++i) {
        const QChar c = blanked.at(i);
        if (c != u'{' && c != u'}')
            continue;
        const QStringView run = QStringView(blanked).mid(runStart, i - runStart);
        runStart = i + 1;
        if (c == u'{') {
            if (!stack.empty()) {
                // The inner block's selector belongs to the inner block, not
                // to the text of the block around it.
                const QStringView own = run.left(run.lastIndexOf(u';') + 1);
                stack.back().text += own;
                stack.back().blank = stack.back().blank && IsBlankText(own);
            }
            stack.push_back({i, QStringLiteral("{"), false, true});
            continue;
        }
        if (stack.empty())
            continue; // a "}" without a "{" closes nothing
        OpenBlock block = std::move(stack.back());
        stack.pop_back();
        block.text += run;
        block.text += QLatin1Char('}');
        TqsCheckedBlock found;
        found.Pos = int(block.open + 1);
        found.Len = int(i - block.open + 1);
        found.Selector = SelectorBefore(blanked, block.open);
        found.Text = std::move(block.text);
        found.HasInnerBlocks = block.hasInner;
        found.Blank = block.blank && IsBlankText(run);
        blocks.append(std::move(found));
        if (!stack.empty()) {
            stack.back().text += QLatin1Char(' ');
            stack.back().hasInner = true;
        }
    }
    return blocks;
}

bool SelectorNamesElement(const QString &selector, const QString &element)
{
    return SelectorContainsName(selector, element);
}

QStringList SelectorPseudoClasses(const QString &selector)
{
    QStringList pseudo;
    GetPseudoClasses(selector, pseudo);
    return pseudo;
}

std::uint16_t SelectorKindsOf(const QString &selector)
{
    return ClassifySelector(selector);
}

} // namespace skelmar
