/*
 * Drives Open from Web: Run resets the cancel state, decides between a single sheet and an HTML
 * page, and opens each downloaded sheet as an untitled document through the host. A page is
 * fetched first, its linked and imported sheets are extracted, and each is fetched and opened in
 * turn. AbortDownload sets m_cancelled, which suppresses error messages and is checked after each
 * fetch so the flow stops early. Run must be called again for each request, since it clears the
 * previous cancellation.
 */
#include "web/OpenFromWeb.h"

#include "base/UserPrompt.h"
#include "web/WebAddresses.h"
#include "web/WebTexts.h"
#include "web/u_HTTP.h"

namespace skelmar {

TqsOpenFromWeb::TqsOpenFromWeb(TqsHTTP &http, IUserPrompt &prompt, IOpenFromWebHost &host,
                               TqsFileTypeSettings types, bool showHtmlWarning)
    : m_http(http), m_prompt(prompt), m_host(host), m_types(std::move(types)),
      m_showHtmlWarning(showHtmlWarning)
{}

TqsOpenFromWebRequest TqsOpenFromWeb::RequestFor(const QString &address) const
{
    TqsOpenFromWebRequest request;
    request.address = address.trimmed();
    // Anything whose path does not end in a style-sheet extension is treated as a page, including
    // an address with no extension at all.
    request.html = !IsStyleSheetAddress(request.address, m_types);
    return request;
}

void TqsOpenFromWeb::AbortDownload()
{
    // The flag is set before aborting, so the failure the abort causes inside GetDocument is not
    // reported.
    m_cancelled = true;
    m_http.Abort();
}

bool TqsOpenFromWeb::FetchDocument(const QString &address, QString *text)
{
    QString error;
    if (m_http.GetDocument(address, text, &error))
        return true;
    // The caller never sees a partial body after a failure.
    text->clear();
    if (!m_cancelled)
        m_prompt.ShowMessage(MessageKind::Error, webtext::sFetchFailed.toString().arg(error, address));
    return false;
}

bool TqsOpenFromWeb::OpenRemoteStyleSheet(const QString &address)
{
    QString text;
    if (!FetchDocument(address, &text))
        return false;
    return m_host.OpenUntitled(RemoteSheetText(address, text));
}

bool TqsOpenFromWeb::ConfirmNonCssAddress(const QString &address)
{
    // The warning is only asked about when the extension is not a style sheet's and the setting is
    // on; without it any address is fetched as a sheet.
    if (IsStyleSheetAddress(address, m_types) || !m_showHtmlWarning)
        return true;
    const QString question = IsHtmlAddress(address, m_types)
                                 ? webtext::sRemoteLooksHtml.toString().arg(address)
                                 : webtext::sRemoteNotCss.toString();
    return m_prompt.Ask(MessageKind::Warning, question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

bool TqsOpenFromWeb::Run(const TqsOpenFromWebRequest &request)
{
    // Each run starts uncancelled, and the HTTP object's abort state is cleared as well, or an
    // earlier Cancel would stop this run.
    m_cancelled = false;
    m_http.ResetAbort();
    if (request.address.isEmpty())
        return false;
    if (!request.html && !ConfirmNonCssAddress(request.address))
        return false;
    m_host.ShowStatus(webtext::sStatusDownloading.toString().arg(request.address));
    // The status bar shows the full address, while the progress window shows only its name part.
    m_host.ShowProgress(webtext::sStatusDownloading.toString().arg(AddressNamePart(request.address)));
    if (request.html)
        return OpenPageStyleSheets(request);
    const bool opened = OpenRemoteStyleSheet(request.address);
    if (opened && request.styleCheck)
        m_host.StyleCheckOpened();
    return opened;
}

bool TqsOpenFromWeb::OpenPageStyleSheets(const TqsOpenFromWebRequest &request)
{
    QString page;
    // A cancel that arrives after the page has downloaded still stops the flow here.
    if (!FetchDocument(request.address, &page) || m_cancelled)
        return false;
    const QString lower = page.toLower();
    QStringList sheets;
    // A cheap lower-case check avoids parsing pages that can hold neither a link tag nor an
    // import.
    if (lower.contains(QLatin1String("<link")) || lower.contains(QLatin1String("@import")))
        sheets = RemoteStyleSheetsOfPage(page, request.address);
    if (sheets.isEmpty()) {
        m_prompt.ShowMessage(MessageKind::Information, webtext::sNoExternalLinks.toString());
        return false;
    }
    int opened = 0;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        // Label with the sheet's name, its position and the count, e.g. the third of five sheets
        // gives 3 and 5.
        m_host.ShowProgress(webtext::sDownloadingOf.toString()
                                .arg(AddressNamePart(sheets.at(i)))
                                .arg(i + 1)
                                .arg(sheets.size()));
        if (OpenRemoteStyleSheet(sheets.at(i)))
            ++opened;
        // A single sheet failing does not stop the loop, but a cancel does, and it returns false
        // even when some sheets were already opened.
        if (m_cancelled)
            return false;
    }
    if (request.styleCheck && opened > 0)
        m_host.StyleCheckOpened();
    // The run counts as complete even when none of the sheets opened.
    return true;
}

} // namespace skelmar
