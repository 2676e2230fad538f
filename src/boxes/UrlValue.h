#pragma once

// The value the "Select URL" action writes for a chosen file.

#include <QString>

namespace skelmar {

// The address of `chosenFile` as the document refers to it: relative to the
// document's folder when the document has a file name, else a file URL;
// wrapped as url("...") when quote, else url(...). A relative path has the
// characters a URL may not hold bare (blanks, quotes, parentheses, "%", "#",
// non-ASCII) escaped.
QString UrlValueText(const QString &chosenFile, const QString &documentFile, bool quote);

// The filter list of the file dialog: image files, HTML documents, cursor
// files and all files, the first two from the extension settings (each
// "gif;jpg;" style list), in the "Caption|patterns|" form.
QString SelectUrlFilter(const QString &imgExtensions, const QString &htmlExtensions);

} // namespace skelmar
