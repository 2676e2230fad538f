/*
 * Turns a file chosen in the Select URL dialog into a CSS url() value, preferring a path relative
 * to the document's folder and falling back to a file URL, and builds that dialog's filter list.
 */
#include "boxes/UrlValue.h"

#include "boxes/BoxesTexts.h"
#include "editor/FileTypes.h"
#include "sites/u_HTMLProcs.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace skelmar {

QString UrlValueText(const QString &chosenFile, const QString &documentFile, bool quote)
{
    const QFileInfo chosen(chosenFile);
    QString address;
    // A relative path is tried only when the document has a name and both paths are absolute; an
    // unsaved document goes straight to the file URL.
    if (!documentFile.isEmpty() && QFileInfo(documentFile).isAbsolute() && chosen.isAbsolute()) {
        const QString folder =
            MakeRelativePath(QFileInfo(documentFile).absolutePath(), chosen.absolutePath());
        // Parentheses and quotes would end an unquoted url( ) early.
        address = EncodeHrefPath(folder + chosen.fileName())
                      .replace(u'(', QLatin1String("%28"))
                      .replace(u')', QLatin1String("%29"))
                      .replace(u'\'', QLatin1String("%27"));
    }
    // No document folder to be relative to: the file's own address, which
    // Qt writes correctly for any path.
    if (address.isEmpty() || QDir::isAbsolutePath(address))
        address = QString::fromUtf8(QUrl::fromLocalFile(chosen.absoluteFilePath()).toEncoded());
    return quote ? QStringLiteral("url(\"") + address + QStringLiteral("\")")
                 : QStringLiteral("url(") + address + u')';
}

QString SelectUrlFilter(const QString &imgExtensions, const QString &htmlExtensions)
{
    // Only the image and HTML patterns come from the settings; the cursor and all-files patterns
    // are fixed.
    return DialogFilter(texts::sFilterImageFiles.toString() + u'|', imgExtensions) +
           DialogFilter(texts::sFilterHtmlDocuments.toString() + u'|', htmlExtensions) +
           texts::sFilterCursorFiles.toString() + QStringLiteral("|*.cur;*.ani|") +
           texts::sFilterAllFiles.toString() + QStringLiteral("|*.*|");
}

} // namespace skelmar
