#pragma once

// What one opening of the Options dialog remembers about its pages: which
// were loaded (each at most once), which the user changed (in the order of
// their first change), and whether a page is being filled right now (control
// changes made while filling are not the user's).
//
// Saving walks the changed pages in that order and stops at the first page
// that refuses; pages saved before it stay saved and leave the list.

#include <QList>

#include <functional>

namespace skelmar {

class TqsOptionsSession
{
public:
    bool IsLoaded(int page) const { return m_loaded.contains(page); }
    bool IsLoading() const { return m_loading; }

    // Around filling a page's controls. EndLoad records the page as loaded
    // and forgets any change recorded for it.
    void BeginLoad() { m_loading = true; }
    void EndLoad(int page);

    // A control of `page` changed. False while loading (nothing recorded);
    // true when the change counts, so that Apply becomes available.
    bool MarkModified(int page);

    // The changed pages still to save, in order of their first change.
    QList<int> ModifiedPages() const;
    bool IsModified(int page) const { return ModifiedPages().contains(page); }

    // Saves the changed pages in order through `save`. Returns 0 when all
    // were saved (the list is then empty), else the number of the page that
    // refused; the pages before it leave the list, it and the rest stay.
    int SaveModified(const std::function<bool(int page)> &save);

private:
    static constexpr int kVoided = 0;
    QList<int> m_loaded;
    QList<int> m_modified; // kVoided marks an entry voided by a later load
    bool m_loading = false;
};

} // namespace skelmar
