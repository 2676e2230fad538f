/*
 * Turns a stored command line into a program's argument list by splitting it first and
 * substituting "%1" and "%2" inside each argument, and gives a browser a local path as an encoded
 * file address.
 */
#include "web/ExternalCommand.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

namespace skelmar {

QStringList SplitStoredCommandLine(const QString &commandLine)
{
    return QProcess::splitCommand(commandLine);
}

namespace {

// Replaces %1 and %2 in one pass; `held` tells whether there was any.
QString Substitute(const QString &argument, const QString &sheet, const QString &preview, bool *held)
{
    QString out;
    out.reserve(argument.size());
    // Only "%1" and "%2" are recognised; "%3" or a lone "%" is copied unchanged, and text put in
    // is never scanned again, so a sheet path containing "%2" stays literal.
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QChar c = argument.at(i);
        if (c == u'%' && i + 1 < argument.size() &&
            (argument.at(i + 1) == u'1' || argument.at(i + 1) == u'2')) {
            out += argument.at(i + 1) == u'1' ? sheet : preview;
            *held = true;
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

QStringList AppArguments(const QString &commandLine, const QString &styleSheet,
                         const QString &previewDocument)
{
    QStringList arguments;
    for (const QString &part : SplitStoredCommandLine(commandLine)) {
        bool held = false;
        const QString argument = Substitute(part, styleSheet, previewDocument, &held);
        // Only an argument that held a placeholder is dropped when empty; "--sheet=%1" with no
        // sheet still gives "--sheet=".
        if (held && argument.isEmpty())
            continue;
        arguments.append(argument);
    }
    return arguments;
}

QString BrowserDocumentArgument(const QString &document)
{
    // Anything holding "://" is taken as an address and a relative path is passed as it is; only
    // an absolute local path is converted.
    if (document.contains(QLatin1String("://")) || !QDir::isAbsolutePath(document))
        return document;
    return QString::fromLatin1(QUrl::fromLocalFile(document).toEncoded());
}

} // namespace skelmar
