#pragma once

// Opening style sheets from the web: one sheet by its address, or the sheets
// an HTML page links. The flow knows the window only through IOpenFromWebHost
// and the user only through IUserPrompt, so tests run it against a loopback
// server with fakes.

#include "editor/FileTypes.h"

#include <QString>
#include <QStringList>

namespace skelmar {

class IUserPrompt;
class TqsHTTP;

// What the user asked for (the dialog's choice, or an address given
// elsewhere: then a style sheet by its extension, otherwise a page).
struct TqsOpenFromWebRequest
{
    QString address;
    bool html = false;
    bool styleCheck = false;
};

// What the flow needs from the main window.
class IOpenFromWebHost
{
public:
    virtual ~IOpenFromWebHost() = default;
    // A new untitled document holding text; false when none was made.
    virtual bool OpenUntitled(const QString &text) = 0;
    // Runs the style checker on the documents opened by this run of the flow.
    virtual void StyleCheckOpened() = 0;
    virtual void ShowStatus(const QString &text) = 0;
    // The download window's label (\r\n breaks the line).
    virtual void ShowProgress(const QString &text) = 0;
};

class TqsOpenFromWeb
{
public:
    // All references must outlive the flow.
    TqsOpenFromWeb(TqsHTTP &http, IUserPrompt &prompt, IOpenFromWebHost &host, TqsFileTypeSettings types,
                   bool showHtmlWarning);

    // The request for an address given without the dialog.
    TqsOpenFromWebRequest RequestFor(const QString &address) const;

    // Downloads and opens. True when the flow ran to its end.
    bool Run(const TqsOpenFromWebRequest &request);

    // The body of a page or sheet; on failure, unless cancelled, the error
    // and the address are shown and false is returned.
    bool FetchDocument(const QString &address, QString *text);
    bool OpenRemoteStyleSheet(const QString &address);

    // Cancel: stops the download under way; no failure is reported for it.
    void AbortDownload();
    bool Cancelled() const { return m_cancelled; }

private:
    bool ConfirmNonCssAddress(const QString &address);
    bool OpenPageStyleSheets(const TqsOpenFromWebRequest &request);

    TqsHTTP &m_http;
    IUserPrompt &m_prompt;
    IOpenFromWebHost &m_host;
    TqsFileTypeSettings m_types;
    bool m_showHtmlWarning;
    bool m_cancelled = false;
};

} // namespace skelmar
