#pragma once

// A starter style sheet made from an HTML document: the contents of its style
// elements, then one empty rule per element type used, then the classes and
// IDs it uses. Line breaks are CR LF. Empty when the document has no tags.

#include <QString>

namespace skelmar {

QString StyleSheetFromHtml(const QString &html, const QString &htmlFileName);

} // namespace skelmar
