#include "editor/StyleMemoLinks.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace skelmar {

namespace {

QString WithoutChars(QString text, QStringView chars)
{
    text.removeIf([chars](QChar c) { return chars.contains(c); });
    return text;
}

bool IsWebAddress(const QString &text)
{
    return text.contains(QLatin1String("://"));
}

// "scheme://host" of a web address.
QString SiteRoot(const QString &address)
{
    const qsizetype hostStart = address.indexOf(QLatin1String("://")) + 3;
    const qsizetype slash = address.indexOf(u'/', hostStart);
    return slash < 0 ? address : address.left(slash);
}

} // namespace

QString CombineLink(const QString &reference, const QString &base)
{
    if (reference.contains(u':') || base.isEmpty())
        return reference;
    const bool web = IsWebAddress(base);
    QString ref = reference;
    if (!web)
        ref.replace(u'\\', u'/');
    if (ref.startsWith(u'/') || ref.startsWith(u'\\')) {
        if (web)
            return SiteRoot(base) + u'/' + ref.mid(1).replace(u'\\', u'/');
        return QDir::cleanPath(ref);
    }
    QString folder = base;
    while (folder.endsWith(u'/') || (!web && folder.endsWith(u'\\')))
        folder.chop(1);
    QStringList steps = ref.split(web ? QRegularExpression(QStringLiteral("[/\\\\]"))
                                      : QRegularExpression(QStringLiteral("/")));
    while (!steps.isEmpty() &&
           (steps.first() == QLatin1String("..") || steps.first() == QLatin1String("."))) {
        if (steps.takeFirst() == QLatin1String("..")) {
            const qsizetype cut = folder.lastIndexOf(u'/');
            // A web address keeps its site root; a local path keeps "/".
            if (cut > (web ? SiteRoot(folder).size() - 1 : 0))
                folder.truncate(cut);
            else if (!web)
                folder = QStringLiteral("/");
        }
    }
    const QString rest = steps.join(u'/');
    if (folder.endsWith(u'/'))
        return folder + rest;
    return folder + u'/' + rest;
}

QString ResolveImportLink(const QString &token, const QString &documentFolder)
{
    QString ref = token.trimmed();
    if (ref.startsWith(QLatin1String("@import"), Qt::CaseInsensitive))
        ref = ref.mid(7);
    ref = WithoutChars(ref, u"\"'();").trimmed();
    if (ref.startsWith(QLatin1String("url"), Qt::CaseInsensitive))
        ref = ref.mid(3).trimmed();
    if (ref.isEmpty())
        return {};
    const QString base = documentFolder.isEmpty() ? QDir::currentPath() : documentFolder;
    return CombineLink(ref, base);
}

QString ResolveUrlLink(const QString &token, const QString &documentFolder)
{
    const qsizetype open = token.indexOf(QLatin1String("url("), 0, Qt::CaseInsensitive);
    if (open < 0)
        return {};
    const qsizetype close = token.indexOf(u')', open + 4);
    const QString ref =
        WithoutChars(token.mid(open + 4, close < 0 ? -1 : close - open - 4), u"\"'()").trimmed();
    if (ref.isEmpty())
        return {};
    return CombineLink(ref, documentFolder);
}

void ImportLinkRange(const QString &token, int &start, int &end)
{
    start = std::min(8, int(token.size()));
    const qsizetype url = token.indexOf(QLatin1String("url("), start, Qt::CaseInsensitive);
    if (url >= 0)
        start = int(url) + 4;
    end = int(token.size());
    while (end > start && QStringView(u"\"');) \t\r\n").contains(token[end - 1]))
        --end;
}

} // namespace skelmar

#include <QUrl>

namespace skelmar {

QString LinkLocalPath(const QString &address)
{
    if (address.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return QUrl(address).toLocalFile();
    if (address.startsWith(u'/') || (address.size() > 2 && address[1] == u':' && address[0].isLetter() &&
                                     (address[2] == u'\\' || address[2] == u'/')))
        return address;
    return {};
}

TqsLinkAction ClassifyLink(const QString &address, const TqsFileTypeSettings &types, bool fileExists)
{
    const QString path = LinkLocalPath(address);
    if (!path.isEmpty()) {
        if (!fileExists)
            return TqsLinkAction::MissingFile;
        if (IsStyleSheetFile(path, types))
            return TqsLinkAction::OpenStyleSheet;
        if (IsHtmlFile(path, types))
            return TqsLinkAction::OpenHtml;
        if (IsImageFile(path, types))
            return TqsLinkAction::OpenImage;
        return TqsLinkAction::AskFirst;
    }
    if (address.contains(QLatin1String("://"))) {
        const QString scheme = address.left(address.indexOf(QLatin1String("://"))).toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            return TqsLinkAction::AskFirst;
        const QString file = QUrl(address).path();
        return IsStyleSheetFile(file, types) ? TqsLinkAction::OpenWebStyleSheet : TqsLinkAction::OpenWebPage;
    }
    return TqsLinkAction::None;
}

} // namespace skelmar
