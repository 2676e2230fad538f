#pragma once

// What the editor panes and their document commands take from the settings.

#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsSyntaxMemo.h"

namespace skelmar {

class Settings;

// The font, colours and editing switches every editor of the panes applies.
TqsEditorSettings EditorSettingsFromSettings(const Settings &settings);
// File types, prompts and folders of the document commands.
TqsDocumentSettings DocumentSettingsFromSettings(const Settings &settings);

} // namespace skelmar
