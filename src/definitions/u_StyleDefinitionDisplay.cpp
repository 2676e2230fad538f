// The value lists a definition offers to completion, the inspector and the
// value combo boxes of the editors.

#include "definitions/DefinitionTexts.h"
#include "definitions/u_StyleDefinition.h"
#include "model/u_CssColors.h"

#include <QFile>

#include <span>

namespace skelmar {

namespace {

using Kind = TqsDisplayValueKind;

// An entry counts as a reference only when it both starts with "<" and ends with ">": "<length>"
// is one, while "a<b>" and "<length> auto" are not and are listed as plain text.
bool IsReference(const QString &entry)
{
    return entry.startsWith(QLatin1Char('<')) && entry.endsWith(QLatin1Char('>'));
}

// Adds an entry unless one with the same text (any case) is listed already.
void AddUnique(TqsCssDisplayValueArray &values, const QString &text, Kind kind)
{
    // A linear scan, so the first entry listed for a text wins and keeps its kind; a later entry
    // with the same text in any case is dropped.
    for (const TqsCssDisplayValue &existing : std::as_const(values))
        if (existing.Text.compare(text, Qt::CaseInsensitive) == 0)
            return;
    values << TqsCssDisplayValue{text, text, kind};
}

// Appends every record of the table without the duplicate check of AddUnique; Data carries the
// colour as decimal integer text so callers can rebuild it.
void AddColors(TqsCssDisplayValueArray &values, std::span<const TqsColorRec> table)
{
    for (const TqsColorRec &rec : table)
        values << TqsCssDisplayValue{rec.Name.toString(), QString::number(rec.Color), Kind::dvColor};
}

// Takes out the characters that are pattern syntax rather than words.
QString PrepareValueText(const QString &valueText)
{
    // Only the first "{...}" span is removed here, e.g. "[<length> ]{1,4}" becomes "[<length> ]"
    // and then "<length>" once the brackets are stripped and the text trimmed.
    QString text = valueText;
    const qsizetype open = text.indexOf(QLatin1Char('{'));
    if (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        if (close >= 0)
            text.remove(open, close - open + 1);
    }
    static const QString kSyntax = QStringLiteral("()*+,/?[\\]");
    QString out;
    out.reserve(text.size());
    for (QChar c : std::as_const(text))
        if (!kSyntax.contains(c))
            out += c;
    // Collapsing "||" keeps the later split on "|" from producing empty pieces for "a || b".
    out.replace(QLatin1String("||"), QLatin1String("|"));
    return out.trimmed();
}

// The file is read again on every listing, so edits to it appear the next time values are offered;
// an empty path or a file that cannot be opened gives no groups.
QStringList ReadFontGroups(const QString &path)
{
    QStringList groups;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            groups << line.trimmed();
    return groups;
}

} // namespace

// The caller's array is appended to, not cleared, so the result is also true when it already held
// entries before this call.
bool TqsStyleDefinition::GetDisplayValues(const QString &valueText, int flags,
                                          TqsCssDisplayValueArray &values) const
{
    QStringList chain; // references being listed, so a self-reference ends
    ListValueText(valueText, flags, values, chain);
    return !values.isEmpty();
}

void TqsStyleDefinition::ListValueText(const QString &valueText, int flags, TqsCssDisplayValueArray &values,
                                       QStringList &chain) const
{
    // A text without "|" is one entry; otherwise each piece is prepared again, which trims it and
    // removes a "{...}" span the first pass left because it was not the first one.
    const QString text = PrepareValueText(valueText);
    if (!text.contains(QLatin1Char('|'))) {
        if (!text.isEmpty())
            ListEntry(text, flags, values, chain);
        return;
    }
    for (const QString &piece : text.split(QLatin1Char('|'))) {
        const QString entry = PrepareValueText(piece);
        if (!entry.isEmpty())
            ListEntry(entry, flags, values, chain);
    }
}

void TqsStyleDefinition::ListEntry(const QString &entry, int flags, TqsCssDisplayValueArray &values,
                                   QStringList &chain) const
{
    // kDisplayNoActions drops only the picker entries; the colour names and font entries of a
    // reference are still listed.
    const bool actions = !(flags & kDisplayNoActions);
    if (!IsReference(entry)) {
        AddUnique(values, entry, Kind::dvPlain);
        return;
    }
    const QString ref = entry.toLower();
    if (ref == QLatin1String("<length>")) {
        if (actions)
            AddUnique(values, deftext::sActionLength.toString(), Kind::dvAction);
    } else if (ref == QLatin1String("<percentage>")) {
        if (actions)
            AddUnique(values, deftext::sActionPercentage.toString(), Kind::dvAction);
    } else if (ref == QLatin1String("<color>")) {
        // kDisplayNoColors suppresses the whole "<color>" entry, its colour picker action
        // included.
        if (flags & kDisplayNoColors)
            return;
        if (actions)
            AddUnique(values, deftext::sActionColor.toString(), Kind::dvAction);
        // The standard colours are always offered; named and system colours follow the
        // definition's flags.
        AddColors(values, kStandardColors);
        if (SupportsNamedColors)
            AddColors(values, kNamedColors);
        if (SupportsSystemColors)
            AddColors(values, kSystemColors);
    } else if (ref == QLatin1String("<generic-family>")) {
        if (actions)
            AddUnique(values, deftext::sActionFont.toString(), Kind::dvAction);
        for (const QString &family : GenericFamilies)
            AddUnique(values, family, Kind::dvGenericFamily);
    } else if (ref == QLatin1String("<family-name>")) {
        AppendFontEntries(values);
    } else if (ref == QLatin1String("<angle>") || ref == QLatin1String("<time>") ||
               ref == QLatin1String("<frequency>")) {
        // Free numbers: nothing to offer.
    } else if (ref == QLatin1String("<url>") || ref == QLatin1String("<uri>")) {
        if (actions)
            AddUnique(values, deftext::sActionUrl.toString(), Kind::dvAction);
    } else {
        // Any other reference is resolved against the definition's properties and types.
        ListReference(entry, flags, values, chain);
    }
}

// A reference names a property (its values are listed) or else a type (its
// literal alternatives are listed). A property may share its name with a
// type, and either may refer back to itself: `chain` holds what is being
// listed, so a reference met again falls through to the type or ends.
void TqsStyleDefinition::ListReference(const QString &entry, int flags, TqsCssDisplayValueArray &values,
                                       QStringList &chain) const
{
    const QString ref = entry.toLower();
    const QString asProperty = QStringLiteral("property ") + ref;
    const QString asType = QStringLiteral("type ") + ref;
    // The property is looked up by the name without its brackets in its written case, while
    // `chain` uses lower-case keys prefixed with "property " or "type ", so a property and a type
    // of the same name are tracked apart.
    const TqsCssPropertyDef *def = PropertyDef(entry.mid(1, entry.size() - 2));
    if (def && !chain.contains(asProperty)) {
        chain << asProperty;
        ListValueText(def->ValueText, flags, values, chain);
        // Popping after the listing lets a sibling reference list the same property again;
        // AddUnique keeps the repeated entries out.
        chain.removeLast();
        return;
    }
    // An empty "<>", an unknown type or a type already being listed ends the walk here.
    if (ref == QLatin1String("<>") || !IsKnownType(ref) || chain.contains(asType))
        return;
    chain << asType;
    QStringList alternatives;
    GetTypeAlternatives(ref, alternatives);
    for (QString alternative : std::as_const(alternatives)) {
        // Cut out each reference inside the alternative and list it too.
        for (qsizetype lt; (lt = alternative.indexOf(QLatin1Char('<'))) >= 0;) {
            const qsizetype gt = alternative.indexOf(QLatin1Char('>'), lt);
            if (gt < 0)
                break;
            ListEntry(alternative.mid(lt, gt - lt + 1), flags, values, chain);
            alternative.remove(lt, gt - lt + 1);
        }
        if (!alternative.isEmpty())
            AddUnique(values, alternative, Kind::dvPlain);
    }
    chain.removeLast();
}

// Font groups come first, then the fonts of one callback chosen by fontPickerShowAll; without that
// callback only the groups are listed.
void TqsStyleDefinition::AppendFontEntries(TqsCssDisplayValueArray &values) const
{
    for (const QString &group : ReadFontGroups(m_fontSource.fontGroupsFile))
        AddUnique(values, group, Kind::dvFontGroup);
    const auto &source =
        m_fontSource.fontPickerShowAll ? m_fontSource.installedFonts : m_fontSource.userFonts;
    if (!source)
        return;
    for (const QString &font : source())
        AddUnique(values, font, Kind::dvFont);
}

// Wrapping the name in brackets sends it through ListReference, so the property's values are
// listed, or a type of that name when no such property exists.
QStringList PlainValueTexts(const TqsStyleDefinition *definition, const QString &property)
{
    QStringList texts;
    if (!definition)
        return texts;
    TqsCssDisplayValueArray values;
    definition->GetDisplayValues(u'<' + property + u'>', kDisplayNoActions | kDisplayNoColors, values);
    for (const TqsCssDisplayValue &value : std::as_const(values))
        texts << value.Text;
    return texts;
}

} // namespace skelmar
