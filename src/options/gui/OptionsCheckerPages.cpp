/*
 * Builds the style checker's pages and the Style Sweeper's page, one page class per page number.
 * CreateOptionsPage forwards exactly these five numbers here.
 */
#include "options/gui/OptionsPageFactory.h"

#include "options/OptionsPageTable.h"
#include "options/gui/CheckerOptionsPage.h"
#include "options/gui/ErrorLevelsPage.h"
#include "options/gui/SweeperOptionsPage.h"
#include "options/gui/UrlVerificationPage.h"
#include "options/gui/W3CValidatorPage.h"

namespace skelmar {

// The style checker's pages and the Style Sweeper's.
TqsOptionsPage *CreateCheckerPage(int pageNumber, TqsOptionsContext &context, QWidget *parent)
{
    switch (pageNumber) {
    case optionspage::StyleChecker:
        return new TqsCheckerOptionsPage(context, parent);
    case optionspage::ErrorLevels:
        return new TqsErrorLevelsPage(context, parent);
    case optionspage::UrlVerification:
        return new TqsUrlVerificationPage(context, parent);
    case optionspage::W3CValidator:
        return new TqsW3CValidatorPage(context, parent);
    case optionspage::StyleSweeper:
        return new TqsSweeperOptionsPage(context, parent);
    // Any other number gives null, following the convention of the group factories.
    default:
        return nullptr;
    }
}

} // namespace skelmar
