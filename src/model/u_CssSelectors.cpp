#include "model/u_CssSelectors.h"

#include "model/CssFilters.h"
#include "model/CssScan.h"
#include "model/ModelTexts.h"
#include "model/TextFile.h"

#include <algorithm>
#include <array>

namespace skelmar {

namespace {

constexpr std::array<SelectorKindName, 8> kKindNames = {{
    {skGrouping, texts::sSelectorGrouping},
    {skClass, texts::sSelectorClass},
    {skId, texts::sSelectorId},
    {skChild, texts::sSelectorChild},
    {skContextual, texts::sSelectorContextual},
    {skSibling, texts::sSelectorSibling},
    {skAttribute, texts::sSelectorAttribute},
    {skUniversal, texts::sSelectorUniversal},
}};

bool IsWhite(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The 0-based spans of the selector texts, untrimmed: each runs from the
// previous "{" or "}" (or where the scan resumed) to the "{" of its block.
// After a block's "{" the scan resumes after its first "}", or after the "{"
// when there is no "}" after it. One forward pass.
QList<std::pair<qsizetype, qsizetype>> SelectorSpans(const QString &masked)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    qsizetype cursor = 0;
    qsizetype nextClose = -2;
    while (true) {
        const qsizetype open = masked.indexOf(u'{', cursor);
        if (open < 0)
            break;
        qsizetype start = open;
        while (start > cursor && masked.at(start - 1) != u'{' && masked.at(start - 1) != u'}')
            --start;
        spans.append({start, open});
        if (nextClose != -1 && nextClose < cursor)
            nextClose = masked.indexOf(u'}', cursor);
        cursor = (nextClose > open) ? nextClose + 1 : open + 1;
    }
    return spans;
}

void PrepareForSelectors(QString &text, bool blank)
{
    StripComments(text, blank);
    if (text.contains(u'@')) {
        StripAtStatements(text, blank);
        StripMediaWrappers(text, blank);
    }
}

} // namespace

const SelectorKindName *SelectorKindNames(int *count)
{
    *count = int(kKindNames.size());
    return kKindNames.data();
}

QStringList SelectorKindsText(TqsSelectorKinds kinds)
{
    QStringList names;
    for (const SelectorKindName &entry : kKindNames) {
        if (kinds & entry.kind)
            names << entry.name.toString();
    }
    return names;
}

bool ExtractSelectors(const QString &styleSheet, QStringList &list)
{
    list.clear();
    QString text = styleSheet;
    PrepareForSelectors(text, false);
    for (const auto &[start, end] : SelectorSpans(MaskCss(text))) {
        const QString selector = text.mid(start, end - start).trimmed();
        if (!selector.isEmpty())
            list << selector;
    }
    return !list.isEmpty();
}

QList<SelectorPos> ExtractSelectorPositions(const QString &styleSheet)
{
    // Positions come from a copy with the filtered parts blanked, the texts
    // from one with them deleted (as ExtractSelectors gives them); both have
    // the same blocks, so their selector spans pair up one to one.
    QString blanked = styleSheet;
    PrepareForSelectors(blanked, true);
    QString deleted = styleSheet;
    PrepareForSelectors(deleted, false);
    const auto blankSpans = SelectorSpans(MaskCss(blanked));
    const auto deletedSpans = SelectorSpans(MaskCss(deleted));
    const bool paired = blankSpans.size() == deletedSpans.size();
    QList<SelectorPos> result;
    for (qsizetype k = 0; k < blankSpans.size(); ++k) {
        const auto [start, end] = blankSpans.at(k);
        qsizetype first = start;
        while (first < end && blanked.at(first).isSpace())
            ++first;
        if (first == end)
            continue;
        const QString selector = paired ? deleted.mid(deletedSpans.at(k).first,
                                                      deletedSpans.at(k).second - deletedSpans.at(k).first)
                                        : blanked.mid(start, end - start);
        if (!selector.trimmed().isEmpty())
            result.append({selector.trimmed(), int(first) + 1});
    }
    return result;
}

TqsSelectorKinds ClassifySelector(const QString &selector)
{
    const QString s = selector.trimmed();
    TqsSelectorKinds kinds = 0;
    if (s.contains(u','))
        kinds |= skGrouping;
    if (s.contains(u'>'))
        kinds |= skChild;
    if (s.contains(u' '))
        kinds |= skContextual;
    if (s.contains(u'+'))
        kinds |= skSibling;
    if (s.contains(u'[') && s.contains(u']'))
        kinds |= skAttribute;
    if (s.contains(u'*'))
        kinds |= skUniversal;
    return kinds;
}

bool GetPseudoClasses(const QString &selector, QStringList &list)
{
    list.clear();
    if (!selector.contains(u':'))
        return false;
    QString s = selector;
    if (s.contains(QLatin1String(":\\")) || s.contains(QLatin1String(":/")))
        s.remove(QLatin1String(":\\")).remove(QLatin1String(":/"));
    // Colons inside attribute selectors ([href^="javascript:"]) are text.
    for (qsizetype open = s.indexOf(u'['); open >= 0; open = s.indexOf(u'[', open + 1)) {
        const qsizetype close = s.indexOf(u']', open);
        if (close < 0)
            break;
        for (qsizetype i = open; i < close; ++i) {
            if (s.at(i) == u':')
                s[i] = u' ';
        }
    }
    qsizetype p = s.indexOf(u':');
    while (p >= 0) {
        if (p == s.size() - 1) {
            list << QStringLiteral(":");
            break;
        }
        qsizetype end = p + 1;
        if (s.at(end) == u':')
            ++end;
        // The name ends where the next part of the selector starts: a blank,
        // an argument list or its end, a class, an ID, an attribute or a
        // combinator.
        static const QString kNameEnds = QStringLiteral(" (,:).#[>+~");
        while (end < s.size() && !kNameEnds.contains(s.at(end)))
            ++end;
        list << s.mid(p, end - p);
        p = s.indexOf(u':', end);
    }
    return !list.isEmpty();
}

bool SelectorContainsName(const QString &selector, const QString &name)
{
    const QString s = LowerCopy(selector.trimmed());
    const QString n = LowerCopy(name.trimmed());
    if (s == n)
        return true;
    if (n.isEmpty())
        return false;
    const auto separates = [](QChar c) { return c == u' ' || c == u'+' || c == u','; };
    qsizetype from = 0;
    while (true) {
        const qsizetype at = s.indexOf(n, from);
        if (at < 0)
            return false;
        const qsizetype after = at + n.size();
        if ((at == 0 || separates(s.at(at - 1))) && (after >= s.size() || separates(s.at(after))))
            return true;
        from = after;
    }
}

bool SplitList(const QString &text, QStringList &list, QChar separator)
{
    list.clear();
    QString t = text;
    t.remove(u'\t').remove(u'\n').remove(u'\r');
    t = t.trimmed();
    if (t.isEmpty())
        return false;
    const QString masked = MaskCss(t);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        if (i == t.size() || masked.at(i) == separator) {
            list << t.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    return !list.isEmpty();
}

void AddSortedUnique(QStringList &list, const QString &name)
{
    const auto less = [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    const auto it = std::lower_bound(list.begin(), list.end(), name, less);
    if (it != list.end() && it->compare(name, Qt::CaseInsensitive) == 0)
        return;
    list.insert(it, name);
}

bool GetClassNames(const QString &styleSheet, QStringList &list)
{
    list.clear();
    QString text = styleSheet;
    PrepareForSelectors(text, false);
    StripBlocks(text, false);
    // Dots inside strings ([href$=".pdf"]) are not class names.
    const QString masked = MaskCss(text, false);
    const auto ends = [](QChar c) { return IsWhite(c) || c == u'.' || c == u';' || c == u'{' || c == u'}'; };
    qsizetype dot = masked.indexOf(u'.');
    while (dot >= 0) {
        qsizetype end = dot + 1;
        while (end < masked.size() && !ends(masked.at(end)))
            ++end;
        if (end < masked.size())
            AddSortedUnique(list, text.mid(dot, end - dot));
        dot = masked.indexOf(u'.', dot + 1);
    }
    return !list.isEmpty();
}

int RenameClass(const QString &oldName, const QString &newName, QString &text)
{
    QString from = oldName.trimmed();
    QString to = newName.trimmed();
    if (from.isEmpty() || to.isEmpty())
        return 0;
    if (!from.startsWith(u'.'))
        from.prepend(u'.');
    if (!to.startsWith(u'.'))
        to.prepend(u'.');
    if (from == to)
        return 0;
    // Names in comments and strings are left alone; positions of the copy are
    // those of the text.
    const QString copy = LowerCopy(MaskCss(text, false));
    const QString needle = LowerCopy(from);
    // The end test measures against the length the text had before any
    // replacement, as positions move with each longer or shorter name.
    const qsizetype length = copy.size();
    const qsizetype shift = to.size() - from.size();
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    int count = 0;
    for (qsizetype at = copy.indexOf(needle); at >= 0; at = copy.indexOf(needle, at + needle.size())) {
        const qsizetype after = at + needle.size();
        const qsizetype afterNow = after + count * shift; // where it stands after earlier replacements
        if (after >= copy.size() || afterNow >= length - 1)
            continue;
        const QChar c = copy.at(after);
        if (!(IsWhite(c) || c == u',' || c == u'{'))
            continue;
        out += QStringView(text).mid(copied, at - copied);
        out += to;
        copied = after;
        ++count;
    }
    out += QStringView(text).mid(copied);
    text = out;
    return count;
}

} // namespace skelmar
