// Queries of a loaded style definition: properties, value types, pattern
// expansion and matching, colours, browser tips and pseudo-classes.

#include "definitions/u_StyleDefinition.h"

#include "definitions/DefinitionTexts.h"
#include "model/u_CssColors.h"
#include "model/u_RegexProcs.h"

#include <algorithm>
#include <optional>

namespace skelmar {

namespace {

bool ContainsNoCase(const QStringList &list, const QString &word)
{
    return list.contains(word, Qt::CaseInsensitive);
}

// Removes the "|" right after `pos` or, when none follows, the one right before.
void RemoveAdjacentBar(QString &text, qsizetype pos)
{
    if (pos < text.size() && text.at(pos) == QLatin1Char('|'))
        text.remove(pos, 1);
    else if (pos > 0 && text.at(pos - 1) == QLatin1Char('|'))
        text.remove(pos - 1, 1);
}

const QString kColorRef = QStringLiteral("<color>");

} // namespace

struct TqsStyleDefinition::CompiledValue
{
    std::optional<TqsRegexObj> regex;
    bool refersToColor = false;
    bool overflow = false;
    bool emptyPattern = false;
};

TqsStyleDefinition::TqsStyleDefinition() = default;
TqsStyleDefinition::~TqsStyleDefinition() = default;

void TqsStyleDefinition::RebuildIndexes()
{
    m_propertyIndex.clear();
    for (int i = 0; i < Properties.size(); ++i) {
        const QString key = Properties.at(i).Name.toLower();
        if (!m_propertyIndex.contains(key)) // the first section of a name wins
            m_propertyIndex.insert(key, i);
    }
}

const TqsCssPropertyDef *TqsStyleDefinition::PropertyDef(const QString &name) const
{
    const auto it = m_propertyIndex.constFind(name.toLower());
    return it == m_propertyIndex.constEnd() ? nullptr : &Properties.at(it.value());
}

bool TqsStyleDefinition::FindProperty(const QString &name, TqsCssPropertyDef *def) const
{
    const TqsCssPropertyDef *found = PropertyDef(name);
    if (found && def)
        *def = *found;
    return found != nullptr;
}

bool TqsStyleDefinition::PropertyExists(const QString &name) const
{
    if (SupportsCustomProperties && name.startsWith(QLatin1String("--")) && name.size() > 2)
        return true;
    return PropertyDef(name) != nullptr;
}

QString TqsStyleDefinition::PropertyGroup(const QString &name) const
{
    const TqsCssPropertyDef *def = PropertyDef(name);
    return def ? def->Group : QString();
}

QString TqsStyleDefinition::PropertyInitialValue(const QString &name) const
{
    const TqsCssPropertyDef *def = PropertyDef(name);
    return def ? def->Initial : QString();
}

bool TqsStyleDefinition::IsKnownType(const QString &typeName) const
{
    return KnownTypes.Contains(typeName);
}

bool TqsStyleDefinition::GetTypeAlternatives(const QString &typeName, QStringList &alternatives) const
{
    alternatives.clear();
    const std::optional<QString> pattern = KnownTypes.FindType(typeName);
    if (!pattern)
        return false;
    QString text = *pattern;
    text.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('\\'));
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    for (QChar c : {u'*', u'+', u'?', u'[', u']', u'^'})
        if (text.contains(c))
            return false;
    alternatives = text.split(QLatin1Char('|'));
    return true;
}

QString TqsStyleDefinition::ExpandPattern(const QString &valueText, bool *refersToColor, bool *overflow) const
{
    QString text = valueText;
    bool color = false;
    int steps = 0;
    for (;;) {
        const qsizetype lt = text.indexOf(QLatin1Char('<'));
        if (lt < 0)
            break;
        const qsizetype gt = text.indexOf(QLatin1Char('>'));
        if (gt < lt)
            break;
        const QString ref = text.mid(lt, gt - lt + 1);
        text.remove(lt, gt - lt + 1);
        if (ref.compare(kColorRef, Qt::CaseInsensitive) == 0) {
            color = true;
            RemoveAdjacentBar(text, lt);
            for (qsizetype at; (at = text.indexOf(kColorRef, 0, Qt::CaseInsensitive)) >= 0;) {
                text.remove(at, kColorRef.size());
                RemoveAdjacentBar(text, at);
            }
        } else if (const std::optional<QString> pattern = KnownTypes.FindType(ref)) {
            text.insert(lt, *pattern);
        } else if (const TqsCssPropertyDef *def = PropertyDef(ref.mid(1, ref.size() - 2))) {
            text.insert(lt, def->ValueText);
        }
        if (++steps > kMaxExpansionSteps || text.size() > kMaxExpandedLength) {
            if (overflow)
                *overflow = true;
            if (refersToColor)
                *refersToColor = color;
            return {};
        }
    }
    if (refersToColor)
        *refersToColor = color;
    if (overflow)
        *overflow = false;
    return text;
}

const TqsStyleDefinition::CompiledValue &TqsStyleDefinition::Compiled(const QString &valueText) const
{
    const auto it = m_compiled.constFind(valueText);
    if (it != m_compiled.constEnd())
        return *it.value();
    auto compiled = std::make_shared<CompiledValue>();
    const QString pattern = ExpandPattern(valueText, &compiled->refersToColor, &compiled->overflow);
    compiled->emptyPattern = pattern.isEmpty();
    if (!compiled->overflow)
        compiled->regex.emplace(pattern);
    return *m_compiled.insert(valueText, std::move(compiled)).value();
}

bool TqsStyleDefinition::MatchesType(const QString &valueTextOrType, const QString &value) const
{
    if (valueTextOrType.compare(QLatin1String("<font-family>"), Qt::CaseInsensitive) == 0)
        return true;
    const CompiledValue &compiled = Compiled(valueTextOrType);
    if (compiled.overflow)
        return false; // a self-referring type accepts nothing
    if (compiled.refersToColor) {
        if (IsValidColor(value))
            return true;
        if (compiled.emptyPattern)
            return false;
    }
    if (!compiled.regex || !compiled.regex->IsValid())
        return false;
    // The engine's first match must start at the value's start and cover it.
    const RegexMatch match = compiled.regex->Search(value, 1);
    if (match.start == 1 && match.length == value.size())
        return true;
    // A long list of alternatives (today's grammars) may hold a shorter one
    // that matches first ("<number>" takes the "2" of "2s"): there each
    // alternative is tried on its own. Older definitions keep their rule.
    if (!IsModern() || !valueTextOrType.contains(QLatin1Char('|')))
        return false;
    const QStringList alternatives = valueTextOrType.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (alternatives.size() < 2)
        return false;
    return std::any_of(alternatives.begin(), alternatives.end(),
                       [&](const QString &alternative) { return MatchesType(alternative, value); });
}

bool TqsStyleDefinition::IsValidColor(const QString &value) const
{
    if (SupportsModernColors && IsModernColor(value))
        return true;
    if (IsRgbColor(value))
        return SupportsRgbColors;
    if (IsHexColor(value) || IsStandardColorName(value))
        return true;
    if (SupportsNamedColors && IsColorName(value))
        return true;
    if (SupportsSystemColors && IsSystemColorName(value))
        return true;
    if (SupportsGrayOrGrey && SupportsNamedColors) {
        QString lower = value.toLower();
        const qsizetype at = lower.indexOf(QLatin1String("gray"));
        if (at >= 0)
            return IsColorName(lower.replace(at, 4, QStringLiteral("grey")));
    }
    return false;
}

bool TqsStyleDefinition::IsUnit(const QString &word) const
{
    return ContainsNoCase(UnitNames, word);
}

bool TqsStyleDefinition::IsSystemFont(const QString &word) const
{
    return ContainsNoCase(SystemFontNames, word);
}

bool TqsStyleDefinition::IsGenericFamily(const QString &word) const
{
    return ContainsNoCase(GenericFamilies, word);
}

bool TqsStyleDefinition::HasGenericFamily(const QString &fontList) const
{
    const QString list = fontList.trimmed().toLower();
    for (const QString &family : GenericFamilies)
        if (list.contains(family.toLower()))
            return true;
    return false;
}

bool TqsStyleDefinition::GetBrowserTips(const QString &property, QStringList &messages) const
{
    bool added = false;
    for (const TqsBrowserTipRec &tip : BrowserTips) {
        if (!tip.Property.contains(property)) // a case-sensitive prefilter, as the files expect
            continue;
        if (tip.Property.compare(property, Qt::CaseInsensitive) == 0) {
            messages << tip.Message;
            added = true;
            continue;
        }
        for (const QString &piece : tip.Property.split(QLatin1Char('|')))
            if (piece.compare(property, Qt::CaseInsensitive) == 0) {
                messages << tip.Message;
                added = true;
            }
    }
    return added;
}

bool TqsStyleDefinition::IsPseudoSupported(const QString &pseudo) const
{
    QString text = pseudo;
    if (SupportsCss3Pseudo && text.startsWith(QLatin1String("::")))
        text.remove(0, 1);
    text = text.toLower();
    return std::binary_search(PseudoClasses.cbegin(), PseudoClasses.cend(), text);
}

TqsCustomStyleAction TqsStyleDefinition::CustomActionKind(const QString &label)
{
    struct LabelKind
    {
        QStringView label;
        TqsCustomStyleAction kind;
    };
    static constexpr LabelKind kLabels[] = {
        {deftext::sActionFont, TqsCustomStyleAction::csaFont},
        {deftext::sActionColor, TqsCustomStyleAction::csaColor},
        {deftext::sActionUrl, TqsCustomStyleAction::csaURL},
        {deftext::sActionLength, TqsCustomStyleAction::csaLength},
        {deftext::sActionPercentage, TqsCustomStyleAction::csaPercentage},
    };
    for (const LabelKind &entry : kLabels)
        if (entry.label.compare(label, Qt::CaseInsensitive) == 0)
            return entry.kind;
    return TqsCustomStyleAction::csaNone;
}

bool TqsStyleDefinition::RunCustomAction(TqsCustomStyleAction action, const QString &value,
                                         QString &newValue) const
{
    newValue.clear();
    if (OnCustomAction)
        OnCustomAction(action, value, newValue);
    return !newValue.isEmpty() && newValue != value;
}

} // namespace skelmar
