#pragma once

// How an external program's stored command line becomes arguments, and what
// a browser is given. The stored line is split into arguments first; only
// then are "%1" (the current style sheet) and "%2" (the preview document)
// put into each argument, so a quote or blank in a file name stays inside
// its one argument and can never add another.

#include <QString>
#include <QStringList>

namespace skelmar {

// Splits a stored command line: blanks separate, double quotes group (the
// quotes themselves are dropped), three double quotes in a quoted part stand
// for one literal quote.
QStringList SplitStoredCommandLine(const QString &commandLine);

// The arguments of a program: the split line with every "%1" and "%2"
// replaced in one pass (text put in is never scanned again). An argument that
// held a placeholder and is empty afterwards is dropped, so `"%1"` with no
// sheet open gives no argument at all.
QStringList AppArguments(const QString &commandLine, const QString &styleSheet,
                         const QString &previewDocument);

// What a browser is given for a document: a local path as a file: address
// (percent-encoded), an address unchanged.
QString BrowserDocumentArgument(const QString &document);

} // namespace skelmar
