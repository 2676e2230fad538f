/*
 * The dialog's single entry point for making pages: each page number is routed to its group's
 * factory, which repeats the switch for its own numbers and builds the page.
 */
#include "options/gui/OptionsPageFactory.h"

#include "options/OptionsPageTable.h"
#include "options/gui/OptionsPage.h"

namespace skelmar {

TqsOptionsPage *CreateOptionsPage(int pageNumber, TqsOptionsContext &context, QWidget *parent)
{
    using namespace optionspage;
    // A page number must appear both here and in its group's switch; a number listed in only one
    // of them yields null.
    switch (pageNumber) {
    case General:
    case FileExtensions:
    case HtmlEditor:
    case ThirdParty:
    case Colors:
    case Fonts:
    case Connection:
    case ResetLists:
    case SiteOptions:
        return CreateGeneralPage(pageNumber, context, parent);
    case Editor:
    case ColorCoding:
    case AutoReplace:
    case RuleCollapsing:
    case StyleInsight:
        return CreateEditorPage(pageNumber, context, parent);
    case StyleChecker:
    case ErrorLevels:
    case UrlVerification:
    case W3CValidator:
    case StyleSweeper:
        return CreateCheckerPage(pageNumber, context, parent);
    case Preview:
    case Mappings:
    case PropertyHelp:
        return CreatePreviewPage(pageNumber, context, parent);
    case Sounds:
        return CreateSoundsPage(pageNumber, context, parent);
    case KeyboardShortcuts:
        return CreateShortcutsOptionsPage(pageNumber, context, parent);
    // A number with no page gives null rather than a page.
    default:
        return nullptr;
    }
}

} // namespace skelmar
