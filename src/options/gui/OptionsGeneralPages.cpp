/*
 * Sends the General group's nine page numbers to the maker functions declared in GeneralPages.h,
 * each of which is defined in its page's own file, and returns null for any other number.
 */
#include "options/OptionsPageTable.h"
#include "options/gui/GeneralPages.h"
#include "options/gui/OptionsPageFactory.h"

namespace skelmar {

TqsOptionsPage *CreateGeneralPage(int pageNumber, TqsOptionsContext &context, QWidget *parent)
{
    using namespace optionspage;
    switch (pageNumber) {
    case General:
        return NewGeneralPage(context, parent);
    case FileExtensions:
        return NewFileExtensionsPage(context, parent);
    case HtmlEditor:
        return NewHtmlEditorPage(context, parent);
    case ThirdParty:
        return NewThirdPartyPage(context, parent);
    case Colors:
        return NewColorsPage(context, parent);
    case Fonts:
        return NewFontsPage(context, parent);
    case Connection:
        return NewConnectionPage(context, parent);
    case ResetLists:
        return NewResetListsPage(context, parent);
    case SiteOptions:
        return NewSiteOptionsPage(context, parent);
    default:
        return nullptr;
    }
}

} // namespace skelmar
