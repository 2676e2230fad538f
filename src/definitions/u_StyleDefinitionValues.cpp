// Validating a declaration value against a style definition, with the
// messages the checker, the inspector and the editor show.

#include "definitions/DefinitionTexts.h"
#include "definitions/ValueTokens.h"
#include "definitions/u_StyleDefinition.h"
#include "model/u_CssColors.h"

#include <QRegularExpression>

namespace skelmar {

namespace {

// The answer cache is emptied when it reaches this size. A large real-world
// sheet has about ten thousand distinct declarations, so even a site's worth
// of sheets stays cached; the cap only bounds memory.
constexpr qsizetype kMaxCachedAnswers = 65536;

bool EqualsNoCase(const QString &a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool StartsNumeric(const QString &token, bool withPoint)
{
    if (token.isEmpty())
        return false;
    const QChar c = token.at(0);
    return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           (withPoint && c == QLatin1Char('.'));
}

// What is left of a length once its leading number is taken off.
QString LengthUnit(const QString &token)
{
    QString unit = token.trimmed();
    qsizetype n = 0;
    while (n < unit.size() && (unit.at(n).isDigit() || unit.at(n) == QLatin1Char('+') ||
                               unit.at(n) == QLatin1Char('-') || unit.at(n) == QLatin1Char('.')))
        ++n;
    return unit.mid(n);
}

bool IsBareNumber(const QString &token)
{
    if (!StartsNumeric(token, true))
        return false;
    for (qsizetype i = 1; i < token.size(); ++i)
        if (!token.at(i).isDigit() && token.at(i) != QLatin1Char('.'))
            return false;
    return true;
}

bool StartsWithQuote(const QString &text)
{
    return text.startsWith(QLatin1Char('"')) || text.startsWith(QLatin1Char('\''));
}

void RemoveFirst(QString &text, const QString &part)
{
    const qsizetype at = text.indexOf(part);
    if (at >= 0)
        text.remove(at, part.size());
}

} // namespace

bool TqsStyleDefinition::ValidateValue(const QString &property, const QString &value, QString &message) const
{
    QHash<QString, CachedAnswer> &answers = m_answers[property];
    const auto it = answers.constFind(value);
    if (it != answers.constEnd()) {
        message = it->message;
        return it->valid;
    }
    message.clear();
    const bool valid = ValidateUncached(property, value, message);
    if (m_answerCount >= kMaxCachedAnswers) {
        m_answers.clear();
        m_answerCount = 0;
    }
    m_answers[property].insert(value, CachedAnswer{valid, message});
    ++m_answerCount;
    return valid;
}

bool TqsStyleDefinition::ValidateUncached(const QString &property, const QString &value,
                                          QString &message) const
{
    if (EqualsNoCase(property, QLatin1String("filter")))
        return true;
    // A custom property holds any value; a substituted value is known only
    // when the page runs.
    if (SupportsCustomProperties && property.startsWith(QLatin1String("--")))
        return true;
    if (SupportsVarFunctions && HasSubstitution(value) && PropertyDef(property))
        return true;
    const QString withoutImportant = RemoveImportantFlag(value);
    const QString prepared = withoutImportant.toLower();
    const TqsCssPropertyDef *def = PropertyDef(property);
    if (!def) {
        message = deftext::sPropertyNotExists.arg(property);
        return false;
    }
    if (prepared.isEmpty()) {
        message = deftext::sValueEmpty.arg(property);
        return false;
    }
    // The font shorthand keeps the value's case so its messages quote
    // family names as the author wrote them.
    if (EqualsNoCase(property, QLatin1String("font")))
        return ValidateFontShorthand(withoutImportant, message);

    const bool commaSplit = EqualsNoCase(property, QLatin1String("font-family")) ||
                            EqualsNoCase(property, QLatin1String("text-shadow"));
    const QStringList tokens = SplitValueTokens(prepared, commaSplit);
    if (!def->Multiple && def->ValueCount < tokens.size() && !def->ValueText.contains(QLatin1Char('*')) &&
        !def->ValueText.contains(QLatin1Char(','))) {
        message = def->ValueCount == 1 ? deftext::sNoSubValues.arg(property)
                                       : deftext::sTooManyValues.arg(property);
        return false;
    }
    for (const QString &token : tokens) {
        if (SupportsInherit && token == QLatin1String("inherit"))
            continue;
        bool stop = false;
        if (!AcceptsToken(*def, property, token, prepared, message, stop) || stop)
            return false;
    }
    return true;
}

// Tries the property's value texts in file order. `stop` is set when a
// check is decisive for the whole value (a bad unit, an unsupported colour
// notation, an unquoted font name).
bool TqsStyleDefinition::AcceptsToken(const TqsCssPropertyDef &def, const QString &property,
                                      const QString &token, const QString &wholeValue, QString &message,
                                      bool &stop) const
{
    // A property without value texts accepts nothing; say so plainly.
    message = deftext::sNotValidValue.arg(token, property);
    if (SupportsMathFunctions && IsMathFunction(token) && AcceptsNumbers(def))
        return true;
    // A definition that knows vendor prefixes takes a prefixed keyword
    // (-webkit-sticky) as one browser's form of a value, not as a mistake.
    if (!PrefixedProperties.isEmpty() && IsVendorPrefixed(token))
        return true;
    for (const TqsCssValueDef &valueDef : def.Values) {
        const QString &text = valueDef.Text;
        if (token.compare(text, Qt::CaseInsensitive) == 0)
            return true;
        const bool lengthType = text.contains(QLatin1String("<length>"), Qt::CaseInsensitive);
        if (lengthType && !token.contains(QLatin1Char(' ')) && StartsNumeric(token, true) &&
            token.back().isLetter()) {
            const QString unit = LengthUnit(token);
            if (!IsUnit(unit)) {
                message = deftext::sBadLengthUnit.arg(unit);
                stop = true;
                return false;
            }
        }
        if (text.contains(QLatin1String("<color>"), Qt::CaseInsensitive) &&
            !CheckColorSupport(wholeValue, message)) {
            stop = true;
            return false;
        }
        // Today's CSS takes unquoted names of several words.
        if (!IsModern() && text.contains(QLatin1String("<family-name>"), Qt::CaseInsensitive) &&
            token.contains(QLatin1Char(' ')) && !StartsWithQuote(token)) {
            message = deftext::sFontNameNeedsQuotes.toString();
            stop = true;
            return false;
        }
        if (MatchesType(text, token))
            return true;
        const bool lengthLike = lengthType || EqualsNoCase(property, QLatin1String("padding")) ||
                                EqualsNoCase(property, QLatin1String("margin"));
        if (IsBareNumber(token) && token != QLatin1String("0") && lengthLike)
            message = deftext::sLengthNeedsUnit.toString();
        else
            message = deftext::sNotValidValue.arg(token, property);
    }
    return false;
}

bool TqsStyleDefinition::HasSubstitution(const QString &value)
{
    static const QRegularExpression substitution(QStringLiteral("\\b(var|env|attr)\\s*\\("),
                                                 QRegularExpression::CaseInsensitiveOption);
    return value.contains(substitution);
}

bool TqsStyleDefinition::IsVendorPrefixed(const QString &word)
{
    static const QRegularExpression prefixed(QStringLiteral("^-(webkit|moz|ms|o|khtml)-[a-z]"),
                                             QRegularExpression::CaseInsensitiveOption);
    return prefixed.match(word).hasMatch();
}

bool TqsStyleDefinition::IsMathFunction(const QString &token)
{
    static const QRegularExpression math(QStringLiteral("^(calc|min|max|clamp)\\(.*\\)$"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    return math.match(token).hasMatch();
}

bool TqsStyleDefinition::IsModernColor(const QString &token)
{
    static const QRegularExpression modern(
        QStringLiteral(
            "^((rgba?|hsla?|hwb|lab|lch|oklab|oklch|color|color-mix|light-dark)\\(.*\\)|"
            "#[0-9a-f]{4}|#[0-9a-f]{8}|currentcolor|transparent|canvas|canvastext|linktext|visitedtext|"
            "activetext|buttonface|buttontext|buttonborder|field|fieldtext|highlight|highlighttext|"
            "selecteditem|selecteditemtext|mark|marktext|graytext|accentcolor|accentcolortext)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return modern.match(token.trimmed()).hasMatch();
}

// Whether any value text of the property takes a number, length,
// percentage, angle or time: where a math function may stand.
bool TqsStyleDefinition::AcceptsNumbers(const TqsCssPropertyDef &def) const
{
    static const QStringList numeric = {
        QStringLiteral("<length"),        QStringLiteral("<number"),      QStringLiteral("<percentage"),
        QStringLiteral("<integer"),       QStringLiteral("<angle"),       QStringLiteral("<time"),
        QStringLiteral("<line-height"),   QStringLiteral("<font-size"),   QStringLiteral("<margin-width"),
        QStringLiteral("<padding-width"), QStringLiteral("<border-width")};
    for (const TqsCssValueDef &valueDef : def.Values) {
        for (const QString &type : numeric) {
            if (valueDef.Text.contains(type, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

// Colour notations the definition does not support end the check at once,
// with a message that names the notation rather than the value.
bool TqsStyleDefinition::CheckColorSupport(const QString &wholeValue, QString &message) const
{
    if (!SupportsRgbColors && IsRgbColor(wholeValue)) {
        message = deftext::sRgbNotSupported.toString();
        return false;
    }
    if (!SupportsNamedColors && IsColorName(wholeValue) && !IsStandardColorName(wholeValue)) {
        message = deftext::sOnlyStandardColors.toString();
        return false;
    }
    if (!SupportsSystemColors && IsSystemColorName(wholeValue)) {
        message = deftext::sSystemColorsNotSupported.toString();
        return false;
    }
    return true;
}

bool TqsStyleDefinition::ValidateFontShorthand(const QString &value, QString &message) const
{
    QString working = value;
    const QStringList tokens = SplitValueTokens(value, false);
    // "inherit" replaces the whole shorthand; it is neither a size nor a
    // family, and beside other values it means nothing.
    for (const QString &token : tokens) {
        if (!EqualsNoCase(token, QLatin1String("inherit")))
            continue;
        if (SupportsInherit && tokens.size() == 1)
            return true;
        message = deftext::sNotValidValue.arg(token, QStringLiteral("font"));
        return false;
    }
    bool sizeSeen = false;
    QString ignored;
    for (const QString &token : tokens) {
        if (IsSystemFont(token)) {
            if (!SupportsSystemFonts) {
                message = deftext::sSystemFontUnsupported.arg(token);
                return false;
            }
            if (tokens.size() >= 2) {
                message = deftext::sSystemFontAlone.arg(token);
                return false;
            }
            return true;
        }
        if (ValidateValue(QStringLiteral("font-size"), token, ignored)) {
            sizeSeen = true;
            RemoveFirst(working, token);
        } else if (ValidateValue(QStringLiteral("font-style"), token, ignored) ||
                   ValidateValue(QStringLiteral("font-variant"), token, ignored) ||
                   ValidateValue(QStringLiteral("font-weight"), token, ignored) ||
                   ValidateValue(QStringLiteral("line-height"), token, ignored)) {
            RemoveFirst(working, token);
        } else if (EqualsNoCase(token, QLatin1String("small-caps")) &&
                   !PropertyExists(QStringLiteral("font-variant"))) {
            message = deftext::sNoFontVariant.arg(token);
            return false;
        } else if (StartsNumeric(token, false)) {
            const QString unit = LengthUnit(token);
            message = IsUnit(unit) ? deftext::sNotValidValue.arg(token, QStringLiteral("font"))
                                   : deftext::sBadLengthUnit.arg(unit);
            return false;
        }
        // Anything else is part of the family names and stays in `working`.
    }
    if (!sizeSeen) {
        message = deftext::sFontNeedsSize.toString();
        return false;
    }
    working.remove(QLatin1Char('/'));
    working = working.trimmed();
    if (working.isEmpty()) {
        message = deftext::sFontNeedsFamily.toString();
        return false;
    }
    for (const QString &piece : working.split(QLatin1Char(','))) {
        const QString name = piece.trimmed();
        if (name.contains(QLatin1Char(' ')) && !name.contains(QLatin1Char('"')) &&
            !name.contains(QLatin1Char('\''))) {
            message = deftext::sFontNameQuotes.arg(name);
            return false;
        }
    }
    return true;
}

} // namespace skelmar
