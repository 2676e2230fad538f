#include "checker/u_StyleCheckerScan.h"

#include "model/CssFilters.h"
#include "model/CssScan.h"
#include "model/u_CssSelectors.h"

#include <vector>

namespace skelmar {

QString BlankComments(const QString &text)
{
    QString out = text;
    StripComments(out, true);
    return out;
}

namespace {

bool StartsAt(const QString &text, qsizetype i, QLatin1String what)
{
    return QStringView(text).mid(i, what.size()) == what;
}

// The first brace left over once every pair of the given braces is matched.
qsizetype FirstUnpairedBrace(const QString &text, const std::vector<qsizetype> &braces)
{
    std::vector<qsizetype> open;
    qsizetype firstStrayClose = -1;
    for (const qsizetype i : braces) {
        if (text.at(i) == u'{')
            open.push_back(i);
        else if (!open.empty())
            open.pop_back();
        else if (firstStrayClose < 0)
            firstStrayClose = i;
    }
    return !open.empty() ? open.front() : firstStrayClose;
}

} // namespace

TqsSheetStructure ScanSheetStructure(const QString &text)
{
    TqsSheetStructure structure;
    CssScanOpenings openings;
    const std::vector<CssCharKind> kinds = ScanCss(text, &openings);
    structure.unclosedQuote = openings.unclosedDoubleQuote;
    qsizetype strayClose = -1;
    qsizetype open = 0, close = 0;
    std::vector<qsizetype> braces;
    // A string that is never closed is a typing error, not text: the braces
    // it ran over are the sheet's own (a lone quote is reported by itself).
    auto unclosed = openings.unclosedStrings.cbegin();
    const auto inUnclosedString = [&](qsizetype i) {
        while (unclosed != openings.unclosedStrings.cend() && unclosed->second <= i)
            ++unclosed;
        return unclosed != openings.unclosedStrings.cend() && unclosed->first <= i;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const CssCharKind kind = kinds[size_t(i)];
        if ((c == u'{' || c == u'}') && (kind == CssCharKind::Code || inUnclosedString(i))) {
            ++(c == u'{' ? open : close);
            braces.push_back(i);
            continue;
        }
        if (kind != CssCharKind::Code)
            continue;
        switch (c.unicode()) {
        case u'*':
            // Both marks outside comments: the "*" of "*/*" after a comment
            // is code, and so is the "/" that opens the next one.
            if (strayClose < 0 && StartsAt(text, i, QLatin1String("*/")) &&
                kinds[size_t(i + 1)] == CssCharKind::Code)
                strayClose = i;
            break;
        case u'<':
            if (structure.htmlComment < 0 && StartsAt(text, i, QLatin1String("<!--")))
                structure.htmlComment = i;
            break;
        case u';':
            if (structure.doubleSemicolon < 0 && StartsAt(text, i, QLatin1String(";;")) &&
                kinds[size_t(i + 1)] == CssCharKind::Code)
                structure.doubleSemicolon = i;
            break;
        default:
            break;
        }
    }
    structure.unpairedComment = openings.unclosedComment >= 0 ? openings.unclosedComment : strayClose;
    structure.bracesDiffer = open != close;
    structure.unpairedBrace = FirstUnpairedBrace(text, braces);
    return structure;
}

namespace {

struct OpenBlock
{
    qsizetype open = 0; // 0-based index of "{"
    QString text;       // own text so far, inner blocks as one blank each
    bool hasInner = false;
    bool blank = true;
    QString selector; // read when the block opens, so inner blocks can name it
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
    VisitBlocks(blanked, [&](TqsCheckedBlock &&block) { blocks.append(std::move(block)); });
    return blocks;
}

void VisitBlocks(const QString &blanked, const std::function<void(TqsCheckedBlock &&)> &visit)
{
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
            stack.push_back({i, QStringLiteral("{"), false, true, SelectorBefore(blanked, i)});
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
        found.Selector = std::move(block.selector);
        if (!stack.empty())
            found.Parent = stack.back().selector;
        found.Text = std::move(block.text);
        found.HasInnerBlocks = block.hasInner;
        found.Blank = block.blank && IsBlankText(run);
        visit(std::move(found));
        if (!stack.empty()) {
            stack.back().text += QLatin1Char(' ');
            stack.back().hasInner = true;
        }
    }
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
