/*
 * Maps topic numbers to help-set page paths through a fixed table searched in order. HelpTopicPath
 * turns the table's backslash paths into '/' form and puts topics 50 to 59 under the CSS reference
 * folder. HelpTopicNumbers lists the table's numbers in sorted order. IsExternalHelpPath tells
 * whether a path leads outside the help set.
 */
#include "help/HelpTopics.h"

#include <QHash>
#include <QList>

#include <algorithm>

namespace skelmar {

namespace {

// One table row; path is a UTF-16 literal with '\\' separators, which are converted on lookup.
struct TopicPage
{
    int topic;
    const char16_t *path;
};

// Topics below 50 and above 59 sit at the root of the help set; 50-59 in the
// CSS reference folder. Anchors follow the page they belong to.
constexpr TopicPage kTopicPages[] = {
    {0, u"index.html"},
    {1, u"resources.html"},
    {2, u"_hide_nohelp.html"},
    {3, u"Tutorial\\index.html"},
    {4, u"CSS Basics\\cssbasics1.html"},
    {5, u"blank.html"},
    {50, u"properties.html"},
    {51, u"font\\font-family.html"},
    {52, u"units.html"},
    {53, u"units.html#URLs"},
    {54, u"units.html#color"},
    {55, u"structure.html"},
    {56, u"structure.html#pseudo"},
    {57, u"structure.html#syntax"},
    {58, u"structure.html#inherit"},
    {59, u"structure.html#comment"},
    {101, u"Getting Started\\New.html"},
    {147, u"Getting Started\\OpenFromWeb.html"},
    {102, u"Editing Style Sheets\\CreateSelector.html"},
    {103, u"Editing Style Sheets\\selector-list.html"},
    {111, u"Editing Style Sheets\\Colors.html"},
    {112, u"Editing Style Sheets\\FontPicker.html"},
    {113, u"Editing Style Sheets\\Style-Inspector.html"},
    {114, u"Editing Style Sheets\\Style-Insight.html"},
    {125, u"Editing Style Sheets\\Style-Sweeper.html"},
    {126, u"Editing Style Sheets\\find.html"},
    {129, u"Editing Style Sheets\\AutoReplace.html"},
    {133, u"Editing Style Sheets\\prophelp.html"},
    {136, u"Editing Style Sheets\\styledefs.html"},
    {140, u"Editing Style Sheets\\Export.html"},
    {152, u"Editing Style Sheets\\palette.html"},
    {153, u"Editing Style Sheets\\sweeper_config.html"},
    {115, u"Site Management\\linkwizard.html"},
    {127, u"Site Management\\SiteSummary.html"},
    {128, u"Site Management\\SiteLinks.html"},
    {130, u"Site Management\\CreateSite.html"},
    {131, u"Site Management\\OpenSite.html"},
    {132, u"Site Management\\RebuildSite.html"},
    {143, u"Site Management\\index.html"},
    {116, u"Previewing Styles\\ExternalBrowsers.html"},
    {117, u"Previewing Styles\\InternalPreviewer.html"},
    {118, u"Previewing Styles\\index.html"},
    {119, u"Previewing Styles\\SelectPage.html"},
    {151, u"Previewing Styles\\DocType.html"},
    {120, u"The Style Checker\\index.html"},
    {121, u"The Style Checker\\stylecheck_errormsg.html"},
    {124, u"The Style Checker\\W3CValidator.html"},
    {160, u"Site Reports\\index.html"},
    {161, u"Site Reports\\orphanrpt.html"},
    {162, u"Site Reports\\undefrpt.html"},
    {163, u"Site Reports\\usagerpt.html"},
    {164, u"Site Reports\\idrpt.html"},
    {165, u"Site Reports\\caserpt.html"},
    {134, u"Customizing Skelmar\\layouts.html"},
    {135, u"Third-Party Integration\\HomeSite\\index.html"},
    {139, u"Mappings\\PreviewMapping.html"},
    {141, u"Third-Party Integration\\FrontPage\\index.html"},
    {142, u"Third-Party Integration\\index.html"},
    {148, u"Mappings\\index.html"},
    {149, u"CSS Tips & Tricks\\index.html"},
    {150, u"Appendix\\KeyboardShortcuts.html"},
};

// The prefix for topics 50-59. It ends in '/' so the table path can follow it directly.
constexpr QStringView kReferenceFolder = u"WDG CSS Reference/";

} // namespace

QString HelpTopicPath(int topic)
{
    // A linear search where the first row with the number wins. The table is not in number order,
    // which is why HelpTopicNumbers sorts.
    for (const TopicPage &page : kTopicPages) {
        if (page.topic != topic)
            continue;
        // Example: topic 53 gives 'units.html#URLs' and then 'WDG CSS Reference/units.html#URLs';
        // topic 112 gives 'Editing Style Sheets/FontPicker.html'.
        QString path = QString::fromUtf16(page.path).replace(u'\\', u'/');
        if (topic >= 50 && topic <= 59)
            path.prepend(kReferenceFolder);
        return path;
    }
    // A number not in the table, such as 6, gives an empty path.
    return {};
}

QList<int> HelpTopicNumbers()
{
    QList<int> numbers;
    // One entry per table row, so a number listed twice would appear twice.
    for (const TopicPage &page : kTopicPages)
        numbers.append(page.topic);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool IsExternalHelpPath(const QString &path)
{
    return path.contains(u"://") || path.contains(u":\\") || (path.size() > 1 && path[1] == u':');
}

} // namespace skelmar
