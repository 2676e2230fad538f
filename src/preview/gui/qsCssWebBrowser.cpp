/*
 * A browser panel that shows pages built from CSS, either handed to the engine as a string or
 * written to a page file. The page file path is fixed once at construction and removed by the
 * destructor. Built pages turn scripts off and are kept as LastPage. Prepared documents turn
 * scripts on and clear LastPage.
 */
#include "preview/gui/qsCssWebBrowser.h"

#include "base/AppPaths.h"
#include "base/AtomicFile.h"
#include "preview/PreviewTexts.h"
#include "base/TempFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace skelmar {

QString SampleImageUrl()
{
    // The image path becomes a file URL, fully percent-encoded so it can go straight into the page
    // markup.
    return QUrl::fromLocalFile(AppPaths::DataFolder() + QStringLiteral("preview/IMG.svg"))
        .toString(QUrl::FullyEncoded);
}

TqsCssWebBrowser::TqsCssWebBrowser(QWidget *parent, const QString &pageName)
    : TqsWebBrowser(parent), m_imageUrl(SampleImageUrl())
{
    const QString folder = GetTempFolder();
    // Only the file-name part of pageName is kept. When the temp folder is empty, m_pageFile stays
    // empty and the file fallback is off.
    if (!folder.isEmpty())
        m_pageFile = folder + QFileInfo(pageName).fileName();
}

TqsCssWebBrowser::~TqsCssWebBrowser()
{
    if (!m_pageFile.isEmpty())
        QFile::remove(m_pageFile);
}

QString TqsCssWebBrowser::BuildSamplePage(const QString &styleSheet, const QString &baseFolder) const
{
    TqsSamplePageOptions options;
    options.Dtd = m_dtd;
    options.ImageUrl = m_imageUrl;
    options.AnchorHref = previewtext::sAnchorHref.toString();
    return skelmar::BuildSamplePage(styleSheet, baseFolder, options);
}

void TqsCssWebBrowser::PreviewStyleSheet(const QString &styleSheet, const QString &baseFolder)
{
    ShowBuiltPage(BuildSamplePage(styleSheet, baseFolder));
}

void TqsCssWebBrowser::PreviewRule(const QString &declarationBlock)
{
    ShowBuiltPage(BuildRulePreviewPage(declarationBlock, m_dtd, m_sampleText));
}

void TqsCssWebBrowser::ShowBuiltPage(const QString &page)
{
    m_lastPage = page;
    SetScriptsEnabled(false);
    // The page file is only written when loading from a string is not possible or fails.
    if (CanLoadFromString() && LoadFromString(page, m_pageFile))
        return;
    // The file is ours alone: it lies in the private temporary folder.
    if (m_pageFile.isEmpty() || !WriteFileAtomically(m_pageFile, QByteArray("\xEF\xBB\xBF") + page.toUtf8()))
        return;
    Navigate(m_pageFile);
}

void TqsCssWebBrowser::PreviewDocument(const QString &target)
{
    // A prepared document is not a built page, so there is no LastPage for it.
    m_lastPage.clear();
    SetScriptsEnabled(true);
    Navigate(target);
}

} // namespace skelmar
