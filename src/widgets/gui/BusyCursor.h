#pragma once

// The hourglass for the lifetime of a scope: work that keeps the user
// waiting shows it, and an early return or exception cannot leave it on.

#include <QApplication>

namespace skelmar {

class TqsBusyCursor
{
public:
    TqsBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TqsBusyCursor() { QApplication::restoreOverrideCursor(); }
    TqsBusyCursor(const TqsBusyCursor &) = delete;
    TqsBusyCursor &operator=(const TqsBusyCursor &) = delete;
};

} // namespace skelmar
