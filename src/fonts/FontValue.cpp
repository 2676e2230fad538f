/*
 * Converts between a font-family value and the list of families that the font picker checks.
 */
#include "fonts/FontValue.h"

namespace skelmar {

QStringList ParseFontFamilies(const QString &value)
{
    QStringList families;
    for (QString part : value.split(u',')) {
        // Quotes are removed anywhere in a part: "Times New Roman", serif gives Times New Roman
        // and serif.
        part.remove(u'"').remove(u'\'');
        part = part.trimmed();
        if (!part.isEmpty())
            families << part;
    }
    return families;
}

QString BuildFontValue(const QStringList &families, const QStringList &genericFamilies)
{
    QStringList named;
    QStringList generic;
    for (const QString &family : families) {
        // With serif generic, the families Times New Roman, serif, Arial become "Times New Roman",
        // Arial, serif.
        if (genericFamilies.contains(family, Qt::CaseInsensitive))
            generic << family;
        else if (family.contains(u' '))
            named << QLatin1Char('"') + family + QLatin1Char('"');
        else
            named << family;
    }
    return (named + generic).join(QStringLiteral(", "));
}

QStringList FontListEntries(const QStringList &genericFamilies, const QStringList &installedFonts,
                            bool withGeneric, bool withInstalled)
{
    QStringList entries;
    if (withGeneric)
        entries << genericFamilies;
    if (withInstalled)
        entries << installedFonts;
    return entries;
}

} // namespace skelmar
