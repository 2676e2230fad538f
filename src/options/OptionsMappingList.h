#pragma once

// The server mappings as the Mappings page edits them: rows compared the way
// they are stored (the folder with a trailing separator, the address with
// "/" only, letter case ignored), and the check that refuses a row the list
// already holds.

#include "sites/MappingRec.h"

#include <QList>

namespace skelmar {

// A row as it would be stored.
TqsMappingRec NormalizedMapping(const TqsMappingRec &mapping);

enum class TqsMappingClash
{
    None,
    SameMapping, // equal in both sides
    SameFolder,  // the folder is mapped elsewhere: storing both would keep one
};

// How `mapping` clashes with the rows of `list`, leaving out the row at
// `ignoreRow` (the row being edited; -1 for none). `clashRow` receives the
// clashing row.
TqsMappingClash FindMappingClash(const QList<TqsMappingRec> &list, const TqsMappingRec &mapping,
                                 int ignoreRow, int *clashRow = nullptr);

} // namespace skelmar
