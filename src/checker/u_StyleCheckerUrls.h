#pragma once

// How the style checker tests the addresses in url(...) values: local files are
// looked up on disk beside the checked sheet, remote addresses are asked through
// an injectable fetcher so that tests never touch the network.

#include <QString>

namespace skelmar {

// The answer to one remote request.
struct TqsUrlStatus
{
    int Status = 0;     // HTTP status; 408 for a time-out, 404 for a scheme we do not fetch
    QString StatusText; // reason phrase or the failure's description
};

class ITqsUrlFetcher
{
public:
    virtual ~ITqsUrlFetcher() = default;
    // Asks the server about one address (a HEAD request); blocks until it answers
    // or times out.
    virtual TqsUrlStatus CheckUrl(const QString &address) = 0;
};

// What a url(...) of a checked sheet points at.
enum class TqsUrlKind
{
    Skip,
    Local,
    Remote
};

struct TqsCheckedUrl
{
    TqsUrlKind Kind = TqsUrlKind::Skip;
    QString Target; // a local file path, or the remote address as written
};

// The address inside the first "url(" ... ")" of a value (any case), with
// double quotes, single quotes and parentheses removed; empty when there is none.
QString ExtractCheckedUrl(const QString &value);

// Classifies an address of a sheet saved at sheetPath (empty for an unsaved
// sheet). Relative addresses are resolved against the sheet's folder, with the
// query and fragment dropped and %-escapes decoded; "file:" addresses become
// local paths; addresses with "://" are remote. Skipped: data: and other
// schemes without "://", fragment-only references (#id), root paths
// ("/img/a.gif", which name a place on a web server, not on this disk),
// protocol-relative addresses, and relative addresses of an unsaved sheet.
TqsCheckedUrl ClassifyCheckedUrl(const QString &address, const QString &sheetPath);

} // namespace skelmar
