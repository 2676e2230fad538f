#pragma once

// A font-family value as the font picker reads and writes it: families
// separated by ", ", a family with a blank in double quotes, the generic
// families last.

#include <QString>
#include <QStringList>

namespace skelmar {

// The families of a value in their order: split at ",", every quote
// character removed, trimmed; empty parts are dropped.
QStringList ParseFontFamilies(const QString &value);

// The value for the families in the order they were chosen. A family that is
// one of `genericFamilies` (case ignored) is never quoted and goes to the
// end, keeping its order among the generic ones.
QString BuildFontValue(const QStringList &families, const QStringList &genericFamilies);

// The families a check list shows: the generic ones first, in the
// definition's order, then the installed fonts.
QStringList FontListEntries(const QStringList &genericFamilies, const QStringList &installedFonts,
                            bool withGeneric, bool withInstalled);

} // namespace skelmar
