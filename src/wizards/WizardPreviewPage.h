#pragma once

// The New Style Sheet Wizard's preview page made from the user's page: its
// links to "wizard.css" point at the program's own temporary copy of the
// sheet, and its other relative addresses still resolve in its own folder.
// The user's folder is never written to.

#include <QString>

namespace skelmar {

// pageText: the page as read from pageFile; sheetFile: where the generated
// sheet was written.
QString WizardPreviewPage(const QString &pageText, const QString &pageFile, const QString &sheetFile);

} // namespace skelmar
