/*
 * Decides the wizard's navigation without its widgets: which labels a page shows, where a move
 * lands, what Enter or a letter key does, and which help topic, link or layout name a number or
 * word stands for. TqsWelcomeNavigation holds the only state, the current page, and clamps every
 * move to the first-to-last range.
 */
#include "welcome/WelcomeNavigation.h"

#include "layouts/LayoutNames.h"

#include <algorithm>

namespace skelmar {

TqsWelcomeLabels WelcomeLabels(int page)
{
    TqsWelcomeLabels labels;
    // Every flag depends only on whether the page is the first or the last; next and finish are
    // always opposite.
    labels.previousEnabled = page != welcome::kFirstPage;
    labels.finish = page == welcome::kLastPage;
    labels.next = !labels.finish;
    labels.skip = page == welcome::kFirstPage;
    labels.blinkNext = page == welcome::kFirstPage;
    return labels;
}

int TqsWelcomeNavigation::Clamp(int page)
{
    // For example -1 becomes 0 and 9 becomes 6.
    return std::clamp(page, int(welcome::kFirstPage), int(welcome::kLastPage));
}

bool TqsWelcomeNavigation::Show(int page)
{
    const int clamped = Clamp(page);
    // Previous on the first page clamps back to that page and returns false, so a caller can skip
    // redrawing.
    if (clamped == m_current)
        return false;
    m_current = clamped;
    return true;
}

TqsWelcomeKey WelcomeEnterKey(int page)
{
    return page == welcome::kLastPage ? TqsWelcomeKey::Finish : TqsWelcomeKey::Next;
}

TqsWelcomeKey WelcomeLetterKey(int page, QChar letter, TqsWelcomeFocus focus)
{
    // Letters arriving in any other control are left for that control.
    if (focus != TqsWelcomeFocus::Page)
        return TqsWelcomeKey::None;
    // toUpper makes 'n' and 'N' act alike.
    switch (letter.toUpper().unicode()) {
    case u'N':
        // Each letter acts only on the pages where WelcomeLabels shows its label.
        return page < welcome::kLastPage ? TqsWelcomeKey::Next : TqsWelcomeKey::None;
    case u'P':
        return page > welcome::kFirstPage ? TqsWelcomeKey::Previous : TqsWelcomeKey::None;
    case u'F':
        return page == welcome::kLastPage ? TqsWelcomeKey::Finish : TqsWelcomeKey::None;
    case u'S':
        return page == welcome::kFirstPage ? TqsWelcomeKey::Skip : TqsWelcomeKey::None;
    default:
        return TqsWelcomeKey::None;
    }
}

int WelcomeHelpTopic(int page)
{
    switch (page) {
    case welcome::StyleDefinition:
        return 136;
    case welcome::PropertyHelp:
        return 133;
    case welcome::Layout:
        return 134;
    case welcome::Preview:
        return 119;
    case welcome::Browsers:
        return 116;
    default:
        return 0;
    }
}

TqsWelcomeLink WelcomeLinkOf(QStringView name)
{
    const struct
    {
        QStringView name;
        TqsWelcomeLink link;
    } links[] = {
        {u"tutorial", TqsWelcomeLink::Tutorial}, {u"next", TqsWelcomeLink::NextPage},
        {u"support", TqsWelcomeLink::Support},   {u"faq", TqsWelcomeLink::Faq},
        {u"tshome", TqsWelcomeLink::Home},
    };
    for (const auto &entry : links) {
        // Names are compared without regard to case; an unknown name gives None.
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.link;
    }
    return TqsWelcomeLink::None;
}

QString WelcomeLayoutName(int choice)
{
    // Choices outside 0 to 2 give an empty name.
    switch (choice) {
    case 0:
        return kBeginnerLayout.toString();
    case 1:
        return kDefaultLayout.toString();
    case 2:
        return kMinimalLayout.toString();
    default:
        return QString();
    }
}

} // namespace skelmar
