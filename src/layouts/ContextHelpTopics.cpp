/*
 * Maps where the focus is to a help request through fixed switches and tables. Anything that
 * matches nothing falls through to a default-constructed TqsHelpRequest, which asks for the help's
 * start page.
 */
#include "layouts/ContextHelpTopics.h"

namespace skelmar {

namespace {

// Wraps a topic number as a Topic request, so table rows and switch cases carry only the number.
TqsHelpRequest TopicOf(int topic)
{
    return {TqsHelpRequest::Topic, topic};
}

// Each row covers an inclusive range of Options pages, so the row {35, 37, 120} answers pages 35,
// 36 and 37 alike.
struct PageTopic
{
    int firstPage;
    int lastPage;
    int topic;
};

const PageTopic kOptionsPages[] = {
    {4, 4, 142},   {5, 5, 111},   {6, 6, 112},   {17, 17, 129}, {19, 19, 114}, {25, 25, 143},
    {35, 37, 120}, {38, 38, 124}, {40, 40, 125}, {45, 45, 118}, {46, 46, 148}, {50, 50, 133},
};

struct FormTopic
{
    QStringView form;
    int topic;
};

const FormTopic kForms[] = {
    {u"TfNewStyleSheetWizard", 101}, {u"TfExportDlg", 140},           {u"TfOpenFromWebDlg", 147},
    {u"TfSelectorWizard", 102},      {u"TfFontPicker", 112},          {u"TfColorPicker", 111},
    {u"TfLinkWizard", 115},          {u"TfExternalBrowsersDlg", 116}, {u"TfFindReplaceDlg", 126},
    {u"TfOpenSiteDlg", 131},         {u"TfNewSiteDlg", 130},          {u"TfManageLayouts", 134},
    {u"TfDocTypeEditor", 151},
};

} // namespace

TqsHelpRequest HelpForMainWindow(TqsHelpPlace place, int view)
{
    // The place is checked first, and only OtherControl falls through to the view number.
    // Inspector returns PropertyHelp with topic 0, which leaves the choice of page to the
    // inspector.
    switch (place) {
    case TqsHelpPlace::Inspector:
        return {TqsHelpRequest::PropertyHelp, 0};
    case TqsHelpPlace::Selectors:
        return TopicOf(103);
    case TqsHelpPlace::CheckerResults:
        return TopicOf(121);
    case TqsHelpPlace::Palette:
        return TopicOf(152);
    case TqsHelpPlace::OtherControl:
        break;
    }
    // The site views have a page each; the edit and news views have none.
    switch (view) {
    case 1:
        return TopicOf(127);
    case 2:
        return TopicOf(128);
    case 3:
        return TopicOf(160);
    default:
        return {};
    }
}

TqsHelpRequest HelpForOptionsPage(int page)
{
    // Rows are scanned in order and the first range containing the page wins. A page outside every
    // range, such as 3, gets the start page.
    for (const PageTopic &row : kOptionsPages) {
        if (page >= row.firstPage && page <= row.lastPage)
            return TopicOf(row.topic);
    }
    return {};
}

TqsHelpRequest HelpForWindow(QStringView formName)
{
    for (const FormTopic &row : kForms) {
        // The comparison is exact and case-sensitive, so "tffindreplacedlg" gets the start page.
        if (row.form == formName)
            return TopicOf(row.topic);
    }
    return {};
}

} // namespace skelmar
