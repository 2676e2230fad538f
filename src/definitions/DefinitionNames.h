#pragma once

// Display names of style definitions: the file name without folder and
// extension ("Netscape 6.1" for ".../Netscape 6.1.def").

#include <QString>

namespace skelmar {

QString DefinitionDisplayName(const QString &path);

} // namespace skelmar
