#pragma once

// The welcome wizard's page navigation, apart from its widgets: which page is
// shown, which navigation labels go with it, what a key means there, and which
// help topic belongs to it.

#include <QChar>
#include <QString>
#include <QStringView>

namespace skelmar {

namespace welcome {
enum Page : int
{
    Introduction = 0,
    StyleDefinition = 1,
    PropertyHelp = 2,
    Layout = 3,
    Preview = 4,
    Browsers = 5,
    Done = 6,
};
inline constexpr int kFirstPage = Introduction;
inline constexpr int kLastPage = Done;
} // namespace welcome

// What the navigation strip shows on a page.
struct TqsWelcomeLabels
{
    bool previousEnabled = false; // "< &previous" grey on the first page
    bool next = false;            // "&next >"
    bool finish = false;          // "&finish" replaces next on the last page
    bool skip = false;            // the "skip welcome" panel: first page only
    bool blinkNext = false;       // the next label alternates colours on the first page
};

TqsWelcomeLabels WelcomeLabels(int page);

class TqsWelcomeNavigation
{
public:
    static int Clamp(int page);
    // -1 until the first page is shown.
    int Current() const { return m_current; }
    // Moves to the page (clamped); false when it is already current.
    bool Show(int page);
    bool Next() { return Show(m_current + 1); }
    bool Previous() { return Show(m_current - 1); }

private:
    int m_current = -1;
};

// Where the keyboard focus is when a key arrives.
enum class TqsWelcomeFocus
{
    Page,       // the page itself, a label, a check box or radio button
    EditField,  // a text field (the preview file)
    Definition, // the style definition combo
    List,       // the browser list
    Button,     // a push button
};

enum class TqsWelcomeKey
{
    None,
    Next,
    Previous,
    Finish,
    Skip,
};

// Enter: next, or finish on the last page. The letters N, P, F and S (any
// case) work only where they would not be typed or used by the control in
// focus, and only on the pages where their label shows.
TqsWelcomeKey WelcomeEnterKey(int page);
TqsWelcomeKey WelcomeLetterKey(int page, QChar letter, TqsWelcomeFocus focus);

// The help topic of a page; 0 for pages without one.
int WelcomeHelpTopic(int page);

// The formatted-text links of the pages.
enum class TqsWelcomeLink
{
    None,
    Tutorial,
    NextPage,
    Support,
    Faq,
    Home,
};
TqsWelcomeLink WelcomeLinkOf(QStringView name);

// The layout each choice of the layout page stands for, in choice order.
QString WelcomeLayoutName(int choice);

} // namespace skelmar
