/*
 * Builds the Preview, Mappings and Property Help pages from their page numbers, each parented to
 * `parent`; any other number gives null.
 */
#include "options/gui/OptionsPageFactory.h"

#include "options/OptionsPageTable.h"
#include "options/gui/MappingsPage.h"
#include "options/gui/PreviewOptionsPage.h"
#include "options/gui/PropertyHelpPage.h"

namespace skelmar {

// The preview's pages and the property help's.
TqsOptionsPage *CreatePreviewPage(int pageNumber, TqsOptionsContext &context, QWidget *parent)
{
    switch (pageNumber) {
    case optionspage::Preview:
        return new TqsPreviewOptionsPage(context, parent);
    case optionspage::Mappings:
        return new TqsMappingsPage(context, parent);
    case optionspage::PropertyHelp:
        return new TqsPropertyHelpPage(context, parent);
    default:
        return nullptr;
    }
}

} // namespace skelmar
