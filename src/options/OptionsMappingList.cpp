/*
 * Finds clashes between server mappings by normalising both the new row and each existing row
 * before comparing. This way, blanks, backslashes and letter case cannot hide a duplicate.
 */
#include "options/OptionsMappingList.h"

#include "preview/u_Mappings.h"

namespace skelmar {

TqsMappingRec NormalizedMapping(const TqsMappingRec &mapping)
{
    QString to = mapping.MapTo.trimmed();
    // Backslashes become "/" only on the MapTo side; MapFrom is only trimmed before
    // MappingSideWithSeparator.
    to.replace(u'\\', u'/');
    return {MappingSideWithSeparator(mapping.MapFrom.trimmed()), MappingSideWithSeparator(to)};
}

TqsMappingClash FindMappingClash(const QList<TqsMappingRec> &list, const TqsMappingRec &mapping,
                                 int ignoreRow, int *clashRow)
{
    const TqsMappingRec wanted = NormalizedMapping(mapping);
    TqsMappingClash found = TqsMappingClash::None;
    for (int row = 0; row < list.size(); ++row) {
        if (row == ignoreRow)
            continue;
        const TqsMappingRec existing = NormalizedMapping(list.at(row));
        if (existing.MapFrom.compare(wanted.MapFrom, Qt::CaseInsensitive) != 0)
            continue;
        if (existing.MapTo.compare(wanted.MapTo, Qt::CaseInsensitive) == 0) {
            if (clashRow)
                *clashRow = row;
            // An exact duplicate returns at once and overwrites any clashRow set earlier for a
            // SameFolder row.
            return TqsMappingClash::SameMapping;
        }
        // Only the first row that maps the same folder elsewhere is reported; later ones keep
        // clashRow unchanged.
        if (found == TqsMappingClash::None) {
            found = TqsMappingClash::SameFolder;
            if (clashRow)
                *clashRow = row;
        }
    }
    return found;
}

} // namespace skelmar
