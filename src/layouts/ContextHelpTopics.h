#pragma once

// Which help page F1 opens, by where the focus is. A topic number names a
// page of the program's help; DefaultPage is the help's start page, and
// PropertyHelp asks the Style Inspector for the reference page of its
// current property.

#include <QStringView>

namespace skelmar {

struct TqsHelpRequest
{
    enum Kind
    {
        DefaultPage,
        Topic,
        PropertyHelp,
    };
    Kind kind = DefaultPage;
    int topic = 0;

    bool operator==(const TqsHelpRequest &) const = default;
};

// The part of the main window that holds the focus.
enum class TqsHelpPlace
{
    Inspector,      // the Style Inspector or its panel
    Selectors,      // the selector tree or its panel
    CheckerResults, // the style checker's results tree
    Palette,        // a control of the Style Palette or its panel
    OtherControl,   // anything else: the view decides
};

TqsHelpRequest HelpForMainWindow(TqsHelpPlace place, int view);
// The Options dialog, by the number of its current page.
TqsHelpRequest HelpForOptionsPage(int page);
// Any other window, by its form's class name ("TfFindReplaceDlg").
TqsHelpRequest HelpForWindow(QStringView formName);

} // namespace skelmar
