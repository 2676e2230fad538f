/*
 * Keeps the page lists in insertion order. A load voids a page's change entries in place instead
 * of removing them, and SaveModified consumes entries from the front.
 */
#include "options/OptionsSession.h"

namespace skelmar {

void TqsOptionsSession::EndLoad(int page)
{
    m_loading = false;
    if (!m_loaded.contains(page))
        m_loaded.append(page);
    for (int &entry : m_modified) {
        // A page changed again after loading is appended anew, because the voided entry no longer
        // holds its number.
        if (entry == page)
            entry = kVoided;
    }
}

bool TqsOptionsSession::MarkModified(int page)
{
    if (m_loading)
        return false;
    if (!m_modified.contains(page))
        m_modified.append(page);
    return true;
}

QList<int> TqsOptionsSession::ModifiedPages() const
{
    QList<int> pages;
    for (int entry : m_modified) {
        if (entry != kVoided)
            pages.append(entry);
    }
    return pages;
}

int TqsOptionsSession::SaveModified(const std::function<bool(int page)> &save)
{
    while (!m_modified.isEmpty()) {
        const int page = m_modified.first();
        // Voided entries are dropped without saving. A refusing page stays first, so the next call
        // tries it again.
        if (page != kVoided && !save(page))
            return page;
        m_modified.removeFirst();
    }
    return 0;
}

} // namespace skelmar
