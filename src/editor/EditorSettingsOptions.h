#pragma once

// Option structs of the editor's core filled from the settings.

#include "editor/FileTypes.h"

namespace skelmar {

class Settings;

// CssExtensions, HTMLExtensions, XMLExtensions, ImgExtensions, NoExtIsHTML.
TqsFileTypeSettings FileTypesFromSettings(const Settings &settings);

} // namespace skelmar
