/*
 * Rewrites a page's text for preview without touching the file. Links to the sheet are redirected,
 * and a base element makes the page's other relative addresses resolve against its own folder.
 */
#include "wizards/WizardPreviewPage.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace skelmar {

QString WizardPreviewPage(const QString &pageText, const QString &pageFile, const QString &sheetFile)
{
    // \2 makes the closing quote match the opening one; "css/wizard.css" does not match.
    static const QRegularExpression sheetLink(QStringLiteral("(href\\s*=\\s*)([\"']?)wizard\\.css\\2"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QString sheetUrl = QUrl::fromLocalFile(sheetFile).toString(QUrl::FullyEncoded).toHtmlEscaped();
    QString page = pageText;
    page.replace(sheetLink, QStringLiteral("\\1\"") + sheetUrl + u'"');
    const QString folderUrl = QUrl::fromLocalFile(QFileInfo(pageFile).absolutePath() + u'/')
                                  .toString(QUrl::FullyEncoded)
                                  .toHtmlEscaped();
    const QString base = QStringLiteral("<base href=\"") + folderUrl + QStringLiteral("\">");
    static const QRegularExpression head(QStringLiteral("<head[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = head.match(page);
    // The base goes right after the opening head tag, or at the very start when there is none.
    if (match.hasMatch())
        page.insert(match.capturedEnd(), base);
    else
        page.prepend(base);
    return page;
}

} // namespace skelmar
