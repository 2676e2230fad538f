/*
 * Holds a fixed table of the 24 Options pages in tree order. Both lookups scan it from the start,
 * because page numbers have gaps (9, 11 to 14, and so on) and their order differs from the tree
 * order.
 */
#include "options/OptionsPageTable.h"

#include <array>

namespace skelmar {

namespace {

using namespace optionspage;

// Each entry holds its number, title, parent page number (0 for a root) and icon index. Children
// follow their parent and have icon 0.
constexpr std::array<TqsOptionsPageInfo, 24> kPages{{
    {General, u"General", 0, 1},
    {FileExtensions, u"File Extensions", General, 0},
    {HtmlEditor, u"HTML Editor", General, 0},
    {Colors, u"Colors", General, 0},
    {Fonts, u"Fonts", General, 0},
    {ResetLists, u"Reset Lists", General, 0},
    {Preview, u"Preview", 0, 6},
    {Mappings, u"Mappings", Preview, 0},
    {SiteOptions, u"Site Options", 0, 10},
    {ThirdParty, u"Third Party Integration", 0, 2},
    {Sounds, u"Sounds", 0, 11},
    {Editor, u"Editor", 0, 3},
    {ColorCoding, u"Color Coding", Editor, 0},
    {AutoReplace, u"Auto Replace", Editor, 0},
    {RuleCollapsing, u"Rule Collapsing", Editor, 0},
    {StyleInsight, u"Style Insight", Editor, 0},
    {KeyboardShortcuts, u"Keyboard Shortcuts", 0, 4},
    {StyleChecker, u"Style Checker", 0, 5},
    {ErrorLevels, u"Error Levels", StyleChecker, 0},
    {UrlVerification, u"URL Verification", StyleChecker, 0},
    {W3CValidator, u"W3C CSS Validator", StyleChecker, 0},
    {StyleSweeper, u"Style Sweeper", 0, 9},
    {PropertyHelp, u"Property Help", 0, 7},
    {Connection, u"Connection", 0, 12},
}};

} // namespace

std::span<const TqsOptionsPageInfo> OptionsPages()
{
    // The span covers the static table, so it stays valid for the whole run.
    return kPages;
}

const TqsOptionsPageInfo *OptionsPageInfo(int number)
{
    for (const TqsOptionsPageInfo &page : kPages) {
        // LastPage and NoPage have no entry, so they give null.
        if (page.Number == number)
            return &page;
    }
    return nullptr;
}

int OptionsPageOfTitle(const QString &title)
{
    for (const TqsOptionsPageInfo &page : kPages) {
        // Titles in the table are distinct, so at most one matches: "style checker" gives 35.
        if (QStringView(title).compare(page.Title, Qt::CaseInsensitive) == 0)
            return page.Number;
    }
    return optionspage::NoPage;
}

} // namespace skelmar
