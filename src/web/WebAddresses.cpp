/*
 * Converts typed addresses and downloaded text for Open from Web: it normalises what the user
 * typed, works out a page's base address and name part, tests extensions with the query and
 * fragment cut off, labels a downloaded sheet, and lists the sheets a page links.
 */
#include "web/WebAddresses.h"

#include "sites/u_CssLinks.h"
#include "web/WebTexts.h"

#include <QRegularExpression>

namespace skelmar {

QString NormalizeTypedAddress(const QString &typed)
{
    QString address = typed.trimmed();
    // The dialog's preset start text with nothing added counts as nothing typed.
    if (address.compare(webtext::sAddressStart, Qt::CaseInsensitive) == 0)
        return {};
    if (!address.isEmpty() && !address.contains(QLatin1String("://")))
        address.prepend(QLatin1String("http://"));
    return address;
}

QString WebBaseAddress(const QString &address)
{
    if (address.endsWith(QLatin1Char('/')))
        return address;
    if (address.count(QLatin1Char('/')) == 2)
        return address + QLatin1Char('/');
    return address.left(address.lastIndexOf(QLatin1Char('/')) + 1);
}

QString AddressNamePart(const QString &address)
{
    // Whichever separator comes last wins; with neither, -1 + 1 = 0 returns the whole address.
    const qsizetype slash =
        std::max(address.lastIndexOf(QLatin1Char('/')), address.lastIndexOf(QLatin1Char('\\')));
    return address.mid(slash + 1);
}

QString AddressPath(const QString &address)
{
    QString path = address;
    // Cut at the first '?' or '#': "a.css?v=2" becomes "a.css", so the extension test sees ".css".
    const qsizetype cut = path.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0)
        path.truncate(cut);
    return path;
}

bool IsStyleSheetAddress(const QString &address, const TqsFileTypeSettings &types)
{
    return IsStyleSheetFile(AddressNamePart(AddressPath(address)), types);
}

bool IsHtmlAddress(const QString &address, const TqsFileTypeSettings &types)
{
    return IsHtmlFile(AddressNamePart(AddressPath(address)), types);
}

QString RemoteSheetText(const QString &address, const QString &text)
{
    // A "*/" in the address would end the comment early.
    QString shown = address;
    shown.replace(QLatin1String("*/"), QLatin1String("*%2F"));
    // The comment line ends with CRLF twice, giving one blank line before the sheet text.
    return QStringLiteral("/*   ") + shown + QStringLiteral("   */\r\n\r\n") + text;
}

QStringList RemoteStyleSheetsOfPage(const QString &pageText, const QString &address)
{
    QStringList sheets;
    // Imports are followed, link tags inside comments are skipped, and relative references resolve
    // against the page's base; removeDuplicates keeps the first of any repeated address.
    GetLinkedStyleSheets(pageText, address, WebBaseAddress(address), loImports | loSkipComments, sheets);
    sheets.removeDuplicates();
    return sheets;
}

} // namespace skelmar
