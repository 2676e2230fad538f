#pragma once

// Where the style definitions are read from: the user's CSSDefDir setting, or
// the shipped folder when it is empty.

#include <QString>

namespace skelmar {

class Settings;

// CSSDefDir, with a trailing separator; the shipped folder when unset.
QString DefinitionFolderFromSettings(const Settings &settings);
// The shipped definitions folder (the default of CSSDefDir).
QString ShippedDefinitionFolder();

} // namespace skelmar
