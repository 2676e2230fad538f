#include "checker/u_StyleCheckerLocate.h"

#include "checker/CheckerTexts.h"
#include "checker/u_StyleCheckerScan.h"

#include <algorithm>
#include <vector>

namespace skelmar {

namespace {

TqsFindingLocation Select(qsizetype index, qsizetype length)
{
    TqsFindingLocation location;
    location.Found = true;
    location.CaretPos = int(index + 1);
    location.SelStart = int(index + 1);
    location.SelLength = int(length);
    return location;
}

TqsFindingLocation Caret(qsizetype index)
{
    TqsFindingLocation location;
    location.Found = true;
    location.CaretPos = int(index + 1);
    return location;
}

TqsFindingLocation SelectFirst(const QString &text, const QString &what, Qt::CaseSensitivity cs)
{
    const qsizetype at = what.isEmpty() ? -1 : text.indexOf(what, 0, cs);
    return at < 0 ? TqsFindingLocation{} : Select(at, what.size());
}

// The first brace left over once every pair is matched: an unmatched "{",
// else an unmatched "}".
TqsFindingLocation UnpairedBrace(const QString &text)
{
    std::vector<qsizetype> open;
    qsizetype firstStrayClose = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'{') {
            open.push_back(i);
        } else if (text.at(i) == u'}') {
            if (!open.empty())
                open.pop_back();
            else if (firstStrayClose < 0)
                firstStrayClose = i;
        }
    }
    if (!open.empty())
        return Caret(open.front());
    return firstStrayClose >= 0 ? Caret(firstStrayClose) : TqsFindingLocation{};
}

// The first line holding exactly one double quote.
TqsFindingLocation LoneQuoteLine(const QString &text)
{
    if (!DoubleQuotesUnbalanced(text))
        return {};
    qsizetype lineStart = 0;
    int quotes = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text.at(i) == u'\n' || text.at(i) == u'\r';
        if (!end) {
            quotes += text.at(i) == u'"';
            continue;
        }
        if (quotes == 1)
            return Caret(lineStart);
        quotes = 0;
        lineStart = i + 1;
    }
    return {};
}

// The "/*" that is never closed, or the first "*/" without an opener.
TqsFindingLocation UnpairedComment(const QString &text)
{
    qsizetype open = -1;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (open < 0 && text.at(i) == u'/' && text.at(i + 1) == u'*') {
            open = i;
            ++i;
        } else if (text.at(i) == u'*' && text.at(i + 1) == u'/') {
            if (open < 0)
                return Select(i, 2);
            open = -1;
            ++i;
        }
    }
    return open >= 0 ? Select(open, 2) : TqsFindingLocation{};
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// A property name inside [from, to): not preceded by "-" (so "color" is not
// found in "background-color"), followed by blanks and ":". Failing that, the
// name anywhere in the range. Searches only the rule, never the whole text.
qsizetype FindPropertyName(const QString &text, const QString &name, qsizetype from, qsizetype to)
{
    const QStringView rule = QStringView(text).mid(from, to - from);
    for (qsizetype at = rule.indexOf(name, 1, Qt::CaseInsensitive); at >= 0;
         at = rule.indexOf(name, at + 1, Qt::CaseInsensitive)) {
        if (rule.at(at - 1) == u'-')
            continue;
        qsizetype after = at + name.size();
        while (after < rule.size() && IsBlank(rule.at(after)))
            ++after;
        if (after < rule.size() && rule.at(after) == u':')
            return from + at;
    }
    const qsizetype plain = rule.indexOf(name, 0, Qt::CaseInsensitive);
    return plain >= 0 ? from + plain : -1;
}

enum class Selection
{
    None,
    Property,
    PropertyAndValue
};

Selection SelectionOf(const TqsStyleCheckerErrorRec &finding)
{
    switch (finding.Code) {
    case 6:
    case 10:
    case 11:
    case 14:
    case 18:
    case 20:
    case 29:
    case 30:
    case 31:
    case 35:
    case 36:
    case 38:
    case 39:
    case 40:
        return Selection::PropertyAndValue;
    case 7:
    case 8:
    case 16:
    case 25:
    case 26:
    case 27:
    case 32:
    case 33:
    case 34:
    case 41:
        return Selection::Property;
    case 2:
        return finding.PropertyName.isEmpty() ? Selection::None : Selection::Property;
    default:
        return Selection::None;
    }
}

TqsFindingLocation InRule(const QString &text, const TqsStyleCheckerErrorRec &finding)
{
    if (!finding.HasRule() || finding.RulePos > text.size())
        return {};
    const qsizetype ruleStart = finding.RulePos - 1;
    const qsizetype ruleEnd = std::min<qsizetype>(text.size(), ruleStart + std::max(finding.RuleLen, 1));
    TqsFindingLocation location = Caret(ruleStart);
    location.RulePos = finding.RulePos;
    location.RuleLen = int(ruleEnd - ruleStart);
    const Selection selection = SelectionOf(finding);
    if (selection == Selection::None || finding.PropertyName.isEmpty())
        return location;
    const qsizetype at = FindPropertyName(text, finding.PropertyName, ruleStart, ruleEnd);
    if (at < 0)
        return location;
    location.SelStart = int(at + 1);
    location.SelLength = int(finding.PropertyName.size());
    if (selection == Selection::PropertyAndValue) {
        qsizetype end = at + finding.PropertyName.size();
        while (end < ruleEnd && text.at(end) != u';' && text.at(end) != u'}')
            ++end;
        location.SelLength = int(end - at);
    }
    return location;
}

} // namespace

TqsFindingLocation LocateFinding(const QString &text, const TqsStyleCheckerErrorRec &finding)
{
    switch (finding.Code) {
    case 3:
        return UnpairedComment(text);
    case 4:
        return UnpairedBrace(text);
    case 5:
        return LoneQuoteLine(text);
    case 9:
        if (finding.Message == checkertext::sMultipleSemicolons)
            return SelectFirst(text, QStringLiteral(";;"), Qt::CaseSensitive);
        break;
    case 19:
        return SelectFirst(text, finding.Selector, Qt::CaseInsensitive);
    case 23:
        return SelectFirst(text, QStringLiteral("<!--"), Qt::CaseSensitive);
    default:
        break;
    }
    return InRule(text, finding);
}

TqsLineIndex::TqsLineIndex(const QString &text) : m_size(text.size())
{
    m_lineStarts.push_back(0);
    bool surrogates = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            m_lineStarts.push_back(i + 1);
        } else if (c.isLowSurrogate()) {
            surrogates = true;
        }
    }
    if (surrogates) {
        m_surrogatesBefore.resize(text.size() + 1);
        qsizetype count = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            m_surrogatesBefore[i] = count;
            count += text.at(i).isLowSurrogate();
        }
        m_surrogatesBefore[text.size()] = count;
    }
}

TqsLineColumn TqsLineIndex::At(int pos) const
{
    const qsizetype index = std::clamp<qsizetype>(qsizetype(pos) - 1, 0, m_size);
    const auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), index);
    const qsizetype line = next - m_lineStarts.begin(); // at least 1: the first start is 0
    const qsizetype start = m_lineStarts[line - 1];
    qsizetype column = index - start + 1;
    if (!m_surrogatesBefore.empty())
        column -= m_surrogatesBefore[index] - m_surrogatesBefore[start];
    return {int(line), int(column)};
}

TqsLineColumn LineColumnOf(const QString &text, int pos)
{
    return TqsLineIndex(text).At(pos);
}

} // namespace skelmar
