/*
 * Sorts the blank-separated tokens of a border value into width, colour and style, and builds a
 * value again from those three parts. SplitBorderValue runs ClassifyBorderToken over the tokens
 * that SplitValue yields, and BorderSideValue does the reverse when a side is written.
 */
#include "boxes/BorderTokens.h"

#include "boxes/LengthValues.h"
#include "model/u_CssColors.h"
#include "model/u_CssProcs.h"

namespace skelmar {

TqsBorderTokenKind ClassifyBorderToken(const QString &token, const QStringList &widthValues,
                                       const QStringList &styleValues)
{
    const QString lower = token.trimmed().toLower();
    if (lower.isEmpty())
        return TqsBorderTokenKind::Other;
    // Tested first, so any token that starts with a digit, sign or point, such as "2px" or ".5em",
    // is a width. A keyword counts only when it is in widthValues.
    if (IsNumberChar(lower.at(0)) || widthValues.contains(lower, Qt::CaseInsensitive))
        return TqsBorderTokenKind::Width;
    // Colours are tested before styles, so a token that is both a colour name and in styleValues
    // is taken as a colour.
    if (lower.startsWith(u'#') || lower.startsWith(QLatin1String("rgb(")) || IsColorName(lower) ||
        IsSystemColorName(lower))
        return TqsBorderTokenKind::Color;
    if (styleValues.contains(lower, Qt::CaseInsensitive))
        return TqsBorderTokenKind::Style;
    return TqsBorderTokenKind::Other;
}

TqsBorderSide SplitBorderValue(const QString &value, const QStringList &widthValues,
                               const QStringList &styleValues)
{
    TqsBorderSide side;
    QStringList tokens;
    SplitValue(value, tokens, false);
    for (const QString &token : std::as_const(tokens)) {
        switch (ClassifyBorderToken(token, widthValues, styleValues)) {
        case TqsBorderTokenKind::Width:
            side.width = token.trimmed();
            break;
        case TqsBorderTokenKind::Color:
            side.color = token.trimmed();
            break;
        case TqsBorderTokenKind::Style:
            // Only the style is lowercased; width and colour keep the case the user wrote.
            side.style = token.trimmed().toLower();
            break;
        case TqsBorderTokenKind::Other:
            break;
        }
    }
    return side;
}

QString BorderSideValue(const TqsBorderSide &side)
{
    const QString width = side.width.trimmed();
    const QString style = side.style.trimmed();
    // A side with only a colour, such as "red", gives an empty value.
    if (width.isEmpty() && style.isEmpty())
        return {};
    // simplified() closes the gap an empty part leaves: width "1px", style "" and colour "red"
    // join as "1px  red" and become "1px red".
    return QStringList{width, style, side.color.trimmed()}.join(u' ').simplified();
}

} // namespace skelmar
