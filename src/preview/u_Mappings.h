#pragma once

// Server mappings: a local folder and the address a local web server
// publishes it at. Kept under Mappings as from -> to, read once on first use
// and kept in memory until the next save.

#include "sites/MappingRec.h"

#include <QString>
#include <QStringList>

namespace skelmar {

QString MappingsKey();

// A non-empty text that does not end in "/" or "\" gets one: "/" when it
// holds a "/" anywhere, otherwise "\".
QString MappingSideWithSeparator(QString text);

int GetMappingCount();
// Copies the stored lists; true when there is at least one mapping.
bool GetMappings(QStringList &froms, QStringList &tos);
// Checks the lists, then replaces the stored mappings in one save: a pair
// with an empty side is skipped; lists of different lengths leave the stored
// mappings untouched and return false (with the reason). An empty list on
// either side leaves no mappings.
bool SaveMappings(const QStringList &froms, const QStringList &tos, QString *errorMessage = nullptr);
// Forgets the memory copy (the next use reads the store again).
void ForgetMappings();

bool IsMappedPath(const QString &path);
QString MapToUrl(const QString &path);
QString MapToPath(const QString &address);
QString MapWithMapping(const QString &path, const TqsMappingRec &mapping);
QString GetMappingTo(const QString &from);
QString GetMappingFrom(const QString &to);

} // namespace skelmar
