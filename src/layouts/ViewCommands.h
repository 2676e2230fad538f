#pragma once

// Which commands a view of the work area allows. The edit view (0) allows
// everything; the site views and the news view (1 to 4) do not allow the
// commands that act on the documents of the edit view, and the preview
// commands also need the preview features.

#include "preferences/CommandTable.h"

namespace skelmar {

struct TqsViewCommandContext
{
    bool previewFeatures = true; // the preview is not switched off
    bool geckoAvailable = false; // the second preview engine is installed
    bool useDefault = false;     // the preview shows the built-in sample page
};

bool ViewAllowsCommand(Cmd command, int view, const TqsViewCommandContext &context);

} // namespace skelmar
