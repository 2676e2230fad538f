#pragma once

// Fetching documents by address for a site build, over QNetworkAccessManager.

#include "sites/qsSkelmarSite.h"

namespace skelmar {

// HTTP and HTTPS GET with a time-out. Runs a local event loop while it
// waits, so it must be used on a thread with an event dispatcher.
class TqsNetworkDocumentFetcher : public ISiteDocumentFetcher
{
public:
    explicit TqsNetworkDocumentFetcher(int timeoutMs = setting_default::HTTPTimeout) : m_timeoutMs(timeoutMs)
    {}
    bool GetDocument(const QString &address, QString *text, QString *error) override;
    void Abort() override { m_aborted = true; }

private:
    int m_timeoutMs;
    bool m_aborted = false;
};

} // namespace skelmar
