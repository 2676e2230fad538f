#pragma once

// The pages the preview builds from a style sheet: the sample page (one
// sample element per distinct selector), the rule preview page (one rule's
// declarations on a line of sample text) and the empty document.
//
// Everything taken from the sheet is escaped: selector, class and ID texts
// become HTML text or attribute values, element names become tags only when
// they are plain tag names, and the sheet cannot close its style element.
// Pure text functions: no widgets, no files.

#include <QString>
#include <QStringList>

namespace skelmar {

struct TqsSamplePageOptions
{
    QString Dtd;        // PreviewDTD: put first; empty for none
    QString ImageUrl;   // the address of the image sample
    QString AnchorHref; // where the anchor sample points
};

// The selector groups of the sheet's rules in document order, as the
// program's selector scan finds them (comments, @import, @namespace and
// @charset statements and @media wrappers left out), in one pass over the
// text.
QStringList SampleSelectorGroups(const QString &styleSheet);

// The style sheet text made safe to stand inside a <style> element: every
// "</" becomes "<\/", which CSS reads as the same characters.
QString StyleElementText(const QString &styleSheet);

// The sample page; empty when the sheet has no selector group at all.
// baseFolder: the folder relative addresses of the sheet resolve against;
// empty for none. Lines end in CR LF.
QString BuildSamplePage(const QString &styleSheet, const QString &baseFolder,
                        const TqsSamplePageOptions &options);

// The sample lines alone (what goes between <body> and </body>).
QString BuildSampleLines(const QString &styleSheet, const TqsSamplePageOptions &options);

// The rule preview page for one declaration block (braces added when
// missing), showing sampleText in the rule's style.
QString BuildRulePreviewPage(const QString &block, const QString &dtd, const QString &sampleText);

// Whether a declaration block with its braces removed and trimmed is empty:
// the rule preview shows the empty document then.
bool IsEmptyDeclarationBlock(const QString &block);

// The blank page in the given colour (0xRRGGBB).
QString BuildEmptyDocument(unsigned rgb);

} // namespace skelmar
