#include "model/u_CssColorExtract.h"

#include "model/CssFilters.h"
#include "model/CssScan.h"
#include "model/TextFile.h"
#include "model/u_CssRule.h"
#include "model/u_CssSelectors.h"

namespace skelmar {

namespace {

bool IsWhite(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The words of a colour property's value: a value without blanks is one
// word; otherwise the first rgb(...) is one word and the rest splits at
// blanks.
QStringList ColorWords(const QString &value)
{
    if (!value.contains(u' '))
        return {value};
    QStringList words;
    QString rest = value;
    const qsizetype rgb = rest.indexOf(QLatin1String("rgb("), 0, Qt::CaseInsensitive);
    if (rgb >= 0) {
        const qsizetype close = rest.indexOf(u')', rgb);
        const qsizetype end = close < 0 ? rest.size() : close + 1;
        words << rest.mid(rgb, end - rgb);
        rest.remove(rgb, end - rgb);
    }
    for (const QString &word : rest.split(u' ', Qt::SkipEmptyParts))
        words << word;
    return words;
}

void Count(TqsExtractColorSummaryRecArray &summary, TColor color, bool bodyText, bool bodyBackground)
{
    for (TqsExtractColorSummaryRec &entry : summary) {
        if (entry.Color == color) {
            ++entry.Count;
            entry.IsBodyText |= bodyText ? 1 : 0;
            entry.IsBodyBackground |= bodyBackground ? 1 : 0;
            return;
        }
    }
    summary.append({color, 1, quint8(bodyText ? 1 : 0), quint8(bodyBackground ? 1 : 0)});
}

bool PassesFilter(const QString &lowerProperty, int filter)
{
    switch (filter) {
    case cpfText:
        return lowerProperty == QLatin1String("color");
    case cpfBackground:
        return lowerProperty == QLatin1String("background-color") ||
               lowerProperty == QLatin1String("background");
    case cpfBorder:
        return lowerProperty.startsWith(QLatin1String("border")) ||
               lowerProperty.startsWith(QLatin1String("outline"));
    default:
        return true;
    }
}

bool IsValueEnd(QChar c)
{
    return c == u':' || c == u';' || c == u'{' || c == u'}';
}

struct Replacement
{
    qsizetype start;
    qsizetype length;
    qsizetype change; // index into the list of changes
};

qsizetype ChangeOf(const TqsColorChangeArray &changes, TColor color)
{
    for (qsizetype i = 0; i < changes.size(); ++i) {
        if (changes.at(i).OldColor == color)
            return i;
    }
    return -1;
}

// The colour words of a value that one of the changes replaces, as 0-based
// spans of the text. Words are separated by blanks, "," and "/" outside
// strings and parentheses, so a function call such as rgb(1, 2, 3) is one word.
void FindColorWords(const QString &text, const QString &masked, qsizetype start, qsizetype end,
                    const TqsColorChangeArray &changes, QList<Replacement> &found)
{
    qsizetype i = start;
    while (i < end) {
        while (i < end && (IsWhite(masked.at(i)) || masked.at(i) == u',' || masked.at(i) == u'/'))
            ++i;
        const qsizetype wordStart = i;
        while (i < end && !(IsWhite(masked.at(i)) || masked.at(i) == u',' || masked.at(i) == u'/'))
            ++i;
        if (i == wordStart)
            continue;
        const QString word = text.mid(wordStart, i - wordStart);
        if (!IsColorValue(word))
            continue;
        const qsizetype change = ChangeOf(changes, ColorFromText(word));
        if (change >= 0)
            found.append({wordStart, i - wordStart, change});
    }
}

} // namespace

bool ExtractColors(const QString &styleSheet, TqsExtractColorRecArray &colors,
                   TqsExtractColorSummaryRecArray &summary)
{
    colors.clear();
    summary.clear();
    QString work = styleSheet;
    StripComments(work, true);
    if (work.contains(u'@')) {
        StripAtStatements(work, true);
        StripMediaWrappers(work, true);
    }
    const QString masked = MaskCss(work);
    qsizetype cursor = 0;
    while (cursor < masked.size()) {
        const qsizetype open = masked.indexOf(u'{', cursor);
        if (open < 0)
            break;
        const qsizetype close = masked.indexOf(u'}', open + 1);
        const qsizetype end = close < 0 ? masked.size() : close + 1;
        QString selector = work.mid(cursor, open - cursor).trimmed();
        selector.remove(u'\t').remove(u'\r').remove(u'\n');
        const bool body = SelectorContainsName(selector, QStringLiteral("body"));
        TqsCssRule rule;
        rule.Parse(work.mid(open, end - open));
        for (const TqsCssDeclarationRec &d : rule.Items()) {
            if (!IsColorProperty(d.property))
                continue;
            const QString property = LowerCopy(d.property);
            const bool text = body && property == QLatin1String("color");
            const bool background = body && (property == QLatin1String("background-color") ||
                                             property == QLatin1String("background"));
            for (const QString &word : ColorWords(d.value)) {
                if (!IsColorValue(word))
                    continue;
                const TColor color = ColorFromText(word);
                colors.append({selector, d.property, d.value, word, color, int(open) + 1});
                Count(summary, color, text, background);
            }
        }
        cursor = end;
    }
    return !colors.isEmpty();
}

bool ExtractColorList(const QString &styleSheet, TqsColorArray &colors)
{
    colors.clear();
    TqsExtractColorRecArray found;
    TqsExtractColorSummaryRecArray summary;
    ExtractColors(styleSheet, found, summary);
    for (const TqsExtractColorSummaryRec &entry : std::as_const(summary))
        colors << entry.Color;
    return !colors.isEmpty();
}

bool ReplaceColor(QString &styleSheet, TColor newColor, TColor oldColor, bool useName, int propertyFilter,
                  const TqsColorOptions &options)
{
    return ReplaceColors(styleSheet, {{oldColor, newColor}}, useName, propertyFilter, options);
}

bool ReplaceColors(QString &styleSheet, const TqsColorChangeArray &changes, bool useName, int propertyFilter,
                   const TqsColorOptions &options)
{
    if (changes.isEmpty())
        return false;
    QStringList replacements;
    for (const TqsColorChange &change : changes) {
        QString replacement = useName ? ColorName(change.NewColor, options.lcaseColorNames) : QString();
        if (replacement.isEmpty())
            replacement = ColorToText(change.NewColor, options);
        replacements << replacement;
    }
    QString work = styleSheet;
    StripComments(work, true);
    StripAtStatements(work, true);
    // Colons, semicolons and braces in strings and url(...) are not syntax.
    const QString masked = MaskCss(work);
    QList<Replacement> found;
    qsizetype propertyStart = 0;
    for (qsizetype colon = 0; colon < masked.size(); ++colon) {
        if (IsValueEnd(masked.at(colon)) && masked.at(colon) != u':') {
            propertyStart = colon + 1;
            continue;
        }
        if (masked.at(colon) != u':')
            continue;
        const QString property = LowerCopy(work.mid(propertyStart, colon - propertyStart).trimmed());
        propertyStart = colon + 1;
        if (!IsColorProperty(property) || !PassesFilter(property, propertyFilter))
            continue;
        qsizetype end = colon + 1;
        while (end < masked.size() && !IsValueEnd(masked.at(end)))
            ++end;
        FindColorWords(work, masked, colon + 1, end, changes, found);
    }
    if (found.isEmpty())
        return false;
    // Every word is rewritten from the text as it was: a new colour that
    // equals another change's old colour is not changed a second time.
    QString out;
    out.reserve(styleSheet.size());
    qsizetype copied = 0;
    for (const Replacement &r : std::as_const(found)) {
        out += QStringView(styleSheet).mid(copied, r.start - copied);
        out += replacements.at(r.change);
        copied = r.start + r.length;
    }
    out += QStringView(styleSheet).mid(copied);
    styleSheet = out;
    return true;
}

} // namespace skelmar
