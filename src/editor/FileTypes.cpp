#include "editor/FileTypes.h"

#include <QFileInfo>
#include <QStringList>

namespace skelmar {

QString FileExtension(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

bool ExtensionInList(const QString &ext, const QString &list)
{
    QString e = ext.startsWith(u'.') ? ext.mid(1) : ext;
    if (e.isEmpty())
        return false;
    QString all = u';' + list;
    if (!all.endsWith(u';'))
        all += u';';
    return all.contains(u';' + e + u';', Qt::CaseInsensitive);
}

bool IsStyleSheetFile(const QString &fileName, const TqsFileTypeSettings &types)
{
    return ExtensionInList(FileExtension(fileName), types.CssExtensions);
}

bool IsHtmlFile(const QString &fileName, const TqsFileTypeSettings &types)
{
    const QString ext = FileExtension(fileName);
    if (ext.isEmpty())
        return types.NoExtIsHTML;
    return ExtensionInList(ext, types.HTMLExtensions);
}

bool IsXmlFile(const QString &fileName, const TqsFileTypeSettings &types)
{
    return ExtensionInList(FileExtension(fileName), types.XMLExtensions);
}

bool IsImageFile(const QString &fileName, const TqsFileTypeSettings &types)
{
    return ExtensionInList(FileExtension(fileName), types.ImgExtensions);
}

QString DialogFilter(const QString &caption, const QString &list)
{
    QString l = list;
    if (l.endsWith(u';'))
        l.chop(1);
    l.replace(u';', QStringLiteral(";*."));
    return caption + QStringLiteral("*.") + l + u'|';
}

QString ToQtFilter(const QString &barFilter)
{
    const QStringList parts = barFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ');
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace skelmar
