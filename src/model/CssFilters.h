#pragma once

// Filters over a whole style sheet or HTML document. Each changes the text in
// place; with `blank` set the matched text is overwritten with blanks of the
// same length (so every other character keeps its position, for scans whose
// positions are applied to the unfiltered text), otherwise it is deleted.
// Strings and url(...) contents are never taken for syntax.

#include <QString>
#include <QStringList>

namespace skelmar {

// Comments "/*" through "*/"; an unterminated one runs to the end. A "*/"
// before any "/*" ends a comment that began before the text.
void StripComments(QString &text, bool blank);
// "@import", "@namespace" and "@charset" statements through their ";".
void StripAtStatements(QString &text, bool blank);
// The header and closing brace of every "@media" block; the inner rules stay.
void StripMediaWrappers(QString &text, bool blank);
void StripXmlStylesheets(QString &text, bool blank);
// <link> tags whose rel attribute is "stylesheet".
void StripStylesheetLinks(QString &text, bool blank);
// Every innermost brace block, "{" through the next "}" with no brace between.
void StripBlocks(QString &text, bool blank);
void StripStyleElements(QString &text, bool blank);
// Every span from `opening` through the next `closing` (HTML comments,
// server code, scripts); `caseInsensitiveOpening` ignores case for `opening`.
void StripDelimited(QString &text, const QString &opening, const QString &closing,
                    bool caseInsensitiveOpening, bool blank);

// HTML helpers.
bool HasStyleElement(const QString &text);
bool IsHtmlDocument(const QString &text);
// The content of each style element, one item per element.
bool GetStyleBlocks(const QString &html, QStringList &list);
QString GetStyleBlocksText(const QString &html);
// The value of an attribute in a tag's text; empty when it has none.
QString GetAttributeValue(const QString &tag, const QString &name);

} // namespace skelmar
