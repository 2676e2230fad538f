#include "checker/u_StyleCheckerLocate.h"

#include "checker/CheckerTexts.h"
#include "checker/u_StyleCheckerScan.h"

#include <algorithm>
#include <optional>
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

// The start of the line holding the index; -1 for -1.
qsizetype LineStart(const QString &text, qsizetype index)
{
    if (index < 0)
        return -1;
    qsizetype start = index;
    while (start > 0 && text.at(start - 1) != u'\n' && text.at(start - 1) != u'\r')
        --start;
    return start;
}

TqsFindingLocation CaretOrNothing(qsizetype index)
{
    return index >= 0 ? Caret(index) : TqsFindingLocation{};
}

TqsFindingLocation SelectOrNothing(qsizetype index, qsizetype length)
{
    return index >= 0 ? Select(index, length) : TqsFindingLocation{};
}

// The place of a finding that stopped the check, from the same scan of the
// sheet's structure that made it.
std::optional<TqsFindingLocation> StructureLocation(const QString &text,
                                                    const TqsStyleCheckerErrorRec &finding)
{
    const bool semicolons = finding.Code == 9 && finding.Message == checkertext::sMultipleSemicolons;
    if (finding.Code != 3 && finding.Code != 4 && finding.Code != 5 && finding.Code != 23 && !semicolons)
        return std::nullopt;
    const TqsSheetStructure structure = ScanSheetStructure(text);
    switch (finding.Code) {
    case 3: {
        // An unclosed "/*", or a "*/" with no opener.
        const qsizetype at = structure.unpairedComment;
        return SelectOrNothing(at, 2);
    }
    case 4:
        // Only when the braces really do not pair.
        return structure.bracesDiffer ? CaretOrNothing(structure.unpairedBrace) : TqsFindingLocation{};
    case 5:
        return CaretOrNothing(LineStart(text, structure.unclosedQuote));
    case 23:
        return SelectOrNothing(structure.htmlComment, 4);
    default:
        return SelectOrNothing(structure.doubleSemicolon, 2);
    }
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// Equal without regard to case, as Qt compares (folding each character), with
// plain ASCII letters compared directly.
bool SameNoCase(QStringView a, QStringView b)
{
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x < 0x80 && y < 0x80) {
            const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
            if (lower(x) != lower(y))
                return false;
        } else if (a[i].toCaseFolded() != b[i].toCaseFolded()) {
            return false;
        }
    }
    return true;
}

// Whether some character outside ASCII may fold to this letter (the Kelvin
// sign to "k", the long s to "s", the dotted capital I to "i"): then every
// character must be folded to find it.
bool HasNonAsciiFold(QChar c)
{
    const char16_t lower = c.toLower().unicode();
    return lower == u'k' || lower == u's' || lower == u'i' || c.unicode() >= 0x80;
}

// indexOf without regard to case, for the short names looked for here: the
// first letter is found in either case, then the rest compared. Qt's own
// case-insensitive search folds every character it passes, which made placing
// the findings of a large report cost more than finding them.
qsizetype IndexOfNoCase(QStringView haystack, QStringView needle, qsizetype from)
{
    if (needle.isEmpty())
        return from <= haystack.size() ? from : -1;
    const QChar lower = needle.front().toLower();
    const QChar upper = needle.front().toUpper();
    const qsizetype last = haystack.size() - needle.size();
    if (!HasNonAsciiFold(needle.front())) {
        // Only the two ASCII cases can match: let Qt's vectorised character
        // search find them, each search resumed where it last stopped.
        qsizetype nextLower = haystack.indexOf(lower, std::max<qsizetype>(from, 0));
        qsizetype nextUpper = lower == upper ? -1 : haystack.indexOf(upper, std::max<qsizetype>(from, 0));
        while (nextLower >= 0 || nextUpper >= 0) {
            const bool takeLower = nextUpper < 0 || (nextLower >= 0 && nextLower < nextUpper);
            const qsizetype at = takeLower ? nextLower : nextUpper;
            if (at > last)
                return -1;
            if (SameNoCase(haystack.mid(at, needle.size()), needle))
                return at;
            if (takeLower)
                nextLower = haystack.indexOf(lower, at + 1);
            else
                nextUpper = haystack.indexOf(upper, at + 1);
        }
        return -1;
    }
    const QChar folded = needle.front().toCaseFolded();
    for (qsizetype at = std::max<qsizetype>(from, 0); at <= last; ++at) {
        const QChar c = haystack[at];
        // Outside ASCII, letters such as the Kelvin sign fold to a plain one.
        if (c != lower && c != upper && (c.unicode() < 0x80 || c.toCaseFolded() != folded))
            continue;
        if (SameNoCase(haystack.mid(at, needle.size()), needle))
            return at;
    }
    return -1;
}

// A property name inside [from, to): not preceded by "-" (so "color" is not
// found in "background-color"), followed by blanks and ":". Failing that, the
// name anywhere in the range. Searches only the rule, never the whole text.
qsizetype FindPropertyName(const QString &text, const QString &name, qsizetype from, qsizetype to)
{
    const QStringView rule = QStringView(text).mid(from, to - from);
    for (qsizetype at = IndexOfNoCase(rule, name, 1); at >= 0; at = IndexOfNoCase(rule, name, at + 1)) {
        if (rule.at(at - 1) == u'-')
            continue;
        qsizetype after = at + name.size();
        while (after < rule.size() && IsBlank(rule.at(after)))
            ++after;
        if (after < rule.size() && rule.at(after) == u':')
            return from + at;
    }
    const qsizetype plain = IndexOfNoCase(rule, name, 0);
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
    case 42:
    case 43:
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
    if (const std::optional<TqsFindingLocation> location = StructureLocation(text, finding))
        return *location;
    if (finding.Code == 19)
        return SelectFirst(text, finding.Selector, Qt::CaseInsensitive);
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
