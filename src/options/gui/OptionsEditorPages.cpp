// The editor group of the Options dialog: the Editor page and its four
// children.

#include "options/OptionsPageTable.h"
#include "options/gui/AutoReplacePage.h"
#include "options/gui/ColorCodingPage.h"
#include "options/gui/EditorPage.h"
#include "options/gui/OptionsPageFactory.h"
#include "options/gui/RuleCollapsingPage.h"
#include "options/gui/StyleInsightPage.h"

namespace skelmar {

// Maps each of the editor group's five page numbers to a new page of its class, parented to
// `parent`. CreateOptionsPage forwards only these numbers here.
TqsOptionsPage *CreateEditorPage(int pageNumber, TqsOptionsContext &context, QWidget *parent)
{
    switch (pageNumber) {
    case optionspage::Editor:
        return new TqsEditorOptionsPage(context, parent);
    case optionspage::ColorCoding:
        return new TqsColorCodingOptionsPage(context, parent);
    case optionspage::AutoReplace:
        return new TqsAutoReplaceOptionsPage(context, parent);
    case optionspage::RuleCollapsing:
        return new TqsRuleCollapsingOptionsPage(context, parent);
    case optionspage::StyleInsight:
        return new TqsStyleInsightOptionsPage(context, parent);
    // Any number outside the group gives null, as the other group factories do.
    default:
        return nullptr;
    }
}

} // namespace skelmar
